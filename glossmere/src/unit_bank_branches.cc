// A bank's office named by the unit it serves (县人民银行, 县农业银行, 市工商银行支行, 单县人民银行): the
// county's, city's or district's branch of that bank, written after the bank's own English (County
// Branch of the People's Bank of China, Shanxian Branch of …), not the unit glued to a translation
// of the bank's words ("County Renmin Bank").
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

// The English of a bare unit before a bank's office.
const char* unitWord(char32_t unit) {
  return unit == U'县' ? "County" : unit == U'市' ? "Municipal" : unit == U'区' ? "District" : nullptr;
}

}  // namespace

// Writes the English of text[begin..end) to *out and returns true when it is a unit (县, 市, 区), bare or
// after a name of one to three characters, followed by a bank listed by its established name, alone
// or before 支行 or 分行; the bank may be written without its leading 中国 (人民银行 of 中国人民银行).
// The place keeps its unit as it does before an institution (单县 Shanxian, 彭泽县 Pengze County, 西湖区
// Xihu District, 杭州市 Hangzhou). False, with nothing written, otherwise.
bool NameConverter::bankBranchOfUnit(size_t begin, size_t end, const ModeFlags& f, std::u32string* out) const {
  if (end - begin < 5) return false;
  for (size_t k = begin; k < end; ++k) {
    if (!isHan(text_[k])) return false;
  }
  size_t bankEnd = end;
  const char* office = "Branch";
  if (text_.compare(end - 2, 2, U"支行") == 0) {
    bankEnd = end - 2;
    office = "Sub-branch";
  } else if (text_.compare(end - 2, 2, U"分行") == 0) {
    bankEnd = end - 2;
  }
  if (bankEnd - begin < 4 || text_.compare(bankEnd - 2, 2, U"银行") != 0) return false;
  const Glossary& g = data_->glossary;
  ModeFlags roman = f;
  roman.capitals = true;
  roman.grouped = true;
  for (size_t unit = begin; unit <= begin + 3 && unit + 3 < bankEnd; ++unit) {
    if (unitWord(text_[unit]) == nullptr) continue;
    if (unit > begin) {
      // The place with its unit is a word of the lexicon, and a name of one character only a
      // county's (新市农业银行 is a bank of the town 新市).
      const LexiconEntry* place = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(unit + 1 - begin));
      if (!pinyinRead_ || place == nullptr || (place->flags & kEntryWord) == 0 ||
          (unit == begin + 1 && text_[unit] != U'县')) {
        continue;
      }
    }
    const std::u32string_view bank = std::u32string_view(text_).substr(unit + 1, bankEnd - unit - 1);
    NameArea area = NameArea::kAnywhere;
    const std::string* english = g.establishedEnglish(bank, &area);
    if (area == NameArea::kHongKongMacao) english = nullptr;
    if (english == nullptr) english = g.establishedEnglish(U"中国" + std::u32string(bank));
    if (english == nullptr || english->empty()) continue;
    appendSeparator(f, out);
    if (unit == begin) {
      *out += utf8ToU32(unitWord(text_[unit]));
    } else if (unit == begin + 1) {
      appendRoman(begin, unit + 1, roman, false, out);  // 单县 Shanxian
    } else {
      appendRoman(begin, unit, roman, false, out);
      if (text_[unit] != U'市') {
        *out += U' ';
        *out += utf8ToU32(unitWord(text_[unit]));
      }
    }
    *out += U' ';
    *out += utf8ToU32(office);
    *out += U" of ";
    // (the Bank of China, the People's Bank of China; China Construction Bank as it is)
    if (english->find(" of ") != std::string::npos && english->compare(0, 4, "The ") != 0) *out += U"the ";
    *out += utf8ToU32(*english);
    return true;
  }
  return false;
}

}  // namespace glossmere
