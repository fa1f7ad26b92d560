// tessaline-host run on the example data: preview, backup and undo, the summary, the progress
// line, and the precondition named when the plug-in fails without a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "example_run.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/shell.h"

namespace tessaline {
namespace test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The order matters: tableBytes() returns the contents in this order, and the tests use one index
// for both lists.
const char* const kTables[] = {"GZ001/POI.DBF", "GZ001/ROAD.DBF", "BJ001/POI.DBF", "BJ001/ROAD.DBF"};

std::vector<std::string> tableBytes(const ExampleRun& example) {
  std::vector<std::string> bytes;
  for (const char* table : kTables) bytes.push_back(readFile(example.root() + "/work/" + table));
  return bytes;
}

// The number after `label` in the summary, e.g. "converted" in "2 converted".
int summaryNumber(const std::string& out, const std::string& pattern) {
  std::smatch match;
  // The pattern must hold one group around the number. No match gives -1, which no printed count
  // can equal, so a missing label fails even where 0 is expected.
  if (!std::regex_search(out, match, std::regex(pattern))) return -1;
  return std::stoi(match[1].str());
}

// XX009 is listed but has no folder: the summary must show 2 folders converted and 1 missing, and
// the run still exits with 0. Two units with two tables each make the 4 tables.
TEST(HostRunTest, SummaryCountsWhatTheReportsHold) {
  ExampleRun example("双语转换", {"XX009"});
  const HostResult result = example.run();
  ASSERT_EQ(0, result.exitStatus) << result.out << result.err;
  const std::vector<std::string> reports = example.reports();
  ASSERT_EQ(1u, reports.size());
  const CodeCounts counts = countCodes(reports);
  ASSERT_GT(counts.total, 0);

  EXPECT_EQ(2, summaryNumber(result.out, "work folders +([0-9]+) converted")) << result.out;
  EXPECT_EQ(1, summaryNumber(result.out, "converted, ([0-9]+) missing")) << result.out;
  EXPECT_EQ(4, summaryNumber(result.out, "tables +([0-9]+) converted")) << result.out;
  EXPECT_EQ(0, summaryNumber(result.out, "tables +[0-9]+ converted, ([0-9]+) failed")) << result.out;
  EXPECT_EQ(counts.total, summaryNumber(result.out, "change lines +([0-9]+):")) << result.out;
  for (const char* code : {"A", "A->B", "B", "B2", "C", "简2繁", "繁2简", "全半角转换", "为空"}) {
    SCOPED_TRACE(code);
    // The colon or comma in front keeps B from matching the end of "A->B". A code that does not
    // occur must still be printed with 0, since summaryNumber() gives -1 for an absent one.
    EXPECT_EQ(counts.of(code), summaryNumber(result.out, std::string("[:,] ") + code + " ([0-9]+)"));
  }
  EXPECT_TRUE(contains(result.out, reports[0])) << result.out;
  EXPECT_TRUE(contains(result.out, "(" + std::to_string(counts.total) + " lines)")) << result.out;
  // Records: the example's POI and ROAD tables of both units.
  EXPECT_GT(summaryNumber(result.out, "s, ([0-9]+) records"), 0) << result.out;
  EXPECT_TRUE(std::regex_search(result.out, std::regex("[0-9]+ records/s"))) << result.out;
}

TEST(HostRunTest, SummaryCountsTheWidthLines) {
  ExampleRun example("全半角转换");
  const HostResult result = example.run();
  ASSERT_EQ(0, result.exitStatus) << result.err;
  const CodeCounts counts = countCodes(example.reports());
  EXPECT_EQ(counts.of("全半角转换"), summaryNumber(result.out, ", 全半角转换 ([0-9]+)")) << result.out;
  // Without this, the comparison above would also hold for a run that changed nothing, with 0 on
  // both sides.
  EXPECT_GT(counts.of("全半角转换"), 0);
}

TEST(HostRunTest, PreviewConvertsCopiesAndLeavesTheOriginals) {
  ExampleRun example("双语转换");
  const std::vector<std::string> before = tableBytes(example);
  const std::string preview = example.root() + "/preview";
  const HostResult result = example.run({"--preview", preview});
  ASSERT_EQ(0, result.exitStatus) << result.out << result.err;

  EXPECT_EQ(before, tableBytes(example));
  EXPECT_TRUE(example.reports().empty()) << "the preview's reports belong in the preview";
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kTables[i]);
    // A preview that merely copied the tables would pass the checks on the originals; each copy
    // must also differ from its source.
    EXPECT_NE(before[i], readFile(preview + "/work/" + kTables[i]));
  }
  const std::vector<std::string> english = readDbfColumn(preview + "/work/GZ001/POI.DBF", "NAMEENG");
  ASSERT_GT(english.size(), 1u);
  // Index 1 is the second record; its English name shows that the copy holds real converter
  // output.
  EXPECT_EQ("Sun Yat-sen University", english[1]);
  std::vector<std::string> reports;
  // example.reports() looks in the program folder, so the preview's own Reports folder is listed
  // here directly.
  for (const auto& entry : fs::directory_iterator(preview + "/Reports")) {
    reports.push_back(entry.path().string());
  }
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ(countCodes(reports).total, summaryNumber(result.out, "change lines +([0-9]+):"));
  EXPECT_TRUE(contains(result.out, reports[0])) << result.out;
  // Units keep their names, so the change lines read as they would in the real run.
  EXPECT_TRUE(contains(utf8Lines(reports[0])[0], "\tGZ001\tPOI\t")) << utf8Lines(reports[0])[0];
}

