// Whole rule applications on small tables: several records, steps that share a field, values
// cut to their field, multi-values with tricky GBK bytes, a truncated file, and a check of a
// written table by an independent DBF reader.
#include "apply/apply_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/keywords.h"
#include "support/dbf_fixture.h"
#include "support/fake_converter.h"
#include "support/gbk.h"
#include "support/shell.h"

namespace tessaline {
namespace {

using test::ConverterCall;
using test::DbfField;
using test::DbfRecord;
using test::FakeConverter;
using test::gbk;

// Runs one rule over a small table in the work folder A001, with a scripted converter in place of
// the real one. A test writes the table, scripts answers, calls apply, then compares the table's
// fields, the report's text and the converter calls.
class ApplyRuleTest : public ::testing::Test {
 protected:
  // `kind` is given in UTF-8 and turned into GBK here. `loaded` is false for a run that has to
  // work without a converter.
  std::uint32_t apply(TranslateRule* rule, const std::string& kind, bool loaded = true) {
    ConverterSlot slot = fake_.slot(loaded);
    return applyRule(rule, work_, slot, gbk(kind), &bench_.report());
  }
  std::string table(const std::string& file = "POI.DBF") const {
    return bench_.file("A001", file);
  }
  // Folder A001 and table POI are fixed here; a test on another table calls test::reportLine
  // itself.
  std::string line(const std::string& area, const std::string& field, int record,
                   const std::string& description, const std::string& output,
                   const std::string& input) const {
    return test::reportLine(area, "A001", "POI", field, record, description, output, input);
  }

