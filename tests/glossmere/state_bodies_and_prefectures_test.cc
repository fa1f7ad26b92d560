// The bodies of the state and the Party at every level, prefectures by their short form, the
// autonomous units before an institution and a bare unit before a body, on the built dictionaries:
// each table also holds the place names and streets of the same characters that must keep their
// own reading.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class StateBodiesTest : public NameTableTest {};

TEST_F(StateBodiesTest, BodiesAtEveryLevelHaveTheirUsualEnglish) {
  const Case cases[] = {
      // A province's departments, the province written as Provincial before them.
      {"湖北省交通运输厅", kEnglish, "", "Hubei Provincial Department of Transportation"},
      {"四川省公安厅", kEnglish, "", "Sichuan Provincial Department of Public Security"},
      {"湖南省教育厅", kEnglish, "", "Hunan Provincial Department of Education"},
      {"广东省人力资源和社会保障厅", kEnglish, "", "Guangdong Provincial Department of Human Resources and Social Security"},
      // A county's and city's bureaus and commissions, long and short forms.
      {"县行政审批局", kEnglish, "", "County Administrative Examination and Approval Bureau"},
      {"县发展和改革局", kEnglish, "", "County Development and Reform Bureau"},
      {"县民族宗教事务局", kEnglish, "", "County Ethnic and Religious Affairs Bureau"},
      {"萝北县农业局", kEnglish, "", "Luobei County Agriculture Bureau"},
      {"阿荣旗林业和草原局", kEnglish, "", "Arong Banner Forestry and Grassland Bureau"},
      {"县党史馆", kEnglish, "", "County Party History Museum"},
      // The police's brigades and detachments after their bureau; a town's offices.
      {"县公安局刑事侦查大队", kEnglish, "", "County Public Security Bureau Criminal Investigation Brigade"},
      {"市公安局特警支队", kEnglish, "", "Public Security Bureau Special Police Detachment"},
      {"镇民政所", kEnglish, "", "Town Civil Affairs Office"},
      {"县城市管理综合执法大队", kEnglish, "", "County Urban Management Comprehensive Law Enforcement Brigade"},
      {"县人民法院执行局", kEnglish, "", "County People's Court Enforcement Bureau"},
      {"县人武部", kEnglish, "", "County People's Armed Forces Department"},
      // The pinyin divides the body into its words and keeps the unit apart.
      {"县行政审批局", kPinyin, "", "Xian Xingzheng Shenpi Ju"},
      {"县公安局刑事侦查大队", kPinyin, "", "Xian Gong'anju Xingshi Zhencha Dadui"},
      // A street named after a department keeps the name (no body before a street term).
      {"交通厅街社区居民委员会", kEnglish, "", "Jiaotongting Street Community Residents' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(StateBodiesTest, PrefecturesByTheirShortFormAndAutonomousUnitsNameTheirBodies) {
  const Case cases[] = {
      {"黔东南州人民医院", kEnglish, "", "Qiandongnan Prefecture People's Hospital"},
      {"凉山州第一人民医院", kEnglish, "", "Liangshan Prefecture First People's Hospital"},
      {"延边州人民政府", kEnglish, "", "Yanbian Prefecture People's Government"},
      {"黔东南州", kEnglish, "", "Qiandongnan Prefecture"},
      // A prefecture in 地区 before a body, with the place's established English.
      {"阿勒泰地区行政公署", kEnglish, "", "Altay Prefecture Administrative Office"},
      {"喀什地区人民医院", kEnglish, "", "Kashi Prefecture People's Hospital"},
      {"锡林郭勒盟公安局", kEnglish, "", "Xilin Gol League Public Security Bureau"},
      // An autonomous county in full before its bodies, its people by their English.
      {"丰宁满族自治县人民政府", kEnglish, "", "Fengning Manchu Autonomous County People's Government"},
      {"长阳土家族自治县公安局", kEnglish, "", "Changyang Tujia Autonomous County Public Security Bureau"},
      {"孟村回族自治县人民法院", kEnglish, "", "Mengcun Hui Autonomous County People's Court"},
      {"丰宁满族自治县人民政府", kPinyin, "", "Fengning Manzu Zizhixian Renmin Zhengfu"},
      // A minority people's school by the people's adjective.
      {"县蒙古族中学", kEnglish, "", "County Mongolian Middle School"},
      {"朝鲜族小学", kEnglish, "", "Korean Primary School"},
      // The prefecture's name in a street, and a district of a place ending in 地, stay places.
      {"凉山州路", kEnglish, "", "Liangshanzhou Road"},
      {"林地区人民医院", kEnglish, "", "Lindi District People's Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(StateBodiesTest, BareUnitBeforeABodyStaysAWordOfItsOwn) {
  const Case cases[] = {
      // 市民 (citizens) is a word of the dictionary: it must not swallow the city's unit.
      {"市民政局", kEnglish, "", "Civil Affairs Bureau"},
      {"市民政局", kPinyin, "", "Shi Minzhengju"},
      {"县妇女儿童活动中心", kEnglish, "", "County Women and Children's Activity Center"},
      {"县妇女儿童活动中心", kPinyin, "", "Xian Funü Ertong Huodong Zhongxin"},
      // So is 市长 (mayor) before a long-distance bus station; a town's square keeps its unit.
      {"市长途汽车客运站", kEnglish, "", "Long-distance Bus Station"},
      {"市长途汽车客运站", kPinyin, "", "Shi Changtu Qiche Keyunzhan"},
      {"镇文体广场", kEnglish, "", "Town Cultural and Sports Square"},
      {"县人大常委会", kEnglish, "", "County People's Congress Standing Committee"},
      // Before a known term and words the glossary does not list, the unit stays apart in English
      // too; a place that begins with the unit's character keeps it (县城).
      {"县文化艺术发展中心", kEnglish, "", "County Wenhuayishufazhan Center"},
      {"县城新华书店", kEnglish, "", "Xianchengxinhua Bookstore"},
      {"县国防教育基地", kEnglish, "", "County National Defense Education Base"},
      // With no term known at all the unit is still a word of its own, in both modes; a place
      // that begins with the unit's character (县前) or a word of it (市中心) is one word.
      {"县老干部体协", kEnglish, "", "Xian Laoganbutixie"},
      {"县老干部体协", kPinyin, "", "Xian Laoganbutixie"},
      {"县前", kEnglish, "", "Xianqian"},
      {"市中心", kPinyin, "", "Shizhongxin"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
