#include "context_reading.h"

namespace glossmere {
namespace {

bool oneOf(char32_t c, const char32_t* set) {
  for (; *set != 0; ++set) {
    if (*set == c) return true;
  }
  return false;
}

constexpr const char32_t* kNumerals = U"一二三四五六七八九十百廿两";
// The morning light: 朝晖, 朝辉, 朝旭, 朝霞, 朝露, 朝夕, 朝暾, 朝云.
constexpr const char32_t* kMorningLight = U"晖辉旭霞露夕暾云";
// Renewal and repetition after 重: 重兴, 重华, 重光, 重建, 重修, 重阳, 重九, 重熙 (chong).
constexpr const char32_t* kRenewal = U"兴华光建修阳九熙";
// Trees and plants set out in rows (树行, 柳行, 竹行).
constexpr const char32_t* kRowPlants = U"树柳竹桑枣杏梨桃榆槐松柏楝椿";
// Parts of a stream, which 涌 at a name's start names: its mouth, head, tail, side, bank, fork.
constexpr const char32_t* kStreamParts = U"口头尾边围背岸汊";
// Livestock, whose pen 圈 is juan (马圈 Majuan, 牛圈子 Niujuanzi, 羊圈 Yangjuan).
constexpr const char32_t* kLivestock = U"马牛羊猪驴骡狗鸡鸭鹅驼畜";

constexpr const char* kLiuHe[] = {"liu4", "he2"};
// 柏林 is Berlin as a name of its own; inside a Chinese place name it is a cypress grove (柏林乡
// Bailin Xiang, 柏林庄 Bailinzhuang).
constexpr const char* kBaiLin[] = {"bai3", "lin2"};
constexpr OnePlaceReading kOnePlaceReadings[] = {{U"六合", U"区县", U"南京", kLiuHe}, {U"柏林", U"", U"", kBaiLin}};

constexpr const char* kMinLe[] = {"min2", "le4"};
constexpr const char* kXiMa[] = {"xi3", "ma3"};
constexpr const char* kDaFu[] = {"da4", "fu1"};
// 阿家 is a family's place (阿家沟 Ajiagou); the dictionaries' a gu is a husband's mother.
constexpr const char* kAJia[] = {"a1", "jia1"};
constexpr NameWordReading kNameWordReadings[] = {
    {U"民乐", kMinLe}, {U"洗马", kXiMa}, {U"大夫", kDaFu}, {U"阿家", kAJia}};

}  // namespace

const char* neighbourReading(const std::u32string& name, size_t begin, size_t k) {
  const char32_t c = name[k];
  const char32_t before = k > begin ? name[k - 1] : 0;
  const char32_t after = k + 1 < name.size() ? name[k + 1] : 0;  // a generic after the part counts (涌塘)
  switch (c) {
    case U'堡':
      if (before == U'里' && k - 1 > begin && oneOf(name[k - 2], kNumerals)) return "pu4";
      return before == U'窝' ? "pu4" : nullptr;  // the settlements of the north-east and Xinjiang
    case U'朝':
      return after != 0 && oneOf(after, kMorningLight) ? "zhao1" : nullptr;
    case U'重':
      return after != 0 && oneOf(after, kRenewal) ? "chong2" : nullptr;
    case U'行':
      return before != 0 && oneOf(before, kRowPlants) ? "hang2" : nullptr;
    case U'涌':
      if (k == begin && after != 0 && !oneOf(after, kStreamParts)) return "yong3";
      return "chong1";
    case U'厦':
      return before == U'广' ? "sha4" : "xia4";
    case U'柏':
      return before == U'黄' ? nullptr : "bai3";
    case U'圈':
      return before != 0 && oneOf(before, kLivestock) ? "juan4" : nullptr;
    case U'峒':
      return before == U'崆' ? nullptr : "dong4";  // the valleys of the south-west; 崆峒 is Kongtong
    case U'桔':
      return after == U'梗' ? nullptr : "ju2";  // the orange; 桔梗, the bellflower, is jie
    case U'弄':
      // A lane (long) has its family or street before it (张家弄, 长乐路弄), or its number in a city's
      // quarter (九弄居委会); at a name's start and elsewhere 弄 of its own is the valley of the south-west
      // (弄岗, 那弄, 七百弄: nong), the dictionaries' reading of the character too.
      if (k == begin) return "nong4";
      if (before == U'家' || oneOf(before, U"路街巷")) return "long4";
      // A numbered lane is a residents' quarter of its city (九弄居委会); a village or a township named
      // by a number of valleys keeps them (七百弄乡 Qibainong, 五弄村 Wunong).
      if ((oneOf(before, kNumerals) || before == U'零') && (after == 0 || after == U'居' || after == U'号')) return "long4";
      return "nong4";
    default:
      return nullptr;
  }
}

bool neighbourReadingInWords(char32_t c) { return c == U'柏' || c == U'圈' || c == U'桔' || c == U'峒'; }

const OnePlaceReading* onePlaceReadingAt(const std::u32string& name, size_t k, size_t end) {
  if (name[k] != U'六' && name[k] != U'柏') return nullptr;  // the first characters of the table
  for (const OnePlaceReading& r : kOnePlaceReadings) {
    const size_t len = std::char_traits<char32_t>::length(r.word);
    if (k + len <= end && name.compare(k, len, r.word) == 0) return &r;
  }
  return nullptr;
}

const NameWordReading* nameWordReadingAt(const std::u32string& name, size_t k, size_t end) {
  if (name[k] != U'民' && name[k] != U'洗' && name[k] != U'大' && name[k] != U'阿') return nullptr;  // the table's first characters
  for (const NameWordReading& r : kNameWordReadings) {
    const size_t len = std::char_traits<char32_t>::length(r.word);
    if (k + len <= end && name.compare(k, len, r.word) == 0) return &r;
  }
  return nullptr;
}

}  // namespace glossmere
