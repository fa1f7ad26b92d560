#include "regional_reading.h"

namespace glossmere {
namespace {

// Provinces and their prefecture-level cities, by the readings their names of 圩 and 涌 use.
// The polders of Jiangsu, Anhui, Shanghai and Zhejiang: 圩 wei.
constexpr const char32_t* kDykeRegion[] = {
    U"江苏", U"安徽", U"上海", U"浙江",
    U"杭州", U"宁波", U"温州", U"嘉兴", U"湖州", U"绍兴", U"金华", U"衢州", U"舟山", U"台州", U"丽水",
    U"南京", U"无锡", U"徐州", U"常州", U"苏州", U"南通", U"连云港", U"淮安", U"盐城", U"扬州", U"镇江",
    U"泰州", U"宿迁",
    U"合肥", U"芜湖", U"蚌埠", U"淮南", U"马鞍山", U"淮北", U"铜陵", U"安庆", U"黄山", U"滁州", U"阜阳",
    U"宿州", U"六安", U"亳州", U"池州", U"宣城",
};
// Guangdong, Guangxi and Hainan: 圩 xu, the market; 涌 chong, the stream.
constexpr const char32_t* kSouthCoast[] = {
    U"广东", U"广西", U"海南",
    U"广州", U"深圳", U"珠海", U"汕头", U"佛山", U"韶关", U"湛江", U"肇庆", U"江门", U"茂名", U"惠州",
    U"梅州", U"汕尾", U"河源", U"阳江", U"清远", U"东莞", U"中山", U"潮州", U"揭阳", U"云浮",
    U"南宁", U"柳州", U"桂林", U"梧州", U"北海", U"防城港", U"钦州", U"贵港", U"玉林", U"百色", U"贺州",
    U"河池", U"来宾", U"崇左", U"海口", U"三亚",
};
// Jiangxi and Fujian: 圩 xu; 涌 yong, the verb, as in the rest of the country; 凹 ao.
constexpr const char32_t* kJiangxiFujian[] = {
    U"江西", U"福建",
    U"南昌", U"景德镇", U"萍乡", U"九江", U"新余", U"鹰潭", U"赣州", U"吉安", U"宜春", U"抚州", U"上饶",
    U"福州", U"厦门", U"莆田", U"三明", U"泉州", U"漳州", U"南平", U"龙岩", U"宁德",
};
// Hunan: 圩 xu; 涌 yong.
constexpr const char32_t* kHunan[] = {
    U"湖南", U"长沙", U"株洲", U"湘潭", U"衡阳", U"邵阳", U"岳阳", U"常德", U"张家界", U"益阳", U"郴州", U"永州",
    U"怀化", U"娄底",
};
// Hubei, whose 垌 is tong (垌冢 Tongzhong of Hanchuan).
constexpr const char32_t* kHubei[] = {
    U"湖北", U"武汉", U"黄石", U"十堰", U"宜昌", U"襄阳", U"鄂州", U"荆门", U"孝感", U"荆州", U"黄冈", U"咸宁",
    U"随州", U"恩施", U"仙桃", U"潜江", U"天门", U"汉川",
};
// Other provinces, and the cities of those where names of 涌 are common: 涌 yong.
constexpr const char32_t* kElsewhere[] = {
    U"北京", U"天津", U"河北", U"山西", U"内蒙古", U"辽宁", U"吉林", U"黑龙江", U"山东", U"河南",
    U"湖北", U"重庆", U"四川", U"贵州", U"云南", U"西藏", U"陕西", U"甘肃", U"青海", U"宁夏", U"新疆",
    U"贵阳", U"六盘水", U"遵义", U"安顺", U"毕节", U"铜仁",
    U"武汉", U"黄石", U"十堰", U"宜昌", U"襄阳", U"鄂州", U"荆门", U"孝感", U"荆州", U"黄冈", U"咸宁",
    U"随州", U"成都", U"绵阳", U"乐山", U"宜宾", U"南充",
};

template <size_t N>
bool listed(const std::u32string& place, const char32_t* const (&list)[N]) {
  for (const char32_t* p : list) {
    if (place == p) return true;
  }
  return false;
}

const char* dykeReading(const std::u32string& place) {
  if (listed(place, kDykeRegion)) return "wei2";
  if (listed(place, kSouthCoast) || listed(place, kJiangxiFujian) || listed(place, kHunan)) return "xu1";
  return nullptr;
}

const char* streamReading(const std::u32string& place) {
  if (listed(place, kSouthCoast)) return "chong1";
  if (listed(place, kJiangxiFujian) || listed(place, kHunan) || listed(place, kDykeRegion) ||
      listed(place, kElsewhere)) {
    return "yong3";
  }
  return nullptr;
}

// The fields of Guangdong and Guangxi are dong (name_character_reading.cc); Hubei's 垌 is tong.
const char* fieldReading(const std::u32string& place) { return listed(place, kHubei) ? "tong2" : nullptr; }

// A hollow of the north is wa (name_character_reading.cc); the south-east coast and Jiangxi read ao.
const char* hollowReading(const std::u32string& place) {
  return listed(place, kSouthCoast) || listed(place, kJiangxiFujian) ? "ao1" : nullptr;
}

// Northern Shaanxi, whose 堡 is bu (吴堡, 瓦窑堡).
const char* fortReading(const std::u32string& place) {
  return place == U"榆林" || place == U"延安" ? "bu3" : nullptr;
}

// Shandong, whose 莘县 is Shen Xian (莘 of the prefix 莘县 is the name 莘).
const char* shenReading(const std::u32string& place) {
  return place == U"山东" || place == U"聊城" || place == U"莘" ? "shen1" : nullptr;
}

// 蔚县, Yu Xian of Hebei.
const char* yuReading(const std::u32string& place) { return place == U"蔚" ? "yu4" : nullptr; }

}  // namespace

const char* regionalReading(char32_t c, const std::u32string& place) {
  switch (c) {
    case U'圩': return dykeReading(place);
    case U'涌': return streamReading(place);
    case U'堡': return fortReading(place);
    case U'莘': return shenReading(place);
    case U'蔚': return yuReading(place);
    case U'垌': return fieldReading(place);
    case U'凹': return hollowReading(place);
    default: return nullptr;
  }
}

bool hasRegionalReading(char32_t c) {
  return c == U'圩' || c == U'涌' || c == U'堡' || c == U'莘' || c == U'蔚' || c == U'垌' || c == U'凹';
}

}  // namespace glossmere
