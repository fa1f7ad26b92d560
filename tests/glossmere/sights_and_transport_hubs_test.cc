// Sights, temples, museums, airports, ports and stations as a map editor prints them, on the
// built dictionaries: the established English of a sight or hub, the defaults of the common
// religious buildings, and the divisions, committees and roads that bear a sight's characters
// and must keep the reading of a place.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class SightsAndTransportHubsTest : public NameTableTest {};

TEST_F(SightsAndTransportHubsTest, SightsByTheirEstablishedEnglish) {
  const Case cases[] = {
      {"兰亭", kEnglish, "", "Orchid Pavilion"},
      {"悬空寺", kEnglish, "", "Hanging Temple"},
      {"乔家大院", kEnglish, "", "Qiao Family Compound"},
      {"沈阳故宫", kEnglish, "", "Shenyang Imperial Palace"},
      {"长隆野生动物世界", kEnglish, "", "Chimelong Safari Park"},
      {"塞罕坝国家森林公园", kEnglish, "", "Saihanba National Forest Park"},
      {"五台山风景名胜区", kEnglish, "", "Mount Wutai Scenic and Historic Area"},
      {"黄果树瀑布", kEnglish, "", "Huangguoshu Waterfall"},
      // With its usual generic, where the generic would glue to the sight or its English names a feature.
      {"乔家大院景区", kEnglish, "", "Qiao Family Compound Scenic Area"},
      {"西湖风景名胜区", kEnglish, "", "West Lake Scenic Area"},
      {"周庄古镇景区", kEnglish, "", "Zhouzhuang Ancient Town Scenic Area"},
      {"珠海长隆海洋王国", kEnglish, "", "Zhuhai Chimelong Ocean Kingdom"},
      // A sight the rule reads right needs no row, and keeps its city before it.
      {"杭州灵隐寺", kEnglish, "", "Hangzhou Lingyin Temple"},
      {"张家界国家森林公园", kEnglish, "", "Zhangjiajie National Forest Park"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, ASightAfterItsCityAlone) {
  const Case cases[] = {
      {"南京中山陵", kEnglish, "", "Nanjing Sun Yat-sen Mausoleum"},
      {"北京天坛", kEnglish, "", "Beijing Temple of Heaven"},
      {"杭州灵隐寺", kEnglish, "", "Hangzhou Lingyin Temple"},
      {"上海东方明珠", kEnglish, "", "Shanghai Oriental Pearl Tower"},
      // A sight listed with its generic keeps it after its city; an institution's row does not.
      {"西安大雁塔广场", kEnglish, "", "Xi'an Giant Wild Goose Pagoda Square"},
      {"广州长隆野生动物世界", kEnglish, "", "Guangzhou Chimelong Safari Park"},
      {"温州电子科技大学", kEnglish, "", "Wenzhou Dianzi University of Science and Technology"},
      // The pinyin divides the city off too.
      {"南京中山陵", kPinyin, "", "Nanjing Zhongshanling"},
      {"北京鸟巢", kPinyin, "", "Beijing Niaochao"},
      // A city's characters before a rest that is no sight stay one word with it.
      {"大同庄", kEnglish, "", "Datongzhuang"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, DivisionsCommitteesAndRoadsNamedAfterASightKeepThePlaceReading) {
  const Case cases[] = {
      {"兰亭街道", kEnglish, "", "Lanting Subdistrict"},
      {"岱庙社区居委会", kEnglish, "", "Daimiao Community Residents' Committee"},
      {"岳王庙村委会", kEnglish, "", "Yuewangmiao Villagers' Committee"},
      {"兰亭御湖城社区居委会", kEnglish, "", "Lantingyuhucheng Community Residents' Committee"},
      {"大明宫路", kEnglish, "", "Daminggong Road"},
      {"首都机场街道", kEnglish, "", "Shoudujichang Subdistrict"},
      {"大雁塔街道", kEnglish, "", "Dayanta Subdistrict"},
      // The sight itself, as a whole name, keeps its form.
      {"岱庙", kEnglish, "", "Dai Temple"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, TemplesMosquesAndMuseums) {
  const Case cases[] = {
      {"清净寺", kEnglish, "", "Qingjing Mosque"},
      {"怀圣寺", kEnglish, "", "Huaisheng Mosque"},
      {"天后宫", kEnglish, "", "Tianhou Temple"},
      {"泉州天后宫", kEnglish, "", "Quanzhou Tianhou Temple"},
      {"城隍庙", kEnglish, "", "Chenghuang Temple"},
      {"土地庙", kEnglish, "", "Tudi Temple"},
      {"清真寺", kEnglish, "", "Mosque"},
      {"中国美术馆", kEnglish, "", "National Art Museum of China"},
      {"陕西历史博物馆", kEnglish, "", "Shaanxi History Museum"},
      {"湖南省博物馆", kEnglish, "", "Hunan Provincial Museum"},
      // A community of the temple's characters is a place.
      {"天后宫社区", kEnglish, "", "Tianhougong Community"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, AirportsAndTheirTerminals) {
  const Case cases[] = {
      {"大同云冈国际机场", kEnglish, "", "Datong Yungang International Airport"},
      // The airport's specific is its own name, not translated (三峡 is not the gorges here).
      {"宜昌三峡机场", kEnglish, "", "Yichang Sanxia Airport"},
      {"成都双流国际机场", kEnglish, "", "Chengdu Shuangliu International Airport"},
      {"首都国际机场T3航站楼", kEnglish, "", "Capital International Airport Terminal 3"},
      {"白云国际机场2号航站楼", kEnglish, "", "Baiyun International Airport Terminal 2"},
      // The pinyin divides the city from the airport's specific.
      {"大同云冈国际机场", kPinyin, "", "Datong Yungang Guoji Jichang"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, PortsAndPlacesWhoseOwnNameHasThePortCharacter) {
  const Case cases[] = {
      {"宁波港", kEnglish, "", "Ningbo Port"},
      {"宁波舟山港", kEnglish, "", "Ningbo-Zhoushan Port"},
      {"张家港港", kEnglish, "", "Zhangjiagang Port"},
      {"天津港保税区", kEnglish, "", "Tianjin Port Bonded Zone"},
      {"港口村", kEnglish, "", "Gangkou Village"},
      {"香港", kEnglish, "", "Hong Kong"},
      {"连云港", kEnglish, "", "Lianyungang"},
      {"贵港", kEnglish, "", "Guigang"},
      {"贵港港", kEnglish, "", "Guigang Port"},
      {"宁波港", kPinyin, "", "Ningbo Gang"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, TerminalsPiersAndBusStations) {
  const Case cases[] = {
      {"国际邮轮码头", kEnglish, "", "International Cruise Terminal"},
      {"集装箱码头", kEnglish, "", "Container Terminal"},
      {"上海吴淞口国际邮轮港", kEnglish, "", "Shanghai Wusongkou International Cruise Port"},
      {"虹桥综合交通枢纽", kEnglish, "", "Hongqiao Comprehensive Transportation Hub"},
      // A bus station named by its side after 客运 is the side's, not a motor one.
      {"汽车客运南站", kEnglish, "", "South Bus Station"},
      {"郑州汽车客运总站", kEnglish, "", "Zhengzhou Bus Terminal"},
      {"上海国际港务集团", kEnglish, "", "Shanghai Guoji Port Group"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(SightsAndTransportHubsTest, RailwayStationsOfCitiesByTheirSide) {
  const Case cases[] = {
      // A city whose name ends in a direction's character is the city, not its side.
      {"济南站", kEnglish, "", "Jinan Railway Station"},
      {"淮南站", kEnglish, "", "Huainan Railway Station"},
      {"济南西站", kEnglish, "", "Jinan West Railway Station"},
      // Cities of four characters.
      {"呼和浩特东站", kEnglish, "", "Hohhot East Railway Station"},
      {"乌鲁木齐站", kEnglish, "", "Urumqi Railway Station"},
      {"温州南站", kEnglish, "", "Wenzhou South Railway Station"},
      // A city named after its mountain is the city.
      {"黄山北站", kEnglish, "", "Huangshan North Railway Station"},
      // A station named after no city is a plain station.
      {"东站", kEnglish, "", "Dongzhan Station"},
      {"济南站", kPinyin, "", "Jinan Zhan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
