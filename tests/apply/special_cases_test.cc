/*
 * Checks the rules that correct or discard a converted name, calling each one directly, with no
 * table or converter. The length test judges a conversion from source and result alone. The other
 * three change a value in place through a pointer, so each case works on its own string and
 * compares it afterwards. Two of them take a mode code, which the tests look up from a keyword
 * with modeCodeOf.
 */
#include "apply/special_cases.h"

#include <gtest/gtest.h>

#include "rules/keywords.h"
#include "rules/rule_records.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::gbk;

// The marks are removed, n is half the remaining bytes, and the test holds while the conversion's
// length L is at most 0.6 of n. 天河区体育 gives n = 5: L = 3 is (5 - 3) / 5 = 0.4 and holds, L = 4 is
// 0.2 and does not. With n = 0, as for A or marks alone, it fails even for an empty conversion.
TEST(SpecialCasesTest, LengthRatioTest) {
  struct Case {
    const char* name;
    std::string source;
    std::string converted;
    bool holds;
  };
  const Case cases[] = {
      {"n 5, L 3 is exactly 0.4", gbk("天河区体育"), "abc", true},
      {"n 5, L 4 is under 0.4", gbk("天河区体育"), "abcd", false},
      {"empty conversion", gbk("北京"), "", true},
      {"full romanisation", gbk("北京"), "BeiJing", false},
      {"only removed characters", gbk("·－《》　"), "", false},
      {"a single byte", "A", "", false},
      {"empty source", "", "", false},
      {"marks do not count as characters", gbk("《北京》·"), "B", true},
      // n = 3 after the dot is removed; 3 bytes is too many for 3 characters at 0.6.
      {"mark removed before counting", gbk("北·京路"), "BJL", false},
      {"letters count as half characters", "ABCD", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.holds, lengthRatioTest(c.source, c.converted));
  }
}

// The result 1 says that mode and write mode applied to a filled value, not that anything was cut:
// A)B(C) comes back unchanged with 1.
TEST(SpecialCasesTest, StripAddressBrackets) {
  struct Case {
    const char* name;
    std::string value;
    const char* keyword;
    int writeMode;
    int result;
    std::string expected;
  };
  const Case cases[] = {
      {"two parts", "A(1)B(2)C", "TR_ADDR", kWriteModeAppend, 1, "ABC"},
      {"closing first", "A)B(C)", "TR_ADDR", kWriteModeAppend, 1, "A)B(C)"},
      {"spaces stay", "Road (North) 5", "TR_ADDR_N", kWriteModeAppend, 1, "Road  5"},
      {"overwrite mode", "A(1)B", "TR_ADDR", kWriteModeOverwrite, 0, "A(1)B"},
      {"no write mode", "A(1)B", "TR_ADDR", kWriteModeNone, 0, "A(1)B"},
      {"C_ADDR is not an address keyword here", "A(1)B", "TR_C_ADDR", kWriteModeAppend, 0,
       "A(1)B"},
      {"English keyword", "A(1)B", "TR_ENG", kWriteModeAppend, 0, "A(1)B"},
      {"empty value", "", "TR_ADDR", kWriteModeAppend, 0, ""},
      {"full-width brackets untouched", gbk("路（北）"), "TR_ADDR", kWriteModeAppend, 1,
       gbk("路（北）")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string value = c.value;
    EXPECT_EQ(c.result, stripAddressBrackets(&value, modeCodeOf(c.keyword), c.writeMode));
    EXPECT_EQ(c.expected, value);
  }
}

TEST(SpecialCasesTest, PoiKindName) {
  struct Case {
    const char* name;
    const char* field;
    const char* kind;
    int result;
    std::string expected;
  };
  const Case cases[] = {
      {"newsstand", "NAMEENG", "200100", 1, "Newsstand"},
      {"mixed case field", "NameEng", "200200", 1, "Public Phone"},
      {"underscore field", "name_eng", "200300", 1, "Toilet"},
      {"other field", "NAME", "200100", -1, "old"},
      {"other kind", "NAMEENG", "200400", -1, "old"},
      {"kind with a blank", "NAMEENG", "200100 ", -1, "old"},
      {"field with a suffix", "NAMEENG2", "200100", -1, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start value shows that a result of -1 leaves the value alone.
    std::string value = "old";
    EXPECT_EQ(c.result, poiKindName(c.field, c.kind, &value));
    EXPECT_EQ(c.expected, value);
  }
}

TEST(SpecialCasesTest, SouthChinaSea) {
  struct Case {
    const char* name;
    std::string source;
    const char* keyword;
    std::string expected;
  };
  const Case cases[] = {
      {"applies", gbk("南海"), "TR_ENG_N", "South China Sea"},
      {"longer source", gbk("南海岛"), "TR_ENG_N", "old"},
      {"other keyword", gbk("南海"), "TR_ENG", "old"},
      {"C_E_N does not contain it", gbk("南海"), "TR_C_E_N", "old"},
      {"leading text", gbk("东南海"), "TR_ENG_N", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There is no return value, so old surviving is the only sign that the rule did not apply.
    std::string value = "old";
    applySouthChinaSea(c.source, modeCodeOf(c.keyword), &value);
    EXPECT_EQ(c.expected, value);
  }
}

}  // namespace
}  // namespace tessaline