TEST(HostRunTest, BackupSavesTheWrittenTablesAndRestoreUndoesTheRun) {
  ExampleRun example("双语转换");
  const std::vector<std::string> before = tableBytes(example);
  const std::string backup = example.root() + "/backup";
  const HostResult result = example.run({"--backup", backup});
  ASSERT_EQ(0, result.exitStatus) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "sh " + backup + "/restore.sh")) << result.out;
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kTables[i]);
    EXPECT_EQ(before[i], readFile(backup + "/" + kTables[i]));
  }
  // The run must have changed the tables, or the comparison after restore.sh would prove nothing.
  ASSERT_NE(before, tableBytes(example));

  // A second run into the same backup would overwrite the way back with converted tables.
  const HostResult again = example.run({"--backup", backup});
  EXPECT_EQ(1, again.exitStatus);
  EXPECT_TRUE(contains(again.err, "not empty")) << again.err;
  // The refused run must leave the first backup as it was, because the restore below depends on
  // it.
  EXPECT_EQ(before[0], readFile(backup + "/" + kTables[0]));

  int status = -1;
  runShell("sh " + shellQuoted(backup + "/restore.sh"), &status);
  EXPECT_EQ(0, status);
  EXPECT_EQ(before, tableBytes(example));
}

TEST(HostRunTest, PreviewAndBackupDoNotStartWithoutRulesOrJobList) {
  ExampleRun example("双语转换");
  fs::remove(example.data() + "/jobs.txt");
  // Taken after the job list is gone, and compared once both options have been tried: neither
  // refused run may touch a table.
  const std::vector<std::string> before = tableBytes(example);
  for (const char* option : {"--preview", "--backup"}) {
    SCOPED_TRACE(option);
    const HostResult result = example.run({option, example.root() + "/copies"});
    EXPECT_EQ(1, result.exitStatus);
    EXPECT_TRUE(contains(result.err, "no job list")) << result.err;
    EXPECT_TRUE(example.reports().empty());
  }
  EXPECT_EQ(before, tableBytes(example));
  // Giving both options is a usage error with exit status 2, unlike the 1 for a precondition that
  // fails.
  EXPECT_EQ(2, example.run({"--preview", "a", "--backup", "b"}).exitStatus);
}

TEST(HostRunTest, FailureWithoutMessageNamesThePrecondition) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each receives the
    // folder it has to damage as its argument.
    void (*breakIt)(const ExampleRun&);
    const char* said;  // by the host, or by the plug-in itself
  };
  const Case cases[] = {
      {"no rule file", [](const ExampleRun& e) { fs::remove(e.ruleFile()); }, "holds no rule file"},
      {"two rule files",
       [](const ExampleRun& e) { fs::copy_file(e.ruleFile(), e.fixed() + "/旧-双语转换.xml"); },
       "holds 2 rule files"},
      {"fixed folder missing", [](const ExampleRun& e) { fs::remove_all(e.fixed()); },
       "the fixed folder does not exist"},
      {"no job list", [](const ExampleRun& e) { fs::remove(e.data() + "/jobs.txt"); },
       "holds no job list"},
      {"two job lists",
       [](const ExampleRun& e) { fs::copy_file(e.data() + "/jobs.txt", e.data() + "/old.txt"); },
       "more than one job list"},
      {"data folder missing", [](const ExampleRun& e) { fs::remove_all(e.data()); },
       "the data folder does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for every case, since breakIt deletes or adds files that the next case needs in
    // their first state.
    ExampleRun example("双语转换");
    c.breakIt(example);
    const HostResult result = example.run();
    EXPECT_EQ(1, result.exitStatus);
    EXPECT_TRUE(contains(result.err, "ended the run without a message")) << result.err;
    EXPECT_TRUE(contains(result.err, c.said)) << result.err;
    // The summary goes to standard output even when the run fails, while the reason goes to
    // standard error.
    EXPECT_TRUE(contains(result.out, "summary (run failed)")) << result.out;
  }

  // The plug-in explains a missing GlossmereDicts.ini itself; the host adds nothing.
  ExampleRun example("双语转换");
  fs::remove(example.program() + "/GlossmereDicts.ini");
  const HostResult result = example.run();
  EXPECT_EQ(1, result.exitStatus);
  EXPECT_TRUE(contains(result.err, "获取词库路径失败")) << result.err;
  EXPECT_FALSE(contains(result.err, "without a message")) << result.err;
}

TEST(HostRunTest, ProgressLineOnlyOnATerminal) {
  ExampleRun example("双语转换", {"XX009"});
  const HostResult piped = example.run();
  ASSERT_EQ(0, piped.exitStatus);
  // With standard error going to a file, neither the progress text nor a carriage return may
  // appear in it.
  EXPECT_FALSE(contains(piped.err, "work folders,")) << piped.err;
  EXPECT_FALSE(contains(piped.err, "\r")) << piped.err;

  const HostResult shown = example.run({}, true);
  ASSERT_EQ(0, shown.exitStatus) << shown.out;
  // The last drawing stays: every folder of the job list done, the missing one included.
  EXPECT_TRUE(std::regex_search(shown.out, std::regex("\r\x1B\\[K3/3 work folders, [0-9]+ records/s, done in 0:0[0-9]")))
      << shown.out;
}

}  // namespace
}  // namespace test
}  // namespace tessaline
