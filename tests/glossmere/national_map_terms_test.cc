// The glossary and established-name knowledge a national map needs, on the built dictionaries:
// bodies and POI generics by kind, numbered schools after their place, regions and national bodies
// before institutions, campuses and places inside longer names, brands before a bracketed branch.
// Each rule with names where it applies and names that share its characters where it must not.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class NationalMapTermsTest : public LoadedConverterTest {
 protected:
  struct Case {
    const char* source;
    int mode;
    const char* want;
  };
  void expectAll(const Case* begin, const Case* end, const char* kind = "") {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(std::string(c->source) + " mode " + std::to_string(c->mode) + " kind '" + kind + "'");
      EXPECT_EQ(c->want, convertName(handle_, c->source, c->mode, kind).text);
    }
  }
};

TEST_F(NationalMapTermsTest, BodiesAndPoiGenericsOfEveryKindAreTranslated) {
  const Case cases[] = {
      // mass organisations, with the county's or city's unit before them
      {"县妇女联合会", kEnglish, "County Women's Federation"},
      {"市残疾人联合会", kEnglish, "Disabled Persons' Federation"},
      {"县科学技术协会", kEnglish, "County Association for Science and Technology"},
      {"共青团县委", kEnglish, "Communist Youth League County Committee"},
      {"县妇女联合会", kPinyin, "Xian Funü Lianhehui"},
      // courts and their tribunals, credit cooperatives
      {"县人民法院城关人民法庭", kEnglish, "County People's Court Chengguan People's Tribunal"},
      {"县农村信用合作联社", kEnglish, "County Rural Credit Cooperative Union"},
      // hospital departments and campuses
      {"县人民医院住院部", kEnglish, "County People's Hospital Inpatient Department"},
      {"市人民医院发热门诊", kEnglish, "People's Hospital Fever Clinic"},
      {"县人民医院新院区", kEnglish, "County People's Hospital New Campus"},
      {"解放军总医院", kEnglish, "PLA General Hospital"},
      // research institutes by field
      {"中国科学院植物研究所", kEnglish, "Chinese Academy of Sciences Institute of Botany"},
      {"中国科学院物理研究所", kEnglish, "Chinese Academy of Sciences Institute of Physics"},
      {"中国科学院植物研究所", kPinyin, "Zhongguo Kexueyuan Zhiwu Yanjiusuo"},
      // markets by trade, restaurants, hotels
      {"义乌小商品市场", kEnglish, "Yiwu Small Commodities Market"},
      {"寿光蔬菜批发市场", kEnglish, "Shouguang Vegetable Wholesale Market"},
      {"新发地农产品批发市场", kEnglish, "Xinfadi Agricultural Products Wholesale Market"},
      {"东来顺饭庄", kEnglish, "Donglaishun Restaurant"},
      {"老张饺子馆", kEnglish, "Laozhang Dumpling Restaurant"},
      {"川味食府", kEnglish, "Chuanwei Restaurant"},
      {"华侨国际大酒店", kEnglish, "Huaqiao International Hotel"},
      {"西湖国宾馆", kEnglish, "Xihu State Guesthouse"},
      // exhibition halls, sports centres and parks
      {"市规划展览馆", kEnglish, "Planning Exhibition Hall"},
      {"广东奥林匹克体育中心", kEnglish, "Guangdong Olympic Sports Center"},
      {"城北体育公园", kEnglish, "Chengbei Sports Park"},
      // a community committee keeps the street its community is named after
      {"建设路社区居委会", kEnglish, "Jianshe Road Community Residents' Committee"},
      {"建设路社区居委会", kPinyin, "Jianshe Lu Shequ Juweihui"},
      {"朱紫巷社区居委会", kEnglish, "Zhuzi Lane Community Residents' Committee"},
      // not a village, estate or bridge before it: those name the community
      {"冬奥村社区居民委员会", kEnglish, "Dong'aocun Community Residents' Committee"},
      {"五十二小区社区居委会", kEnglish, "Wushi'erxiaoqu Community Residents' Committee"},
      {"八仙桥社区居民委员会", kEnglish, "Baxianqiao Community Residents' Committee"},
      // before a village's committee a POI word or a school's number is the village's name
      {"包子铺村民委员会", kEnglish, "Baozipu Villagers' Committee"},
      {"八中村委会", kEnglish, "Bazhong Villagers' Committee"},
      {"光明村村民委员会", kEnglish, "Guangming Villagers' Committee"},
      // the terms are no generic where a road or village bears their characters
      {"体育公园路", kEnglish, "Tiyugongyuan Road"},
      {"饭庄村", kEnglish, "Fanzhuang Village"},
      {"国宾馆路", kEnglish, "Guobinguan Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
  expectAll(std::begin(cases), std::end(cases), "180400");
}

TEST_F(NationalMapTermsTest, AUnitBeforeACompanyIsTheCitysOrCountysOwn) {
  const Case cases[] = {
      {"县供电公司", kEnglish, "County Power Supply Company"},
      {"市自来水公司", kEnglish, "Water Supply Company"},
      {"区供电公司", kEnglish, "District Power Supply Company"},
      {"县燃气公司", kEnglish, "County Gas Company"},
      // before the trade of the business too
      {"县建设公司", kEnglish, "County Construction Company"},
      {"市建筑公司", kEnglish, "Construction Company"},
      {"县建设公司", kPinyin, "Xian Jianshe Gongsi"},
      // a national company's short form before its city's company
      {"国网杭州供电公司", kEnglish, "State Grid Hangzhou Power Supply Company"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(NationalMapTermsTest, NumberedSchoolsAfterTheirPlaceOrUnit) {
  const Case cases[] = {
      {"郑州一中", kEnglish, "Zhengzhou No. 1 Middle School"},
      {"合肥一中", kEnglish, "Hefei No. 1 Middle School"},  // the lexicon lists the school as one word
      {"杭州十一中", kEnglish, "Hangzhou No. 11 Middle School"},
      {"县一中", kEnglish, "County No. 1 Middle School"},
      {"县十二中", kEnglish, "County No. 12 Middle School"},
      {"市一中", kEnglish, "No. 1 Middle School"},
      {"城关镇一中", kEnglish, "Chengguan Town No. 1 Middle School"},
      {"县二小", kEnglish, "County No. 2 Primary School"},
      {"郑州一中", kPinyin, "Zhengzhou Yizhong"},
      {"县一中", kPinyin, "Xian Yizhong"},
      // not after a surname or a word, and not before a road or a village
      {"张一中", kEnglish, "Zhangyizhong"},
      {"高一中", kEnglish, "Gaoyizhong"},
      {"一中路", kEnglish, "Yizhong Road"},
      {"一中村", kEnglish, "Yizhong Village"},
      {"统一中路", kEnglish, "Tongyi Middle Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(NationalMapTermsTest, RegionsAndNationalBodiesOnlyInInstitutionsNames) {
  const Case cases[] = {
      {"华南师范大学附属中学", kEnglish, "South China Normal University Affiliated Middle School"},
      {"东北林业大学", kEnglish, "Northeast Forestry University"},
      {"西南医院", kEnglish, "Southwest Hospital"},
      {"华南植物园", kEnglish, "South China Botanical Garden"},
      {"首都图书馆", kEnglish, "Capital Library"},
      {"中央党校", kEnglish, "Central Party School"},
      {"中国地质大学", kEnglish, "China University of Geosciences"},
      {"华南师范大学", kPinyin, "Huanan Shifan Daxue"},
      // as a whole name, before a road, a unit, a park or a campus they are places
      {"华南", kEnglish, "Huanan"},
      {"华南路", kEnglish, "Huanan Road"},
      {"华南村", kEnglish, "Huanan Village"},
      {"华南公园", kEnglish, "Huanan Park"},
      {"西南街道", kEnglish, "Xinan Subdistrict"},
      {"首都", kEnglish, "Shoudu"},
      {"中央公园", kEnglish, "Zhongyang Park"},
      {"东北村委会", kEnglish, "Dongbei Villagers' Committee"},
      {"四川大学华西校区", kEnglish, "Sichuan University Huaxi Campus"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(NationalMapTermsTest, CampusesAndEstablishedPlacesInsideLongerNames) {
  const Case cases[] = {
      // a campus is named after its district, not after a landmark's term
      {"南京大学鼓楼校区", kEnglish, "Nanjing University Gulou Campus"},
      {"人民医院鼓楼院区", kEnglish, "People's Hospital Gulou Campus"},
      {"南京大学仙林校区", kEnglish, "Nanjing University Xianlin Campus"},
      {"解放路小学东校区", kEnglish, "Jiefang Road Primary School East Campus"},
      {"南京鼓楼医院", kEnglish, "Nanjing Drum Tower Hospital"},
      // a place established with its generic keeps its English before a branch
      {"星巴克（万达广场店）", kEnglish, "Starbucks (Wanda Plaza Branch)"},
      {"浙江省人民医院", kEnglish, "Zhejiang Provincial People's Hospital"},
      // a hotel brand before a branch named after a lake's district
      {"亚朵酒店西湖店", kEnglish, "Atour Hotel Xihu Branch"},
      {"如家酒店西湖店", kEnglish, "Home Inn Xihu Branch"},
      {"西湖公园", kEnglish, "Xihu Park"},
      // estates named as gardens; a town of the same character keeps it
      {"嘉和苑", kEnglish, "Jiahe Garden"},
      {"嘉和苑小区", kEnglish, "Jiaheyuan Residential Community"},
      {"鹿苑镇", kEnglish, "Luyuan Town"},
      // developers name their estates and the compounds after them; a village or road of the same
      // characters keeps its reading
      {"碧桂园", kEnglish, "Country Garden"},
      {"碧桂园凤凰城", kEnglish, "Country Garden Fenghuangcheng"},
      {"碧桂园小区", kEnglish, "Country Garden Residential Community"},
      {"恒大名都", kEnglish, "Evergrande Mingdu"},
      {"保利广场", kEnglish, "Poly Square"},
      {"万科", kEnglish, "Vanke"},
      {"万科村", kEnglish, "Wanke Village"},
      {"恒大村", kEnglish, "Hengda Village"},
      {"保利路", kEnglish, "Baoli Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(NationalMapTermsTest, ABrandBeforeABracketedBranchIsWrittenInItsWords) {
  const Case cases[] = {
      {"中国移动（城东营业厅）", kPinyin, "Zhongguo Yidong (Chengdong Yingyeting)"},
      {"中国石油（黄河路加油站）", kPinyin, "Zhongguo Shiyou (Huanghe Lu Jiayouzhan)"},
      {"中国石油（黄河路加油站）", kEnglish, "PetroChina (Huanghe Road Gas Station)"},
      {"肯德基（东门店）", kPinyin, "Kendeji (Dongmen Dian)"},
      // the brand alone stays one word
      {"中国石油", kPinyin, "Zhongguoshiyou"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
