// tessaline-host check: rule-file lines with line numbers, and the work folders against the rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "example_run.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"

namespace tessaline {
namespace test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HostCheckTest, ExampleIsClean) {
  for (const char* kind : {"双语转换", "简繁体转换", "全半角转换"}) {
    SCOPED_TRACE(kind);
    ExampleRun example(kind);
    const HostResult result = example.host({"check", "--fixed", example.fixed(), "--data", example.data()});
    EXPECT_EQ(0, result.exitStatus) << result.out << result.err;
    EXPECT_TRUE(contains(result.out, "0 findings")) << result.out;
    EXPECT_FALSE(contains(result.out, "note:")) << "the converter must load for the widths";
  }
}

// Every case gets its own folder and passes no --data, so the findings come from the rule file and
// not from the work folders.
TEST(HostCheckTest, RuleLinesTheReaderTakesOtherwiseAreNamedByLine) {
  struct Case {
    const char* name;
    const char* rules;  // UTF-8, written in GBK
    int line;
    const char* said;
  };
  const Case cases[] = {
      {"keyword in lower case", "<Translate>\nPOI,,NAME\ntr_py,PY_NAME\n</Translate>\n", 3,
       "unknown keyword 'tr_py'"},
      {"TR_DIRECT without its blanks", "<Translate>\nPOI,,NAME\nTR_DIRECT,PY_NAME\n</Translate>\n", 3,
       "three blanks"},
      {"unknown option", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME,SKIP_EMPTY,TR_AW\n</Translate>\n", 3,
       "unknown option 'SKIP_EMPTY'"},
      {"option inside a longer word", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME,NOSPL_RCD\n</Translate>\n",
       3, "is read as SPL_RCD"},
      {"write mode with a blank", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME,,TR_AW \n</Translate>\n", 3,
       "neither TR_AW nor TR_APN"},
      {"five step columns", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME,,TR_AW,x\n</Translate>\n", 3,
       "5 columns"},
      {"ten header columns", "<Translate>\nPOI,,NAME,,,,,,,X\nTR_PY,PY_NAME\n</Translate>\n", 2,
       "10 columns"},
      {"empty table", "<Translate>\n,,NAME\nTR_PY,PY_NAME\n</Translate>\n", 2, "table column is empty"},
      {"full-width comma", "<Translate>\nPOI,,NAME\nTR_PY，PY_NAME\n</Translate>\n", 3,
       "full-width comma"},
      {"blank step line", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME\n\n</Translate>\n", 4,
       "empty line inside the block"},
      {"step outside a block", "<Translate>\nPOI,,NAME\n</Translate>\nTR_PY,PY_NAME\n", 4,
       "outside a <Translate> block"},
      {"tag in other letter case", "<translate>\nPOI,,NAME\nTR_PY,PY_NAME\n</translate>\n", 1,
       "opens nothing"},
      {"header on the open-tag line", "<Translate>POI,,NAME\nPOI,,NAME\nTR_PY,PY_NAME\n</Translate>\n",
       1, "is ignored; the header is the next line"},
      {"block that never closes", "<Translate>\nPOI,,NAME\nTR_PY,PY_NAME\n", 1, "never closes"},
      {"header without steps", "<Translate>\nPOI,,NAME\n</Translate>\n", 1, "no step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleRun example("双语转换");
    // Written under the name the constructor used, so it replaces the example rules; another name
    // would leave two rule files in the folder, which is a finding of its own.
    example.write("fixed/规则-双语转换.xml", gbk(c.rules));
    const HostResult result = example.host({"check", "--fixed", example.fixed()});
    EXPECT_EQ(1, result.exitStatus) << result.out;
    const std::string expected = "line " + std::to_string(c.line) + ": ";
    bool found = false;
    std::size_t at = 0;
    // One rule line may have several findings, so every "line N: " in the output is tried until
    // the end. Stepping one character past a match keeps find() from returning the same place
    // again.
    while ((at = result.out.find(expected, at)) != std::string::npos) {
      const std::string line = result.out.substr(at, result.out.find('\n', at) - at);
      found = found || contains(line, c.said);
      ++at;
    }
    EXPECT_TRUE(found) << result.out;
  }
}

// A width run loads no converter data, so a converter step there empties its target.
TEST(HostCheckTest, ConverterStepInAWidthRuleFileIsNamed) {
  ExampleRun example("全半角转换");
  example.write("fixed/规则-全半角转换.xml",
                gbk("<Translate>\nPOI,,NAME\nTR_UPP,NAME_UP\nTR_PY,PY_NAME\n</Translate>\n"));
  const HostResult result = example.host({"check", "--fixed", example.fixed()});
  EXPECT_EQ(1, result.exitStatus) << result.out;
  EXPECT_TRUE(contains(result.out, "line 4: TR_PY needs the converter")) << result.out;
  EXPECT_FALSE(contains(result.out, "line 3:")) << result.out;
}

TEST(HostCheckTest, MissingOrSeveralRuleFilesAreOneFinding) {
  ExampleRun example("双语转换");
  // The copy keeps the ending with the conversion kind, so both files count as rules for that kind
  // and the check cannot choose between them.
  fs::copy_file(example.ruleFile(), example.fixed() + "/b-双语转换.xml");
  HostResult result = example.host({"check", "--fixed", example.fixed()});
  EXPECT_EQ(1, result.exitStatus);
  EXPECT_TRUE(contains(result.out, "holds 2 rule files")) << result.out;
  // Removing the whole folder, not just its files, gives the second message: the same command must
  // now say that the folder does not exist.
  fs::remove_all(example.fixed());
  result = example.host({"check", "--fixed", example.fixed()});
  EXPECT_EQ(1, result.exitStatus);
  EXPECT_TRUE(contains(result.out, "does not exist")) << result.out;
}

TEST(HostCheckTest, WorkFoldersAgainstTheRules) {
  // The two extra jobs get no folder under work, because the constructor makes GZ001 and BJ001
  // alone. Two of them show that equal findings are gathered into one line.
  ExampleRun example("双语转换", {"XX009", "XX010"});
  // BJ001's English field narrower than what the converter writes, and its kind a number;
  // GZ001 lacks its road table.
  const std::string poi = example.work("BJ001") + "/POI.DBF";
  fs::remove(poi);
  // NAMEENG holds 8 bytes, while the converter writes "Tian'anmen Square" for this name, which
  // takes 17. The last check of the test looks for that value in the finding.
  ASSERT_TRUE(writeDbf(poi,
                       {{"NAME", 60}, {"KIND", 10, 'N'}, {"AREA_FLAG", 2, 'N'}, {"PY_NAME", 120},
                        {"NAMEENG", 8}, {"CT_NAME", 120}},
                       {{gbk("天安门广场"), "180300", "0", "", "", ""}}));
  fs::remove(example.work("GZ001") + "/ROAD.DBF");
  // The example rules stay in front, so their own targets are still checked. The added block
  // brings two bad targets: AREA_FLAG, which is numeric in both units, and NO_SUCH, which neither
  // POI table has.
  example.write("fixed/规则-双语转换.xml",
                readFile(example.ruleFile()) +
                    "<Translate>\nPOI,,NAME\nTR_CTN,AREA_FLAG,,TR_AW\nTR_PY,NO_SUCH,,TR_AW\n</Translate>\n");

  const HostResult result = example.host({"check", "--fixed", example.fixed(), "--data", example.data()});
  EXPECT_EQ(1, result.exitStatus);
  struct Expected {
    const char* said;
    const char* folders;
  };
  // The folder list tells a shared fault from a local one: the rule faults name both units, the
  // narrow field BJ001 alone and the missing table GZ001 alone.
  const Expected expected[] = {
      {"work folder missing", "(2 work folders: XX009, XX010)"},
      {"table ROAD is missing", "(1 work folder: GZ001)"},
      {"field POI.NAMEENG is 8 bytes wide, narrower than the ", "(1 work folder: BJ001)"},
      {"the target field POI.AREA_FLAG is not a character field (type N)", "(2 work folders: GZ001, BJ001)"},
      {"the target field POI.NO_SUCH is missing", "(2 work folders: GZ001, BJ001)"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.said);
    // Compares from the message to the end of its line, so a folder list that belongs to another
    // finding cannot satisfy the check.
    const std::size_t at = result.out.find(e.said);
    ASSERT_NE(std::string::npos, at) << result.out;
    const std::string line = result.out.substr(at, result.out.find('\n', at) - at);
    EXPECT_TRUE(contains(line, e.folders)) << line;
  }
  EXPECT_TRUE(contains(result.out, "Tian'anmen Square")) << "the example shows the value: " << result.out;
}

}  // namespace
}  // namespace test
}  // namespace tessaline
