// Long-distance roads named by the regions they join. Each region is written by its one-character
// short form, and the English names every region in full, joined by hyphens, in the order written.
#include "road_region_pairs.h"

namespace glossmere {
namespace {

struct ShortForm {
  char32_t character;
  const char32_t* english;
};

// The provinces' and regions' short forms, the cities national expressways are named by, and the
// neighbouring countries a frontier road joins (滇缅 Yunnan-Burma). 宁 stands for Nanjing on the
// expressways that are named by it (沪宁, 宁杭); Ningxia's roads are written 宁夏.
constexpr ShortForm kShortForms[] = {
    {U'京', U"Beijing"},   {U'津', U"Tianjin"},   {U'沪', U"Shanghai"},       {U'渝', U"Chongqing"},
    {U'冀', U"Hebei"},     {U'晋', U"Shanxi"},    {U'蒙', U"Inner Mongolia"}, {U'辽', U"Liaoning"},
    {U'吉', U"Jilin"},     {U'黑', U"Heilongjiang"}, {U'苏', U"Jiangsu"},     {U'浙', U"Zhejiang"},
    {U'皖', U"Anhui"},     {U'闽', U"Fujian"},    {U'赣', U"Jiangxi"},        {U'鲁', U"Shandong"},
    {U'豫', U"Henan"},     {U'鄂', U"Hubei"},     {U'湘', U"Hunan"},          {U'粤', U"Guangdong"},
    {U'桂', U"Guangxi"},   {U'琼', U"Hainan"},    {U'川', U"Sichuan"},        {U'蜀', U"Sichuan"},
    {U'黔', U"Guizhou"},   {U'滇', U"Yunnan"},    {U'藏', U"Tibet"},          {U'陕', U"Shaanxi"},
    {U'甘', U"Gansu"},     {U'陇', U"Gansu"},     {U'青', U"Qinghai"},        {U'新', U"Xinjiang"},
    {U'港', U"Hong Kong"}, {U'澳', U"Macao"},     {U'台', U"Taiwan"},         {U'宁', U"Nanjing"},
    {U'昆', U"Kunming"},   {U'哈', U"Harbin"},    {U'沈', U"Shenyang"},       {U'杭', U"Hangzhou"},
    {U'云', U"Yunnan"},    {U'贵', U"Guizhou"},
    {U'蓉', U"Chengdu"},   {U'穗', U"Guangzhou"}, {U'缅', U"Burma"},          {U'越', U"Vietnam"},
};

// Short forms that together are a place's own name, not a pair of regions: 新港 (a harbour town),
// 云台 (a mountain), 津港 (Tianjin's port). A road named after such a place keeps the name in pinyin.
constexpr std::u32string_view kPlaceNames[] = {U"新港", U"云台", U"津港", U"新宁", U"吉新", U"台新"};

const char32_t* shortFormEnglish(char32_t c) {
  for (const ShortForm& s : kShortForms) {
    if (s.character == c) return s.english;
  }
  return nullptr;
}

}  // namespace

std::u32string regionPairEnglish(std::u32string_view text) {
  if (text.size() < 2 || text.size() > 3) return {};
  for (std::u32string_view place : kPlaceNames) {
    if (text.substr(0, place.size()) == place) return {};
  }
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t* english = shortFormEnglish(text[i]);
    if (english == nullptr) return {};
    for (size_t j = 0; j < i; ++j) {
      if (text[j] == text[i]) return {};
    }
    if (i > 0) out.push_back(U'-');
    out += english;
  }
  return out;
}

bool joinsRegions(std::u32string_view generic) {
  // Expressways keep their short forms in pinyin (京沪高速 Jinghu Expressway): only the older
  // trunk roads and railways are named by the regions in full.
  return generic == U"公路" || generic == U"铁路";
}

}  // namespace glossmere
