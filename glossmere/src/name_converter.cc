#include "name_converter.h"

#include <cstring>

#include "syllable.h"
#include "utf.h"

namespace glossmere {
namespace {

bool isAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// Chinese punctuation in names, written as its ASCII counterpart in romanised output; 0 drops it.
char32_t asciiPunctuation(char32_t c) {
  switch (c) {
    case U'（': case U'〔': return '(';
    case U'）': case U'〕': return ')';
    case U'、': case U'，': return ',';
    case U'。': return '.';
    case U'·': case U'•': case U'・': return ' ';
    case U'‘': case U'’': return '\'';
    case U'“': case U'”': return '"';
    case U'—': case U'－': case U'～': return '-';
    case U'《': case U'》': case U'〈': case U'〉': case U'【': case U'】':
    case U'「': case U'」': case U'『': case U'』': return 0;
    default: return c;
  }
}

// The value of a Chinese numeral character, -1 for others; 10 and 100 are the multipliers.
int chineseDigit(char32_t c) {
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

// Reads a house number at text[i]: ASCII digits (with letters or a dash glued to them, as in
// "12A" or "3-5"), or Chinese numerals. Sets *digits and returns the end; returns i when no
// number starts there.
size_t readNumber(const std::u32string& text, size_t i, size_t end, std::u32string* digits) {
  digits->clear();
  size_t j = i;
  if (j < end && isDigit(text[j])) {
    while (j < end && (isAsciiAlnum(text[j]) || (text[j] == '-' && j + 1 < end && isDigit(text[j + 1])))) {
      digits->push_back(text[j]);
      ++j;
    }
    return j;
  }
  // Chinese numerals: positional digits (二〇八) or the 十/百 forms (二十三, 一百零五).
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

// Characters that read differently inside a place name's specific part: a name has no verb for
// the adverb 都 (dou, "all") to stand before, so a 都 of its own there is the capital (魏都,
// 三都水族自治县: du).
struct NameReading {
  char32_t character;
  const char* pinyin;
};
constexpr NameReading kNameReadings[] = {{U'都', "du1"}};

// Whole words whose map spelling the one-syllable-per-character readings cannot give: the
// province 陕西 is written Shaanxi, its double a telling it apart from 山西 Shanxi (also inside
// longer names: 陕西省 Shaanxi Sheng, 陕西北路 Shaanxi Beilu). Tone-marked output keeps the
// plain syllable (Shǎnxī).
struct WordSpelling {
  const char32_t* word;
  size_t index;         // the character of the word whose syllable is respelt
  const char* reading;  // its reading in the lexicon
  const char* spelling;
};
constexpr WordSpelling kWordSpellings[] = {{U"陕西", 0, "shan3", "shaan3"}};

// Common words written apart are cut at most this long: 公共厕所 is Gonggong Cesuo, even though
// the lexicon lists the compound whole.
constexpr uint32_t kMaxApartWordLength = 3;

// True for the classes that continue a chain of generic terms towards the front of a name:
// behind an institution, a building, a transport term or a street the rest may be a street or
// an administrative name again; behind a direction or an ordinal, the street they qualify
// (广州大道中, 人民南路一段).
bool chainsOn(TermClass c) {
  return c == TermClass::kPoi || c == TermClass::kBuilding || c == TermClass::kTransport || c == TermClass::kRoad ||
         c == TermClass::kDirection || c == TermClass::kOrdinal;
}

bool poiLike(TermClass c) { return c == TermClass::kPoi || c == TermClass::kBuilding || c == TermClass::kTransport; }

// Whether a record of the kind `filter` may be named by a description in common words: any
// kind but the place kinds (an administrative unit, a street, an area, a water or a mountain
// is named by a proper name, whose words are joined).
bool describesPoi(TermClass filter) { return filter == TermClass::kOther || poiLike(filter); }

// Whether a term of class `c` may stand before an already split-off term of class `after`.
bool mayPrecede(TermClass c, TermClass after) {
  if (after == TermClass::kDirection || after == TermClass::kOrdinal) return c == TermClass::kRoad;
  if (c == TermClass::kRoad) return true;
  return c == TermClass::kAdmin && after != TermClass::kRoad;
}

struct AddressUnit {
  const char32_t* unit;
  const char* english;  // the number goes after it
  bool houseNumber;     // "No. 88" stands before the street without a comma
};

constexpr AddressUnit kAddressUnits[] = {
    {U"号楼", "Building ", false}, {U"号院", "Courtyard ", false}, {U"单元", "Unit ", false},
    {U"号", "No. ", true},          {U"弄", "Lane ", false},        {U"巷", "Lane ", false},
    {U"栋", "Building ", false},    {U"幢", "Building ", false},    {U"座", "Block ", false},
    {U"室", "Room ", false},        {U"层", "Floor ", false},       {U"楼", "Floor ", false},
};

}  // namespace

NameConverter::NameConverter(std::shared_ptr<const SharedData> data) : data_(std::move(data)) {}

void NameConverter::prepare(const char* source) {
  source_ = data_->gbk->decode(source, std::strlen(source));
  text_ = source_;
  for (char32_t& c : text_) {
    if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;  // full-width ASCII
    if (c == 0x3000) c = ' ';
  }
  pinyin_.assign(text_.size(), nullptr);
  jyutpingRead_ = false;
  pinyinRead_ = false;
}

void NameConverter::readPinyin() {
  syllableIds_.clear();
  wordStarts_.clear();
  const Lexicon& lex = *data_->lexicon;
  size_t i = 0;
  while (i < text_.size()) {
    if (!isHan(text_[i])) {
      syllableIds_.push_back(kNoSyllable);
      wordStarts_.push_back(1);
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text_.size() && isHan(text_[j])) ++j;
    segment(lex, text_.data() + i, j - i, &scratch_, &syllableIds_, &wordStarts_);
    i = j;
  }
  for (size_t k = 0; k < text_.size(); ++k) {
    pinyin_[k] = syllableIds_[k] == kNoSyllable ? nullptr : lex.syllable(syllableIds_[k]);
  }
  pinyinRead_ = true;
}

void NameConverter::readJyutping() {
  if (jyutpingRead_) return;
  jyutpingRead_ = true;
  jyutpingStore_.clear();
#if defined(GLOSSMERE_HAVE_CANTONESE)
  if (data_->cantonese != nullptr) jyutpingStore_ = data_->cantonese->romanize(text_);
#endif
  jyutpingStore_.resize(text_.size());
  jyutping_.assign(text_.size(), nullptr);
  for (size_t k = 0; k < text_.size(); ++k) {
    if (!jyutpingStore_[k].empty()) jyutping_[k] = jyutpingStore_[k].c_str();
  }
}

void NameConverter::splitParts(size_t begin, size_t end, TermClass filter, bool unitOnly,
                               std::vector<Part>* parts) {
  parts->clear();
  const Glossary& g = data_->glossary;
  constexpr int kMaxTail = 4;
  Part tail[kMaxTail];
  int tailCount = 0;
  size_t e = end;
  size_t maxLength = static_cast<size_t>(-1);
  while (tailCount < kMaxTail) {
    const GenericTerm* term = g.genericEndingAt(text_.data(), begin, e, filter, maxLength);
    if (term == nullptr) break;
    size_t start = e - term->term.size();
    if (term->term.size() >= 2 && start > begin && gluedAcross(start, start - begin == 1) &&
        (term->termClass == TermClass::kAdmin || directionFirst(*term))) {
      // The first character of a compound unit or of a street with a direction belongs to the
      // name when it forms a word with the character before it: 士林区 is Shilin Qu, not Shi
      // Linqu; 湖南路 is Hunan Lu, not Hu Nanlu.
      maxLength = term->term.size() - 1;
      continue;
    }
    if (start > begin && splitsFixedReading(start, e, *term)) {
      // A word of the name reads the term's characters otherwise: they are not that term
      // (洪洞 hong2 tong2 is Hongtong, not Hong Dong "cave"). A shorter term may still fit.
      maxLength = term->term.size() - 1;
      if (maxLength == 0) break;
      continue;
    }
    maxLength = static_cast<size_t>(-1);
    if (unitOnly && term->termClass == TermClass::kAdmin) {
      // In pinyin the unit itself is the generic: 侗族自治县 is the Dong people's autonomous
      // county, and 侗族 goes with the name (Sanjiangdongzu Zizhixian).
      for (size_t len = 2; len < term->term.size(); ++len) {
        const GenericTerm* unit = g.genericEqualTo(text_.data(), e - len, e);
        if (unit != nullptr && unit->termClass == TermClass::kAdmin) {
          // The characters left to the name keep the reading the glossary gives them (仡佬 ge).
          for (size_t k = start; k < e - len; ++k) pinyin_[k] = term->pinyin[k - start].c_str();
          term = unit;
          break;
        }
      }
    }
    if (term->term.size() >= e - begin) {
      // A name that is nothing but a term is that term (公园 is a park); a specific part that
      // happens to be a term stays the specific (公园路 is Gongyuan Road).
      if (tailCount == 0) {
        parts->push_back({begin, end, term});
        return;
      }
      break;
    }
    if (tailCount > 0 && !mayPrecede(term->termClass, tail[tailCount - 1].generic->termClass)) {
      break;  // 香港大学: the harbour is part of the name, not a second generic
    }
    tail[tailCount++] = {e - term->term.size(), e, term};
    e -= term->term.size();
    if (!chainsOn(term->termClass)) break;
  }
  // A direction word with no street before it belongs to the name: 陕西, 河南 and 山东 are
  // names, not the west, south and east of something.
  if (tailCount > 0 && tail[tailCount - 1].generic->termClass == TermClass::kDirection) {
    e = tail[--tailCount].end;
  }
  parts->push_back({begin, e, nullptr});
  for (int k = tailCount - 1; k >= 0; --k) parts->push_back(tail[k]);
  joinOrdinalNumeral(parts);
}

// True when the word of the segmentation that covers text[start] also covers characters before
// it, has its reading fixed by the curated place-name table, and reads a character of the term
// [start, end) otherwise than the glossary does: the fixed reading of the name wins over the
// term. (The general dictionaries' phrase readings are not trusted that far: their 北京分行
// reads xing.)
bool NameConverter::splitsFixedReading(size_t start, size_t end, const GenericTerm& term) const {
  if (!pinyinRead_ || start == 0 || start >= wordStarts_.size() || wordStarts_[start] != 0) return false;
  size_t wordBegin = start;
  while (wordBegin > 0 && wordStarts_[wordBegin] == 0) --wordBegin;
  size_t wordEnd = start + 1;
  while (wordEnd < wordStarts_.size() && wordStarts_[wordEnd] == 0) ++wordEnd;
  const LexiconEntry* word =
      data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(wordEnd - wordBegin));
  if (word == nullptr || (word->flags & kEntryCurated) == 0) return false;
  for (size_t k = start; k < end && k < wordEnd; ++k) {
    if (pinyin_[k] == nullptr) return false;
    const char* a = pinyin_[k];
    const char* b = term.pinyin[k - start].c_str();
    size_t la = std::strlen(a);
    size_t lb = std::strlen(b);
    if (la > 0 && a[la - 1] >= '0' && a[la - 1] <= '9') --la;
    if (lb > 0 && b[lb - 1] >= '0' && b[lb - 1] <= '9') --lb;
    if (la != lb || std::strncmp(a, b, la) != 0) return true;
  }
  return false;
}

// A one-syllable specific before an ordinal street takes the numeral into its name and keeps
// the plain street term: 经一路 is Jingyi Lu / Jingyi Road, as 恒山 is Hengshan.
void NameConverter::joinOrdinalNumeral(std::vector<Part>* parts) const {
  if (parts->size() < 2) return;
  Part& name = (*parts)[0];
  Part& ordinal = (*parts)[1];
  if (name.generic != nullptr || name.end - name.begin != 1 || ordinal.generic == nullptr ||
      ordinal.generic->termClass != TermClass::kOrdinal) {
    return;
  }
  size_t k = ordinal.begin;
  while (k < ordinal.end && chineseDigit(text_[k]) >= 0) ++k;
  if (k == ordinal.begin || k == ordinal.end) return;
  const GenericTerm* street = data_->glossary.genericEqualTo(text_.data(), k, ordinal.end);
  if (street == nullptr || street->termClass != TermClass::kRoad) return;
  name.end = k;
  ordinal.begin = k;
  ordinal.generic = street;
}

void NameConverter::applyNameReadings(const std::vector<Part>& parts) {
  for (const Part& p : parts) {
    if (p.generic != nullptr || p.end - p.begin < 2) continue;
    for (size_t k = p.begin; k < p.end; ++k) {
      // Only a character that is a word of its own: inside a longer word, the word's reading holds.
      bool alone = wordStarts_[k] != 0 && (k + 1 == wordStarts_.size() || wordStarts_[k + 1] != 0);
      if (!alone) continue;
      for (const NameReading& r : kNameReadings) {
        if (text_[k] == r.character) pinyin_[k] = r.pinyin;
      }
    }
  }
}

// True for a compound street term that begins with a direction word (南路, 东大街, 北段).
bool NameConverter::directionFirst(const GenericTerm& term) const {
  if (term.termClass != TermClass::kRoad && term.termClass != TermClass::kOrdinal) return false;
  const GenericTerm* first = data_->glossary.genericEqualTo(term.term.data(), 0, 1);
  return first != nullptr && first->termClass == TermClass::kDirection;
}

// True when the character at `at`, the first of a compound unit, rather belongs to the name:
// the unit would leave a one-character name that forms a word with it (士林区 is Shilin Qu,
// not Shi Linqu).
bool NameConverter::gluedAcross(size_t at, bool oneCharacterLeft) const {
  const LexiconEntry* across = data_->lexicon->find(text_.data() + at - 1, 2);
  return oneCharacterLeft && across != nullptr && (across->flags & kEntryWord) != 0;
}

void NameConverter::appendSeparator(const ModeFlags& f, std::u32string* out) const {
  if (f.joined || out->empty()) return;
  char32_t last = out->back();
  if (last != ' ' && last != '(' && last != '-' && last != '/') out->push_back(' ');
}

// Appends the syllables of text[begin..end) as one word (or, without grouping, as one word per
// syllable); the word is capitalised when the mode asks for capitals.
void NameConverter::appendRoman(size_t begin, size_t end, const ModeFlags& f, bool jyutping,
                                std::u32string* out) const {
  for (size_t k = begin; k < end; ++k) {
    bool wordStart = k == begin || !f.grouped;
    if (wordStart && k != begin) appendSeparator(f, out);
    const char* s = jyutping ? jyutping_[k] : pinyin_[k];
    if (s == nullptr || *s == '\0') {
      out->push_back(source_[k]);  // no reading: the character itself
      continue;
    }
    if (!jyutping && f.grouped && !f.tones) {
      for (const WordSpelling& w : kWordSpellings) {
        size_t len = std::char_traits<char32_t>::length(w.word);
        if (k < begin + w.index || k - w.index + len > end) continue;
        if (text_.compare(k - w.index, len, w.word) == 0 && std::strcmp(s, w.reading) == 0) s = w.spelling;
      }
    }
    size_t len = std::strlen(s);
    int tone = 0;
    if (len > 0 && s[len - 1] >= '0' && s[len - 1] <= '9') {
      tone = s[len - 1] - '0';
      --len;
    }
    if (len == 0) continue;
    // Inside a word, a pinyin syllable that begins with a, o or e is set off by an apostrophe
    // (Xi'an, not Xian); spellings and jyutping leave it out.
    if (!jyutping && !wordStart && !f.joined && (s[0] == 'a' || s[0] == 'o' || s[0] == 'e')) out->push_back('\'');
    size_t first = out->size();
    if (!jyutping && f.tones) {
      std::string marked;
      appendMarked(std::string(s, len) + static_cast<char>('0' + tone), &marked);
      *out += utf8ToU32(marked);
    } else {
      for (size_t i = 0; i < len; ++i) {
        char c = s[i];
        if (!jyutping && c == 'v' && !f.joined) {
          out->push_back(U'ü');
        } else {
          out->push_back(static_cast<char32_t>(c));
        }
      }
      if (jyutping && f.tones && tone != 0) out->push_back(static_cast<char32_t>('0' + tone));
    }
    if (wordStart && f.capitals && first < out->size()) (*out)[first] = upper((*out)[first]);
  }
}

// Appends one token that is not a Chinese character and advances *i past it. Returns 1 when
// the token was a Latin word or number that was kept.
int NameConverter::appendNonHan(const ModeFlags& f, size_t* i, size_t end, std::u32string* out) const {
  char32_t c = text_[*i];
  if (isAsciiAlnum(c)) {
    size_t j = *i;
    while (j < end && isAsciiAlnum(text_[j])) ++j;
    if (!f.hanOnly) {
      appendSeparator(f, out);
      out->append(text_, *i, j - *i);
    }
    *i = j;
    return f.hanOnly ? 0 : 1;
  }
  ++*i;
  if (f.hanOnly || c == ' ' || c == '\t') return 0;
  char32_t p = asciiPunctuation(c);
  if (p == 0) return 0;
  if (p == ' ') {
    appendSeparator(f, out);
    return 0;
  }
  if (p == ')' || p == ',' || p == '.' || p == ';' || p == ':' || p == '!' || p == '?') {
    while (!out->empty() && out->back() == ' ') out->pop_back();
    out->push_back(p);
    return 0;
  }
  if (p == '(' || p == '[' || p == '{' || p == '"' || p >= 0x80) {
    appendSeparator(f, out);
    out->push_back(p);
    return 0;
  }
  while (!out->empty() && out->back() == ' ') out->pop_back();
  out->push_back(p);  // - / & ' and the like join their neighbours
  return 0;
}

// True when text[begin..end), four characters or more, is made of two or more common words of
// the lexicon (none of them a name, none a single character), cut at kMaxApartWordLength.
bool NameConverter::commonWordsOnly(size_t begin, size_t end) {
  if (end - begin < 4 || !pinyinRead_) return false;
  // The words of the name's own segmentation answer at once unless one is longer than the cut.
  bool cut = false;
  for (size_t k = begin, wordBegin = begin; k < end; wordBegin = k) {
    do {
      ++k;
    } while (k < end && wordStarts_[k] == 0);
    if (k - wordBegin < 2) return false;
    if (k - wordBegin > kMaxApartWordLength) {
      cut = true;
      continue;
    }
    const LexiconEntry* e = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(k - wordBegin));
    if (e == nullptr || (e->flags & kEntryCommonWord) == 0) return false;
  }
  if (!cut) return true;
  termSyllables_.clear();
  termStarts_.clear();
  segment(*data_->lexicon, text_.data() + begin, end - begin, &scratch_, &termSyllables_, &termStarts_,
          kMaxApartWordLength);
  size_t wordBegin = begin;
  for (size_t k = begin + 1; k <= end; ++k) {
    if (k < end && termStarts_[k - begin] == 0) continue;
    if (k - wordBegin < 2) return false;
    const LexiconEntry* e = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(k - wordBegin));
    if (e == nullptr || (e->flags & kEntryCommonWord) == 0) return false;
    wordBegin = k;
  }
  return wordBegin == end && termStarts_.size() == end - begin;
}

