// The place a POI names inside itself, and what of it a map editor translates: a branch's own place,
// a one-character county before its bodies, a city before its landmark, a village's or community's
// own name before its committee, the bodies a bare unit stands before, car parks and ports.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class PlacesInsidePoisTest : public NameTableTest {};

TEST_F(PlacesInsidePoisTest, ABranchPlaceIsTranslatedOnlyWhereItEndsInAPoiGeneric) {
  const Case cases[] = {
      // a bare place word of the glossary is the place's own name
      {"美宜佳（新村店）", kEnglish, "", "Meiyijia (Xincun Branch)"},
      {"华润万家（新城店）", kEnglish, "", "China Resources Vanguard (Xincheng Branch)"},
      {"顺丰速运（科技园营业点）", kEnglish, "", "SF Express (Kejiyuan Service Point)"},
      {"永辉超市（新村门店）", kEnglish, "", "Yonghui Supermarket (Xincun Branch)"},
      // a place that is a POI by its generic is translated, before any office word
      {"真功夫（体育中心店）", kEnglish, "", "Real Kungfu (Sports Center Branch)"},
      {"中国电信（人民广场营业厅）", kEnglish, "", "China Telecom (People's Square Business Hall)"},
      {"顺丰速运（火车站营业点）", kEnglish, "", "SF Express (Railway Station Service Point)"},
      // a gate the shop is named after stays the gate's name
      {"苏果超市（中山门店）", kEnglish, "", "Suguo Supermarket (Zhongshanmen Branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(PlacesInsidePoisTest, AOneCharacterCountyIsItsMapFormBeforeWhatFollows) {
  const Case cases[] = {
      {"丰县人民医院", kEnglish, "", "Fengxian People's Hospital"},
      {"滑县产业集聚区", kEnglish, "", "Huaxian Industrial Cluster Zone"},
      {"沛县汉城公园", kEnglish, "", "Peixian Hancheng Park"},
      {"单县湖西公园", kEnglish, "", "Shanxian Huxi Park"},
      {"莘县燕店镇", kEnglish, "", "Yandian Town, Shenxian"},
      // alone the county keeps its unit in pinyin and adds it in English
      {"单县", kEnglish, "", "Shanxian County"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(PlacesInsidePoisTest, ACityBeforeALandmarkIsAWordOfItsOwn) {
  const Case cases[] = {
      {"上海外滩", kEnglish, "", "Shanghai Bund"},
      {"杭州西湖", kEnglish, "", "Hangzhou West Lake"},
      {"北京天安门", kEnglish, "", "Beijing Tian'anmen"},
      {"昆明滇池", kEnglish, "", "Kunming Dianchi Lake"},
      {"武汉黄鹤楼", kEnglish, "", "Wuhan Yellow Crane Tower"},
      {"青岛栈桥", kEnglish, "", "Qingdao Zhanqiao Pier"},
      // a landmark of no listed form that the dictionary glues to the city is named as it is alone
      {"乌鲁木齐红山", kEnglish, "", "Urumqi Hongshan Mountain"},
      // a works or a farm is none (its name is not cut after the city's)
      {"安达畜牧场", kEnglish, "", "Andachu Ranch"},
      // a district named after the lake is no landmark
      {"杭州西湖区", kEnglish, "", "Xihu District, Hangzhou"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(PlacesInsidePoisTest, AVillagesOwnNameBeforeItsCommitteeIsNotTranslated) {
  const Case cases[] = {
      {"刘路桥村委会", kEnglish, "", "Liuluqiao Villagers' Committee"},
      {"太平桥村民委员会", kEnglish, "", "Taipingqiao Villagers' Committee"},
      {"张路口村委会", kEnglish, "", "Zhanglukou Villagers' Committee"},
      {"陈罗桥居委会", kEnglish, "", "Chenluoqiao Residents' Committee"},
      // a residents' committee of a compound or a works names them
      {"康乐小区居委会", kEnglish, "", "Kangle Residential Community Residents' Committee"},
      {"卧龙工业园区居委会", kEnglish, "", "Wolong Industrial Park Residents' Committee"},
      // a community after its street keeps the street
      {"解放路社区居委会", kEnglish, "", "Jiefang Road Community Residents' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(PlacesInsidePoisTest, ABareUnitBeforeABankIsThatBanksBranch) {
  const Case cases[] = {
      {"县人民银行", kEnglish, "", "County Branch of the People's Bank of China"},
      {"县农业银行", kEnglish, "", "County Branch of the Agricultural Bank of China"},
      {"县建设银行", kEnglish, "", "County Branch of China Construction Bank"},
      {"县人民银行支行", kEnglish, "", "County Sub-branch of the People's Bank of China"},
      {"市工商银行", kEnglish, "", "Municipal Branch of the Industrial and Commercial Bank of China"},
      // after a named county, district or city the place keeps its unit as before an institution
      {"单县人民银行", kEnglish, "", "Shanxian Branch of the People's Bank of China"},
      {"彭泽县人民银行", kEnglish, "", "Pengze County Branch of the People's Bank of China"},
      {"杭州市工商银行", kEnglish, "", "Hangzhou Branch of the Industrial and Commercial Bank of China"},
      // a town's name with 市 is no city
      {"新市农业银行", kEnglish, "", "Xinshi Agricultural Bank of China"},
      // a bank of the glossary's kinds is the county's own
      {"县农村商业银行", kEnglish, "", "County Rural Commercial Bank"},
      {"县人民剧院", kEnglish, "", "County People's Theater"},
      {"县国税局", kEnglish, "", "County State Taxation Bureau"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(PlacesInsidePoisTest, CarParksAndTheCitysPort) {
  const Case cases[] = {
      {"停车场", kEnglish, "", "Parking Lot"},
      {"人民公园停车场", kEnglish, "", "People's Park Parking Lot"},
      {"人民医院停车场", kEnglish, "", "People's Hospital Parking Lot"},
      {"公共停车场", kEnglish, "", "Public Parking Lot"},
      {"大连港", kEnglish, "", "Dalian Port"},
      {"日照港", kEnglish, "", "Rizhao Port"},
      {"连云港港", kEnglish, "", "Lianyungang Port"},
      // 港 after any other name stays what it was
      {"维多利亚港", kEnglish, "", "Victoria Harbour"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
