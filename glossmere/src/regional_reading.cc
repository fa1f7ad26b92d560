#include "regional_reading.h"

namespace glossmere {
namespace {

// Provinces and their prefecture-level cities, by the reading their names of 圩 use.
constexpr const char32_t* kDykeRegion[] = {
    U"江苏", U"安徽", U"上海",
    U"南京", U"无锡", U"徐州", U"常州", U"苏州", U"南通", U"连云港", U"淮安", U"盐城", U"扬州", U"镇江",
    U"泰州", U"宿迁",
    U"合肥", U"芜湖", U"蚌埠", U"淮南", U"马鞍山", U"淮北", U"铜陵", U"安庆", U"黄山", U"滁州", U"阜阳",
    U"宿州", U"六安", U"亳州", U"池州", U"宣城",
};
constexpr const char32_t* kMarketRegion[] = {
    U"广东", U"广西", U"江西", U"福建", U"湖南", U"海南",
    U"广州", U"深圳", U"珠海", U"汕头", U"佛山", U"韶关", U"湛江", U"肇庆", U"江门", U"茂名", U"惠州",
    U"梅州", U"汕尾", U"河源", U"阳江", U"清远", U"东莞", U"中山", U"潮州", U"揭阳", U"云浮",
    U"南宁", U"柳州", U"桂林", U"梧州", U"北海", U"防城港", U"钦州", U"贵港", U"玉林", U"百色", U"贺州",
    U"河池", U"来宾", U"崇左",
    U"南昌", U"景德镇", U"萍乡", U"九江", U"新余", U"鹰潭", U"赣州", U"吉安", U"宜春", U"抚州", U"上饶",
    U"福州", U"厦门", U"莆田", U"三明", U"泉州", U"漳州", U"南平", U"龙岩", U"宁德",
    U"长沙", U"株洲", U"湘潭", U"衡阳", U"邵阳", U"岳阳", U"常德", U"张家界", U"益阳", U"郴州", U"永州",
    U"怀化", U"娄底", U"海口", U"三亚",
};

}  // namespace

const char* regionalDykeReading(const std::u32string& place) {
  for (const char32_t* p : kDykeRegion) {
    if (place == p) return "wei2";
  }
  for (const char32_t* p : kMarketRegion) {
    if (place == p) return "xu1";
  }
  return nullptr;
}

}  // namespace glossmere
