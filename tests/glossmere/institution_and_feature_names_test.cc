// Names a map editor knows by their own English, on the built dictionaries: universities and
// hospitals as they write themselves, the bodies of the Party and the state, the armies of the
// revolution before their memorials, bridges and parks named after a great river or lake, parks with a descriptive word, and hospitals of the minority peoples' medicine.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class InstitutionAndFeatureNamesTest : public NameTableTest {};

TEST_F(InstitutionAndFeatureNamesTest, UniversitiesByTheirOwnEnglish) {
  const Case cases[] = {
      // 理工大学 is mostly "University of Technology"; those that write it otherwise are listed.
      {"大连理工大学", kEnglish, "", "Dalian University of Technology"},
      {"武汉理工大学", kEnglish, "", "Wuhan University of Technology"},
      {"昆明理工大学", kEnglish, "", "Kunming University of Science and Technology"},
      {"上海理工大学", kEnglish, "", "University of Shanghai for Science and Technology"},
      {"北京理工大学", kEnglish, "", "Beijing Institute of Technology"},
      {"某某理工大学", kEnglish, "", "Moumou University of Technology"},
      // Names that are not the pinyin and the term.
      {"西安电子科技大学", kEnglish, "", "Xidian University"},
      {"南京工业大学", kEnglish, "", "Nanjing Tech University"},
      {"福建农林大学", kEnglish, "", "Fujian Agriculture and Forestry University"},
      {"西南民族大学", kEnglish, "", "Southwest Minzu University"},
      {"济南大学", kEnglish, "", "University of Jinan"},
      // A river's or a lake's name inside a university's is the university's.
      {"长江大学", kEnglish, "", "Yangtze University"},
      {"西湖大学", kEnglish, "", "Westlake University"},
      // The pinyin is not affected.
      {"昆明理工大学", kPinyin, "", "Kunming Ligong Daxue"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(InstitutionAndFeatureNamesTest, HospitalsNamedAfterTheirSchoolOrFounder) {
  const Case cases[] = {
      {"湘雅二医院", kEnglish, "", "Second Xiangya Hospital"},
      {"中南大学湘雅三医院", kEnglish, "", "Central South University Third Xiangya Hospital"},
      {"中国医科大学附属盛京医院", kEnglish, "", "China Medical University Shengjing Hospital"},
      {"中日友好医院", kEnglish, "", "China-Japan Friendship Hospital"},
      {"邵逸夫医院", kEnglish, "", "Sir Run Run Shaw Hospital"},
      {"华东医院", kEnglish, "", "Huadong Hospital"},
      // 协和 is the union medical college's, after a place or a university too.
      {"武汉协和医院", kEnglish, "", "Wuhan Union Hospital"},
      {"福建医科大学附属协和医院", kEnglish, "", "Fujian Medical University Union Hospital"},
      {"北京协和医院", kEnglish, "", "Peking Union Medical College Hospital"},
      {"协和路", kEnglish, "", "Xiehe Road"},
      // A hospital on the Pearl River keeps its name's pinyin.
      {"珠江医院", kEnglish, "", "Zhujiang Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(InstitutionAndFeatureNamesTest, BodiesOfThePartyTheStateAndTheArmy) {
  const Case cases[] = {
      {"县纪律检查委员会", kEnglish, "", "County Commission for Discipline Inspection"},
      {"县监察委员会", kEnglish, "", "County Supervisory Commission"},
      {"县政法委员会", kEnglish, "", "County Political and Legal Affairs Commission"},
      {"县委统一战线工作部", kEnglish, "", "County Party Committee United Front Work Department"},
      {"县人民武装部", kEnglish, "", "County People's Armed Forces Department"},
      // 县政 and 市政 are words of their own; the unit stays with the body.
      {"县政协", kEnglish, "", "County CPPCC Committee"},
      {"市政法委", kEnglish, "", "Municipal Political and Legal Affairs Commission"},
      {"市政工程公司", kEnglish, "", "Municipal Engineering Company"},
      // The armies of the revolution before a memorial, a site or a further name.
      {"八路军纪念馆", kEnglish, "", "Eighth Route Army Memorial Hall"},
      {"八路军太行纪念馆", kEnglish, "", "Eighth Route Army Taihang Memorial Hall"},
      {"新四军军部旧址", kEnglish, "", "Former Headquarters of the New Fourth Army"},
      {"红军长征纪念馆", kEnglish, "", "Red Army Long March Memorial Hall"},
      {"抗日烈士陵园", kEnglish, "", "Anti-Japanese War Martyrs' Cemetery"},
      // A village named after the Red Army is a village.
      {"红军村", kEnglish, "", "Hongjun Village"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(InstitutionAndFeatureNamesTest, WorksNamedAfterAGreatRiverOrLake) {
  const Case cases[] = {
      {"长江大桥", kEnglish, "", "Yangtze River Bridge"},
      {"万州长江大桥", kEnglish, "", "Wanzhou Yangtze River Bridge"},
      {"钱塘江大桥", kEnglish, "", "Qiantang River Bridge"},
      {"黄河大桥", kEnglish, "", "Yellow River Bridge"},
      {"珠江隧道", kEnglish, "", "Pearl River Tunnel"},
      {"太湖公园", kEnglish, "", "Taihu Lake Park"},
      {"万州长江大桥", kPinyin, "", "Wanzhou Changjiang Daqiao"},
      // Streets and districts named after the feature are romanised.
      {"钱塘江路", kEnglish, "", "Qiantangjiang Road"},
      {"黄河路", kEnglish, "", "Huanghe Road"},
      {"西湖公园", kEnglish, "", "Xihu Park"},
      // Tianjin writes its river in pinyin; a mountain's scenic area is written in pinyin.
      {"海河大桥", kEnglish, "", "Haihe Bridge"},
      {"黄山风景区", kEnglish, "", "Huangshan Scenic Area"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(InstitutionAndFeatureNamesTest, DescriptiveWordsBeforeAParkAndMinorityMedicine) {
  const Case cases[] = {
      {"西双版纳热带植物园", kEnglish, "", "Xishuangbanna Tropical Botanical Garden"},
      {"县现代农业产业园", kEnglish, "", "County Modern Agricultural Industrial Park"},
      {"国际物流园", kEnglish, "", "International Logistics Park"},
      {"农业示范园", kEnglish, "", "Agricultural Demonstration Park"},
      {"县蒙医医院", kEnglish, "", "County Mongolian Medicine Hospital"},
      {"县藏医院", kEnglish, "", "County Tibetan Medicine Hospital"},
      {"县维吾尔医医院", kEnglish, "", "County Uyghur Medicine Hospital"},
      {"傣医医院", kEnglish, "", "Dai Medicine Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
