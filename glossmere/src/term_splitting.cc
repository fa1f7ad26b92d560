// Splitting a run of Chinese characters into its specific part and the chain of generic terms
// at its end, with the cases where a term that seems to be there belongs to the name.
#include <cstring>

#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

// True for the classes that continue a chain of generic terms towards the front of a name:
// behind an institution, a building, a transport term or a street the rest may be a street or
// an administrative name again; behind a direction or an ordinal, the street they qualify
// (广州大道中, 人民南路一段).
bool chainsOn(TermClass c) {
  return c == TermClass::kPoi || c == TermClass::kBuilding || c == TermClass::kTransport || c == TermClass::kRoad ||
         c == TermClass::kDirection || c == TermClass::kOrdinal;
}

// Whether a term of class `c` may stand before an already split-off term of class `after`.
bool mayPrecede(TermClass c, TermClass after) {
  if (after == TermClass::kDirection || after == TermClass::kOrdinal) return c == TermClass::kRoad;
  if (c == TermClass::kRoad) return true;
  return c == TermClass::kAdmin && after != TermClass::kRoad;
}

}  // namespace

void NameConverter::splitParts(size_t begin, size_t end, TermClass filter, std::vector<Part>* parts) {
  parts->clear();
  const Glossary& g = data_->glossary;
  constexpr int kMaxTail = 8;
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
    if (term->term.size() >= 2 && start > begin && insideName(start, e)) {
      // The segmentation reads the term's first character as the end of a name: 辛集市 is Xinji
      // Shi (not Xin Jishi, "market"), 万柏林区 is Wanbailin Qu (not a forestry district).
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
  // The ethnic names before an autonomous unit or an ethnic township are words of their own
  // (广西壮族自治区 Guangxi Zhuangzu Zizhiqu, 茅兰沟满族蒙古族乡 Maolangou Manzu Mengguzu Xiang).
  if (tailCount > 0 && takesEthnicNames(*tail[tailCount - 1].generic)) {
    while (tailCount < kMaxTail) {
      const GenericTerm* ethnic = g.ethnicNameEndingAt(text_.data(), begin, e);
      if (ethnic == nullptr || ethnic->term.size() >= e - begin) break;
      // A people's name inside a word of the name is the name's (内蒙古自治区: 内蒙古 is the region).
      const size_t at = e - ethnic->term.size();
      if (pinyinRead_ && wordStarts_[at] == 0 && ethnic->term.back() != U'族') break;
      tail[tailCount++] = {e - ethnic->term.size(), e, ethnic};
      e -= ethnic->term.size();
    }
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

// True when the segmentation joins text[start] to the characters before it in one proper name or
// fixed reading of the lexicon (a word that is no common word) that ends before `end`: the
// word cuts the term [start, end) in two. (A word that covers the whole term, such as the
// lexicon's 内蒙古自治区, says nothing about it.)
bool NameConverter::insideName(size_t start, size_t end) const {
  if (!pinyinRead_ || start == 0 || start >= wordStarts_.size() || wordStarts_[start] != 0) return false;
  size_t wordBegin = start;
  while (wordBegin > 0 && wordStarts_[wordBegin] == 0) --wordBegin;
  size_t wordEnd = start + 1;
  while (wordEnd < wordStarts_.size() && wordStarts_[wordEnd] == 0) ++wordEnd;
  if (wordEnd >= end) return false;
  const LexiconEntry* word =
      data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(wordEnd - wordBegin));
  return word != nullptr && (word->flags & kEntryCommonWord) == 0;
}

// True for the units an ethnic name may stand before: the autonomous units (自治县, 自治州, 自治区,
// 自治旗 and the listed compounds that end in them) and the township and town of an ethnic group.
bool NameConverter::takesEthnicNames(const GenericTerm& unit) const {
  if (unit.termClass != TermClass::kAdmin) return false;
  const std::u32string& t = unit.term;
  return t.compare(0, 2, U"自治") == 0 || t.find(U"族") != std::u32string::npos || t == U"乡" || t == U"镇";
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

}  // namespace glossmere
