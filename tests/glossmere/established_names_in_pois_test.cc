// Names inside POIs that a map editor writes by their established English, on the built
// dictionaries: companies by their own English, famous people in the POIs named after them,
// historic events before their memorials, and the minority-language and established names of
// sights, monasteries and features. Each table also holds the places of the same characters
// that must keep the reading of a place.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class EstablishedNamesInPoisTest : public NameTableTest {};

TEST_F(EstablishedNamesInPoisTest, CompaniesByTheirOwnEnglish) {
  const Case cases[] = {
      {"华为技术有限公司", kEnglish, "", "Huawei Technologies Co., Ltd."},
      {"青岛啤酒博物馆", kEnglish, "", "Tsingtao Beer Museum"},
      {"中国中车株洲电力机车有限公司", kEnglish, "", "CRRC Zhuzhou Dianlijiche Co., Ltd."},
      {"中国石油天然气股份有限公司", kEnglish, "", "PetroChina Co., Ltd."},
      {"贵州茅台酒厂", kEnglish, "", "Kweichow Moutai Distillery"},
      // A company form keeps the house wording of its legal form.
      {"中国电信股份有限公司广州分公司", kEnglish, "", "China Telecom Co., Ltd. Guangzhou Branch"},
      {"腾讯大厦", kEnglish, "", "Tencent Building"},
      {"三一重工", kEnglish, "", "Sany Heavy Industry"},
      // A company's short form that villages and company towns bear too is left to the place.
      {"中信村", kEnglish, "", "Zhongxin Village"},
      {"华润社区", kEnglish, "", "Huarun Community"},
      {"宝钢一村居委会", kEnglish, "", "Baogangyi Village Residents' Committee"},
      // A chain brand's shop keeps the brand's row.
      {"李宁专卖店", kEnglish, "", "Li-Ning Store"},
      // The pinyin is not affected.
      {"华为技术有限公司", kPinyin, "", "Huawei Jishu Youxian Gongsi"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstablishedNamesInPoisTest, FamousPeopleInThePoisNamedAfterThem) {
  const Case cases[] = {
      {"鲁迅故居", kEnglish, "", "Former Residence of Lu Xun"},
      {"孙中山故居", kEnglish, "", "Former Residence of Sun Yat-sen"},
      {"周恩来纪念馆", kEnglish, "", "Zhou Enlai Memorial Hall"},
      {"林则徐纪念馆", kEnglish, "", "Lin Zexu Memorial Hall"},
      {"岳飞墓", kEnglish, "", "Tomb of Yue Fei"},
      {"郑成功纪念馆", kEnglish, "", "Zheng Chenggong Memorial Hall"},
      // Towns, streets and parks named after them keep the reading of a place.
      {"雷锋镇", kEnglish, "", "Leifeng Town"},
      {"黄兴镇", kEnglish, "", "Huangxing Town"},
      {"鲁迅路", kEnglish, "", "Luxun Road"},
      {"中山公园", kEnglish, "", "Zhongshan Park"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstablishedNamesInPoisTest, HistoricEventsBeforeTheirMemorials) {
  const Case cases[] = {
      {"平江起义纪念馆", kEnglish, "", "Pingjiang Uprising Memorial Hall"},
      {"南昌起义纪念馆", kEnglish, "", "Nanchang Uprising Memorial Hall"},
      {"秋收起义旧址", kEnglish, "", "Autumn Harvest Uprising Former Site"},
      {"遵义会议纪念馆", kEnglish, "", "Zunyi Conference Memorial Hall"},
      {"淮海战役纪念馆", kEnglish, "", "Huaihai Campaign Memorial Hall"},
      {"西安事变纪念馆", kEnglish, "", "Xi'an Incident Memorial Hall"},
      {"辛亥革命纪念馆", kEnglish, "", "1911 Revolution Memorial Hall"},
      {"淞沪会战纪念馆", kEnglish, "", "Battle of Shanghai Memorial Hall"},
      {"黄花岗起义纪念碑", kEnglish, "", "Huanghuagang Uprising Monument"},
      // A conference's site, which has no generic of its own, is listed whole.
      {"遵义会议会址", kEnglish, "", "Site of the Zunyi Conference"},
      // 长征 names villages and streets all over the country.
      {"长征村", kEnglish, "", "Changzheng Village"},
      {"长征路", kEnglish, "", "Changzheng Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EstablishedNamesInPoisTest, MinorityLanguageAndEstablishedNamesOfSights) {
  const Case cases[] = {
      {"喀纳斯景区", kEnglish, "", "Kanas Scenic Area"},
      {"塔里木大学", kEnglish, "", "Tarim University"},
      {"拉卜楞寺", kEnglish, "", "Labrang Monastery"},
      {"塔尔寺", kEnglish, "", "Kumbum Monastery"},
      {"可可西里自然保护区", kEnglish, "", "Hoh Xil Nature Reserve"},
      {"扎鲁特旗人民政府", kEnglish, "", "Jarud Banner People's Government"},
      {"大亚湾核电站", kEnglish, "", "Daya Bay Nuclear Power Station"},
      {"黄果树瀑布景区", kEnglish, "", "Huangguoshu Waterfall Scenic Area"},
      // A lake or mountain before its scenic area keeps an established English of the same
      // feature; other shapes of the form, and names without one, take the rule's.
      {"赛里木湖景区", kEnglish, "", "Sayram Lake Scenic Area"},
      {"玉龙雪山景区", kEnglish, "", "Jade Dragon Snow Mountain Scenic Area"},
      {"武夷山风景区", kEnglish, "", "Wuyi Mountain Scenic Area"},
      {"峨眉山风景区", kEnglish, "", "Emei Mountain Scenic Area"},
      {"青秀山风景区", kEnglish, "", "Qingxiu Mountain Scenic Area"},
      // A waterfall, cave, canyon or grassland of a name before its scenic area is the feature's.
      {"天生桥溶洞景区", kEnglish, "", "Tianshengqiao Karst Cave Scenic Area"},
      {"天龙峡谷景区", kEnglish, "", "Tianlong Canyon Scenic Area"},
      {"那拉提草原景区", kEnglish, "", "Nalati Grassland Scenic Area"},
      {"呼伦贝尔草原景区", kEnglish, "", "Hulunbuir Grassland Scenic Area"},
      // A village named after a sight keeps its reading where its name is only the sight's start.
      {"巴音布鲁克镇", kEnglish, "", "Bayinbuluke Town"},
      {"禾木村", kEnglish, "", "Hemu Village"},
      {"滇池路", kEnglish, "", "Dianchi Road"},
      // The romanisation modes keep the syllables of the characters.
      {"扎鲁特旗", kPinyin, "", "Zalute Qi"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
