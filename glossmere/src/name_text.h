// Character facts and term-class questions shared by the parts of the name converter: digits,
// Chinese numerals, the ends of runs of Chinese characters, and which classes of generic terms
// chain on or name institutions. Internal to the converter.
#ifndef GLOSSMERE_SRC_NAME_TEXT_H_
#define GLOSSMERE_SRC_NAME_TEXT_H_

#include <string>

#include "glossary.h"
#include "utf.h"

namespace glossmere {

inline bool isAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

inline char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The value of a Chinese numeral character, -1 for others; 10 and 100 are the multipliers.
inline int chineseDigit(char32_t c) {
  switch (c) {
    case U'零': case U'〇': return 0;
    case U'一': return 1;
    case U'二': case U'两': return 2;
    case U'三': return 3;
    case U'四': return 4;
    case U'五': return 5;
    case U'六': return 6;
    case U'七': return 7;
    case U'八': return 8;
    case U'九': return 9;
    case U'十': return 10;
    case U'百': return 100;
    default: return -1;
  }
}

// Reads Chinese numerals at text[i]: positional digits (二〇八, 二零一) or the 十/百 forms (二十三,
// 一百零五). Sets *digits to the number in ASCII digits and returns the end; returns i when no
// numeral starts there.
inline size_t readChineseNumber(const std::u32string& text, size_t i, size_t end, std::u32string* digits) {
  digits->clear();
  size_t j = i;
  int value = 0;
  int current = 0;
  bool positional = true;
  std::u32string seq;
  while (j < end && chineseDigit(text[j]) >= 0) {
    int d = chineseDigit(text[j]);
    if (d == 10 || d == 100) {
      positional = false;
      value += (current == 0 ? 1 : current) * d;
      current = 0;
    } else {
      current = current * (positional ? 10 : 1) + d;
      if (!positional) current = d;
      seq.push_back(static_cast<char32_t>('0' + d));
    }
    ++j;
  }
  if (j == i) return i;
  if (positional) {
    *digits = seq;
  } else {
    std::string s = std::to_string(value + current);
    digits->assign(s.begin(), s.end());
  }
  return j;
}

// The end of the run of Chinese characters that starts at text[i], at most `end`.
inline size_t hanRunEnd(const std::u32string& text, size_t i, size_t end) {
  while (i < end && isHan(text[i])) ++i;
  return i;
}

// A school named by its number alone (一中 No. 1 Middle School, 二小): a term only after the place
// or unit it belongs to (numbered_schools.cc).
bool numberedSchoolAbbreviation(const GenericTerm& t);

// The committee of a village or a community (村委会, 村民委员会, 居委会, 社区居委会): the name before it
// is the village's or community's own, never an institution of its own (包子铺村民委员会 is the
// village 包子铺's). communityCommittee: one with its community (社区居委会, 社区居民委员会).
bool villageCommittee(const GenericTerm& t);
bool communityCommittee(const GenericTerm& t);
// A street a community is named after (路, 街, 大道, 巷, 弄, 胡同), or its number (第四社区).
bool communityStreet(const GenericTerm& t);

// An autonomous prefecture by its short form (黔东南州, 凉山州, 延边州): a listed division that names
// the bodies after it (黔东南州人民医院 Qiandongnan Prefecture People's Hospital), unlike 自治州 itself.
inline bool prefectureShortForm(const GenericTerm& t) {
  return t.termClass == TermClass::kAdmin && t.term.size() >= 3 && t.term.back() == U'州' &&
         t.term.find(U"自治") == std::u32string::npos;
}
// A numbered street or ring (一路, 四路 of 五四路, 二环路, 三巷): a street a branch may be named after.
inline bool numberedStreetTerm(const GenericTerm& t) {
  if (t.termClass != TermClass::kOrdinal) return false;
  const char32_t last = t.term.back();
  return last == U'路' || last == U'街' || last == U'巷' || last == U'道';
}

inline bool poiLike(TermClass c) { return c == TermClass::kPoi || c == TermClass::kBuilding || c == TermClass::kTransport; }

// Whether a record of the kind `filter` may be named by a description in common words: any
// kind but the place kinds (an administrative unit, a street, an area, a water or a mountain
// is named by a proper name, whose words are joined).
inline bool describesPoi(TermClass filter) { return filter == TermClass::kOther || poiLike(filter); }

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_NAME_TEXT_H_
