// Divisions named inside a POI's name: a county of one character before its bodies, schools and
// towns, and the peoples of an autonomous unit listed in its English.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class DivisionsInsidePoiNamesTest : public NameTableTest {};

TEST_F(DivisionsInsidePoiNamesTest, AOneCharacterCountyKeepsItsUnitBeforeABodyOrInstitution) {
  const Case cases[] = {
      {"泸县第二中学", kEnglish, "", "Luxian County No. 2 Middle School"},
      {"嵩县第一高级中学", kEnglish, "", "Songxian County No. 1 Senior High School"},
      {"息县人民医院", kEnglish, "", "Xixian County People's Hospital"},
      {"浚县人民政府", kEnglish, "", "Xunxian County People's Government"},
      {"黟县文化和旅游局", kEnglish, "", "Yixian County Culture and Tourism Bureau"},
      {"蠡县公安局", kEnglish, "", "Lixian County Public Security Bureau"},
      {"祁县中医院", kEnglish, "", "Qixian County Hospital of Traditional Chinese Medicine"},
      // a town between the county and its body
      {"滑县道口镇人民政府", kEnglish, "", "Huaxian County Daokou Town People's Government"},
      // the pinyin keeps its division
      {"泸县第二中学", kPinyin, "", "Luxian Di'er Zhongxue"},
      {"滑县道口镇人民政府", kPinyin, "", "Hua Xian Daokou Zhen Renmin Zhengfu"},
      // a division after its county is written from the smallest, the county by its name
      {"莘县燕店镇", kEnglish, "", "Yandian Town, Shenxian"},
      // a shop named after the county's snack, a county of two characters, a bare unit
      {"沙县小吃人民路店", kEnglish, "", "Shaxian Snacks Renmin Road Branch"},
      {"沙县小吃（汽车站店）", kEnglish, "", "Shaxian Snacks (Bus Station Branch)"},
      {"彭泽县人民医院", kEnglish, "", "Pengze County People's Hospital"},
      {"县人民医院", kEnglish, "", "County People's Hospital"},
      // a village's committee is named by the village, a street by its name
      {"新县社区居委会", kEnglish, "", "Xinxian Community Residents' Committee"},
      {"冠县路社区居委会", kEnglish, "", "Guanxian Road Community Residents' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(DivisionsInsidePoiNamesTest, ThePeoplesOfAnAutonomousUnitAreListedWithAnd) {
  const Case cases[] = {
      {"阿坝藏族羌族自治州人民医院", kEnglish, "", "Aba Tibetan and Qiang Autonomous Prefecture People's Hospital"},
      {"黔东南苗族侗族自治州人民医院", kEnglish, "", "Qiandongnan Miao and Dong Autonomous Prefecture People's Hospital"},
      {"镇沅彝族哈尼族拉祜族自治县", kEnglish, "", "Zhenyuan Yi, Hani and Lahu Autonomous County"},
      {"双江拉祜族佤族布朗族傣族自治县", kEnglish, "", "Shuangjiang Lahu, Va, Blang and Dai Autonomous County"},
      {"大通回族土族自治县", kEnglish, "", "Datong Hui and Tu Autonomous County"},
      {"七墩回族东乡族乡", kEnglish, "", "Qidun Hui and Dongxiang Ethnic Township"},
      // one people, and the pinyin writes each people apart
      {"三江侗族自治县", kEnglish, "", "Sanjiang Dong Autonomous County"},
      {"镇沅彝族哈尼族拉祜族自治县", kPinyin, "", "Zhenyuan Yizu Hanizu Lahuzu Zizhixian"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(DivisionsInsidePoiNamesTest, APrefecturesShortFormIsAWordOfItsOwnBeforeAName) {
  const Case cases[] = {
      {"伊犁州奎屯医院", kEnglish, "", "Ili Prefecture Kuytun Hospital"},
      {"延边州中医院", kEnglish, "", "Yanbian Prefecture Hospital of Traditional Chinese Medicine"},
      {"红河州第一中学", kEnglish, "", "Honghe Prefecture No. 1 Middle School"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(DivisionsInsidePoiNamesTest, ACityEndingInAUnitCharacterIsNotCutBeforeABranch) {
  const Case cases[] = {
      {"中国银行新乡分行", kEnglish, "", "Bank of China Xinxiang Branch"},
      {"中国工商银行萍乡分行", kEnglish, "", "Industrial and Commercial Bank of China Pingxiang Branch"},
      {"中国银行景德镇分行", kEnglish, "", "Bank of China Jingdezhen Branch"},
      {"中国农业银行清镇支行", kEnglish, "", "Agricultural Bank of China Qingzhen Sub-branch"},
      {"中国银行辉县支行", kEnglish, "", "Bank of China Huixian Sub-branch"},
      {"中国建设银行湘乡支行", kPinyin, "", "Zhongguo Jianshe Yinhang Xiangxiang Zhihang"},
      // the county's unit after the city's name stays the unit
      {"中国银行新乡县支行", kEnglish, "", "Bank of China Xinxiang County Sub-branch"},
      // a village's committee is the village's, whatever its characters
      {"大丰镇村委会", kEnglish, "", "Dafeng Town Villagers' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
