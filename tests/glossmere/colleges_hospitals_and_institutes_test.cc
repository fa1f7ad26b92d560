// Institutions of education, health and research as a map editor prints them, on the built
// dictionaries: colleges that call themselves universities, the kinds of college a name ends in,
// the schools inside a university, the hospitals a university holds, county and town health
// institutions, research institutes by field and the academies, and schools by their kind.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class CollegesHospitalsAndInstitutesTest : public NameTableTest {};

TEST_F(CollegesHospitalsAndInstitutesTest, CollegesByTheEnglishTheyUseThemselves) {
  const Case cases[] = {
      // A 学院 named after its city or province that writes University.
      {"邵阳学院", kEnglish, "", "Shaoyang University"},
      {"湖北工程学院", kEnglish, "", "Hubei Engineering University"},
      {"长沙学院", kEnglish, "", "Changsha University"},
      // Kind words written their own way.
      {"绵阳师范学院", kEnglish, "", "Mianyang Teachers' College"},
      {"浙江理工大学", kEnglish, "", "Zhejiang Sci-Tech University"},
      {"深圳职业技术学院", kEnglish, "", "Shenzhen Polytechnic"},
      // The old name and the new one both stay on maps.
      {"蚌埠医学院", kEnglish, "", "Bengbu Medical College"},
      {"蚌埠医科大学", kEnglish, "", "Bengbu Medical University"},
      // Hong Kong, Macao and Taiwan, in either script.
      {"香港浸会大学", kEnglish, "", "Hong Kong Baptist University"},
      {"國立臺灣大學", kEnglish, "", "National Taiwan University"},
      {"澳門城市大學", kEnglish, "", "City University of Macau"},
      // The college's English carries into its hospital, campus and the community named after it.
      {"邵阳学院附属第一医院", kEnglish, "", "Shaoyang University First Affiliated Hospital"},
      {"邵阳学院东校区", kEnglish, "", "Shaoyang University East Campus"},
      {"湘南学院社区", kEnglish, "", "Xiangnan University Community"},
      // The pinyin keeps the characters' words.
      {"邵阳学院", kPinyin, "", "Shaoyang Xueyuan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, KindsOfCollegeWhereNoRowNamesIt) {
  const Case cases[] = {
      {"某某师范学院", kEnglish, "", "Moumou Normal University"},
      {"某某工学院", kEnglish, "", "Moumou Institute of Technology"},
      // 理工学院 is taken whole, not 理 before 工学院.
      {"某某理工学院", kEnglish, "", "Moumou Institute of Technology"},
      {"某某文理学院", kEnglish, "", "Moumou University of Arts and Science"},
      {"某某财经政法大学", kEnglish, "", "Moumou University of Economics and Law"},
      // A plain 学院 and a vocational college keep their pattern.
      {"某某学院", kEnglish, "", "Moumou College"},
      // A university's city college is a college; the independent ones that write University are rows.
      {"大连理工大学城市学院", kEnglish, "", "Dalian University of Technology City College"},
      {"湖南城市学院", kEnglish, "", "Hunan City University"},
      {"某某职业技术学院", kEnglish, "", "Moumou Vocational and Technical College"},
      // A vocational college's field before its kind, not glued to the name.
      {"某某卫生职业技术学院", kEnglish, "", "Moumou Health Vocational and Technical College"},
      {"某某司法警官职业学院", kEnglish, "", "Moumou Judicial Police Vocational College"},
      {"某某幼儿师范高等专科学校", kEnglish, "", "Moumou Preschool Education College"},
      {"某某工学院", kPinyin, "", "Moumou Gongxueyuan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, PartySchoolsAndTheArmedForcesUniversities) {
  const Case cases[] = {
      {"中共湖南省委党校", kEnglish, "", "CPC Hunan Provincial Party Committee Party School"},
      {"中共某某县委党校", kEnglish, "", "CPC Moumou County Party Committee Party School"},
      {"中共中央党校", kEnglish, "", "Party School of the Central Committee of the CPC"},
      {"陆军工程大学", kEnglish, "", "Army Engineering University of PLA"},
      {"国防大学", kEnglish, "", "National Defense University"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, SchoolsWithinAUniversityAfterIt) {
  const Case cases[] = {
      {"北京大学法学院", kEnglish, "", "Peking University Law School"},
      {"浙江大学管理学院", kEnglish, "", "Zhejiang University School of Management"},
      {"复旦大学研究生院", kEnglish, "", "Fudan University Graduate School"},
      // 人文学院 whole, not a one-character name before 文学院.
      {"南京大学人文学院", kEnglish, "", "Nanjing University School of Humanities"},
      {"武汉大学文学院", kEnglish, "", "Wuhan University School of Liberal Arts"},
      {"北京大学法学院", kPinyin, "", "Beijing Daxue Faxueyuan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, HospitalsAndHealthInstitutions) {
  const Case cases[] = {
      // A university's hospital by its own name after 附属, which is not glued to it.
      {"上海交通大学医学院附属新华医院", kEnglish, "", "Shanghai Jiao Tong University School of Medicine Xinhua Hospital"},
      {"复旦大学附属妇产科医院", kEnglish, "", "Fudan University Affiliated Obstetrics and Gynecology Hospital"},
      // 长征 names the hospital, not the Long March.
      {"上海长征医院", kEnglish, "", "Shanghai Changzheng Hospital"},
      {"山东省立医院", kEnglish, "", "Shandong Provincial Hospital"},
      {"郑州市第九人民医院", kEnglish, "", "Zhengzhou Ninth People's Hospital"},
      {"上海市第一人民医院", kEnglish, "", "Shanghai General Hospital"},
      // A Beijing hospital a medical university holds keeps the city in its own name.
      {"首都医科大学附属北京安贞医院", kEnglish, "", "Capital Medical University Beijing Anzhen Hospital"},
      {"中国人民解放军总医院第五医学中心", kEnglish, "", "Chinese PLA General Hospital Fifth Medical Center"},
      {"联勤保障部队第九二〇医院", kEnglish, "", "Joint Logistics Support Force No. 920 Hospital"},
      {"上海儿童医学中心", kEnglish, "", "Shanghai Children's Medical Center"},
      {"上海市肺科医院", kEnglish, "", "Shanghai Pulmonary Hospital"},
      // County and town institutions by their pattern.
      {"县疾病预防控制中心", kEnglish, "", "County Center for Disease Control and Prevention"},
      {"县中西医结合医院", kEnglish, "", "County Hospital of Integrated Traditional Chinese and Western Medicine"},
      {"柳林镇卫生院", kEnglish, "", "Liulin Town Health Center"},
      {"城南社区卫生服务中心", kEnglish, "", "Chengnan Community Health Service Center"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, ResearchInstitutesAndAcademies) {
  const Case cases[] = {
      // An academy's institute by its field, after the city it is in.
      {"中国科学院武汉病毒研究所", kEnglish, "", "Chinese Academy of Sciences Wuhan Institute of Virology"},
      {"湖南省水稻研究所", kEnglish, "", "Hunan Provincial Rice Research Institute"},
      {"省农业科学院", kEnglish, "", "Provincial Academy of Agricultural Sciences"},
      // National academies and observatories by their fixed English.
      {"中国农业科学院", kEnglish, "", "Chinese Academy of Agricultural Sciences"},
      {"中国工程物理研究院", kEnglish, "", "China Academy of Engineering Physics"},
      {"紫金山天文台", kEnglish, "", "Purple Mountain Observatory"},
      // Short forms.
      {"中科院植物研究所", kEnglish, "", "Chinese Academy of Sciences Institute of Botany"},
      {"县林科所", kEnglish, "", "County Forestry Research Institute"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CollegesHospitalsAndInstitutesTest, SchoolsByTheirKind) {
  const Case cases[] = {
      {"县实验中学", kEnglish, "", "County Experimental Middle School"},
      {"市外国语学校", kEnglish, "", "Foreign Language School"},
      {"县职业中学", kEnglish, "", "County Vocational Middle School"},
      {"某某九年一贯制学校", kEnglish, "", "Moumou Nine-year School"},
      {"县特殊教育学校", kEnglish, "", "County Special Education School"},
      // Short forms as maps write them.
      {"市卫校", kEnglish, "", "Health School"},
      {"县职业中专", kEnglish, "", "County Vocational Secondary School"},
      {"某某口腔门诊", kEnglish, "", "Moumou Dental Clinic"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
