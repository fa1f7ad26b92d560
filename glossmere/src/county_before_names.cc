// A county of a one-character name at the start of a POI's name (泸县第二中学, 息县人民医院,
// 滑县道口镇人民政府): in English the county is written as map editors write it alone, its name
// with the unit in pinyin and the unit again in English (Luxian County No. 2 Middle School, Xixian
// County People's Hospital, Huaxian County Daokou Town People's Government). The pinyin keeps the
// division the term splitting made (Luxian Di'er Zhongxue).
#include "name_converter.h"
#include "name_text.h"
#include "surname_reading.h"

namespace glossmere {
namespace {

// Snacks and dishes a county is known for, which name shops all over the country: the county is
// the dish's name there (沙县小吃 Shaxian Snacks, 单县羊肉汤).
bool countyDish(std::u32string_view term) {
  constexpr std::u32string_view kDishes[] = {U"小吃", U"小吃店", U"羊肉汤", U"米线", U"米粉", U"拉面",
                                              U"烩面", U"板面", U"水饺", U"牛肉面", U"烧饼"};
  for (std::u32string_view d : kDishes) {
    if (term == d) return true;
  }
  return false;
}

}  // namespace

// True when text[at..at+2) is a county of a one-character name that a name goes on after: a proper
// name of the lexicon that the segmentation reads as a word, not a place named after an old county
// seat (旧县, 古县) nor the first characters of an established name (沙县小吃 Shaxian Snacks).
bool NameConverter::countyOfOneCharacterAt(size_t at, size_t end) const {
  if (at + 2 >= end || text_[at + 1] != U'县' || wordStarts_[at] == 0 || wordStarts_[at + 2] == 0) return false;
  if (text_[at] == U'旧' || text_[at] == U'古' || text_[at] == U'老') return false;
  if (startsSettlementName(text_[at + 2])) return false;
  if (!properNameEntry(data_->lexicon->find(text_.data() + at, 2))) return false;
  for (size_t len = 3; at + len <= end; ++len) {
    if (establishedAt(at, len) != nullptr) return false;
  }
  return true;
}

// Divides a county of one character off the specific that begins a POI's name, so that the county
// is written with its unit (丰县人民医院: 丰 县 | 人民医院). Only where the chain ends in a POI,
// building, area or transport term, so divisions keep their own order (莘县燕店镇 Yandian Town,
// Shenxian), and not where the county's name is the name of a shop's trade (沙县小吃).
void NameConverter::divideCountyOfOneCharacter(std::vector<Part>* parts) const {
  if (parts->empty()) return;
  size_t m = 0;
  while (m < parts->size() && (*parts)[m].prefix) ++m;
  if (m + 1 >= parts->size() || (*parts)[m].generic != nullptr) return;
  const GenericTerm& last = *parts->back().generic;
  // (a development zone keeps the name alone: 滑县产业集聚区 Huaxian Industrial Cluster Zone)
  if ((!poiLike(last.termClass) && last.termClass != TermClass::kArea) || last.term.back() == U'区') return;
  // (a village's or community's committee is the division's body, named by its whole name:
  // 新县社区居委会; a street keeps the county in its name: 冠县路社区居委会)
  if (villageCommittee(last)) return;
  for (size_t k = m + 1; k < parts->size(); ++k) {
    const GenericTerm& t = *(*parts)[k].generic;
    if (t.termClass == TermClass::kRoad || t.termClass == TermClass::kOrdinal) return;
    if (t.termClass == TermClass::kAdmin && (t.term.back() == U'村' || t.term == U"社区" || t.term == U"嘎查")) return;
  }
  const Part p = (*parts)[m];
  if (m > 0 && (*parts)[m - 1].generic == nullptr) return;  // after a place without its unit
  if (!countyOfOneCharacterAt(p.begin, parts->back().end)) return;
  if (p.end - p.begin < 2) return;
  if (p.end == p.begin + 2 && m + 1 < parts->size() && countyDish((*parts)[m + 1].generic->term)) return;
  const GenericTerm* unit = data_->glossary.genericEqualTo(text_.data(), p.begin + 1, p.begin + 2);
  if (unit == nullptr) return;
  std::vector<Part> divided(parts->begin(), parts->begin() + static_cast<std::ptrdiff_t>(m));
  divided.push_back({p.begin, p.begin + 1, nullptr, true});
  divided.push_back({p.begin + 1, p.begin + 2, unit, true});
  if (p.end > p.begin + 2) divided.push_back({p.begin + 2, p.end, nullptr, false});
  divided.insert(divided.end(), parts->begin() + static_cast<std::ptrdiff_t>(m) + 1, parts->end());
  *parts = std::move(divided);
}

// Divides an autonomous prefecture's short form (伊犁州, 黔东南州: rows of the admin class that end
// in 州) off the specific that begins a POI's name, where a name of two characters or more that
// begins a word follows: 黔东南州民族医院 Qiandongnan Prefecture Ethnic Hospital.
void NameConverter::dividePrefectureShortForm(std::vector<Part>* parts) const {
  if (parts->size() < 2 || (*parts)[0].generic != nullptr || (*parts)[0].prefix) return;
  if (!poiLike(parts->back().generic->termClass)) return;
  const Part p = (*parts)[0];
  for (size_t len = 5; len >= 3; --len) {
    if (p.begin + len + 2 > p.end) continue;
    const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), p.begin, p.begin + len);
    if (t == nullptr || !prefectureShortForm(*t)) continue;
    if (!pinyinRead_ || wordStarts_[p.begin + len] == 0) return;
    (*parts)[0] = {p.begin + len, p.end, nullptr, false};
    parts->insert(parts->begin(), {p.begin, p.begin + len, t, true});
    return;
  }
}

// True when the unit's character text[unit] ends the name of a city or county of the division list
// that the segmentation reads as one word (新乡, 萍乡, 景德镇, 丰镇, 辉县): the character is the
// place's, not a township's or a town's unit (中国银行新乡分行 Bank of China Xinxiang Branch).
bool NameConverter::divisionNameEndsWith(size_t begin, size_t unit) const {
  if (!pinyinRead_ || unit + 1 >= wordStarts_.size() || wordStarts_[unit] != 0 || wordStarts_[unit + 1] == 0) {
    return false;
  }
  for (size_t len = 2; len <= 4 && unit + 1 >= begin + len; ++len) {
    const size_t x = unit + 1 - len;
    if (wordStarts_[x] == 0) continue;
    bool oneWord = true;
    for (size_t k = x + 1; k <= unit; ++k) oneWord = oneWord && wordStarts_[k] == 0;
    if (oneWord && data_->glossary.divisionName(std::u32string_view(text_).substr(x, len))) return true;
  }
  return false;
}

}  // namespace glossmere