// Appends text[begin..end) one word per lexicon word, words cut at kMaxApartWordLength.
void NameConverter::appendWords(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out) {
  termSyllables_.clear();
  termStarts_.clear();
  segment(*data_->lexicon, text_.data() + begin, end - begin, &scratch_, &termSyllables_, &termStarts_,
          kMaxApartWordLength);
  size_t wordBegin = begin;
  for (size_t k = begin + 1; k <= end; ++k) {
    if (k == end || termStarts_[k - begin] != 0) {
      appendSeparator(f, out);
      appendRoman(wordBegin, k, f, jyutping, out);
      wordBegin = k;
    }
  }
}

// The English of text[begin..end) when it is one established name or a row of them (中国银行北京
// Bank of China Beijing): each piece the longest established name that starts there.
bool NameConverter::establishedSequence(size_t begin, size_t end, std::u32string* out) const {
  const Glossary& g = data_->glossary;
  std::u32string english;
  size_t i = begin;
  while (i < end) {
    const std::string* best = nullptr;
    size_t bestLength = 0;
    for (size_t len = end - i; len >= 2; --len) {
      best = g.establishedEnglish(text_.substr(i, len));
      if (best != nullptr) {
        bestLength = len;
        break;
      }
    }
    if (best == nullptr) return false;
    if (!english.empty()) english.push_back(' ');
    english += utf8ToU32(*best);
    i += bestLength;
  }
  *out = english;
  return !english.empty();
}

