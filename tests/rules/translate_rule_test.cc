// Rule and step records from the body lines of a "<Translate>" element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rule_records.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using Lines = std::vector<std::string>;

// One name yields both tags. A TranslateRule has its tag set on construction, and its flags stay 0
// until something computes them.
TEST(TranslateRuleTest, TagsAndEmptyStart) {
  TaggedElement plain;
  EXPECT_EQ("<XML>", plain.openTag);
  EXPECT_EQ("</XML>", plain.closeTag);
  plain.setTag("Item");
  EXPECT_EQ("<Item>", plain.openTag);
  EXPECT_EQ("</Item>", plain.closeTag);

  TranslateRule rule;
  EXPECT_EQ("<Translate>", rule.openTag);
  EXPECT_EQ("</Translate>", rule.closeTag);
  EXPECT_EQ(0u, rule.ruleFlags);
  EXPECT_TRUE(rule.tableName.empty());
  EXPECT_TRUE(rule.steps.empty());
}

// A table column left empty takes the rule's own table name, but only if its field column is
// filled: "POI,,,,KIND" gives kindTable "POI" and leaves sourceTable empty. Table names are
// compared without regard to ASCII case, so "poi" counts as the table "POI".
TEST(TranslateRuleTest, HeaderColumnsAndFlags) {
  struct Case {
    const char* name;
    std::string header;
    // tableName, sourceTable, sourceField, kindTable, kindField, selectorTable, selectorField,
    // areaTable, areaField after computeFlags.
    Lines fields;
    // Bit 0x1 stands for having steps and 0x2 for a table name. The fields set 0x4 (source), 0x10
    // (kind), 0x40 (selector) and 0x200 (area). A non-empty table that differs from the rule's own
    // sets 0x8, 0x20, 0x80 or 0x400 in the same order. "LINK,lname,NAME,,KIND,,,,AREA" gives 0x1 +
    // 0x2 + 0x4 + 0x8 + 0x10 + 0x200 = 0x21F.
    std::uint32_t flags;
  };
  // In the case with \x81\x41 and \x81\x61 the second bytes equal "A" and "a" but belong to
  // different GBK characters. Folding them would make the two tables equal and lose bit 0x20.
  const Case cases[] = {
      {"source field only", "POI,,NAME", {"POI", "POI", "NAME", "", "", "", "", "", ""}, 0x7},
      {"road", "ROAD,,NAME", {"ROAD", "ROAD", "NAME", "", "", "", "", "", ""}, 0x7},
      {"other source table, kind and area", "LINK,lname,NAME,,KIND,,,,AREA",
       {"LINK", "lname", "NAME", "LINK", "KIND", "", "", "LINK", "AREA"}, 0x21F},
      {"only a comma", ",", {"", "", "", "", "", "", "", "", ""}, 0x1},
      {"tenth column ignored", "T,,F,,,,,,A,EXTRA", {"T", "T", "F", "", "", "", "", "T", "A"}, 0x207},
      {"same table in other case", "POI,poi,NAME", {"POI", "poi", "NAME", "", "", "", "", "", ""}, 0x7},
      {"source table without field", "POI,OTHER", {"POI", "OTHER", "", "", "", "", "", "", ""}, 0xB},
      {"kind field only", "POI,,,,KIND", {"POI", "", "", "POI", "KIND", "", "", "", ""}, 0x13},
      {"other selector table", "POI,,,,,SEL,SF", {"POI", "", "", "", "", "SEL", "SF", "", ""}, 0xC3},
      {"other area table", "POI,,,,,,,AR,AF", {"POI", "", "", "", "", "", "", "AR", "AF"}, 0x603},
      {"every pair in the rule's table", "P,p,S,P,K,p,L,P,A",
       {"P", "p", "S", "P", "K", "p", "L", "P", "A"}, 0x257},
      {"indented header", "  POI,,NAME", {"  POI", "  POI", "NAME", "", "", "", "", "", ""}, 0x7},
      {"no table name", ",,NAME", {"", "", "NAME", "", "", "", "", "", ""}, 0x5},
      {"second bytes are not case-folded", "\x81\x41,\x81\x41,N,\x81\x61,K",
       {"\x81\x41", "\x81\x41", "N", "\x81\x61", "K", "", "", "", ""}, 0x37},
      {"Chinese names", test::gbk("道路,,名称"),
       {test::gbk("道路"), test::gbk("道路"), test::gbk("名称"), "", "", "", "", "", ""}, 0x7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TranslateRule rule;
    // The step line is needed: a body holding just a header is not parsed at all. It also accounts
    // for bit 0x1 in every expected value.
    rule.parseBody({c.header, "TR_UPP,NAME"});
    const Lines fields = {rule.tableName,     rule.sourceTable, rule.sourceField,
                          rule.kindTable,     rule.kindField,   rule.selectorTable,
                          rule.selectorField, rule.areaTable,   rule.areaField};
    EXPECT_EQ(c.fields, fields);
    EXPECT_EQ(c.flags, rule.ruleFlags);
    EXPECT_EQ(1u, rule.steps.size());
  }
}

// The result is 1 with a table name and -1 without one, yet the columns are stored either way.
// Columns absent from the call are cleared, so the "NAME" of the first call is gone after the
// second, and an empty list clears "Y" as well.
TEST(TranslateRuleTest, ParseHeaderResultAndReset) {
  TranslateRule rule;
  EXPECT_EQ(1, rule.parseHeader({"POI", "X", "NAME"}));
  EXPECT_EQ(-1, rule.parseHeader({"", "Y"}));
  EXPECT_EQ("", rule.tableName);
  EXPECT_EQ("Y", rule.sourceTable);
  EXPECT_EQ("", rule.sourceField);
  EXPECT_EQ(-1, rule.parseHeader({}));
  EXPECT_EQ("", rule.sourceTable);
}

// The columns are keyword, target field, options and write mode; a fifth is ignored. Nothing is
// trimmed, so a blank becomes part of the field name or stops a keyword from matching.
TEST(TranslateRuleTest, StepColumns) {
  struct Case {
    const char* name;
    std::string line;
    // The whole column has to equal a keyword, case and blanks included, and anything else gives
    // 0. A full-width comma does not split the line, so there the entire text is taken as an
    // unknown keyword.
    std::int32_t modeCode;
    std::string targetField;
    // 0 for "TR_AW", 1 for "TR_APN" and -1 for any other text, an empty column included.
    int writeMode;
    // Options are found as substrings of the third column, so separators do not matter. The search
    // steps by GBK characters: in "\x81SPL_RCD" the byte \x81 takes the "S" as its second byte,
    // and what remains no longer matches.
    int splRcd, skipReaTar, skipEmpSou;
  };
  const Case cases[] = {
      {"pinyin, overwrite", "TR_PY,PY_NAME,SKIP_EMP_SOU,TR_AW", 0x40601, "PY_NAME", 0, 0, 0, 1},
      {"english, append", "TR_ENG,EN_NAME,,TR_APN", 0x4065A, "EN_NAME", 1, 0, 0, 0},
      {"two columns", "TR_UPP,NAME", 0x10, "NAME", -1, 0, 0, 0},
      {"single trailing comma", "TR_UPP,NAME,", 0x10, "NAME", -1, 0, 0, 0},
      {"direct without blanks", "TR_DIRECT,F", 0, "F", -1, 0, 0, 0},
      {"direct with its blanks", "TR_DIRECT   ,F", 0x100000, "F", -1, 0, 0, 0},
      {"lower-case keyword", "tr_py,F", 0, "F", -1, 0, 0, 0},
      {"options in any order", "TR_PY,F,SKIP_EMP_SOU SPL_RCD", 0x40601, "F", -1, 1, 0, 1},
      {"option inside a word", "TR_PY,F,xSPL_RCDx", 0x40601, "F", -1, 1, 0, 0},
      {"all options", "TR_PY,F,SKIP_REA_TAR|SPL_RCD|SKIP_EMP_SOU", 0x40601, "F", -1, 1, 1, 1},
      {"option in the write-mode column", "TR_PY,F,,SPL_RCD", 0x40601, "F", -1, 0, 0, 0},
      {"option in other case", "TR_PY,F,spl_rcd", 0x40601, "F", -1, 0, 0, 0},
      {"option starting on a second byte", "TR_PY,F,\x81SPL_RCD", 0x40601, "F", -1, 0, 0, 0},
      {"unknown option word", "TR_PY,F,DEL_SPC", 0x40601, "F", -1, 0, 0, 0},
      {"write mode with a blank", "TR_PY,F,SKIP_REA_TAR,TR_AW ", 0x40601, "F", -1, 0, 1, 0},
      {"write mode in other case", "TR_PY,F,,tr_aw", 0x40601, "F", -1, 0, 0, 0},
      {"fifth column dropped", "TR_PY,F,,TR_AW,TR_APN", 0x40601, "F", 0, 0, 0, 0},
      {"write mode in the fifth column", "TR_PY,F,,,TR_AW", 0x40601, "F", -1, 0, 0, 0},
      {"blank line", "", 0, "", -1, 0, 0, 0},
      {"full-width comma", test::gbk("TR_PY，PY_NAME"), 0, "", -1, 0, 0, 0},
      {"blanks kept in the field", "TR_PY, PY_NAME", 0x40601, " PY_NAME", -1, 0, 0, 0},
      {"null keyword", "TR_NULL,F", 0, "F", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TranslateRule rule;
    rule.parseBody({"POI,,NAME", c.line});
    // A blank line also yields a step, so one is expected in each case. The assertion stops the
    // test before steps[0] could be read from an empty vector.
    ASSERT_EQ(1u, rule.steps.size());
    const TranslateStep& step = rule.steps[0];
    EXPECT_EQ(c.modeCode, step.modeCode);
    EXPECT_EQ(c.targetField, step.targetField);
    EXPECT_EQ(c.writeMode, step.writeMode);
    EXPECT_EQ(c.splRcd, step.splRcd);
    EXPECT_EQ(c.skipReaTar, step.skipReaTar);
    EXPECT_EQ(c.skipEmpSou, step.skipEmpSou);
    // The index does not come from the line, so parsing leaves it at its starting value.
    EXPECT_EQ(-1, step.targetFieldIndex);
  }
}

// parseLine takes the target field before the keyword, the reverse of their order in a rule line.
// A second call has to clear options that its text does not name, while the field index, which the
// text does not supply, survives.
TEST(TranslateRuleTest, ParseLineResetsOptionsAndKeepsTheIndex) {
  TranslateStep step;
  step.parseLine("F", "TR_PY", "SPL_RCD SKIP_REA_TAR SKIP_EMP_SOU", "TR_APN");
  step.targetFieldIndex = 3;
  step.parseLine("G", "TR_LOW", "", "TR_AW");
  EXPECT_EQ("G", step.targetField);
  EXPECT_EQ(0x20, step.modeCode);
  EXPECT_EQ(0, step.splRcd);
  EXPECT_EQ(0, step.skipReaTar);
  EXPECT_EQ(0, step.skipEmpSou);
  EXPECT_EQ(0, step.writeMode);
  EXPECT_EQ(3, step.targetFieldIndex);
}

// With fewer than two lines the header is not read either, so "POI,,NAME" alone leaves even
// tableName empty.
TEST(TranslateRuleTest, BodiesTooShortLeaveTheRuleEmpty) {
  const Lines bodies[] = {{}, {"POI,,NAME"}};
  for (const Lines& body : bodies) {
    SCOPED_TRACE(body.size());
    TranslateRule rule;
    rule.parseBody(body);
    EXPECT_EQ("", rule.tableName);
    EXPECT_EQ("", rule.sourceField);
    EXPECT_EQ("", rule.sourceTable);
    EXPECT_EQ(0u, rule.ruleFlags);
    EXPECT_TRUE(rule.steps.empty());
  }
}

// Keeping blank lines as steps ties positions to the body: the line at index 3 is always steps[2].
// Dropping them would shift every later step.
TEST(TranslateRuleTest, StepsInLineOrderBlankLinesIncluded) {
  TranslateRule rule;
  rule.parseBody({"POI,,NAME", "TR_PY,PY_NAME", "", "TR_ENG,EN_NAME,,TR_APN"});
  ASSERT_EQ(3u, rule.steps.size());
  EXPECT_EQ("PY_NAME", rule.steps[0].targetField);
  EXPECT_EQ(0, rule.steps[1].modeCode);
  EXPECT_EQ("", rule.steps[1].targetField);
  EXPECT_EQ(-1, rule.steps[1].writeMode);
  // Code 0 maps back to "TR_NULL", whatever text the line held.
  EXPECT_EQ("TR_NULL", rule.steps[1].keywordName());
  EXPECT_EQ("EN_NAME", rule.steps[2].targetField);
  EXPECT_EQ(0x7u, rule.ruleFlags);
}

TEST(TranslateRuleTest, ComputeFlagsStoresAndReturns) {
  TranslateRule rule;
  rule.tableName = "POI";
  rule.areaField = "AREA";
  // 0x2 for the table name plus 0x200 for the area field; bit 0x1 is absent because there are no
  // steps yet. The call also changes the rule, filling the empty areaTable with "POI".
  EXPECT_EQ(0x202u, rule.computeFlags());
  EXPECT_EQ(0x202u, rule.ruleFlags);
  EXPECT_EQ("POI", rule.areaTable);
  // The new step adds 0x1 and the cleared name takes away 0x2. areaTable keeps "POI", since just
  // an empty table is filled in, which brings 0x400 and a total of 0x601.
  rule.steps.emplace_back();
  rule.tableName.clear();
  // The filled-in area table now differs from the emptied table name.
  EXPECT_EQ(0x601u, rule.computeFlags());
}

TEST(TranslateRuleTest, CopiesShareNothing) {
  RuleSet original;
  original.conversionKind = "kind";
  TranslateRule rule;
  rule.headText = " note";
  rule.parseBody({"POI,,NAME", "TR_COMP,NAME"});
  original.rules.push_back(rule);

  // The copy reaches down through the rules to their steps, so the edits below must not show in
  // the original.
  RuleSet copy = original;
  copy.rules[0].steps[0].modeCode = 0x10000000;
  copy.rules[0].steps[0].targetFieldIndex = 4;
  copy.rules[0].tableName = "ROAD";

  EXPECT_EQ("kind", copy.conversionKind);
  EXPECT_EQ(" note", copy.rules[0].headText);
  EXPECT_EQ("<Translate>", copy.rules[0].openTag);
  // The stored flags are copied as they are; changing tableName does not recompute them.
  EXPECT_EQ(0x7u, copy.rules[0].ruleFlags);
  EXPECT_EQ(0x20000000, original.rules[0].steps[0].modeCode);
  EXPECT_EQ(-1, original.rules[0].steps[0].targetFieldIndex);
  EXPECT_EQ("POI", original.rules[0].tableName);
}

}  // namespace
}  // namespace tessaline
