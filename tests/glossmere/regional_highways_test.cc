// Highways and railways named by the regions they join, on the built dictionaries.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class RegionalHighwaysTest : public NameTableTest {};

// Each region's short form is its full English, joined by hyphens in the order written; the pinyin
// keeps the short forms, and so do expressways and the two short forms of a place's own name.
TEST_F(RegionalHighwaysTest, RoadsNamedByTheRegionsTheyJoin) {
  const Case cases[] = {
      {"青藏公路", kEnglish, "", "Qinghai-Tibet Highway"},
      {"青藏公路", kPinyin, "", "Qingzang Gonglu"},
      {"川藏公路", kEnglish, "", "Sichuan-Tibet Highway"},
      {"滇缅公路", kEnglish, "", "Yunnan-Burma Highway"},
      {"京港澳高速", kEnglish, "", "Jinggang'ao Expressway"},
      {"沪宁高速", kEnglish, "", "Huning Expressway"},
      {"湘桂铁路", kEnglish, "", "Hunan-Guangxi Railway"},
      {"新港公路", kEnglish, "", "Xingang Highway"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
