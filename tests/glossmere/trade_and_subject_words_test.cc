// The ordinary words between a name's specific and its generic that a map editor translates: a
// business's trade or product, a museum's or hall's subject, the people a centre serves. Names are
// built "<specific><word><generic>" field by field, with the places whose own names bear the same
// words beside them.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class TradeAndSubjectWordsTest : public NameTableTest {};

TEST_F(TradeAndSubjectWordsTest, ProductsAndTradesBeforeCompaniesPlantsMarketsAndCooperatives) {
  const Case cases[] = {
      {"宏发塑料制品有限公司", kEnglish, "", "Hongfa Plastic Products Co., Ltd."},
      {"宏发塑料制品有限公司", kPinyin, "", "Hongfa Suliao Zhipin Youxian Gongsi"},
      {"宏达电线电缆有限公司", kEnglish, "", "Hongda Wire and Cable Co., Ltd."},
      {"宏达汽车配件有限公司", kEnglish, "", "Hongda Auto Parts Co., Ltd."},
      {"红光面粉厂", kEnglish, "", "Hongguang Flour Factory"},
      {"县火力发电厂", kEnglish, "", "County Thermal Power Plant"},
      {"城关镇光伏发电站", kEnglish, "", "Chengguan Town Photovoltaic Power Station"},
      {"马家清真肉类加工厂", kEnglish, "", "Majia Muslim Meat Processing Plant"},
      {"金穗农机专业合作社", kEnglish, "", "Jinsui Agricultural Machinery Professional Cooperative"},
      {"红星果蔬批发市场", kEnglish, "", "Hongxing Fruit and Vegetable Wholesale Market"},
      {"城北茶叶市场", kEnglish, "", "Chengbei Tea Market"},
      {"县物流中心", kEnglish, "", "County Logistics Center"},
      // a state forestry company of the divisions' own tables
      {"国营吊罗山林业公司", kEnglish, "", "Guoyingdiaoluoshan Forestry Company"},
      // all of the name before its generic
      {"塑料制品厂", kEnglish, "", "Plastic Products Factory"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(TradeAndSubjectWordsTest, SubjectsOfMuseumsAndHallsAndThePeopleACentreServes) {
  const Case cases[] = {
      {"自贡恐龙博物馆", kEnglish, "", "Zigong Dinosaur Museum"},
      {"自贡恐龙博物馆", kPinyin, "", "Zigong Konglong Bowuguan"},
      {"恐龙博物馆", kEnglish, "", "Dinosaur Museum"},
      {"县地质博物馆", kEnglish, "", "County Geology Museum"},
      {"县党史纪念馆", kEnglish, "", "County Party History Memorial Hall"},
      {"县少年儿童图书馆", kEnglish, "", "County Children's Library"},
      {"县妇女儿童活动中心", kEnglish, "", "County Women and Children's Activity Center"},
      {"县妇女儿童活动中心", kPinyin, "", "Xian Funü Ertong Huodong Zhongxin"},
      {"县退役军人服务中心", kEnglish, "", "County Veterans Service Center"},
      {"县文体中心", kEnglish, "", "County Cultural and Sports Center"},
      {"县体育运动中心", kEnglish, "", "County Sports Center"},
      {"县培训中心", kEnglish, "", "County Training Center"},
      {"县消防教育馆", kEnglish, "", "County Fire Protection Education Hall"},
      {"县科普教育基地", kEnglish, "", "County Popular Science Education Base"},
      {"县水产技术推广站", kEnglish, "", "County Aquatic Products Technology Extension Station"},
      // parks and industrial parks go on to the word that describes them
      {"城北恐龙公园", kEnglish, "", "Chengbei Dinosaur Park"},
      {"新材料产业园", kEnglish, "", "New Materials Industrial Park"},
      {"劳动公园", kEnglish, "", "Laodong Park"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The same words where they are a place's, a school's or a brand's own name.
TEST_F(TradeAndSubjectWordsTest, WordsOfAPlacesOwnNameStayInIt) {
  const Case cases[] = {
      {"华星电子", kEnglish, "", "Huaxingdianzi"},           // ends the name
      {"恐龙", kEnglish, "", "Konglong"},                    // is the whole name
      {"建设农场", kEnglish, "", "Jianshe Farm"},            // a farm named so, as villages and streets are
      {"发展广场", kEnglish, "", "Fazhan Square"},
      {"建设花园", kEnglish, "", "Jianshe Garden"},          // estates are named, not described
      {"创业农场", kEnglish, "", "Chuangye Farm"},           // and so are state farms
      {"青年农场", kEnglish, "", "Qingnian Farm"},
      {"海鲜饭店", kEnglish, "", "Haixian Restaurant"},      // a hotel's or restaurant's own words
      {"华侨国际大酒店", kEnglish, "", "Huaqiao International Hotel"},
      {"中国石化加油站", kEnglish, "", "Sinopec Gas Station"},  // the established name wins
      {"华星电子科技有限公司", kEnglish, "", "Huaxing Electronics Technology Co., Ltd."},
      {"共青城市", kEnglish, "", "Gongqingcheng City"},     // no trade swallows a city's unit
      {"刘路桥村委会", kEnglish, "", "Liuluqiao Villagers' Committee"},  // the village's own name, bridge and all
      {"李家村养殖专业合作社", kEnglish, "", "Lijia Village Breeding Professional Cooperative"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
