// Industry words that end a company's name (metals, mining and energy, materials, farming and
// development), and the long compound generics of the POI layer whose first word a map editor
// translates with the rest (a launch centre, a wetland reserve, a border police station), and the
// martyrs and generals their memorials, cemeteries and tombs are named after.
#include <iterator>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class IndustryWordsAndCompoundGenericsTest : public NameTableTest {};

TEST_F(IndustryWordsAndCompoundGenericsTest, IndustryWordsBeforeTheCompany) {
  const Case cases[] = {
      {"永信塑业有限公司", kEnglish, "", "Yongxin Plastics Co., Ltd."},
      {"隆盛农业开发有限公司", kEnglish, "", "Longsheng Agricultural Development Co., Ltd."},
      {"白银有色集团", kEnglish, "", "Baiyin Nonferrous Group"},
      {"云南锡业集团", kEnglish, "", "Yunnan Tin Group"},
      {"霍州煤电集团", kEnglish, "", "Huozhou Coal and Electricity Group"},
      {"抚顺石化公司", kEnglish, "", "Fushun Petrochemical Company"},
      {"新余钢铁集团有限公司", kEnglish, "", "Xinyu Iron and Steel Group Co., Ltd."},
      {"金鹰科技发展有限公司", kEnglish, "", "Jinying Technology Development Co., Ltd."},
      // The pinyin keeps the words apart as the company writes them.
      {"永信塑业有限公司", kPinyin, "", "Yongxin Suye Youxian Gongsi"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(IndustryWordsAndCompoundGenericsTest, CompoundGenericsOfThePoiLayer) {
  const Case cases[] = {
      {"酒泉卫星发射中心", kEnglish, "", "Jiuquan Satellite Launch Center"},
      {"宁东能源化工基地", kEnglish, "", "Ningdong Energy and Chemical Industry Base"},
      {"向海湿地自然保护区", kEnglish, "", "Xianghai Wetland Nature Reserve"},
      {"边境派出所", kEnglish, "", "Border Police Station"},
      {"崇信县政府招待所", kEnglish, "", "Chongxin County Government Guesthouse"},
      {"临洮县职业中等专业学校", kEnglish, "", "Lintao County Secondary Vocational School"},
      {"基督教福音堂", kEnglish, "", "Christian Gospel Church"},
      {"耶稣圣心堂", kEnglish, "", "Sacred Heart Church"},
      {"青岛圣心堂", kEnglish, "", "Qingdao Sacred Heart Church"},
      {"万宁市兴隆华侨农场", kEnglish, "", "Wanning Xinglong Overseas Chinese Farm"},
      {"县农民专业合作社联合社", kEnglish, "", "County Farmers' Professional Cooperative Union"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(IndustryWordsAndCompoundGenericsTest, MartyrsAndGeneralsInTheirMemorials) {
  const Case cases[] = {
      {"杨靖宇烈士陵园", kEnglish, "", "Yang Jingyu Martyrs' Cemetery"},
      {"左权将军纪念馆", kEnglish, "", "General Zuo Quan Memorial Hall"},
      {"吉鸿昌将军墓", kEnglish, "", "Tomb of General Ji Hongchang"},
      {"张思德纪念碑", kEnglish, "", "Zhang Side Monument"},
      // The county named after the general keeps the reading of a place.
      {"左权县", kEnglish, "", "Zuoquan County"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