int NameConverter::romanise(const ModeFlags& f, TermClass filter, size_t begin, size_t end, std::u32string* out) {
  const bool jyutping = f.script == OutputScript::kJyutping;
  int status = kStatusNothing;
  size_t i = begin;
  while (i < end) {
    if (!isHan(text_[i])) {
      appendNonHan(f, &i, end, out);
      continue;
    }
    size_t j = i;
    while (j < end && isHan(text_[j])) ++j;
    status = kStatusRomanised;
    if (!f.grouped) {
      appendSeparator(f, out);
      appendRoman(i, j, f, jyutping, out);
    } else {
      std::vector<Part>& parts = parts_;
      splitParts(i, j, filter, true, &parts);
      if (!jyutping) applyNameReadings(parts);
      for (const Part& p : parts) {
        if (p.generic != nullptr && !jyutping) {
          // Generic terms read as the glossary writes them, whatever the segmentation chose.
          for (size_t k = p.begin; k < p.end; ++k) pinyin_[k] = p.generic->pinyin[k - p.begin].c_str();
        }
        if (p.generic != nullptr && p.end - p.begin >= 4) {
          // A long term is several words in romanisation (人民医院 Renmin Yiyuan).
          appendWords(p.begin, p.end, f, jyutping, out);
          continue;
        }
        if (p.generic == nullptr && parts.size() == 1 && describesPoi(filter) && commonWordsOnly(p.begin, p.end)) {
          // Without a generic, a name made of common words is a description, not a proper
          // name, and its words stand apart (公用电话 Gongyong Dianhua).
          appendWords(p.begin, p.end, f, jyutping, out);
          continue;
        }
        appendSeparator(f, out);
        appendRoman(p.begin, p.end, f, jyutping, out);
      }
    }
    i = j;
  }
  return status;
}