  // Must stay above work_: members are initialized in order of declaration, and work_ is made by
  // calling bench_.
  test::RuleBench bench_;
  FakeConverter fake_;
  std::string work_ = bench_.makeWorkFolder("A001");
};

TEST_F(ApplyRuleTest, RecordsWithEmptySourcesAreSkipped) {
  ASSERT_TRUE(test::writeDbf(table(), {{"NAME", 20}, {"KIND", 8}, {"ENG", 30}},
                             {{gbk("北京饭店"), "1000", ""},
                              {"   ", "1000", "keep"},
                              {"", "", "keep"},
                              {gbk("广州塔"), "2000", ""}}));
  // Only the first name gets a scripted answer; the other one gets the fake's default, the source
  // followed by "@4065A".
  fake_.answer(kModeEng, gbk("北京饭店"), 8, "Beijing Hotel");
  TranslateRule rule = test::makeRule({"POI,,NAME,,KIND", "TR_ENG,ENG,,TR_AW"});
  apply(&rule, "双语转换");
  EXPECT_EQ((std::vector<std::string>{"Beijing Hotel", "keep", "keep", gbk("广州塔@4065A")}),
            test::readDbfColumn(table(), "ENG"));
  // Record numbers count from 0 and include the skipped records, hence 0 and 3. The area is "-1"
  // because this rule's header line names no area field.
  EXPECT_EQ(line("-1", "ENG", 0, "B", "Beijing Hotel", gbk("北京饭店")) +
                line("-1", "ENG", 3, "C", gbk("广州塔@4065A"), gbk("广州塔")),
            bench_.reportText());
  // Two calls for four records: a blank source never reaches the converter, whether it holds
  // spaces or nothing.
  const std::vector<ConverterCall> calls = {{kModeEng, "1000", "", gbk("北京饭店")},
                                            {kModeEng, "2000", "", gbk("广州塔")}};
  EXPECT_EQ(calls, fake_.calls());
}

TEST_F(ApplyRuleTest, LaterStepsSeeEarlierResultsOfTheRecord) {
  ASSERT_TRUE(test::writeDbf(table(), {{"NAME", 20}, {"ENG", 30}}, {{gbk("北京"), ""}}));
  // Both steps write ENG. The second may skip a filled target, and ENG is filled only by the first
  // step, so a step looking at the value stored in the file would convert again. One line is
  // expected for the field, not one per step.
  TranslateRule rule =
      test::makeRule({"POI,,NAME", "TR_PY,ENG,,TR_AW", "TR_ENG,ENG,SKIP_REA_TAR,TR_AW"});
  apply(&rule, "双语转换");
  const std::string pinyin = test::defaultAnswer(gbk("北京"), kModePy);
  EXPECT_EQ(std::vector<std::string>{pinyin}, test::readDbfColumn(table(), "ENG"));
  EXPECT_EQ(line("-1", "ENG", 0, "A", pinyin, gbk("北京")), bench_.reportText());
}

TEST_F(ApplyRuleTest, LongValuesAreCutAtACharacterBoundary) {
  ASSERT_TRUE(test::writeDbf(table(), {{"NAME", 20}, {"SHORT", 5}},
                             {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}));
  // SHORT holds 5 bytes. The first answer has 6, and byte 5 is the first half of its third
  // character, so 4 bytes and a blank are stored. The third has 6 too and is cut after "ab北"; the
  // last fills the field exactly and stays whole.
  fake_.answer(kModePy, "a", 0, gbk("北京市"));
  fake_.answer(kModePy, "b", 0, "abcdefg");
  fake_.answer(kModePy, "c", 0, gbk("ab北京"));
  fake_.answer(kModePy, "d", 0, gbk("a北京"));
  TranslateRule rule = test::makeRule({"POI,,NAME", "TR_PY,SHORT,,TR_AW"});
  apply(&rule, "双语转换");
  const std::string path = table();
  // Read raw, because the padding blank is the proof that half a character was dropped.
  EXPECT_EQ(gbk("北京 "), test::rawDbfValue(path, 0, "SHORT"));
  EXPECT_EQ("abcde", test::rawDbfValue(path, 1, "SHORT"));
  EXPECT_EQ(gbk("ab北 "), test::rawDbfValue(path, 2, "SHORT"));
  EXPECT_EQ(gbk("a北京"), test::rawDbfValue(path, 3, "SHORT"));
}

// 淺 (9C 5C) and 丂-row characters such as 81 7C end in the bytes of "\" and "|"; the
// full-width bar A3 FC separates the two values.
TEST_F(ApplyRuleTest, MultiValuesWithBackslashAndBarSecondBytes) {
  const std::string source = "\x9C\x5C\xA3\xFC\x81\x7C";
  ASSERT_TRUE(test::writeDbf(table(), {{"NAME", 20}, {"ENG", 40}}, {{source, ""}}));
  TranslateRule rule = test::makeRule({"POI,,NAME", "TR_ENG,ENG,SPL_RCD,TR_AW"});
  apply(&rule, "双语转换");
  // The values are joined by an ASCII "|" although the source had the full-width bar. The "@" also
  // ends the hex escape before it; a hex digit in its place would be read as part of that escape.
  const std::string output = "\x9C\x5C@4065A|\x81\x7C@4065A";
  EXPECT_EQ(std::vector<std::string>{output}, test::readDbfColumn(table(), "ENG"));
  EXPECT_EQ(line("-1", "ENG", 0, "C", output, source), bench_.reportText());
  // Each call gets one whole character; a split at a 5C or 7C second byte would show here as other
  // sources.
  const std::vector<ConverterCall> calls = {{kModeEng, "", "", "\x9C\x5C"},
                                            {kModeEng, "", "", "\x81\x7C"}};
  EXPECT_EQ(calls, fake_.calls());
}

TEST_F(ApplyRuleTest, RecordPastTheEndOfATruncatedFileReadsEmpty) {
  // Built from this source file's own path, so moving the test to another folder depth means
  // changing the "..".
  const std::string data = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) +
                           "/../data/dbf/crafted_data_truncated_midrecord.dbf";
  const std::string bytes = test::readFile(data);
  ASSERT_FALSE(bytes.empty()) << data;
  bench_.dir().write("A001/TRUNC.DBF", bytes);
  // The area field is the ninth entry of the header line, which is why the commas before AREA must
  // be kept.
  TranslateRule rule = test::makeRule({"TRUNC,,NAME,,,,,,AREA", "TR_UPP,NAME"});
  apply(&rule, "全半角转换", false);
  EXPECT_EQ((std::vector<std::string>{"", "ABC", ""}),
            test::readDbfColumn(bench_.file("A001", "TRUNC.DBF"), "NAME"));
  // The upper-case step keeps ASCII letters only, so 北京 becomes empty and is logged with the text
  // for an empty output. The cut-off third record gives no line.
  EXPECT_EQ(test::reportLine("1", "A001", "TRUNC", "NAME", 0, gbk("全半角转换"), gbk("为空"),
                             gbk("北京")) +
                test::reportLine("2", "A001", "TRUNC", "NAME", 1, gbk("全半角转换"), "ABC", "abc"),
            bench_.reportText());
}

// Runs Debian's dbfread on `path` and returns one tab-separated UTF-8 line per record, or sets
// *missing when the reader is not installed.
std::string readWithDbfread(const std::string& path, bool* missing) {
  *missing = false;
  if (access("/usr/bin/python3", X_OK) != 0) {
    *missing = true;
    return std::string();
  }
  // The script stands between single quotes for the shell, so it may use double quotes only.
  // Strict decoding makes a character cut in half an error, and 2>&1 brings that error into the
  // compared output.
  const std::string command =
      "/usr/bin/python3 -c '\n"
      "import sys\n"
      "try:\n"
      "    import dbfread\n"
      "except ImportError:\n"
      "    sys.exit(77)\n"
      "table = dbfread.DBF(sys.argv[1], encoding=\"gbk\", char_decode_errors=\"strict\")\n"
      "for record in table:\n"
      "    print(\"\\t\".join(\"\" if v is None else str(v) for v in record.values()))\n"
      "' '" + path + "' 2>&1";
  int status = -1;
  const std::string output = test::runShell(command, &status);
  // 77 is the script's own exit code for a missing dbfread. Any other failure is not a skip: its
  // message is returned and fails the comparison.
  if (status == -1 || status == 77) *missing = true;
  return output;
}

TEST_F(ApplyRuleTest, WrittenTableReadsBackInAnIndependentReader) {
  ASSERT_TRUE(test::writeDbf(table(),
                             {{"NAME", 20}, {"KIND", 8}, {"AREA", 3, 'N'}, {"PY", 12},
                              {"NAMEENG", 24}, {"SHORT", 5}},
                             {{gbk("北京饭店"), "1000", "0", "", "", ""},
                              {gbk("公用电话"), "200200", "1", "", "old", ""},
                              {"", "", "", "keep", "keep", "keep"}}));
  fake_.answer(kModePy, gbk("北京饭店"), 0, "Bei Jing Fan Dian");
  fake_.answer(kModeEng, gbk("北京饭店"), 8, "Beijing Hotel");
  // kAny matches each source, so both named records get 北京饭店, 8 bytes, of which the 5-byte SHORT
  // keeps 北京.
  fake_.answer(kModeSimp, FakeConverter::kAny, 0, gbk("北京饭店"));
  TranslateRule rule = test::makeRule({"POI,,NAME,,KIND,,,,AREA", "TR_PY,PY,,TR_AW",
                                       "TR_ENG,NAMEENG,,TR_AW", "TR_SIMP,SHORT"});
  apply(&rule, "双语转换");

  bool missing = false;
  const std::string records = readWithDbfread(table(), &missing);
  if (missing) GTEST_SKIP() << "/usr/bin/python3 with dbfread is not installed";
  // PY is 12 bytes wide: "Bei Jing Fan Dian" stops after "Fan", and 公用电话@4065A, 8 bytes plus 6,
  // loses its last two. The third record has no source and keeps its old values; its blank number
  // prints as empty.
  EXPECT_EQ(
      "北京饭店\t1000\t0\tBei Jing Fan\tBeijing Hotel\t北京\n"
      "公用电话\t200200\t1\t公用电话@406\tPublic Phone\t北京\n"
      "\t\t\tkeep\tkeep\tkeep\n",
      records);
}

}  // namespace
}  // namespace tessaline
