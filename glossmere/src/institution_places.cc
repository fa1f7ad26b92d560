// The English of the places institutions are named after: a region or a national body that has an
// English form only in an institution's name, the district a campus is named after, and a place
// whose name with its generic is established as a whole inside a longer name.
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {

// A campus or branch of a school or hospital (校区, 东院区, 分校, 分院): it is named after the district
// or street it stands in.
bool NameConverter::namedCampus(const GenericTerm& term) {
  const std::u32string& s = term.term;
  if (s.size() < 2) return false;
  const std::u32string_view end = std::u32string_view(s).substr(s.size() - 2);
  return end == U"校区" || end == U"院区" || end == U"分校" || end == U"分院";
}

// True when text[begin..end), the whole specific before the institution term `next`, is a region or
// national body with an English form in institutions' names (华南 South China: 华南师范大学 South China
// Normal University, 东北 Northeast, 首都 Capital: 首都图书馆 Capital Library). Before a one-character
// term, a road or a unit the name is a place of its own (华南村 Huanan Village, 东北路 Dongbei Road).
bool NameConverter::regionBeforeInstitution(size_t begin, size_t end, const GenericTerm& next,
                                            std::u32string* out) const {
  // (botanical gardens and zoos are institutions too: 华南植物园 South China Botanical Garden)
  const std::u32string_view term(next.term);
  const bool garden = term.size() >= 3 && (term.substr(term.size() - 3) == U"植物园" || term.substr(term.size() - 3) == U"动物园");
  if ((next.termClass != TermClass::kPoi && !garden) || term.size() < 2 || end - begin < 2) return false;
  // Not before the committees of a village or community named so (东北村委会 Dongbei Villagers' Committee).
  if (term.find(U"委") != std::u32string_view::npos) return false;
  const Glossary::NamedOnlyIn* known = data_->glossary.namedOnlyIn(std::u32string_view(text_).substr(begin, end - begin));
  if (known == nullptr || known->developer) return false;
  *out = utf8ToU32(known->english);
  return true;
}

// True when text[begin..end), a specific before the term `next` (null: the name has no generic),
// begins with a property developer's name: the developer's English, then the rest of the specific
// romanised as a name of its own (碧桂园凤凰城 Country Garden Fenghuangcheng, 恒大名都 Evergrande
// Mingdu, 碧桂园 Country Garden). Only before an estate's, a building's or a POI term, or with no
// generic: a village, town or road of the developer's characters keeps its reading (恒大村).
bool NameConverter::developerSpecific(size_t begin, size_t end, const GenericTerm* next, const ModeFlags& roman,
                                      bool jyutping, std::u32string* out) const {
  if (next != nullptr && next->termClass != TermClass::kArea && !poiLike(next->termClass)) return false;
  if (next != nullptr && next->term.find(U"委") != std::u32string::npos) return false;
  const Glossary& g = data_->glossary;
  for (size_t len = std::min<size_t>(end - begin, 4); len >= 2; --len) {
    const Glossary::NamedOnlyIn* known = g.namedOnlyIn(std::u32string_view(text_).substr(begin, len));
    if (known == nullptr || !known->developer) continue;
    if (end - begin - len == 1) return false;  // a one-character rest is the name's own (恒大街)
    out->assign(utf8ToU32(known->english));
    if (begin + len < end) {
      out->push_back(' ');
      appendRoman(begin + len, end, roman, jyutping, out);
    }
    return true;
  }
  return false;
}

// Appends the established English of parts[idx] with the generic after it, where the two are one
// established name inside a longer one and a further part follows (星巴克（万达广场店）: 万达广场 is
// Wanda Plaza, not a square; 万达广场 alone is found as a whole name). Only a name of anywhere that
// does not name a natural feature: the feature's English is not its district's. False when none.
bool NameConverter::appendWholePlace(const std::vector<Part>& parts, size_t idx, const ModeFlags& f,
                                     std::u32string* out) const {
  const Part& p = parts[idx];
  const Part& term = parts[idx + 1];
  if (p.generic != nullptr || term.generic == nullptr || term.end - p.begin < 3) return false;
  // (a division keeps its own rules: 浙江省人民医院 Zhejiang Provincial People's Hospital)
  if (term.generic->termClass != TermClass::kArea && !poiLike(term.generic->termClass)) return false;
  const GenericTerm* after = parts[idx + 2].generic;
  NameArea area = NameArea::kAnywhere;
  const std::string* whole = establishedPlaceAt(p.begin, term.end - p.begin, after, &area);
  if (whole == nullptr || area != NameArea::kAnywhere || data_->glossary.namesFeature(*whole)) return false;
  appendSeparator(f, out);
  *out += utf8ToU32(*whole);
  return true;
}

// True when parts[idx] is a POI term between an institution and its campus (校区, 院区), so the district the
// campus is named after (南京大学鼓楼校区: the campus in Gulou, not at a drum tower), romanised as the
// district is.
bool NameConverter::campusDistrict(const std::vector<Part>& parts, size_t idx) const {
  const Part& p = parts[idx];
  if (idx == 0 || idx + 1 >= parts.size() || p.generic == nullptr || p.generic->termClass != TermClass::kPoi) return false;
  const Part& before = parts[idx - 1];
  const Part& campus = parts[idx + 1];
  if (campus.generic == nullptr || !namedCampus(*campus.generic) || campus.generic->term.size() != 2) return false;
  // The institution: a term (人民医院鼓楼院区) or an established name as a whole (南京大学).
  if (before.generic != nullptr) return poiLike(before.generic->termClass);
  return establishedAt(before.begin, before.end - before.begin) != nullptr;
}

}  // namespace glossmere
