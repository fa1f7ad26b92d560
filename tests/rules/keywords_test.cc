// The step keyword table in both directions.
#include "rules/keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/rule_records.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

TEST(KeywordsTest, EveryKeywordHasItsCodeAndBack) {
  struct Case { const char* keyword; std::int32_t code; };
  const Case cases[] = {
      {"TR_PY_N", 0x40701},     {"TR_ENG_N", 0x4075A},    {"TR_CTN_N", 0x40704},
      {"TR_PY", 0x40601},       {"TR_ENG", 0x4065A},      {"TR_CTN", 0x40604},
      {"TR_SPELL", 0x42401},    {"TR_SPELL_N", 0x42501},  {"TR_COMP", 0x20000000},
      {"TR_SIMP", 0x10000000},  {"TR_C_E", 0x4065E},      {"TR_C_E_N", 0x4075E},
      {"TR_C_SPL", 0x42405},    {"TR_C_SPL_N", 0x42505},  {"TR_GBK", 0x3FF00},
      {"TR_ANSI", 0x3F},        {"TR_UPP", 0x10},         {"TR_LOW", 0x20},
      {"TR_ADDR_N", 0x6075A},   {"TR_ADDR", 0x6065A},     {"TR_C_ADDR_N", 0x6075E},
      {"TR_C_ADDR", 0x6065E},   {"TR_PY_T", 0x406D8},     {"TR_PY_N_T", 0x407D8},
      {"TR_CTN_T", 0x40684},    {"TR_CTN_N_T", 0x40784},  {"TR_COPY", 0x1000000},
      {"TR_FULL_SPELL", 0x601}, {"TR_SEG", 0x800000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(c.code, modeCodeOf(c.keyword));
    EXPECT_EQ(c.keyword, keywordOf(c.code));
    TranslateStep step;
    step.modeCode = c.code;
    EXPECT_EQ(c.keyword, step.keywordName());
  }
}

TEST(KeywordsTest, DirectModeHasACodeButNoName) {
  EXPECT_EQ(0x100000, modeCodeOf("TR_DIRECT   "));
  EXPECT_EQ("TR_NULL", keywordOf(0x100000));
}

TEST(KeywordsTest, OnlyExactKeywordsHaveCodes) {
  const std::string notKeywords[] = {
      "TR_DIRECT", "TR_DIRECT  ", "TR_DIRECT    ", "tr_py", "Tr_PY", " TR_PY", "TR_PY ",
      "", "TR_NULL", "TR_", "TR_PY_X", std::string("TR_PY\0", 6), test::gbk("ＴＲ_PY"),
  };
  for (const std::string& text : notKeywords) {
    SCOPED_TRACE("'" + text + "'");
    EXPECT_EQ(0, modeCodeOf(text));
  }
}

TEST(KeywordsTest, CodesWithoutKeywordAreNull) {
  for (std::int32_t code : {0, 1, 0x40600, 0x42701, -1, 0x100}) {
    SCOPED_TRACE(code);
    EXPECT_EQ("TR_NULL", keywordOf(code));
  }
}

}  // namespace
}  // namespace tessaline
