// A branch's own place read as that place is read alone, roads named by a number or a ring's
// side, lanes and house numbers after a street, stations named by their side, autonomous regions
// before their institutions, a bare unit before a trade word, crossings named after a river and scenic
// areas named after a mountain or lake, on the built dictionaries.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class BranchPlacesAndNumberedRoadsTest : public NameTableTest {};

// The place before 店 is a square, a street, a numbered road: it is divided and translated as it
// would be on its own (人民广场 People's Square), in brackets, after a brand and after a city.
TEST_F(BranchPlacesAndNumberedRoadsTest, ABranchsPlaceIsConvertedAsAName) {
  const Case cases[] = {
      {"麦当劳（人民广场店）", kEnglish, "", "McDonald's (People's Square Branch)"},
      {"麦当劳（人民广场店）", kPinyin, "", "Maidanglao (Renmin Guangchang Dian)"},
      {"如家酒店（步行街店）", kEnglish, "", "Home Inn (Pedestrian Street Branch)"},
      {"人民广场店", kEnglish, "", "People's Square Branch"},
      // A road named by a date or a number, after a brand and after the brand's city.
      {"肯德基五四路店", kEnglish, "", "KFC Wusi Road Branch"},
      {"肯德基五四路店", kPinyin, "", "Kendeji Wusi Lu Dian"},
      {"八一路店", kEnglish, "", "Bayi Road Branch"},
      {"永辉超市福州八一路店", kEnglish, "", "Yonghui Supermarket Fuzhou Bayi Road Branch"},
      {"永辉超市福州八一路店", kPinyin, "", "Yonghui Chaoshi Fuzhou Bayi Lu Dian"},
      // A numbered street after a name stays an ordinal; a ring keeps its number.
      {"肯德基人民一路店", kEnglish, "", "KFC Renmin 1st Road Branch"},
      {"肯德基二环路店", kEnglish, "", "KFC 2nd Ring Road Branch"},
      // A bank's sub-branch and a company's sales office are named after their place alike.
      {"中国银行人民广场支行", kEnglish, "", "Bank of China People's Square Sub-branch"},
      {"中国银行人民广场支行", kPinyin, "", "Zhongguo Yinhang Renmin Guangchang Zhihang"},
      {"中国农业银行福州五四路支行", kEnglish, "", "Agricultural Bank of China Fuzhou Wusi Road Sub-branch"},
      {"顺丰速运人民广场营业部", kEnglish, "", "SF Express People's Square Branch"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A grid road's number goes on its one-character name (经十一路 Jingshiyi Road, not "Jingshi 1st
// Road"); a direction before an inner or outer ring is its side; a number before 弄, 巷 or 号 that
// ends the name is the lane's or house's.
TEST_F(BranchPlacesAndNumberedRoadsTest, GridRoadsRingsAndLanes) {
  const Case cases[] = {
      {"经十一路", kEnglish, "", "Jingshiyi Road"},
      {"经十一路", kPinyin, "", "Jingshiyi Lu"},
      {"纬十二路", kEnglish, "", "Weishi'er Road"},
      {"二七路", kEnglish, "", "Erqi Road"},
      {"人民一路", kEnglish, "", "Renmin 1st Road"},
      {"东二环路", kEnglish, "", "East 2nd Ring Road"},
      {"北外环路", kEnglish, "", "North Outer Ring Road"},
      {"北外环路", kPinyin, "", "Bei Waihuanlu"},
      {"南外环", kEnglish, "", "South Outer Ring Road"},
      {"西内环路", kEnglish, "", "West Inner Ring Road"},
      {"长乐路211弄", kEnglish, "", "Changle Road Lane 211"},
      {"胜利街15巷", kEnglish, "", "Shengli Street Lane 15"},
      {"中山路88号", kEnglish, "", "Zhongshan Road No. 88"},
      // Other words after a number keep their own rules: a building, a courtyard, a shop's name.
      {"人民路3号楼", kEnglish, "", "Renmin Road Building 3"},
      {"中山路88号院", kEnglish, "", "Zhongshan Road Courtyard 88"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Stations by their side after the kind of transport, also after their city; autonomous regions
// keep their unit before an institution; a bare unit before a trade word is the unit's works.
TEST_F(BranchPlacesAndNumberedRoadsTest, StationsRegionsAndTheWorksOfAUnit) {
  const Case cases[] = {
      {"汽车北站", kEnglish, "", "North Bus Station"},
      {"宜昌汽车南站", kEnglish, "", "Yichang South Bus Station"},
      {"客运西站", kEnglish, "", "West Bus Station"},
      {"火车东站", kEnglish, "", "East Railway Station"},
      {"广西壮族自治区人民医院", kEnglish, "", "Guangxi Zhuang Autonomous Region People's Hospital"},
      {"广西壮族自治区人民医院", kPinyin, "", "Guangxi Zhuangzu Zizhiqu Renmin Yiyuan"},
      {"宁夏回族自治区人民政府", kEnglish, "", "Ningxia Hui Autonomous Region People's Government"},
      {"西藏自治区人民医院", kEnglish, "", "Tibet Autonomous Region People's Hospital"},
      {"镇砖瓦厂", kEnglish, "", "Town Brick and Tile Factory"},
      {"县针织厂", kEnglish, "", "County Knitting Factory"},
      {"县农具厂", kEnglish, "", "County Nongju Factory"},
      {"县新华小学", kEnglish, "", "County Xinhua Primary School"},
      {"县迎宾馆", kEnglish, "", "County Yingbin Guesthouse"},
      {"迎宾路", kEnglish, "", "Yingbin Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A bridge or tunnel named after an established river takes the river's English, after the place
// it is in; a street or a park named after a water keeps the name in pinyin.
TEST_F(BranchPlacesAndNumberedRoadsTest, ACrossingTakesItsRiversEnglish) {
  const Case cases[] = {
      {"珠江大桥", kEnglish, "", "Pearl River Bridge"},
      {"广州珠江大桥", kEnglish, "", "Guangzhou Pearl River Bridge"},
      {"武汉长江隧道", kEnglish, "", "Wuhan Yangtze River Tunnel"},
      {"钱塘江路", kEnglish, "", "Qiantangjiang Road"},
      {"黄河路", kEnglish, "", "Huanghe Road"},
      {"西湖公园", kEnglish, "", "Xihu Park"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A scenic area named after a mountain or lake of two characters or more translates the feature; a
// one-character name keeps it in pinyin unless the water has an established English (太湖 Taihu
// Lake), and a gully or gorge stays in the name.
TEST_F(BranchPlacesAndNumberedRoadsTest, AScenicAreaNamedAfterItsMountainOrLake) {
  const Case cases[] = {
      {"武夷山风景区", kEnglish, "", "Wuyi Mountain Scenic Area"},
      {"九华山风景区", kEnglish, "", "Jiuhua Mountain Scenic Area"},
      {"千岛湖风景区", kEnglish, "", "Qiandao Lake Scenic Area"},
      {"黄山风景区", kEnglish, "", "Huangshan Scenic Area"},
      {"太湖风景区", kEnglish, "", "Taihu Lake Scenic Area"},
      {"九寨沟风景区", kEnglish, "", "Jiuzhaigou Scenic Area"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