int NameConverter::english(const ModeFlags& f, TermClass filter, size_t begin, size_t end, bool wholeName,
                           std::u32string* out) {
  const Glossary& g = data_->glossary;
  const bool jyutping = f.cantoneseSpecific;
  ModeFlags roman = f;
  roman.capitals = true;
  roman.grouped = true;
  int status = kStatusNothing;
  bool onlyHan = true;
  for (size_t k = begin; k < end; ++k) onlyHan = onlyHan && isHan(text_[k]);
  if (onlyHan && begin < end) {
    const std::string* known = g.establishedEnglish(text_.substr(begin, end - begin));
    if (known != nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      return wholeName ? kStatusCurated : kStatusTranslated;
    }
  }
  size_t i = begin;
  while (i < end) {
    if (!isHan(text_[i])) {
      appendNonHan(f, &i, end, out);
      continue;
    }
    size_t j = i;
    while (j < end && isHan(text_[j])) ++j;
    if (status == kStatusNothing) status = kStatusRomanised;
    std::vector<Part>& parts = parts_;
    splitParts(i, j, filter, false, &parts);
    if (!jyutping) applyNameReadings(parts);
    for (size_t idx = 0; idx < parts.size(); ++idx) {
      const Part& p = parts[idx];
      if (p.generic != nullptr) {
        appendSeparator(f, out);
        *out += utf8ToU32(p.generic->english);
        status = kStatusTranslated;
        continue;
      }
      const Part* next = idx + 1 < parts.size() ? &parts[idx + 1] : nullptr;
      const TermClass nextClass = next != nullptr ? next->generic->termClass : TermClass::kOther;
      if (next != nullptr && p.end - p.begin == 1 && next->end - next->begin == 1 &&
          nextClass != TermClass::kOrdinal && nextClass != TermClass::kDirection) {
        // A one-syllable name with a one-character generic keeps the generic in romanisation
        // too: 恒山 Hengshan Mountain, 单县 Shanxian County, 晋祠 Jinci Temple.
        if (!jyutping) {
          for (size_t k = next->begin; k < next->end; ++k) pinyin_[k] = next->generic->pinyin[k - next->begin].c_str();
        }
        appendSeparator(f, out);
        appendRoman(p.begin, next->end, roman, jyutping, out);
        out->push_back(' ');
        *out += utf8ToU32(next->generic->english);
        status = kStatusTranslated;
        ++idx;
        continue;
      }
      if (next != nullptr && p.end - p.begin == 1 && poiLike(nextClass)) {
        const GenericTerm* unit = g.genericEqualTo(text_.data(), p.begin, p.end);
        if (unit != nullptr && unit->termClass == TermClass::kAdmin) {
          // A bare unit before an institution is the city's or county's own: 市第一中学 is the
          // city's No. 1 Middle School, written without the city as its hospitals are
          // (市人民医院 People's Hospital); the other units stay as an adjective (县第一中学
          // County No. 1 Middle School, 省人民医院 Provincial People's Hospital).
          if (text_[p.begin] == U'省') {
            appendSeparator(f, out);
            *out += U"Provincial";
          } else if (text_[p.begin] != U'市') {
            appendSeparator(f, out);
            *out += utf8ToU32(unit->english);
          }
          status = kStatusTranslated;
          continue;
        }
      }
      std::u32string known;
      bool isKnown = next != nullptr && poiLike(nextClass) && establishedSequence(p.begin, p.end, &known);
      appendSeparator(f, out);
      if (isKnown) {
        *out += known;
      } else if (parts.size() == 1 && describesPoi(filter) && commonWordsOnly(p.begin, p.end)) {
        appendWords(p.begin, p.end, roman, jyutping, out);
      } else {
        appendRoman(p.begin, p.end, roman, jyutping, out);
      }
    }
    i = j;
  }
  return status;
}

