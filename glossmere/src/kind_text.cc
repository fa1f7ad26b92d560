/*
 * Turns a record's free-form kind text into a term class, then uses that class to filter the
 * generic terms a name may end in. kindClass normalises the text, tries it as a six-digit code and
 * then looks it up whole in a fixed word table. Text that matches neither becomes kOther, which
 * kindAllows lets through for every term, so an unknown kind never blocks a split. Neither
 * function keeps state.
 */
#include "kind_text.h"

#include "name_text.h"
#include "utf.h"

namespace glossmere {

TermClass kindClass(const std::u32string& kind) {
  std::u32string k;
  for (char32_t c : kind) {
    // Blanks go wherever they stand, also the ideographic space U+3000, so "道 路" still matches 道路.
    if (c == ' ' || c == '\t' || c == 0x3000) continue;
    k.push_back(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (k.size() == 6) {
    bool digits = true;
    for (char32_t c : k) digits = digits && c >= '0' && c <= '9';
    if (digits) {
      // The two-digit prefixes must be tested before the first digit alone: 141200 also begins
      // with 1 and would otherwise come out as kPoi.
      if (k[0] == '1' && k[1] == '4') return TermClass::kBuilding;
      if (k[0] == '2' && k[1] == '3') return TermClass::kTransport;
      if (k[0] == '1' || k[0] == '2') return TermClass::kPoi;
      return TermClass::kOther;
    }
  }
  struct Word {
    const char32_t* text;
    TermClass termClass;
  };
  static const Word kWords[] = {
      {U"admin", TermClass::kAdmin},        {U"road", TermClass::kRoad},
      {U"area", TermClass::kArea},          {U"water", TermClass::kWater},
      {U"mountain", TermClass::kMountain},  {U"poi", TermClass::kPoi},
      {U"building", TermClass::kBuilding},  {U"transport", TermClass::kTransport},
      {U"行政区", TermClass::kAdmin},       {U"行政区划", TermClass::kAdmin},
      {U"政区", TermClass::kAdmin},         {U"道路", TermClass::kRoad},
      {U"街道", TermClass::kRoad},          {U"路", TermClass::kRoad},
      {U"居民地", TermClass::kArea},        {U"小区", TermClass::kArea},
      {U"水系", TermClass::kWater},         {U"河流", TermClass::kWater},
      {U"湖泊", TermClass::kWater},         {U"山体", TermClass::kMountain},
      {U"山峰", TermClass::kMountain},      {U"兴趣点", TermClass::kPoi},
      {U"poi点", TermClass::kPoi},          {U"建筑物", TermClass::kBuilding},
      {U"建筑", TermClass::kBuilding},      {U"交通设施", TermClass::kTransport},
      {U"交通", TermClass::kTransport},
  };
  for (const Word& w : kWords) {
    // The whole normalised text must match, so a longer text that merely contains 道路 stays kOther.
    if (k == w.text) return w.termClass;
  }
  return TermClass::kOther;
}

bool kindAllows(TermClass kind, const GenericTerm& t) {
  const TermClass term = t.termClass;
  switch (kind) {
    case TermClass::kAdmin:
      // Nor does a division end in a one-character building word (华亭 is a county, not a
      // pavilion); the bodies of a division (村委会, 人民政府) are split off as without a kind.
      if (t.term.size() == 1 && poiLike(term)) return false;
      return term != TermClass::kWater && term != TermClass::kMountain;
    // Unlike admin, these kinds keep one-character building and POI terms as possible endings.
    case TermClass::kRoad:
    case TermClass::kArea:
      return term != TermClass::kWater && term != TermClass::kMountain;
    case TermClass::kWater:
      return term != TermClass::kMountain;
    case TermClass::kMountain:
      return term != TermClass::kWater;
    // POI, building and transport kinds rule out nothing, just like kOther.
    default:
      return true;
  }
}

}  // namespace glossmere
