// Bridges, tunnels and dams named after the river or lake they cross or lie on: the water's
// established English is used there (钱塘江大桥 Qiantang River Bridge), where elsewhere a street
// named after it keeps the name in pinyin (钱塘江路 Qiantangjiang Road).
#include <cstddef>
#include <string>
#include <string_view>

#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

bool endsWithWord(const std::string& text, std::string_view word) {
  if (text.size() < word.size() || text.compare(text.size() - word.size(), word.size(), word) != 0) return false;
  return text.size() == word.size() || text[text.size() - word.size() - 1] == ' ';
}

// A structure over, under or across the water: its English is a bridge, a tunnel or a dam. (A park
// keeps the rules of areas: 西湖公园 Xihu Park, 玄武湖公园 Xuanwu Lake Park.)
bool crossesWater(const GenericTerm& term) {
  for (std::string_view w : {"Bridge", "Tunnel", "Dam"}) {
    if (endsWithWord(term.english, w)) return true;
  }
  return false;
}

// An established English form that names a body of water (Yangtze River, Taihu Lake).
bool namesWater(const std::string& english) {
  for (std::string_view w : {"River", "Lake", "Canal", "Reservoir", "Sea", "Bay", "Strait"}) {
    if (endsWithWord(english, w)) return true;
  }
  return false;
}

}  // namespace

// The English of the specific text[begin..end) before `next`, a bridge, tunnel or dam, when
// it ends in an established body of water: the water's English, after the place it is in where one
// comes first (万州长江大桥 Wanzhou Yangtze River Bridge: 万州 romanised, or in its established
// form). False, with nothing written, for any other specific.
bool NameConverter::waterBeforeCrossing(size_t begin, size_t end, const GenericTerm& next, const ModeFlags& roman,
                                        bool jyutping, std::u32string* out) const {
  if (end - begin < 2 || !crossesWater(next)) return false;
  for (size_t at = begin; at + 2 <= end; ++at) {
    // The place before the water is a name of its own, two characters or more, and a word apart.
    if (at != begin && (at - begin < 2 || !pinyinRead_ || wordStarts_[at] == 0)) continue;
    NameArea area = NameArea::kAnywhere;
    const std::string* water = establishedAt(at, end - at, &area);
    if (water == nullptr || area != NameArea::kAnywhere || !namesWater(*water)) continue;
    out->clear();
    if (at != begin) {
      NameArea placeArea = NameArea::kAnywhere;
      const std::string* place = establishedAt(begin, at - begin, &placeArea);
      if (place != nullptr && placeArea == NameArea::kAnywhere && !data_->glossary.namesFeature(*place)) {
        *out += utf8ToU32(*place);
      } else {
        appendRoman(begin, at, roman, jyutping, out);
      }
      out->push_back(U' ');
    }
    *out += utf8ToU32(*water);
    return true;
  }
  return false;
}

}  // namespace glossmere
