// Names whose specific holds words the glossary knows: a town's, subdistrict's or village's name is
// romanised whole before its unit, a bank branch's office and a shop's bracketed branch keep their
// own words, a city before a direction is a place of its own, a river keeps its English before a
// highway or railway bridge, and companies glued to their trade and group split at each term.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class DivisionSpecificsAndCompoundTermsTest : public NameTableTest {};

// A bridge, an ancient city, a new town or a garden inside a town's or village's name is the
// name's own.
TEST_F(DivisionSpecificsAndCompoundTermsTest, TownAndVillageNamesAreRomanisedWhole) {
  const Case cases[] = {
      {"古城镇人民政府", kEnglish, "", "Gucheng Town People's Government"},
      {"古城镇人民政府", kPinyin, "", "Gucheng Zhen Renmin Zhengfu"},
      {"太平桥街道办事处", kEnglish, "", "Taipingqiao Subdistrict Office"},
      {"太平桥街道", kPinyin, "", "Taipingqiao Jiedao"},
      {"石桥镇", kEnglish, "", "Shiqiao Town"},
      {"刘家桥村", kEnglish, "", "Liujiaqiao Village"},
      {"花园社区", kEnglish, "", "Huayuan Community"},
      {"新城镇人民政府", kEnglish, "", "Xincheng Town People's Government"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
