// A banner or county whose English is a transliteration from its own language (乌审旗 Uxin Banner,
// 托克托县 Togtoh County) keeps that form before a body, an institution or a town of its own, as
// it has it alone: 乌审旗人民医院 Uxin Banner People's Hospital.
#include "name_converter.h"

namespace glossmere {

// The established English of the banner or county parts[idx] (its name) and parts[idx + 1] (its
// unit, 旗 or 县) name, where the rest of the name follows them and that English ends in the unit's
// own English; nullptr otherwise.
const std::string* NameConverter::establishedDivisionBeforeBody(const std::vector<Part>& parts, size_t idx) const {
  if (idx + 2 >= parts.size()) return nullptr;
  const Part& name = parts[idx];
  const Part& unit = parts[idx + 1];
  if (name.generic != nullptr || unit.generic == nullptr) return nullptr;
  if (unit.generic->termClass != TermClass::kAdmin || unit.end != unit.begin + 1 || name.end - name.begin < 2) {
    return nullptr;
  }
  if (text_[unit.begin] != U'旗' && text_[unit.begin] != U'县') return nullptr;
  NameArea area = NameArea::kAnywhere;
  const std::string* known = establishedAt(name.begin, unit.end - name.begin, &area);
  if (known == nullptr || area != NameArea::kAnywhere) return nullptr;
  const std::string& unitEnglish = unit.generic->english;
  if (known->size() <= unitEnglish.size() + 1 ||
      known->compare(known->size() - unitEnglish.size(), unitEnglish.size(), unitEnglish) != 0) {
    return nullptr;
  }
  return known;
}

}  // namespace glossmere