int NameConverter::address(const ModeFlags& f, TermClass filter, std::u32string* out) {
  struct Component {
    std::u32string text;
    bool houseNumber;
    bool name;
  };
  std::vector<Component> components;
  int status = kStatusNothing;
  const size_t n = text_.size();
  size_t nameStart = 0;
  std::u32string digits;
  auto flushName = [&](size_t end) {
    if (end <= nameStart) return;
    std::u32string part;
    // A whole address that is one established name is curated, as in the English modes.
    bool whole = nameStart == 0 && end == n && components.empty();
    int s = english(f, filter, nameStart, end, whole, &part);
    if (s == kStatusCurated) {
      status = kStatusCurated;
      while (!part.empty() && part.back() == ' ') part.pop_back();
      if (!part.empty()) components.push_back({part, false, true});
      return;
    }
    if (s == kStatusTranslated || s == kStatusCurated) status = kStatusTranslated;
    if (status == kStatusNothing) status = s;
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) components.push_back({part, false, true});
  };
  size_t i = 0;
  while (i < n) {
    size_t j = readNumber(text_, i, n, &digits);
    if (j == i) {
      ++i;
      continue;
    }
    const AddressUnit* unit = nullptr;
    size_t unitLength = 0;
    for (const AddressUnit& u : kAddressUnits) {
      size_t len = std::char_traits<char32_t>::length(u.unit);
      if (text_.compare(j, len, u.unit) == 0) {
        unit = &u;
        unitLength = len;
        break;
      }
    }
    if (unit == nullptr) {
      i = j;
      continue;
    }
    flushName(i);
    std::u32string text = utf8ToU32(unit->english) + digits;
    components.push_back({text, unit->houseNumber, false});
    status = kStatusTranslated;
    i = j + unitLength;
    nameStart = i;
  }
  flushName(n);
  // English addresses go from the smallest unit to the largest: Room 301, Building 2,
  // No. 88 Zhongshan Road.
  for (size_t k = components.size(); k-- > 0;) {
    if (!out->empty()) {
      const Component& before = components[k + 1];
      *out += before.houseNumber && components[k].name ? U" " : U", ";
    }
    *out += components[k].text;
  }
  return status;
}

