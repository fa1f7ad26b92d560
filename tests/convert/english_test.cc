/*
 * Tidies fixed inputs as English text and compares the results byte for byte with hand-written
 * ones. Each test hands a table of cases to runCases, which turns the keyword into a mode code,
 * tidies a copy of the value in place and checks the returned 0 and the text. Table name and
 * keyword together decide whether digits become words, and the keyword alone decides it for
 * percent and degree signs. All rules work on one string in turn, so several cases pin down their
 * order.
 */
#include "convert/english.h"

#include <gtest/gtest.h>

#include "rules/keywords.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::gbk;

// Values and expected texts are GBK bytes, so Chinese cases go through gbk() or byte escapes while
// ASCII cases stand as they are.
struct Case {
  const char* name;
  const char* table;
  const char* keyword;
  std::string value;
  std::string expected;
};

// Both checks are non-fatal: a failing case is named by the trace and the remaining cases still
// run.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string value = c.value;
    EXPECT_EQ(0, normalizeEnglish(c.table, modeCodeOf(c.keyword), &value));
    EXPECT_EQ(c.expected, value) << test::utf8(value);
  }
}

// A digit word brings a space on both sides and the final clean-up removes the surplus: "Road 101"
// becomes "Road  One  Zero  One " and then "Road One Zero One".
TEST(NormalizeEnglishTest, DigitWords) {
  runCases({
      {"spelling table in lower case", "spell.dbf", "TR_ENG", "Road 101", "Road One Zero One"},
      {"name ending in SPELL.DBF", "POISPELL.DBF", "TR_ADDR", "No.8", "No. Eight"},
      {"dealer table", "DealerData.dbf", "TR_C_ADDR", "9", "Nine"},
      {"other table", "POI.DBF", "TR_ENG", "Road 101", "Road 101"},
      {"keyword not upper-cased", "SPELL.DBF", "tr_eng", "7", "7"},
      {"N keyword ends otherwise", "SPELL.DBF", "TR_ENG_N", "7", "7"},
      {"pinyin keyword", "SPELL.DBF", "TR_PY", "7", "7"},
      {"dealer name must be whole", "XDEALERDATA.DBF", "TR_ENG", "7", "7"},
      // The S is the second byte of a two-byte character, so the name does not end in SPELL.DBF.
      {"suffix inside a character", "\x81SPELL.DBF", "TR_ENG", "7", "7"},
  });
}

// The percent word depends on the keyword, not on the table, so "50%" under TR_ENG_N keeps its
// digits and still gains " Percent ".
TEST(NormalizeEnglishTest, PercentAndDegrees) {
  runCases({
      {"N mode keeps digits", "POI.DBF", "TR_ENG_N", "50%", "50 Percent"},
      {"digits and sign become words", "SPELL.DBF", "TR_ENG", "50%", "Five Zero Percent"},
      {"degrees", "POI.DBF", "TR_C_E", gbk("38°Hotel"), "38 Degrees Hotel"},
      {"not an English keyword", "POI.DBF", "TR_PY", gbk("50%°"), gbk("50%°")},
      {"address keyword has no _E", "POI.DBF", "TR_ADDR_N", "5%", "5%"},
  });
}

// In "A （B ）C" the space before a bracket belongs to the mark's shape: " （" turns into " (" and "
// ）" into ") ", which gives "A (B) C".
TEST(NormalizeEnglishTest, ChinesePunctuation) {
  runCases({
      {"ideographic comma", "POI.DBF", "TR_ENG", gbk("Zhongshan Road、 Jiefang Road"),
       "Zhongshan Road, Jiefang Road"},
      {"comma at both ends", "POI.DBF", "TR_ENG", gbk("，Beijing，"), "Beijing"},
      {"wrapped in brackets", "POI.DBF", "TR_ENG", gbk("（Beijing）"), "(Beijing)"},
      {"bracket in a name", "POI.DBF", "TR_ENG", gbk("Hotel（North）Gate"), "Hotel (North) Gate"},
      {"closing shape order", "POI.DBF", "TR_ENG", gbk("A （B ）C"), "A (B) C"},
      {"title marks", "POI.DBF", "TR_ENG", gbk("《Beijing Daily》Office"), "Beijing Daily Office"},
      {"middle dot", "POI.DBF", "TR_PY", gbk("Tian·An Men"), "Tian An Men"},
      {"full-width comma", "POI.DBF", "TR_PY", gbk("A ，B"), "A, B"},
      // B0 A1 A2 A1: the bytes of "、" straddle two characters and are not the mark.
      {"mark bytes across characters", "POI.DBF", "TR_ENG", gbk("啊ⅰ"), gbk("啊ⅰ")},
  });
}

// Joining marks lose the spaces around them, while closing marks move a space from before to
// after: " .5" becomes ". 5".
TEST(NormalizeEnglishTest, AsciiSpacing) {
  runCases({
      {"hyphen", "POI.DBF", "TR_ENG", "Beijing - Tianjin", "Beijing-Tianjin"},
      {"digit dashes", "POI.DBF", "TR_ENG", "12 - 34", "12-34"},
      {"slash and plus", "POI.DBF", "TR_ENG", "A / B + C = D", "A/B+C=D"},
      {"backslash", "POI.DBF", "TR_ENG", "A \\ B", "A\\B"},
      // 9C 5C is a character whose second byte is a backslash; the space after it stays.
      {"backslash second byte", "POI.DBF", "TR_ENG", "\x9C\x5C B", "\x9C\x5C B"},
      {"full stop", "POI.DBF", "TR_ENG", "No .5", "No. 5"},
      {"question mark and semicolon", "POI.DBF", "TR_ENG", "A ?B ; C", "A? B; C"},
      {"comma", "POI.DBF", "TR_ENG", "Road , Street", "Road, Street"},
      {"parentheses", "POI.DBF", "TR_ENG", "Park( East )Gate", "Park (East) Gate"},
      {"colon", "POI.DBF", "TR_ENG", "Hall :North", "Hall: North"},
      {"exclamation", "POI.DBF", "TR_ENG", "Go ! Now", "Go!Now"},
  });
}

// Spaces, commas and hyphens are trimmed once each in that order, so ",,--A--,," loses its commas
// first and its hyphens next.
TEST(NormalizeEnglishTest, TrimsAndFinalReplacements) {
  runCases({
      {"trims commas, then hyphens", "POI.DBF", "TR_ENG", ",,--A--,,", "A"},
      // The comma rule turns " ," into ", ", so the hyphen no longer stands at the start.
      {"trims after the spacing rules", "POI.DBF", "TR_ENG", " ,-A-, ", "-A"},
      {"a hyphen run stops the comma trim", "POI.DBF", "TR_ENG", "-,A", ",A"},
      {"ampersand without spaces", "POI.DBF", "TR_ENG", "A&B", "A & B"},
      {"ampersand with spaces", "POI.DBF", "TR_ENG", "A & B", "A & B"},
      {"star and angle brackets", "POI.DBF", "TR_ENG", "<A*B>", "A B"},
      {"runs of spaces", "POI.DBF", "TR_ENG", "  A     B  ", "A B"},
      {"empty", "POI.DBF", "TR_ENG", "", ""},
      {"Chinese text kept", "POI.DBF", "TR_PY", gbk("北京 路"), gbk("北京 路")},
  });
}

}  // namespace
}  // namespace tessaline
