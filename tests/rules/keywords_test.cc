// The step keyword table in both directions.
#include "rules/keywords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/rule_records.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

// Three lookups are checked against each other: `modeCodeOf` from keyword to code, `keywordOf`
// back, and `modeInfo` from code to the row of traits and related modes. The first two tests go
// through the same keywords, one against literal codes and the other against rules worked out from
// the keyword's text, so a new keyword belongs in both lists. The rest covers the direct mode,
// which works in one direction only, and input without a match, which gives 0 or `TR_NULL`.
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
    // A step stores only the code; its keyword name is looked up from that.
    TranslateStep step;
    step.modeCode = c.code;
    EXPECT_EQ(c.keyword, step.keywordName());
  }
}

// The mode table against the rules it replaces, which decide by the keyword's text: a typo in
// a row shows up here as the keyword whose text says otherwise.
TEST(KeywordsTest, ModeTraitsFollowTheKeywordText) {
  auto contains = [](const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
  };
  auto endsWith = [](const std::string& text, const std::string& suffix) {
    // Without the size check the unsigned subtraction would wrap for a short text, and `compare`
    // would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  // Keywords that do not carry the converter trait. `TR_SIMP` and `TR_COMP` are not among them.
  const char* const local[] = {"TR_GBK", "TR_ANSI", "TR_UPP", "TR_LOW", "TR_COPY"};
  const std::string keywords[] = {
      "TR_PY_N",  "TR_ENG_N",  "TR_CTN_N",   "TR_PY",       "TR_ENG",    "TR_CTN",
      "TR_SPELL", "TR_SPELL_N", "TR_COMP",   "TR_SIMP",     "TR_C_E",    "TR_C_E_N",
      "TR_C_SPL", "TR_C_SPL_N", "TR_GBK",    "TR_ANSI",     "TR_UPP",    "TR_LOW",
      "TR_ADDR_N", "TR_ADDR",   "TR_C_ADDR_N", "TR_C_ADDR", "TR_PY_T",   "TR_PY_N_T",
      "TR_CTN_T", "TR_CTN_N_T", "TR_COPY",   "TR_FULL_SPELL", "TR_SEG",
  };
  for (const std::string& keyword : keywords) {
    SCOPED_TRACE(keyword);
    const std::int32_t code = modeCodeOf(keyword);
    const ModeInfo& mode = modeInfo(code);
    // Shows that the lookup found the keyword's own row and not a fallback.
    EXPECT_EQ(code, mode.code);
    bool isLocal = false;
    for (const char* l : local) isLocal = isLocal || keyword == l;
    const bool english = keyword == "TR_ENG" || keyword == "TR_ENG_N" || keyword == "TR_C_E" ||
                         keyword == "TR_C_E_N";
    // Compared as whole words, so the `TR_C_ADDR` forms are left out. For `TR_C_ADDR` the checks
    // below thus expect the status trait, since the text contains `ADDR`, but neither the C line
    // nor the address trait.
    const bool address = keyword == "TR_ADDR" || keyword == "TR_ADDR_N";
    EXPECT_EQ(!isLocal, mode.has(kTraitConverter));
    EXPECT_EQ(english, mode.has(kTraitEnglish));
    EXPECT_EQ(english || contains(keyword, "ADDR"), mode.has(kTraitStatus));
    EXPECT_EQ(english || address, mode.has(kTraitCLine));
    EXPECT_EQ(contains(keyword, "TR_PY") || contains(keyword, "TR_CTN"),
              mode.has(kTraitRomanisation));
    EXPECT_EQ(contains(keyword, "TR_ADDR"), mode.has(kTraitAddress));
    // The ending decides here: `TR_ENG`, `TR_ADDR` and `TR_C_ADDR` have the trait, while
    // `TR_ENG_N` and `TR_C_E` do not.
    EXPECT_EQ(endsWith(keyword, "_ENG") || endsWith(keyword, "_ADDR"), mode.has(kTraitDigitWords));
    EXPECT_EQ(contains(keyword, "_E"), mode.has(kTraitUnitWords));
    EXPECT_EQ(contains(keyword, "TR_ENG_N"), mode.has(kTraitSouthChinaSea));
    // The area form is the keyword with "C_" after "TR_" (ENG shortened to E, SPELL to SPL).
    std::string areaKeyword;
    // 0 means that there is no area form. It must not be looked up, because `keywordOf(0)` gives
    // `TR_NULL` and not the empty text expected below.
    if (mode.areaMode != 0) areaKeyword = keywordOf(mode.areaMode);
    const std::map<std::string, std::string> areaForms = {
        {"TR_ENG", "TR_C_E"},       {"TR_ENG_N", "TR_C_E_N"},   {"TR_SPELL", "TR_C_SPL"},
        {"TR_SPELL_N", "TR_C_SPL_N"}, {"TR_ADDR", "TR_C_ADDR"}, {"TR_ADDR_N", "TR_C_ADDR_N"}};
    const auto form = areaForms.find(keyword);
    EXPECT_EQ(form == areaForms.end() ? "" : form->second, areaKeyword);
    // Just the two plain address modes name another mode here: `TR_ADDR` the English one,
    // `TR_ADDR_N` its `_N` form.
    EXPECT_EQ(keyword == "TR_ADDR" ? kModeEng : keyword == "TR_ADDR_N" ? kModeEngN : 0,
              mode.selectorTwoMode);
  }
  // The direct mode is named TR_NULL in the other direction, which says nothing: no trait.
  EXPECT_EQ(0u, modeInfo(kModeDirect).traits);
  // Code 0, the answer for an unknown keyword, can still be passed to `modeInfo` and has no
  // traits.
  EXPECT_EQ(0u, modeInfo(0).traits);
  EXPECT_EQ(0u, modeInfo(kModeRatioTest).traits);
}

TEST(KeywordsTest, DirectModeHasACodeButNoName) {
  // The three trailing blanks belong to the keyword. The way back gives `TR_NULL`, so this code
  // does not survive a round trip.
  EXPECT_EQ(0x100000, modeCodeOf("TR_DIRECT   "));
  EXPECT_EQ("TR_NULL", keywordOf(0x100000));
}

TEST(KeywordsTest, OnlyExactKeywordsHaveCodes) {
  // Nothing is trimmed or case-folded: `TR_DIRECT` with no, two or four blanks fails, and so does
  // `TR_PY` with a blank on either side. The text with a NUL at its end is built with length 6, so
  // a comparison that stopped at the NUL would wrongly accept it.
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
  // Codes match as whole numbers, not by their bits: 0x40600 is one below `TR_PY`, and -1 has
  // every bit set.
  for (std::int32_t code : {0, 1, 0x40600, 0x42701, -1, 0x100}) {
    SCOPED_TRACE(code);
    EXPECT_EQ("TR_NULL", keywordOf(code));
  }
}

}  // namespace
}  // namespace tessaline
