// A street's direction after a one-character name, the sections of rings and roads, new roads
// named after a road, branches at a zone or a street of their city, plazas and plants after their
// city, on the built dictionaries.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class RoadSidesAndBranchPlacesTest : public NameTableTest {};

// After a one-character name the direction belongs to the name (府西街 Fuxi Street); after a name
// of two characters or more it is the street's side (中山北路 Zhongshan North Road). A direction
// word that is a word with the character before it stays so.
TEST_F(RoadSidesAndBranchPlacesTest, DirectionAfterAOneCharacterName) {
  const Case cases[] = {
      {"府西街", kEnglish, "", "Fuxi Street"},
      {"府西街", kPinyin, "", "Fuxi Jie"},
      {"府东路", kEnglish, "", "Fudong Road"},
      {"站北路", kEnglish, "", "Zhanbei Road"},
      {"新南路", kPinyin, "", "Xinnan Lu"},
      {"沣东大道", kEnglish, "", "Fengdong Avenue"},
      {"太原市府西街", kEnglish, "", "Taiyuan Fuxi Street"},
      {"府西街社区居委会", kEnglish, "", "Fuxi Street Community Residents' Committee"},
      {"城南路", kEnglish, "", "Chengnan Road"},
      {"府前街", kEnglish, "", "Fuqian Street"},
      {"中山北路", kEnglish, "", "Zhongshan North Road"},
      {"中山北路", kPinyin, "", "Zhongshan Beilu"},
      {"南京东路", kEnglish, "", "Nanjing East Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A section named by its direction after a ring keeps its word (… West Section), as after any
// road; a section alone or a village named so is a name.
TEST_F(RoadSidesAndBranchPlacesTest, SectionsOfRingsAndRoads) {
  const Case cases[] = {
      {"南二环西段", kEnglish, "", "South 2nd Ring Road West Section"},
      {"北三环中段", kEnglish, "", "North 3rd Ring Road Middle Section"},
      {"二环路西段", kEnglish, "", "2nd Ring Road West Section"},
      {"东环路南段", kEnglish, "", "East Ring Road South Section"},
      {"南二环西段", kPinyin, "", "Nan'erhuan Xiduan"},
      {"人民路西段", kEnglish, "", "Renmin Road West Section"},
      {"京港澳高速北段", kEnglish, "", "Jinggang'ao Expressway North Section"},
      // the side of a ring without 段 is the direction alone
      {"南三环西路", kEnglish, "", "South 3rd Ring Road West"},
      {"中段村", kEnglish, "", "Zhongduan Village"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// 新路 after a road's name is a new road of that name, also where the name is a city's or county's
// (共和, 中山); 新路 alone and the village 新路村 are names.
TEST_F(RoadSidesAndBranchPlacesTest, NewRoadOfARoadsName) {
  const Case cases[] = {
      {"共和新路", kEnglish, "", "Gonghexin Road"},
      {"共和新路", kPinyin, "", "Gonghexin Lu"},
      {"中山新路", kEnglish, "", "Zhongshanxin Road"},
      {"杭州新路", kEnglish, "", "Hangzhouxin Road"},
      {"长江新路", kEnglish, "", "Changjiangxin Road"},
      {"中山新街", kEnglish, "", "Zhongshanxin Street"},
      {"新路村", kEnglish, "", "Xinlu Village"},
      {"中山新村", kEnglish, "", "Zhongshan New Village"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A branch named by a zone's short name (高新, 经开) is at that zone, in brackets and after the
// brand; a one-character street after the brand's city is the street's name whole.
TEST_F(RoadSidesAndBranchPlacesTest, BranchesAtAZoneOrAStreetOfTheCity) {
  const Case cases[] = {
      {"沃尔玛（高新店）", kEnglish, "", "Walmart (Gaoxin Branch)"},
      {"沃尔玛（高新店）", kPinyin, "", "Wo'erma (Gaoxin Dian)"},
      {"肯德基（经开店）", kEnglish, "", "KFC (Jingkai Branch)"},
      {"肯德基高新店", kEnglish, "", "KFC Gaoxin Branch"},
      {"麦当劳经开店", kPinyin, "", "Maidanglao Jingkai Dian"},
      {"必胜客太原柳巷店", kEnglish, "", "Pizza Hut Taiyuan Liuxiang Branch"},
      {"必胜客太原柳巷店", kPinyin, "", "Bishengke Taiyuan Liuxiang Dian"},
      {"麦当劳杭州湖滨路店", kEnglish, "", "McDonald's Hangzhou Hubin Road Branch"},
      {"必胜客（东门店）", kEnglish, "", "Pizza Hut (Dongmen Branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A city, its district and a developer's plaza there are words of their own; a generating group's
// short name before its plant's city; a bare county before its talent exchange centre.
TEST_F(RoadSidesAndBranchPlacesTest, ComplexesAndPlantsAfterACity) {
  const Case cases[] = {
      {"南昌红谷滩万达广场", kEnglish, "", "Nanchang Honggutan Wanda Plaza"},
      {"合肥包河万达广场", kEnglish, "", "Hefei Baohe Wanda Plaza"},
      {"苏州吴中吾悦广场", kEnglish, "", "Suzhou Wuzhong Wuyue Plaza"},
      {"南昌万达广场", kEnglish, "", "Nanchang Wanda Plaza"},
      {"华能岳阳电厂", kEnglish, "", "Huaneng Yueyang Power Plant"},
      {"华能岳阳电厂", kPinyin, "", "Huaneng Yueyang Dianchang"},
      {"华电青岛发电厂", kEnglish, "", "Huadian Qingdao Power Plant"},
      {"华电路", kEnglish, "", "Huadian Road"},
      {"县人才交流中心", kEnglish, "", "County Talent Exchange Center"},
      {"县人才服务中心", kEnglish, "", "County Talent Service Center"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
