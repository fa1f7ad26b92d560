// A city or county written before an established landmark or feature of it (上海外滩, 杭州西湖,
// 北京天安门): the place is a word of its own and the landmark keeps its established English
// (Shanghai Bund, Hangzhou West Lake, Beijing Tian'anmen), not one glued pinyin word or a
// feature's generic taken off a name that the place's characters run into ("Hangzhouxi Lake").
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

// True when `name` ends as a school, hospital, bank, research body or company does.
bool institutionEnding(std::u32string_view name) {
  constexpr std::u32string_view kEndings[] = {U"大学", U"学院", U"学校", U"中学", U"小学", U"医院", U"银行",
                                              U"研究所", U"研究院", U"公司", U"集团", U"分行", U"支行"};
  for (std::u32string_view e : kEndings) {
    if (name.size() > e.size() && name.substr(name.size() - e.size()) == e) return true;
  }
  return false;
}

}  // namespace

// Writes the English of text[begin..end) to *out and returns true when it is the name of a city or
// county without its unit followed by a name listed whole in the established names (a sight, a
// feature or a landmark, not a brand nor a place of Hong Kong or Macao). A leading "The" of the
// landmark's form is dropped after the place (外滩 The Bund, 上海外滩 Shanghai Bund).
bool NameConverter::landmarkAfterCity(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                      std::u32string* out) {
  if (!pinyinRead_ || jyutping || end - begin < 4) return false;
  for (size_t k = begin; k < end; ++k) {
    if (!isHan(text_[k])) return false;
  }
  const Glossary& g = data_->glossary;
  for (size_t len = std::min<size_t>(4, end - begin - 2); len >= 2; --len) {
    const std::u32string_view rest = std::u32string_view(text_).substr(begin + len, end - begin - len);
    NameArea area = NameArea::kAnywhere;
    const std::string* english = g.establishedEnglish(rest, &area);
    if (english == nullptr || (area != NameArea::kAnywhere && area != NameArea::kSight)) continue;
    // (an institution's name after its city is the institution's, not a landmark's: 温州电子科技大学)
    if (institutionEnding(rest)) return false;
    if (cityOrCountyName(begin, begin + len)) {
      appendSeparator(roman, out);
      appendRoman(begin, begin + len, roman, jyutping, out);
      *out += U' ';
      *out += utf8ToU32(english->compare(0, 4, "The ") == 0 ? english->substr(4) : *english);
      return true;
    }
  }
  return complexAfterCityDistrict(begin, end, roman, out);
}

// Writes the English of text[begin..end) to *out and returns true when it is a city without its
// unit, the district or quarter of it, and a developer's listed plaza there (南昌红谷滩万达广场
// Nanchang Honggutan Wanda Plaza): each is a word of its own, the plaza keeps its English.
bool NameConverter::complexAfterCityDistrict(size_t begin, size_t end, const ModeFlags& roman,
                                             std::u32string* out) const {
  if (end - begin < 8 || text_.compare(end - 2, 2, U"广场") != 0) return false;
  const Glossary& g = data_->glossary;
  for (size_t plaza = 4; plaza >= 3; --plaza) {
    const size_t at = end - plaza;
    const std::u32string_view complex = std::u32string_view(text_).substr(at, plaza);
    NameArea area = NameArea::kAnywhere;
    const std::string* english = g.establishedEnglish(complex, &area);
    if (english == nullptr || area != NameArea::kAnywhere) continue;
    if (wordStarts_[at] == 0) return false;
    for (size_t len = 2; len <= 3; ++len) {
      const size_t district = at - begin - len;
      if (district < 2 || district > 3 || wordStarts_[begin + len] == 0 || !cityOrCountyName(begin, begin + len)) {
        continue;
      }
      appendSeparator(roman, out);
      appendRoman(begin, begin + len, roman, false, out);
      out->push_back(' ');
      appendRoman(begin + len, at, roman, false, out);
      out->push_back(' ');
      *out += utf8ToU32(*english);
      return true;
    }
    return false;
  }
  return false;
}

// Where a city or county without its unit begins text[begin..end) and the rest is one word of the
// segmentation that ends in a feature's, street's, building's or area's term and is no generic term
// of its own (青岛栈桥, 乌鲁木齐红山): the length of the city's name, else 0. The rest is then named as
// it is alone (Qingdao Zhanqiao Bridge, Urumqi Hongshan Mountain), where the dictionary would glue
// the city to the rest's first syllable.
size_t NameConverter::cityBeforeLandmarkWord(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 4 || end != text_.size() || begin != 0) return 0;
  const Glossary& g = data_->glossary;
  for (size_t len = std::min<size_t>(4, end - begin - 2); len >= 2; --len) {
    const size_t at = begin + len;
    if (wordStarts_[at] == 0) continue;
    bool oneWord = true;
    for (size_t k = begin + 1; k < at && oneWord; ++k) oneWord = wordStarts_[k] == 0;
    for (size_t k = at + 1; k < end && oneWord; ++k) oneWord = wordStarts_[k] == 0;
    if (!oneWord || !cityOrCountyName(begin, at)) continue;
    const std::u32string_view rest = std::u32string_view(text_).substr(at, end - at);
    if (institutionEnding(rest) || g.genericEqualTo(text_.data(), at, end) != nullptr) return 0;
    // (a new road of the city's name is that road: 中山新路 Zhongshanxin Road, 杭州新街)
    if (end - at == 2 && text_[at] == U'新') return 0;
    const GenericTerm* last = g.genericEndingAt(text_.data(), at + 1, end, TermClass::kOther, static_cast<size_t>(-1));
    // (a feature, a street, a building or an area; a works or a farm is no landmark: 山西铝厂)
    if (last == nullptr || (last->termClass != TermClass::kWater && last->termClass != TermClass::kMountain &&
                            last->termClass != TermClass::kBuilding && last->termClass != TermClass::kRoad &&
                            last->termClass != TermClass::kArea) ||
        (last->term.size() >= 2 && end - at - last->term.size() < 2)) {  // (安达畜牧场: 畜 is no name)
      return 0;
    }
    return len;
  }
  return 0;
}

}  // namespace glossmere
