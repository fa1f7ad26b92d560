// A bank's office named by the bare unit it serves (县人民银行, 县农业银行, 市工商银行支行): the
// county's, city's or district's branch of that bank, written after the bank's own English
// (County Branch of the People's Bank of China), not the unit glued to a translation of the bank's
// words ("County Renmin Bank").
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {

// Writes the English of text[begin..end) to *out and returns true when it is a bare unit (县, 市, 区)
// followed by a bank listed by its established name, alone or before 支行 or 分行; the bank may be
// written without its leading 中国 (人民银行 of 中国人民银行). False, with nothing written, otherwise.
bool NameConverter::bankBranchOfUnit(size_t begin, size_t end, const ModeFlags& f, std::u32string* out) const {
  if (end - begin < 5) return false;
  const char32_t unit = text_[begin];
  const char* unitWord = unit == U'县' ? "County" : unit == U'市' ? "Municipal" : unit == U'区' ? "District" : nullptr;
  if (unitWord == nullptr) return false;
  size_t bankEnd = end;
  const char* office = "Branch";
  if (text_.compare(end - 2, 2, U"支行") == 0) {
    bankEnd = end - 2;
    office = "Sub-branch";
  } else if (text_.compare(end - 2, 2, U"分行") == 0) {
    bankEnd = end - 2;
  }
  if (bankEnd - begin < 4 || text_.compare(bankEnd - 2, 2, U"银行") != 0) return false;
  for (size_t k = begin; k < end; ++k) {
    if (!isHan(text_[k])) return false;
  }
  const std::u32string_view bank = std::u32string_view(text_).substr(begin + 1, bankEnd - begin - 1);
  const Glossary& g = data_->glossary;
  const std::string* english = g.establishedArea(bank) != NameArea::kHongKongMacao ? g.establishedEnglish(bank) : nullptr;
  if (english == nullptr) {
    const std::u32string national = U"中国" + std::u32string(bank);
    english = g.establishedEnglish(national);
  }
  if (english == nullptr || english->empty()) return false;
  appendSeparator(f, out);
  *out += utf8ToU32(unitWord);
  *out += U' ';
  *out += utf8ToU32(office);
  *out += U" of ";
  // (the Bank of China, the People's Bank of China; China Construction Bank as it is)
  if (english->find(" of ") != std::string::npos && english->compare(0, 4, "The ") != 0) *out += U"the ";
  *out += utf8ToU32(*english);
  return true;
}

}  // namespace glossmere