int NameConverter::segmentWords() {
  readPinyin();
  std::u32string out;
  for (size_t k = 0; k < source_.size(); ++k) {
    char32_t c = source_[k];
    if (c == ' ' || c == 0x3000 || c == '\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
      continue;
    }
    bool startsWord = isHan(c) ? wordStarts_[k] != 0 : (k == 0 || isHan(source_[k - 1]));
    if (startsWord && !out.empty() && out.back() != ' ') out.push_back(' ');
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  encodeResult(out);
  for (char32_t c : source_) {
    if (isHan(c)) return kStatusRomanised;
  }
  return kStatusNothing;
}

int NameConverter::convertScript(const std::string& config) {
  std::u32string out;
  if (!data_->script.convert(config, source_, data_->glossary, &out)) {
    encodeResult(source_);
    return kStatusFailed;
  }
  // A converted character that GBK cannot hold falls back to the source character at the same
  // place (conversions that keep the length) or to itself converted alone.
  const GbkCodec& gbk = *data_->gbk;
  result_.clear();
  for (size_t k = 0; k < out.size(); ++k) {
    if (gbk.encodeChar(out[k], &result_)) continue;
    if (out.size() == source_.size()) {
      gbk.encodeChar(source_[k], &result_);
    }
  }
  return kStatusScriptConverted;
}

void NameConverter::encodeResult(const std::u32string& out) {
  result_.clear();
  const GbkCodec& gbk = *data_->gbk;
  for (char32_t c : out) {
    if (c == 0xFFFD) continue;  // bytes of the source that were not GBK
    if (!gbk.encodeChar(c, &result_)) result_.push_back('?');
  }
}

int NameConverter::translate(const char* source, int mode, const char* kind) {
  result_.clear();
  if (source == nullptr) return kStatusNothing;
  prepare(source);
  if (mode == kModeSimplified) return convertScript("t2s");
  if (mode == kModeTraditional) return convertScript("s2t");
  if (mode == kModeSegment) return segmentWords();
  ModeFlags f;
  if (!decodeMode(mode, &f)) return kStatusUnknownMode;
  TermClass filter = kind != nullptr ? termClassFromName(kind) : TermClass::kOther;
  bool needPinyin = f.script == OutputScript::kPinyin || (f.script == OutputScript::kEnglish && !f.cantoneseSpecific);
  // The Mandarin segmentation also tells the jyutping modes where the words of a name are
  // (common words apart, fixed readings that keep a term in the name).
  if (needPinyin || f.grouped) readPinyin();
  if (!needPinyin) readJyutping();
  out_.clear();
  int status;
  if (f.script == OutputScript::kEnglish) {
    status = f.address ? address(f, filter, &out_) : english(f, filter, 0, text_.size(), true, &out_);
  } else {
    status = romanise(f, filter, 0, text_.size(), &out_);
  }
  while (!out_.empty() && out_.back() == ' ') out_.pop_back();
  encodeResult(out_);
  return status;
}

}  // namespace glossmere
