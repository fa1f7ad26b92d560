// Place-name prefixes the word dictionary takes for common words, bare units and landmarks after
// their places, the POI and road words whose English is a compound of its own (a grand hotel, a
// restaurant, an airport expressway, a through road named by its two ends) and the lane 弄, on the
// built dictionaries.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class DivisionAndPoiWordsTest : public NameTableTest {};

// 大连, 合肥, 包头, 信阳 and 商丘 are tagged common words by the dictionary; the division list makes
// them places before a district's name of its own.
TEST_F(DivisionAndPoiWordsTest, AListedDivisionTaggedACommonWordIsAPrefix) {
  const Case cases[] = {
      {"大连中山区", kPinyin, "", "Dalian Zhongshan Qu"},
      {"大连中山区", kEnglish, "", "Zhongshan District, Dalian"},
      {"合肥蜀山区", kPinyin, "", "Hefei Shushan Qu"},
      {"包头昆都仑区", kEnglish, "", "Kundulun District, Baotou"},
      {"信阳平桥区", kPinyin, "", "Xinyang Pingqiao Qu"},
      {"商丘睢阳区", kEnglish, "", "Suiyang District, Shangqiu"},
      {"营口辽河经济开发区", kPinyin, "", "Yingkou Liaohe Jingji Kaifaqu"},
      // The plain words of the language left out of the list stay in the community's name.
      {"东方明珠花园社区", kPinyin, "", "Dongfangmingzhuhuayuan Shequ"},
      {"南部新城社区", kPinyin, "", "Nanbuxincheng Shequ"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(DivisionAndPoiWordsTest, HotelsRestaurantsAndThroughRoads) {
  const Case cases[] = {
      // 大酒店 is a grand hotel; 饭店 a restaurant after a house named 楼, 居, 阁 or 轩 or its dishes,
      // a hotel after a city or a plain name.
      {"东方大酒店", kEnglish, "", "Dongfang Grand Hotel"},
      {"锦江大酒店", kEnglish, "", "Jinjiang Grand Hotel"},
      {"德庆楼饭店", kEnglish, "", "Deqinglou Restaurant"},
      {"聚贤居饭店", kEnglish, "", "Juxianju Restaurant"},
      {"听雨轩饭店", kEnglish, "", "Tingyuxuan Restaurant"},
      {"海鲜饭店", kEnglish, "", "Haixian Restaurant"},
      {"北京饭店", kEnglish, "", "Beijing Hotel"},
      {"杭州饭店", kEnglish, "", "Hangzhou Hotel"},
      {"饭店", kEnglish, "", "Hotel"},
      // The airport's expressway, and a road named by the two ends it joins.
      {"机场高速", kEnglish, "", "Airport Expressway"},
      {"首都机场高速", kEnglish, "", "Shoudu Airport Expressway"},
      {"南北高架路", kEnglish, "", "North-South Elevated Road"},
      {"东西快速路", kEnglish, "", "East-West Expressway"},
      {"南北高架路", kPinyin, "", "Nanbei Gaojialu"},
      {"南北村", kEnglish, "", "Nanbei Village"},
      {"南北街村委会", kEnglish, "", "Nanbei Street Villagers' Committee"},
      // A city's hospitals are counted in words, up to the twentieth; its other institutions are
      // numbered.
      {"市第六人民医院", kEnglish, "", "Sixth People's Hospital"},
      {"郑州市第七人民医院", kEnglish, "", "Zhengzhou Seventh People's Hospital"},
      {"第十二人民医院", kEnglish, "", "Twelfth People's Hospital"},
      {"第四医院", kEnglish, "", "Fourth Hospital"},
      {"第二十一人民医院", kEnglish, "", "No. 21 People's Hospital"},
      {"市第二中医院", kEnglish, "", "No. 2 Hospital of Traditional Chinese Medicine"},
      {"市第六中学", kEnglish, "", "No. 6 Middle School"},
      // A scenic and historic area is the national class of that name.
      {"九寨沟风景名胜区", kEnglish, "", "Jiuzhaigou Scenic and Historic Area"},
      // A street named by a word that is also a company's name is named by the word.
      {"联想路", kEnglish, "", "Lianxiang Road"},
      {"联想", kEnglish, "", "Lenovo"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A bare unit that the segmentation reads as a word of its own, before a name and an institution or
// a shop, is the unit's own institution: a word apart in pinyin, the unit's English before the name.
TEST_F(DivisionAndPoiWordsTest, ABareUnitBeforeANamedInstitutionIsAWordApart) {
  const Case cases[] = {
      {"县新华书店", kPinyin, "", "Xian Xinhua Shudian"},
      {"区新华书店", kPinyin, "", "Qu Xinhua Shudian"},
      {"市新华书店", kPinyin, "", "Shi Xinhua Shudian"},
      {"县中国银行", kPinyin, "", "Xian Zhongguo Yinhang"},
      {"县工商银行", kPinyin, "", "Xian Gongshang Yinhang"},
      {"县新华小学", kPinyin, "", "Xian Xinhua Xiaoxue"},
      {"县新华小学", kEnglish, "", "County Xinhua Primary School"},
      {"镇中心小学", kPinyin, "", "Zhen Zhongxin Xiaoxue"},
      {"区教育局", kEnglish, "", "District Education Bureau"},
      {"县烟草公司", kEnglish, "", "County Tobacco Company"},
      {"县烟草公司", kPinyin, "", "Xian Yancao Gongsi"},
      // A word that begins with the unit's character, and a village's or community's own name
      // before its committee, keep the character.
      {"县城新华书店", kPinyin, "", "Xianchengxinhua Shudian"},
      {"市场新华书店", kPinyin, "", "Shichangxinhua Shudian"},
      {"县前社区居委会", kEnglish, "", "Xianqian Community Residents' Committee"},
      {"乡城北村委会", kPinyin, "", "Xiangchengbei Cunweihui"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A landmark or a shopping centre after its city and district, with no generic term: the places are
// divided off, the landmark keeps its English.
TEST_F(DivisionAndPoiWordsTest, ALandmarkAfterItsCityAndDistrict) {
  const Case cases[] = {
      {"北京朝阳大悦城", kPinyin, "", "Beijing Chaoyang Dayuecheng"},
      {"北京朝阳大悦城", kEnglish, "", "Beijing Chaoyang Joy City"},
      {"重庆渝中区解放碑", kPinyin, "", "Chongqing Yuzhong Qu Jiefangbei"},
      {"重庆渝中区解放碑", kEnglish, "", "Chongqing Yuzhong District Jiefangbei"},
      // A village's name that begins with a city's characters stays whole.
      {"大同庄", kPinyin, "", "Datongzhuang"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// 弄 is a lane after its street, family or number; before a village's or town's unit or a villagers'
// committee the name is the village's, and 弄 of its own is the valley of the south-west (nong).
TEST_F(DivisionAndPoiWordsTest, ALaneOnlyAfterItsStreet) {
  const Case cases[] = {
      {"五弄村", kEnglish, "", "Wunong Village"},
      {"七百弄乡", kPinyin, "", "Qibainong Xiang"},
      {"三弄瑶族乡", kPinyin, "", "Sannong Yaozu Xiang"},
      {"弄岗", kPinyin, "", "Nonggang"},
      {"拉弄村民委员会", kPinyin, "", "Lanong Cunmin Weiyuanhui"},
      {"洋尾弄村委会", kEnglish, "", "Yangweinong Villagers' Committee"},
      // A family's lane and a city's numbered lane read long.
      {"张家弄村委会", kPinyin, "", "Zhangjialong Cunweihui"},
      {"九弄居委会", kPinyin, "", "Jiulong Juweihui"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
