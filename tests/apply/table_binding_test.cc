// Binding a rule's tables and fields in a work folder, seen through applyRule: which folders a
// rule converts, where its values come from, and that a folder that does not fit stays as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include "apply/apply_rule.h"
#include "support/dbf_fixture.h"
#include "support/fake_converter.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::DbfField;
using test::DbfRecord;
using test::gbk;

// Already GBK, as applyRule expects. The width kind needs no converter engine, so these tests use
// an unloaded slot and see the binding alone.
const std::string kWidth = gbk("全半角转换");

// A table file of a work folder: its file name and contents.
struct Table {
  std::string file;
  std::vector<DbfField> fields;
  std::vector<DbfRecord> records;
};

// TR_UPP turns abc and def into ABC and DEF, and old in PY marks a record that was not written.
const Table kPoi = {"POI.DBF",
                    {{"NAME", 20}, {"KIND", 10}, {"SEL", 4}, {"PY", 20}},
                    {{"abc", "k1", "s1", "old"}, {"def", "k2", "s2", "old"}}};

struct Outcome {
  std::uint32_t result;
  std::vector<std::string> py;  // the PY column of POI.DBF afterwards
  std::string report;
};

// Writes the tables into a fresh work folder, runs one width rule there and returns what can be
// seen afterwards. ruleTable only selects the file whose PY column is read back; the rule's own
// table comes from ruleLines.
Outcome applyTo(const std::vector<Table>& tables, const std::vector<std::string>& ruleLines,
                const std::string& ruleTable = "POI.DBF") {
  test::RuleBench bench;
  const std::string work = bench.makeWorkFolder("A001");
  for (const Table& table : tables) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return an Outcome.
    EXPECT_TRUE(test::writeDbf(bench.file("A001", table.file), table.fields, table.records));
  }
  TranslateRule rule = test::makeRule(ruleLines);
  test::FakeConverter fake;
  ConverterSlot slot = fake.slot(false);
  Outcome outcome;
  outcome.result = applyRule(&rule, work, slot, kWidth, &bench.report());
  outcome.py = test::readDbfColumn(bench.file("A001", ruleTable), "PY");
  outcome.report = bench.reportText();
  return outcome;
}

const std::vector<std::string> kConverted = {"ABC", "DEF"};
const std::vector<std::string> kUntouched = {"old", "old"};

