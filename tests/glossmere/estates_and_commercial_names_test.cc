// Residential estates, commercial complexes and business parks as a city map writes them: an
// estate's florid word is part of its own name (a word of its own, in pinyin in English too), its
// plain generics are translated, a florid name of four characters is two words, and the same words
// inside a community's or village's name leave that name whole.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class EstatesAndCommercialNamesTest : public NameTableTest {};

TEST_F(EstatesAndCommercialNamesTest, AnEstatesOwnWordIsAWordOfItsNameInPinyin) {
  const Case cases[] = {
      {"康居家园", kEnglish, "", "Kangju Jiayuan"},
      {"康居家园", kPinyin, "", "Kangju Jiayuan"},
      {"盛世华庭", kEnglish, "", "Shengshi Huating"},
      {"中海公馆", kEnglish, "", "Zhonghai Gongguan"},
      {"丽都雅居", kPinyin, "", "Lidu Yaju"},
      {"阳光水岸", kEnglish, "", "Yangguang Shui'an"},
      {"金色港湾", kEnglish, "", "Jinse Gangwan"},  // an estate, not a bay
      {"和谐家园小区", kEnglish, "", "Hexie Jiayuan Residential Community"},
      {"金色家园一期", kEnglish, "", "Jinse Jiayuan Phase 1"},
      {"幸福家园东区", kEnglish, "", "Xingfu Jiayuan East Zone"},
      {"康居家园3号楼", kEnglish, "", "Kangju Jiayuan Building 3"},
      {"新家园", kEnglish, "", "Xinjiayuan"},  // a name of one character keeps the word
      {"锦绣佳苑", kEnglish, "", "Jinxiu Jiayuan"},
      {"江南人家", kPinyin, "", "Jiangnan Renjia"},
      {"溪雅苑", kEnglish, "", "Xiyayuan"},
      {"丽景苑", kEnglish, "", "Lijing Garden"},
      {"天通西苑", kEnglish, "", "Tiantong Xiyuan"},  // the estate's west quarter
      {"北苑路", kEnglish, "", "Beiyuan Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstatesAndCommercialNamesTest, AFloridNameOfFourCharactersIsTwoWords) {
  const Case cases[] = {
      {"锦绣江南", kEnglish, "", "Jinxiu Jiangnan"},
      {"碧水蓝天小区", kEnglish, "", "Bishui Lantian Residential Community"},
      {"碧水蓝天小区", kPinyin, "", "Bishui Lantian Xiaoqu"},
      {"书香门第", kEnglish, "", "Shuxiang Mendi"},
      {"锦绣江南花园", kEnglish, "", "Jinxiu Jiangnan Garden"},
      // Its zone named by its side is the estate's, not a district.
      {"锦绣江南北区", kEnglish, "", "Jinxiu Jiangnan North Zone"},
      {"锦绣江南北区", kPinyin, "", "Jinxiu Jiangnan Beiqu"},
      {"科技园区北区", kPinyin, "", "Kejiyuanqubei Qu"},  // a term is no estate's name
      // The estate 西湖苑's compound: 苑 before 小区 is the estate's own.
      {"西湖苑小区", kEnglish, "", "Xihuyuan Residential Community"},
      // Villages, teams and farms named by four characters stay one word.
      {"向阳一队", kPinyin, "", "Xiangyangyidui"},
      {"南梁台子", kPinyin, "", "Nanliangtaizi"},
      {"河曲马场", kPinyin, "", "Hequmachang"},
      {"锦绣江南", kPinyin, "admin", "Jinxiujiangnan"},
      {"一六三团", kPinyin, "", "Yiliusantuan"},
      {"东阁华侨", kPinyin, "", "Donggehuaqiao"},
      {"上东国际", kEnglish, "", "Shangdong Guoji"},  // 上 东 国际: two characters before a word of two
      {"茂业天地", kEnglish, "", "Maoye Tiandi"},
      {"丰田物流", kPinyin, "", "Fengtianwuliu"},  // a name and its trade
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstatesAndCommercialNamesTest, AnEstateWordInACommunitysNameLeavesItWhole) {
  const Case cases[] = {
      {"幸福家园社区居委会", kEnglish, "", "Xingfujiayuan Community Residents' Committee"},
      {"恒大名都居民委员会", kEnglish, "", "Hengdamingdu Residents' Committee"},
      {"阳光佳园（西）社区居委会", kPinyin, "", "Yangguangjiayuan (Xi) Shequ Juweihui"},
      {"锦绣江南社区", kPinyin, "", "Jinxiujiangnan Shequ"},
      {"公馆镇", kEnglish, "", "Gongguan Town"},
      {"港湾路", kEnglish, "", "Gangwan Road"},
      // Other terms written in their own pinyin are no estate's words.
      {"王胡同村委会", kEnglish, "", "Wang Hutong Villagers' Committee"},
      {"七苏木村民委员会", kEnglish, "", "Qi Sumu Villagers' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstatesAndCommercialNamesTest, AnEstateNamedAfterASightIsNamedNotDescribed) {
  const Case cases[] = {
      {"长城小区", kEnglish, "", "Changcheng Residential Community"},
      {"黄鹤楼小区", kEnglish, "", "Huanghelou Residential Community"},
      {"长白山小区", kEnglish, "", "Changbaishan Residential Community"},
      {"北部湾花园", kEnglish, "", "Beibuwan Garden"},
      // A city's or a Hong Kong place's English stays.
      {"拉萨小区", kEnglish, "", "Lhasa Residential Community"},
      {"尖沙咀花园", kEnglish, "", "Tsim Sha Tsui Garden"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstatesAndCommercialNamesTest, ComplexesTradeCentresAndBusinessParks) {
  const Case cases[] = {
      {"国际贸易中心", kEnglish, "", "International Trade Center"},
      {"北京国际贸易中心", kEnglish, "", "Beijing International Trade Center"},
      {"义乌国际商贸城", kEnglish, "", "Yiwu International Trade City"},
      {"百货商厦", kEnglish, "", "Department Store"},
      {"商业综合体", kEnglish, "", "Commercial Complex"},
      {"时代天街", kEnglish, "", "Shidai Tianjie"},
      {"爱琴海购物公园", kEnglish, "", "Aiqinhai Shopping Park"},
      {"标准厂房", kEnglish, "", "Standard Factory Buildings"},
      {"文化创意产业园", kEnglish, "", "Cultural and Creative Industry Park"},
      {"空港物流园", kEnglish, "", "Airport Logistics Park"},
      {"中小企业创业园", kEnglish, "", "SME Business Incubation Park"},
      {"环球金融中心", kEnglish, "", "World Financial Center"},
      {"长沙经开区", kEnglish, "", "Changsha Economic and Technological Development Zone"},
      {"酒吧街", kEnglish, "", "Bar Street"},
      {"科技企业孵化器", kEnglish, "", "Technology Business Incubator"},
      {"常熟国家大学科技园", kEnglish, "", "Changshu National University Science Park"},
      {"临港化工园区", kEnglish, "", "Lingang Chemical Industry Park"},
      {"国际陆港", kEnglish, "", "International Inland Port"},
      {"美食广场", kEnglish, "", "Food Court"},
      {"闽南茶城", kEnglish, "", "Minnan Tea Mall"},
      {"茶城乡", kEnglish, "", "Chacheng Township"},  // a township of the same characters
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstatesAndCommercialNamesTest, NumberedPartsOfEstatesAndParks) {
  const Case cases[] = {
      {"3号厂房", kEnglish, "", "Factory Building 3"},
      {"阳光水岸A区", kEnglish, "", "Yangguang Shui'an Zone A"},
      {"金融大厦18层", kEnglish, "", "Finance Building Floor 18"},
      {"朝阳区3区", kEnglish, "", "Chaoyang District Zone 3"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
