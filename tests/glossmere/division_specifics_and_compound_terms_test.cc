// Names whose specific holds words the glossary knows: a town's, subdistrict's or village's name is
// romanised whole before its unit, a bank branch's office and a shop's bracketed branch keep their
// own words, a city before a direction is a place of its own, a river keeps its English before a
// highway or railway bridge, and companies glued to their trade and group split at each term.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class DivisionSpecificsAndCompoundTermsTest : public NameTableTest {};

// A bridge, an ancient city, a new town or a garden inside a town's or village's name is the
// name's own.
TEST_F(DivisionSpecificsAndCompoundTermsTest, TownAndVillageNamesAreRomanisedWhole) {
  const Case cases[] = {
      {"古城镇人民政府", kEnglish, "", "Gucheng Town People's Government"},
      {"古城镇人民政府", kPinyin, "", "Gucheng Zhen Renmin Zhengfu"},
      {"太平桥街道办事处", kEnglish, "", "Taipingqiao Subdistrict Office"},
      {"太平桥街道", kPinyin, "", "Taipingqiao Jiedao"},
      {"石桥镇", kEnglish, "", "Shiqiao Town"},
      {"刘家桥村", kEnglish, "", "Liujiaqiao Village"},
      {"花园社区", kEnglish, "", "Huayuan Community"},
      {"新城镇人民政府", kEnglish, "", "Xincheng Town People's Government"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A bank branch's office, a post office and a courier's service point are named as such; a shop's
// bracketed branch is its place alone, a term of a place read as that place, a bare area word of two
// characters as a name.
TEST_F(DivisionSpecificsAndCompoundTermsTest, BranchOfficesKeepTheirOwnWords) {
  const Case cases[] = {
      {"中国银行南宁分行营业部", kEnglish, "", "Bank of China Nanning Branch Business Department"},
      {"中国工商银行杭州分行营业部", kEnglish, "", "Industrial and Commercial Bank of China Hangzhou Branch Business Department"},
      {"中国邮政（城关营业所）", kEnglish, "", "China Post (Chengguan Business Office)"},
      {"顺丰速运（科技园营业点）", kEnglish, "", "SF Express (Kejiyuan Service Point)"},
      {"顺丰速运城东营业部", kEnglish, "", "SF Express Chengdong Branch"},
      {"真功夫（体育中心店）", kEnglish, "", "Real Kungfu (Sports Center Branch)"},
      {"真功夫（体育中心店）", kPinyin, "", "Zhengongfu (Tiyu Zhongxin Dian)"},
      {"美宜佳（新村店）", kEnglish, "", "Meiyijia (Xincun Branch)"},
      {"华润万家（新城店）", kEnglish, "", "China Resources Vanguard (Xincheng Branch)"},
      {"肯德基（火车站店）", kEnglish, "", "KFC (Railway Station Branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A listed city written without its unit before a direction and a station is a place of its own.
TEST_F(DivisionSpecificsAndCompoundTermsTest, CityBeforeDirectionAndStation) {
  const Case cases[] = {
      {"宝鸡南收费站", kEnglish, "", "Baoji South Toll Station"},
      {"宝鸡南收费站", kPinyin, "", "Baoji Nan Shoufeizhan"},
      {"杭州北收费站", kEnglish, "", "Hangzhou North Toll Station"},
      {"信阳东收费站", kEnglish, "", "Xinyang East Toll Station"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A river keeps its English before a highway or railway bridge, as before a bridge; a street
// named after it stays in pinyin.
TEST_F(DivisionSpecificsAndCompoundTermsTest, WaterBeforeHighwayAndRailwayBridges) {
  const Case cases[] = {
      {"黄河公路大桥", kEnglish, "", "Yellow River Highway Bridge"},
      {"长江铁路大桥", kEnglish, "", "Yangtze River Railway Bridge"},
      {"郑州黄河公路大桥", kEnglish, "", "Zhengzhou Yellow River Highway Bridge"},
      {"黄河路", kEnglish, "", "Huanghe Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Companies and facilities whose trade and group are glued to their name, and bodies whose words
// the glossary lists whole.
TEST_F(DivisionSpecificsAndCompoundTermsTest, GluedCompanyChainsAndFacilities) {
  const Case cases[] = {
      {"鞍山钢铁集团公司", kEnglish, "", "Anshan Iron and Steel Group Corporation"},
      {"大同煤矿集团燕子山矿", kEnglish, "", "Datong Coal Mine Group Yanzishan Mine"},
      {"风力发电场", kEnglish, "", "Wind Farm"},
      {"镇农业综合服务站", kEnglish, "", "Town Comprehensive Agricultural Service Station"},
      {"市民广场", kEnglish, "", "Citizen Square"},
      {"县新时代文明实践中心", kEnglish, "", "County New Era Civilization Practice Center"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