// One step's missing field leaves the folder untouched for the other steps too. The rule's header
// names pairs of table and field for source, kind, selector and area after the main table. Values
// of another table are taken by record position, so xy and zw of NAMES land as XY and ZW beside
// abc and def.
TEST(TableBindingTest, WhichFoldersARuleConverts) {
  const Table names = {"NAMES.DBF", {{"CNAME", 20}, {"CKIND", 10}}, {{"xy", "n1"}, {"zw", "n2"}}};
  const Table attributes = {"ATTR.DBF", {{"SEL2", 4}, {"AREA", 4, 'N'}}, {{"2", "1"}, {"", "0"}}};
  // Three records against the two of POI, so positions no longer match. This stops the rule even
  // when NAMES is only the kind table with no field named, while a kind table that is missing is
  // tolerated as long as no kind field is named.
  const Table longNames = {"NAMES.DBF", {{"CNAME", 20}}, {{"xy"}, {"zw"}, {"uv"}}};
  // PY is numeric here. Its start values 1 and 2 must survive, and because they differ from
  // kUntouched the report is not checked for this case.
  const Table numberTarget = {"POI.DBF", {{"NAME", 20}, {"PY", 8, 'N'}}, {{"abc", "1"}, {"def", "2"}}};
  struct Case {
    const char* name;
    std::vector<Table> tables;
    std::vector<std::string> rule;
    std::vector<std::string> py;
  };
  const Case cases[] = {
      {"plain rule", {kPoi}, {"POI,,NAME", "TR_UPP,PY"}, kConverted},
      {"table name in other letter case than on disk", {kPoi}, {"poi.dbf,,NAME", "TR_UPP,PY"},
       kConverted},
      {"table name without extension", {kPoi}, {"Poi,,NAME", "TR_UPP,PY"}, kConverted},
      {"field names in other letter case", {kPoi}, {"POI,,name", "TR_UPP,py"}, kConverted},
      {"source table spelled in other case is the main table", {kPoi},
       {"POI,poi,NAME", "TR_UPP,PY"}, kConverted},
      {"source from another table", {kPoi, names}, {"POI,NAMES,CNAME", "TR_UPP,PY"}, {"XY", "ZW"}},
      {"kind and selector share the source table", {kPoi, names},
       {"POI,NAMES,CNAME,names,CKIND,Names,CKIND", "TR_UPP,PY"}, {"XY", "ZW"}},
      {"area table equal only to the selector table", {kPoi, names, attributes},
       {"POI,NAMES,CNAME,,,ATTR,SEL2,attr,AREA", "TR_UPP,PY"}, {"XY", "ZW"}},
      {"source table with one record more", {kPoi, longNames}, {"POI,NAMES,CNAME", "TR_UPP,PY"},
       kUntouched},
      {"source table missing", {kPoi}, {"POI,NAMES,CNAME", "TR_UPP,PY"}, kUntouched},
      {"source table missing, no source field", {kPoi}, {"POI,NAMES", "TR_UPP,PY"}, kUntouched},
      {"source field missing", {kPoi}, {"POI,,CNAME", "TR_UPP,PY"}, kUntouched},
      {"kind table missing, kind field not named", {kPoi}, {"POI,,NAME,MISSING", "TR_UPP,PY"},
       kConverted},
      {"kind table missing, kind field named", {kPoi}, {"POI,,NAME,MISSING,KIND", "TR_UPP,PY"},
       kUntouched},
      {"selector table missing, field not named", {kPoi},
       {"POI,,NAME,,,MISSING", "TR_UPP,PY"}, kConverted},
      {"area table missing, field named", {kPoi}, {"POI,,NAME,,,,,MISSING,AREA", "TR_UPP,PY"},
       kUntouched},
      {"own kind table with another record count, no field named", {kPoi, longNames},
       {"POI,,NAME,NAMES", "TR_UPP,PY"}, kUntouched},
      {"selector field missing from the main table", {kPoi}, {"POI,,NAME,,,,SEL9", "TR_UPP,PY"},
       kUntouched},
      {"one step's field missing stops every step", {kPoi},
       {"POI,,NAME", "TR_UPP,PY", "TR_LOW,NOSUCH"}, kUntouched},
      {"a number field is no target", {numberTarget}, {"POI,,NAME", "TR_UPP,PY"}, {"1", "2"}},
      {"no source field: nothing to convert", {kPoi}, {"POI,,,,KIND", "TR_UPP,PY"}, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = applyTo(c.tables, c.rule);
    // Not zero even where the folder was left alone: zero is for rules that cannot run at all, as
    // in the next test.
    EXPECT_NE(0u, outcome.result);
    EXPECT_EQ(c.py, outcome.py);
    if (c.py == kUntouched) {
      EXPECT_EQ("", outcome.report);
    }
  }
}

// A rule needs a table name and at least one step. POI.DBF is present and fits the other cases, so
// the zero comes from the rule alone.
TEST(TableBindingTest, RulesThatCannotRunReturnZero) {
  struct Case {
    const char* name;
    std::vector<std::string> rule;
  };
  const Case cases[] = {
      {"no table", {",,NAME", "TR_UPP,PY"}},
      {"no steps", {"POI,,NAME"}},
      {"empty rule", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = applyTo({kPoi}, c.rule);
    EXPECT_EQ(0u, outcome.result);
    EXPECT_EQ(kUntouched, outcome.py);
  }
}

TEST(TableBindingTest, MissingMainTableIsSilent) {
  test::RuleBench bench;
  const std::string work = bench.makeWorkFolder("A001");
  TranslateRule rule = test::makeRule({"ROAD,,NAME", "TR_UPP,PY"});
  test::FakeConverter fake;
  ConverterSlot slot = fake.slot(false);
  EXPECT_EQ(rule.ruleFlags, applyRule(&rule, work, slot, kWidth, &bench.report()));
  EXPECT_EQ("", bench.reportText());
}

// shapelib's own lookup folds every byte, so 礱 (B5 61) would find a field 礎 (B5 41).
TEST(TableBindingTest, FieldNamesCompareCaseOfAsciiLettersOnly) {
  const Table table = {"POI.DBF",
                       {{"NAME", 20}, {gbk("礎"), 20}, {"PY", 20}},
                       {{"abc", "x", "old"}, {"def", "y", "old"}}};
  struct Case {
    const char* name;
    std::string target;
    std::vector<std::string> py;
  };
  // PY tells whether the field of the first step was found, since a missing one stops TR_UPP as
  // well. The Chinese column itself is not compared.
  const Case cases[] = {
      {"Chinese field found", gbk("礎"), kConverted},
      {"other second byte is another field", gbk("礱"), kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second step shows whether the rule ran; the first names the Chinese field.
    const Outcome outcome = applyTo({table}, {"POI,,NAME", "TR_COPY," + test::utf8(c.target),
                                              "TR_UPP,PY"});
    EXPECT_EQ(c.py, outcome.py);
  }
}

// One rule object serves three folders in turn. PY is field 1 in A001 and field 3 in A002, so an
// index kept from A001 would write ABC into X of A002.
TEST(TableBindingTest, TargetFieldsAreResolvedAfreshInEveryFolder) {
  test::RuleBench bench;
  const std::vector<std::pair<std::string, std::vector<DbfField>>> folders = {
      {"A001", {{"NAME", 20}, {"PY", 20}}},
      {"A002", {{"NAME", 20}, {"X", 20}, {"Y", 20}, {"PY", 20}}},
      {"A003", {{"NAME", 20}, {"X", 20}}},
  };
  TranslateRule rule = test::makeRule({"POI,,NAME", "TR_UPP,PY"});
  test::FakeConverter fake;
  ConverterSlot slot = fake.slot(false);
  for (const auto& folder : folders) {
    const std::string work = bench.makeWorkFolder(folder.first);
    // A v left afterwards proves that the field was not written.
    std::vector<DbfRecord> records = {DbfRecord(folder.second.size(), "v")};
    records[0][0] = "abc";
    ASSERT_TRUE(test::writeDbf(bench.file(folder.first, "POI.DBF"), folder.second, records));
    applyRule(&rule, work, slot, kWidth, &bench.report());
  }
  // The value belongs to the last folder: A003 has no PY, and the index from A002 must not remain
  // in the rule.
  EXPECT_EQ(-1, rule.steps[0].targetFieldIndex);
  EXPECT_EQ((DbfRecord{"abc", "ABC"}), test::readDbf(bench.file("A001", "POI.DBF"))[0]);
  EXPECT_EQ((DbfRecord{"abc", "v", "v", "ABC"}), test::readDbf(bench.file("A002", "POI.DBF"))[0]);
  EXPECT_EQ((DbfRecord{"abc", "v"}), test::readDbf(bench.file("A003", "POI.DBF"))[0]);
}

// The report's unit is the text after the last separator, found by characters and not by bytes;
// otherwise 淺水 would be cut after its 5C byte. A trailing backslash leaves an empty unit, and a
// folder without a separator is the unit itself.
TEST(TableBindingTest, UnitNameIsTheLastPartOfTheWorkFolder) {
  test::RuleBench bench;
  const std::string widthLine = gbk("全半角转换");
  TranslateRule rule = test::makeRule({"POI,,NAME", "TR_UPP,PY"});
  test::FakeConverter fake;
  ConverterSlot slot = fake.slot(false);
  struct Case {
    const char* name;
    std::string folder;      // native, relative to the bench
    std::string workFolder;  // as handed to applyRule
    std::string unit;
  };
  // 淺 is 9C 5C: its second byte is no separator.
  const std::string shallow = bench.dir().makeDir("淺水");
  const Case cases[] = {
      {"folder with a backslash second byte", "淺水", gbk(shallow), gbk("淺水")},
      {"backslash separators", "A001", gbk(bench.dir().path()) + "\\A001", "A001"},
      {"trailing separator", "A002", gbk(bench.dir().path()) + "\\A002\\", ""},
      {"no separator", "A003", "A003", "A003"},
  };
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bench.dir().makeDir(c.folder);
    ASSERT_TRUE(test::writeDbf(bench.file(c.folder, "POI.DBF"), {{"NAME", 10}, {"PY", 10}},
                               {{"abc", ""}}));
    // A work folder without a separator is relative to the current folder.
    char previous[4096];
    // The current folder belongs to the whole process, so it is saved and put back before the next
    // case. It must be the bench while applyRule runs, or A003 would not be found.
    ASSERT_NE(nullptr, getcwd(previous, sizeof previous));
    ASSERT_EQ(0, chdir(bench.dir().path().c_str()));
    applyRule(&rule, c.workFolder, slot, kWidth, &bench.report());
    ASSERT_EQ(0, chdir(previous));
    EXPECT_EQ("ABC", test::readDbfColumn(bench.file(c.folder, "POI.DBF"), "PY")[0]);
    // Area is -1 because the header names no area field; an empty AREA field would give 0. The
    // report grows over all cases of the one bench, so the expected lines are collected and
    // compared once after the loop.
    expected += test::reportLine("-1", c.unit, "POI", "PY", 0, widthLine, "ABC", "abc");
  }
  EXPECT_EQ(expected, bench.reportText());
}

}  // namespace
}  // namespace tessaline
