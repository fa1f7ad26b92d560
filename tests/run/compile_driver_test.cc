// The driver's pieces that need no host: the thread rule, the dictionary path, and a whole run
// through the test seam (own program folder, own converter library).
#include "run/compile_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "run/run_progress.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/program_folder.h"
#include "support/temp_dir.h"
#include "texts.h"

namespace tessaline {
namespace {

using test::gbk;
using test::TempDir;

// The processor count is used only when there are strictly more jobs than processors; otherwise
// one worker does everything. Five jobs on four processors give 4 workers, but four jobs give 1.
// The result is never 0, even without jobs.
TEST(WorkerCountTest, ProcessorCountOnlyWhenJobsOutnumberThem) {
  struct Case {
    std::size_t jobs;
    int processors;
    int workers;
  };
  const Case cases[] = {
      {4, 4, 1}, {5, 4, 4}, {3, 4, 1}, {0, 4, 1}, {10, 1, 1}, {0, 1, 1}, {2, 1, 1}, {100, 64, 64},
      {65, 64, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.jobs) + " jobs, " + std::to_string(c.processors) + " processors");
    EXPECT_EQ(c.workers, workerCount(c.jobs, c.processors));
  }
}

// A missing file and an empty first line both give an empty path. Spaces and GBK bytes come back
// untouched; just the line end is removed, including a carriage return before the line feed.
TEST(ReadDictionaryPathTest, FirstLineOfTheIniFile) {
  struct Case {
    const char* name;
    bool write;
    std::string file;
    std::string path;
  };
  const Case cases[] = {
      {"missing file", false, "", ""},
      {"empty file", true, "", ""},
      {"first line only counts", true, "\nD:\\dicts\n", ""},
      {"line feed", true, "D:\\dicts\nignored\n", "D:\\dicts"},
      {"carriage return dropped", true, "D:\\dicts\r\n", "D:\\dicts"},
      {"spaces kept", true, " D:\\dicts ", " D:\\dicts "},
      {"GBK bytes", true, gbk("D:\\词库") + "\n", gbk("D:\\词库")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir program;
    if (c.write) program.write("GlossmereDicts.ini", c.file);
    EXPECT_EQ(c.path, readDictionaryPath(program.path()));
  }
}

// A run in this process, with the program folder and converter given through the settings.
TEST(RunCompileTest, UsesTheGivenProgramFolderAndSendsMissingFoldersAfterTheWorkers) {
  TempDir root;
  const std::string program = root.makeDir("program");
  const std::string dicts = root.makeDir("dicts");
  // The dictionary folder has no setting of its own in this test, so the run has to find it
  // through the ini file in the given program folder.
  root.write("program/GlossmereDicts.ini", dicts + "\n");
  root.write("dicts/script.tsv", "# every call answers with its source\n");
  root.write("fixed/规则-双语转换.xml", "");  // no rules: nothing converted, converter still loaded
  // Of the three listed folders just this one exists, so A003 and A001 must be reported, in the
  // order of the list.
  root.makeDir("work/A002");
  // The base path needs its closing slash, because folder names are appended to it without a
  // separator.
  root.write("data/jobs.txt", root.path() + "/work/\nA003\nA002\nA001\n");

  std::vector<std::pair<int, std::string>> messages;
  CompileSettings settings;
  settings.fixedFolder = root.file("fixed");
  settings.variableFolder = "variable";
  settings.programFolder = program;
  settings.converterLibraryPath = test::scriptedConverterLibrary();
  settings.sendMessage = [&](int code, const std::string& text) { messages.emplace_back(code, text); };
  // Missing work folders are reported through messages and do not make the run fail.
  ASSERT_EQ(0, runCompile(root.file("data"), settings));

  const std::string work = root.path() + "/work/";
  const std::vector<std::pair<int, std::string>> expected = {
      {kMessageProgress, texts::kProgressText},
      {kMessageError, work + "A003" + texts::kMissingFolderSuffix},
      {kMessageError, work + "A001" + texts::kMissingFolderSuffix},
  };
  EXPECT_EQ(expected, messages);
  // The Reports folder must hold as many entries as there are workers. Three jobs give 2 on a
  // machine with two processors and 1 on any other, so the expected number is computed here
  // instead of written down.
  EXPECT_EQ(workerCount(3, platform::processorCount()),
            std::distance(std::filesystem::directory_iterator(program + "/Reports"),
                             std::filesystem::directory_iterator()));
  const std::string log = test::readFile(dicts + "/calls.log");
  // Position 0 requires loading to be the first logged call, and to be given the dictionary folder
  // without the line feed of the ini file.
  EXPECT_EQ(0u, log.find("load\t" + dicts + "\n")) << log;
  EXPECT_NE(std::string::npos, log.find("unload\t1\n")) << log;
}

// The progress counters, read from another thread while the workers update them, only grow,
// and end with every folder done.
TEST(RunCompileTest, ProgressGrowsWhileTheWorkersRun) {
  TempDir root;
  const std::string program = root.makeDir("program");
  root.write("program/GlossmereDicts.ini", root.makeDir("dicts") + "\n");
  root.write("fixed/规则-全半角转换.xml", "<Translate>\nPOI,,NAME\nTR_UPP,NAME,,TR_AW\n</Translate>\n");
  std::string jobs = root.path() + "/work/\n";
  // 40 folders with 200 records each make the 8000 records expected at the end.
  const int folders = 40;
  for (int i = 0; i < folders; ++i) {
    const std::string unit = "U" + std::to_string(i);
    jobs += unit + "\n";
    root.makeDir("work/" + unit);
    std::vector<test::DbfRecord> records(200, test::DbfRecord{"name"});
    ASSERT_TRUE(test::writeDbf(root.file("work/" + unit + "/POI.DBF"), {{"NAME", 20}}, records));
  }
  root.write("data/jobs.txt", jobs);
  CompileSettings settings;
  settings.fixedFolder = root.file("fixed");
  settings.variableFolder = "variable";
  settings.programFolder = program;
  settings.converterLibraryPath = test::scriptedConverterLibrary();

  // The counters of an earlier test's run would otherwise be read before this run resets them.
  resetRunProgress();
  // Written by the run thread and polled by this one, so it has to be atomic.
  std::atomic<bool> ended{false};
  // The thread uses locals of this test by reference and must be joined before they go. No fatal
  // assertion may stand between here and the join: leaving early would destroy a joinable thread
  // and terminate the program.
  std::thread run([&] {
    runCompile(root.file("data"), settings);
    ended = true;
  });
  long long lastDone = 0, lastRecords = 0;
  bool grew = true;
  // Polls without a pause to catch as many intermediate states as possible.
  while (!ended) {
    long long done = 0, total = 0, records = 0;
    // Just the first three of the six numbers are read. They start at 0 on each pass, so an answer
    // that cannot be parsed after progress was seen counts as a step back.
    std::sscanf(progressAnswer().c_str(), "%lld %lld %lld", &done, &total, &records);
    // Equal values are allowed, since many polls fall between two updates. One bad sample keeps
    // the flag false for good, and it is checked once after the join.
    grew = grew && done >= lastDone && records >= lastRecords && done <= folders;
    lastDone = done;
    lastRecords = records;
  }
  run.join();
  EXPECT_TRUE(grew);
  // 40 folders done out of 40, and 40 * 200 = 8000 records.
  EXPECT_EQ("40 40 8000 0 40 0", progressAnswer());
}

}  // namespace
}  // namespace tessaline
