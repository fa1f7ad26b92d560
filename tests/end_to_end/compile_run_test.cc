// Whole runs through the built plug-in: a recording host loads libtessaline.so from a program
// folder made for the test, with the scripted converter beside it, and every message, result,
// report file and converter call is checked as the host and the converter see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/os.h"
#include "support/program_folder.h"

namespace tessaline {
namespace {

using test::gbk;
using test::HostRun;
using test::kHostError;
using test::kHostHeader;
using test::kHostProgress;
using test::ProgramFolder;

// One rule that romanises POI.NAME into POI.PY_NAME.
const char kPinyinRule[] =
    "<Translate>\n"
    "POI,POI,NAME,,,,,,\n"
    "TR_PY,PY_NAME,,TR_AW\n"
    "</Translate>\n";

// The end of the file name selects the conversion: the bilingual kind loads the converter engine,
// the width kind runs without it. Tests that need no translation use the width name.
const std::string kBilingualRules = "规则-双语转换.xml";
const std::string kWidthRules = "规则-全半角转换.xml";

// Writes <nativeFolder>/POI.DBF with one record per name in NAME and an empty PY_NAME.
void writePoiTable(const std::string& nativeFolder, const std::vector<std::string>& names) {
  // The names must already be GBK. PY_NAME starts empty, so whatever it holds after a run was
  // written by that run.
  std::vector<test::DbfRecord> records;
  for (const std::string& name : names) records.push_back({name, ""});
  ASSERT_TRUE(test::writeDbf(nativeFolder + "/POI.DBF", {{"NAME", 40}, {"PY_NAME", 80}}, records));
}

// The converter calls of calls.log, without the load and unload lines.
std::vector<std::string> callsOnly(const std::vector<std::string>& log) {
  // Load and unload lines are dropped here because they have tests of their own that look at the
  // whole log.
  std::vector<std::string> calls;
  for (const std::string& line : log) {
    if (line.compare(0, 5, "call\t") == 0) calls.push_back(line);
  }
  return calls;
}

// The kind and the column after it are empty because the rule used here names no kind field. The
// source must be given in GBK.
std::string call(const std::string& mode, const std::string& source) {
  return "call\t" + mode + "\t\t\t" + source;
}

// Reads the worker number from each report name. The order is that of the folder listing, so a
// test with several workers has to sort or expect that order.
std::vector<int> reportThreads(const ProgramFolder& program) {
  std::vector<int> threads;
  for (const std::string& name : program.reportNames()) {
    int thread = 0;
    EXPECT_TRUE(test::parseReportName(name, &thread)) << name;
    threads.push_back(thread);
  }
  return threads;
}

// Each test gets a fresh program folder with the scripted converter in it, and the folder for the
// variable path. The tests add the rules, the job list and the work folders themselves.
class CompileRunTest : public testing::Test {
 protected:
  // The script file has to exist even if it answers nothing: without it the converter rejects the
  // dictionary path and the run fails at loading.
  CompileRunTest() {
    program_.writeScript("# no line matches: every call answers <source>@<mode>\n");
    variable_ = program_.makeFolder("variable");
  }

  // A data folder whose job list names `lines` under the work base.
  std::string jobs(const std::vector<std::string>& lines) {
    // Without any lines the list still holds its base line, which is a valid list with no jobs.
    std::string file = program_.workBase() + "\n";
    for (const std::string& line : lines) file += line + "\n";
    return program_.makeDataFolder(file);
  }

  ProgramFolder program_;
  std::string variable_;
};

TEST_F(CompileRunTest, FolderCheckComesFirst) {
  // The rules and the job list are good, so an empty or null path is the one reason for each
  // failure.
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  const std::string data = jobs({});
  struct Case {
    const char* name;
    std::vector<std::string> commands;
  };
  // The data folder arrives with the compile call, the other two with the handle call; all three
  // are checked when compile runs.
  const Case cases[] = {
      {"empty data folder", {"handle", fixed, variable_, "compile", ""}},
      {"null data folder", {"handle", fixed, variable_, "compile-null"}},
      {"empty fixed folder", {"handle", "", variable_, "compile", data}},
      {"empty variable folder", {"handle", fixed, "", "compile", data}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRun run = program_.run(c.commands);
    // The exit status belongs to the host program and shows that it ended normally; the plug-in's
    // own result is checked separately.
    ASSERT_EQ(0, run.exitStatus) << run.output;
    EXPECT_EQ(2, run.compileResult());
    // The header of the handle call, then the folder error alone: no progress message.
    ASSERT_EQ((std::vector<int>{kHostHeader, kHostError}), run.codes());
    EXPECT_EQ(gbk("请检查固有,可变,数据文件夹路径是否同时存在\n"), run.messages[1].text);
    // Messages carry the user data of the handle call that stored the callback; the first such
    // call in a host run has 0x1001.
    EXPECT_EQ("0x1001", run.messages[1].userData);
  }
  // The check precedes all other work, so neither the report folder nor a converter load may be
  // left behind.
  EXPECT_FALSE(program_.hasReportsFolder());
  EXPECT_TRUE(program_.callLog().empty());
}

TEST_F(CompileRunTest, WithoutAStoredCallbackNothingIsSent) {
  const std::string data = jobs({});
  // One run has no handle call at all, the other stores a null callback. Both must end with result
  // 2 and no message.
  for (const auto& commands : std::vector<std::vector<std::string>>{
           {"compile", data}, {"handle-null", "compile", data}}) {
    HostRun run = program_.run(commands);
    ASSERT_EQ(0, run.exitStatus) << run.output;
    EXPECT_EQ(2, run.compileResult());
    EXPECT_TRUE(run.messages.empty()) << run.output;
  }
}

// The dictionary path is the first line of the ini and no later line is tried: a blank first line
// fails even when the second names the right folder.
TEST_F(CompileRunTest, DictionaryPathErrors) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  const std::string data = jobs({});
  struct Case {
    const char* name;
    bool remove;
    std::string ini;
  };
  const Case cases[] = {
      {"missing ini", true, ""},
      {"empty ini", false, ""},
      {"empty first line, folder on the second", false,
       "\n" + ProgramFolder::gbkPath(program_.dictionaryFolder()) + "\n"},
      {"first line of CR LF only", false, "\r\nD:\\dicts\r\n"},
  };
  // The cases share one program folder. The first removes the ini, and the later ones write it
  // anew, so no case sees the content of an earlier one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.remove) {
      program_.removeIni();
    } else {
      program_.writeIni(c.ini);
    }
    HostRun run = program_.compile(fixed, variable_, data);
    EXPECT_EQ(2, run.compileResult());
    // The progress message comes before the error, which shows that the path is read after the
    // folder check has passed.
    ASSERT_EQ((std::vector<int>{kHostHeader, kHostProgress, kHostError}), run.codes()) << run.output;
    EXPECT_EQ(gbk("正在处理中..."), run.messages[1].text);
    EXPECT_EQ(gbk("获取词库路径失败\n"), run.messages[2].text);
  }
  EXPECT_FALSE(program_.hasReportsFolder());
}

TEST_F(CompileRunTest, IniWithWindowsLineEndsGivesThePathWithoutCarriageReturn) {
  const std::string dicts = ProgramFolder::gbkPath(program_.dictionaryFolder());
  // The converter logs the path it was given, so a carriage return left at its end would show in
  // the load line.
  program_.writeIni(dicts + "\r\nsecond line\r\n");
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  HostRun run = program_.compile(fixed, variable_, jobs({}));
  EXPECT_EQ(1, run.compileResult()) << run.output;
  ASSERT_FALSE(program_.callLog().empty());
  EXPECT_EQ("load\t" + dicts, program_.callLog().front());
}

TEST_F(CompileRunTest, RuleFileAndJobListFailuresAreSilent) {
  // Each case pairs one broken folder with the good one of the other kind, so the failure can come
  // from one side alone.
  const std::string goodFixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  const std::string goodData = jobs({"A001"});
  // Both files end in a valid kind and hold valid rules; it is their number that stops the run.
  program_.writeFile("two-rules/a-双语转换.xml", kPinyinRule);
  program_.writeFile("two-rules/b-双语转换.xml", kPinyinRule);
  program_.makeFolder("unreadable-rules");
  // A rule file that is found but cannot be opened (also not by root): a dangling link.
  ASSERT_TRUE(test::makeDanglingLink(program_.root() + "/nowhere",
                               program_.root() + "/unreadable-rules/c-双语转换.xml"));
  // Each list would be valid alone. With two in the folder the run must stop instead of choosing
  // one.
  program_.writeFile("two-lists/a.txt", "B\\\nA\n");
  program_.writeFile("two-lists/b.txt", "B\\\nA\n");
  struct Case {
    const char* name;
    std::string fixed;
    std::string data;
  };
  const Case cases[] = {
      {"no rule file", program_.makeFolder("no-rules"), goodData},
      {"fixed folder does not exist", goodFixed + "-missing", goodData},
      {"two rule files", ProgramFolder::gbkPath(program_.root() + "/two-rules"), goodData},
      {"rule file cannot be opened", ProgramFolder::gbkPath(program_.root() + "/unreadable-rules"),
       goodData},
      {"no job list", goodFixed, program_.makeFolder("no-list")},
      {"data folder does not exist", goodFixed, goodData + "-missing"},
      {"two job lists", goodFixed, ProgramFolder::gbkPath(program_.root() + "/two-lists")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRun run = program_.compile(c.fixed, variable_, c.data);
    EXPECT_EQ(2, run.compileResult());
    // The run fails with result 2, yet after the progress message the host hears nothing more.
    EXPECT_EQ((std::vector<int>{kHostHeader, kHostProgress}), run.codes()) << run.output;
  }
  EXPECT_FALSE(program_.hasReportsFolder());
  EXPECT_TRUE(program_.callLog().empty());
}

// An empty list counts as success: one worker still starts, loads the engine, creates its report
// and unloads the engine again.
TEST_F(CompileRunTest, JobListWithOnlyItsBaseLineLeavesOneEmptyReport) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  HostRun run = program_.compile(fixed, variable_, jobs({}));
  EXPECT_EQ(1, run.compileResult());
  EXPECT_EQ((std::vector<int>{kHostHeader, kHostProgress}), run.codes()) << run.output;
  ASSERT_EQ((std::vector<int>{1}), reportThreads(program_));
  EXPECT_EQ("", program_.readReport(program_.reportNames()[0]));
  EXPECT_EQ((std::vector<std::string>{"load\t" + ProgramFolder::gbkPath(program_.dictionaryFolder()),
                                      "unload\t1"}),
            program_.callLog());
}

// More than one worker starts when there are more jobs than processors: with four processors, four
// jobs share one worker and five jobs get four.
TEST_F(CompileRunTest, ThreadCountFollowsJobsAndProcessors) {
  if (ProgramFolder::availableProcessors() < 4) GTEST_SKIP() << "needs 4 processors";
  struct Case {
    const char* name;
    int cpus;
    int jobs;
    std::vector<int> threads;
  };
  const Case cases[] = {
      {"4 processors, 4 jobs: one worker", 4, 4, {1}},
      {"4 processors, 5 jobs: four workers", 4, 5, {1, 2, 3, 4}},
      {"4 processors, 3 jobs: one worker", 4, 3, {1}},
      {"1 processor, 10 jobs: one worker", 1, 10, {1}},
  };
  // The width kind keeps the converter out of this test. The rules are shared by the cases, but
  // each case has its own program folder so that the reports can be counted.
  const std::string fixed = program_.makeFixedFolder(kWidthRules, kPinyinRule);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder program;
    std::string list = program.workBase() + "\n";
    for (int i = 0; i < c.jobs; ++i) {
      list += "F" + std::to_string(i) + "\n";
      // The work folders must exist, or the run would send an error for each missing one.
      program.makeWorkFolder("F" + std::to_string(i));
    }
    HostRun run = program.compile(fixed, variable_, program.makeDataFolder(list), c.cpus);
    ASSERT_EQ(0, run.exitStatus) << run.output;
    EXPECT_EQ(1, run.compileResult());
    // Thread counts show as report files, one per worker, each empty (no tables to convert).
    std::vector<int> threads = reportThreads(program);
    // The listing order of reports from several workers is not part of what is tested.
    std::sort(threads.begin(), threads.end());
    EXPECT_EQ(c.threads, threads);
    for (const std::string& name : program.reportNames()) EXPECT_EQ("", program.readReport(name));
  }
}

TEST_F(CompileRunTest, WorkFoldersAreConvertedInJobListOrder) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  // The folders are listed as C, A, B, so a run that sorted them by name would show a different
  // call order.
  for (const char* name : {"C", "A", "B"}) {
    program_.makeWorkFolder(name);
    writePoiTable(program_.root() + "/work/" + name, {std::string("N") + name + "1",
                                                      std::string("N") + name + "2"});
  }
  // Three jobs on four processors stay with one worker, which makes the order of the calls fixed.
  HostRun run = program_.compile(fixed, variable_, jobs({"C", "A", "B"}), 4);
  ASSERT_EQ(0, run.exitStatus) << run.output;
  EXPECT_EQ(1, run.compileResult());
  const std::vector<std::string> log = program_.callLog();
  ASSERT_FALSE(log.empty());
  // One load at the start and one unload at the end: the engine serves all three folders and is
  // not reloaded between them.
  EXPECT_EQ("load\t" + ProgramFolder::gbkPath(program_.dictionaryFolder()), log.front());
  EXPECT_EQ("unload\t1", log.back());
  EXPECT_EQ((std::vector<std::string>{call("40601", "NC1"), call("40601", "NC2"),
                                      call("40601", "NA1"), call("40601", "NA2"),
                                      call("40601", "NB1"), call("40601", "NB2")}),
            callsOnly(log));
  EXPECT_EQ((std::vector<int>{1}), reportThreads(program_));
}

TEST_F(CompileRunTest, RepeatedWorkFolderIsConvertedOnce) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  program_.makeWorkFolder("A001");
  writePoiTable(program_.root() + "/work/A001", {"N1"});
  // "./A001" and "A001/" are other spellings of the same folder, so comparing the lines as text
  // would not be enough. A missing folder listed twice is likewise reported once.
  HostRun run = program_.compile(fixed, variable_,
                                 jobs({"A001", "A001", "./A001", "A001/", "GONE", "GONE"}), 4);
  EXPECT_EQ(1, run.compileResult());
  EXPECT_EQ((std::vector<std::string>{call("40601", "N1")}), callsOnly(program_.callLog()));
  // The message joins the base folder and the listed name without adding a separator; the base
  // already ends in one.
  EXPECT_EQ((std::vector<std::string>{program_.workBase() + "GONE" + gbk("不存在\n")}),
            run.textsWithCode(kHostError));
}

TEST_F(CompileRunTest, MissingFoldersAreReportedAfterTheRunInJobListOrder) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  std::vector<std::string> lines;
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "F" + std::to_string(i);
    lines.push_back(name);
    // Of the twelve folders, numbers 1, 4, 7 and 10 are missing, spread out so that several
    // workers can meet them.
    if (i % 3 == 1) {
      expected.push_back(program_.workBase() + name + gbk("不存在\n"));
    } else {
      program_.makeWorkFolder(name);
    }
  }
  // A file passes the existence test like a folder.
  program_.writeFile("work/plain-file", "not a folder");
  lines.push_back("plain-file");
  // Thirteen jobs exceed the four processors at most, so several workers run where the machine has
  // more than one. The errors must still come in list order.
  const int cpus = std::min(4, ProgramFolder::availableProcessors());
  HostRun run = program_.compile(fixed, variable_, jobs(lines), cpus);
  EXPECT_EQ(1, run.compileResult());
  std::vector<int> codes = run.codes();
  // The header, the progress message and four errors make six messages; the existing folders and
  // the plain file add none.
  ASSERT_EQ(2u + expected.size(), codes.size()) << run.output;
  EXPECT_EQ(kHostProgress, codes[1]);
  EXPECT_EQ(expected, run.textsWithCode(kHostError));
}

TEST_F(CompileRunTest, ConverterThatCannotBeLoadedFailsTheRun) {
  struct Case {
    const char* name;
    bool library;
    bool script;
    std::string rules;
  };
  // The converter can fail in two ways: its library is absent, or it is there but rejects the
  // dictionary path because no script file exists.
  const Case cases[] = {
      {"dictionary path rejected", true, false, kBilingualRules},
      {"dictionary path rejected, simplified/traditional", true, false, "规则-简繁体转换.xml"},
      {"no converter library", false, true, kBilingualRules},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder program(c.library);
    if (c.script) program.writeScript("#\n");
    const std::string fixed = program.makeFixedFolder(c.rules, kPinyinRule);
    program.makeWorkFolder("A001");
    // Six jobs can start several workers, and still one error is expected. Folders A002 to A006 do
    // not exist, but the failed load ends the run before they are reported.
    const std::string data = program.makeDataFolder(program.workBase() + "\nA001\nA002\nA003\n"
                                                    "A004\nA005\nA006\n");
    HostRun run = program.compile(fixed, variable_, data, std::min(4, ProgramFolder::availableProcessors()));
    EXPECT_EQ(2, run.compileResult());
    ASSERT_EQ((std::vector<int>{kHostHeader, kHostProgress, kHostError}), run.codes()) << run.output;
    EXPECT_EQ(gbk("转换库加载失败\n"), run.messages[2].text);
    // A failed load must leave no report, not even an empty one.
    EXPECT_TRUE(program.reportNames().empty());
    EXPECT_TRUE(program.callLog().empty());
  }
}

// The converter comes from the plug-in's own folder or not at all: a copy in the current folder
// and on the loader's search path, which a load by bare name would find, is never taken.
TEST_F(CompileRunTest, ConverterOutsideThePluginFolderIsNeverLoaded) {
  // The argument false leaves the converter out of the plug-in's folder, so the copy made below is
  // the one that could be found.
  ProgramFolder program(false);
  program.writeScript("#\n");  // the decoy would load and log its calls
  const std::string elsewhere = program.root() + "/elsewhere";
  std::filesystem::create_directories(std::filesystem::u8path(elsewhere));
  std::filesystem::copy_file(std::filesystem::u8path(test::scriptedConverterLibrary()),
                             std::filesystem::u8path(elsewhere + "/" + test::converterLibraryFileName()));
  test::prependToLibrarySearchPath(elsewhere);
  // The current folder belongs to the whole test process. It is put back before the checks, so a
  // failed assertion cannot leave later tests in the wrong folder.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::u8path(elsewhere));
  const std::string fixed = program.makeFixedFolder(kBilingualRules, kPinyinRule);
  program.makeWorkFolder("A001");
  HostRun run = program.compile(fixed, program.makeFolder("variable"),
                                program.makeDataFolder(program.workBase() + "\nA001\n"));
  std::filesystem::current_path(previous);
  // Result 2 is the proof: had the copy been loaded, its script file would have let the run
  // succeed.
  EXPECT_EQ(2, run.compileResult());
  ASSERT_EQ((std::vector<int>{kHostHeader, kHostProgress, kHostError}), run.codes()) << run.output;
  EXPECT_EQ(gbk("转换库加载失败\n"), run.messages[2].text);
  EXPECT_TRUE(program.callLog().empty());
}

// The host program's folder holds GlossmereDicts.ini and Reports, wherever the plug-in was
// loaded from; the converter comes from the plug-in's folder.
TEST_F(CompileRunTest, IniAndReportsAreTheHostProgramsTheConverterThePlugins) {
  ProgramFolder program(false);  // the host and a plug-in, no converter beside them
  program.writeScript("#\n");
  const std::filesystem::path plugins = std::filesystem::u8path(program.root() + "/plugins");
  std::filesystem::create_directories(plugins);
  const std::filesystem::path plugin = std::filesystem::u8path(test::builtPluginLibrary());
  std::filesystem::copy_file(plugin, plugins / plugin.filename());
  // Here the converter lies beside the copied plug-in, and the host's own folder has none.
  std::filesystem::copy_file(std::filesystem::u8path(test::scriptedConverterLibrary()),
                             plugins / test::converterLibraryFileName());
  // An ini beside the plug-in names a folder the converter would reject.
  program.writeFile("plugins/GlossmereDicts.ini", ProgramFolder::gbkPath(program.root()) + "\n");
  const std::string fixed = program.makeFixedFolder(kBilingualRules, kPinyinRule);
  program.makeWorkFolder("A001");
  writePoiTable(program.root() + "/work/A001", {"N1"});
  // The plug-in is loaded from the given folder while the host program stays in its own, which
  // separates the two places the test tells apart.
  HostRun run = program.run({"--plugin-folder", program.root() + "/plugins", "handle", fixed,
                             program.makeFolder("variable"), "compile",
                             program.makeDataFolder(program.workBase() + "\nA001\n")});
  EXPECT_EQ(1, run.compileResult()) << run.output;
  const std::vector<std::string> log = program.callLog();
  ASSERT_FALSE(log.empty());
  // The load line names the host's dictionary folder. Had the ini beside the plug-in been read, it
  // would show the program's root instead.
  EXPECT_EQ("load\t" + ProgramFolder::gbkPath(program.dictionaryFolder()), log.front());
  EXPECT_EQ((std::vector<std::string>{call("40601", "N1")}), callsOnly(log));
  EXPECT_EQ((std::vector<int>{1}), reportThreads(program));
  // Reports belong in the host's folder, so none may be created beside the plug-in.
  EXPECT_FALSE(std::filesystem::exists(plugins / "Reports"));
}

TEST_F(CompileRunTest, WidthConversionLoadsNoEngine) {
  const std::string fixed = program_.makeFixedFolder(kWidthRules, kPinyinRule);
  program_.makeWorkFolder("A001");
  writePoiTable(program_.root() + "/work/A001", {"N1"});
  HostRun run = program_.compile(fixed, variable_, jobs({"A001"}));
  EXPECT_EQ(1, run.compileResult());
  EXPECT_EQ((std::vector<int>{kHostHeader, kHostProgress}), run.codes()) << run.output;
  // No engine is loaded and no translation reaches the library, but the worker still hands
  // its (null) slot to the unload at the end.
  EXPECT_TRUE(program_.callLog().empty());
  // The 0 marks an unload without an engine; runs that loaded one log "unload\t1" instead.
  EXPECT_EQ((std::vector<std::string>{"unload\t0"}), program_.nullUnloads());
  EXPECT_EQ((std::vector<int>{1}), reportThreads(program_));
}

TEST_F(CompileRunTest, EveryWidthWorkerUnloadsItsNullSlotOnce) {
  if (ProgramFolder::availableProcessors() < 2) GTEST_SKIP() << "needs 2 processors";
  const std::string fixed = program_.makeFixedFolder(kWidthRules, kPinyinRule);
  for (const char* name : {"A", "B", "C"}) program_.makeWorkFolder(name);
  // Three jobs on two processors give two workers, hence two unloads. One unload for the whole
  // run, or one for each job, would give another count.
  HostRun run = program_.compile(fixed, variable_, jobs({"A", "B", "C"}), 2);
  EXPECT_EQ(1, run.compileResult()) << run.output;
  EXPECT_EQ((std::vector<int>{1, 2}), reportThreads(program_));
  EXPECT_EQ((std::vector<std::string>{"unload\t0", "unload\t0"}), program_.nullUnloads());
  EXPECT_TRUE(program_.callLog().empty());
}

// The same missing library that fails a bilingual run is no obstacle here, since the width kind
// has no engine to load.
TEST_F(CompileRunTest, WidthConversionNeedsNoConverterLibrary) {
  ProgramFolder program(false);
  const std::string fixed = program.makeFixedFolder(kWidthRules, kPinyinRule);
  HostRun run = program.compile(fixed, variable_,
                                program.makeDataFolder(program.workBase() + "\n"));
  EXPECT_EQ(1, run.compileResult());
  EXPECT_EQ((std::vector<int>{1}), reportThreads(program));
}

TEST_F(CompileRunTest, ConversionKindComesFromAUtf8RuleFileName) {
  // The file names on disk are UTF-8; the kind the plug-in derives must be the GBK text, which
  // shows in whether the converter engine is loaded.
  struct Case {
    const char* name;
    std::string ruleFile;
    bool loads;
  };
  // The second name has an additional hyphen and an upper-case extension and must still be
  // recognised. An unknown kind is no error: the run succeeds without loading the engine.
  const Case cases[] = {
      {"bilingual", "规则-双语转换.xml", true},
      {"simplified/traditional", "配置-旧-简繁体转换.XML", true},
      {"width", "规则-全半角转换.xml", false},
      {"unknown kind", "规则-其他.xml", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder program;
    program.writeScript("#\n");
    const std::string fixed = program.makeFixedFolder(c.ruleFile, kPinyinRule);
    HostRun run = program.compile(fixed, variable_, program.makeDataFolder(program.workBase() + "\n"));
    EXPECT_EQ(1, run.compileResult()) << run.output;
    // There are no jobs, so the log can hold only the load and unload lines; a log that is not
    // empty means the engine was loaded.
    EXPECT_EQ(c.loads, !program.callLog().empty());
  }
}

TEST_F(CompileRunTest, PathsWithBackslashSecondBytesReachTheDisk) {
  // 淺 is 9C 5C and 乗 is 81 5C in GBK: the 5C must not be taken for a separator.
  ASSERT_EQ("\x9C\x5C", gbk("淺"));
  ASSERT_EQ("\x81\x5C", gbk("乗"));
  // The helper that writes files takes UTF-8 names, while the plug-in receives the same folder as
  // a GBK path.
  program_.writeFile("fixed淺/规则-双语转换.xml", kPinyinRule);
  const std::string fixed = ProgramFolder::gbkPath(program_.root() + "/fixed淺");
  program_.makeWorkFolder("淺水");
  writePoiTable(program_.root() + "/work/淺水", {gbk("淺水湾")});
  // The job list names the folder with a "\" separator too, as a Windows host writes it.
  const std::string data = program_.makeDataFolder(program_.workBase() + "\n" + gbk("淺水") + "\n" +
                                                   gbk("乗\\x") + "\n");
  HostRun run = program_.compile(fixed, variable_, data);
  EXPECT_EQ(1, run.compileResult()) << run.output;
  // The call shows that both the rules folder and the work folder were found under names that
  // contain the byte 5C.
  EXPECT_EQ((std::vector<std::string>{call("40601", gbk("淺水湾"))}), callsOnly(program_.callLog()));
  // The second job does not exist. Its message repeats the name as it stands in the list, with the
  // separator unchanged.
  EXPECT_EQ((std::vector<std::string>{program_.workBase() + gbk("乗\\x不存在\n")}),
            run.textsWithCode(kHostError));
}

// One handle call serves two compile calls. Jobs left over from the first run would show as a
// second call for NA.
TEST_F(CompileRunTest, EachRunConvertsItsOwnJobList) {
  const std::string fixed = program_.makeFixedFolder(kBilingualRules, kPinyinRule);
  for (const char* name : {"A", "B"}) {
    program_.makeWorkFolder(name);
    writePoiTable(program_.root() + "/work/" + name, {std::string("N") + name});
  }
  // The two lists lie in separate folders because a data folder with two lists is refused.
  program_.writeFile("data1/jobs.txt", program_.workBase() + "\nA\n");
  program_.writeFile("data2/jobs.txt", program_.workBase() + "\nB\n");
  HostRun run = program_.run({"handle", fixed, variable_,
                              "compile", ProgramFolder::gbkPath(program_.root() + "/data1"),
                              "compile", ProgramFolder::gbkPath(program_.root() + "/data2")});
  EXPECT_EQ((std::vector<int>{1, 1}), run.compileResults);
  EXPECT_EQ((std::vector<std::string>{call("40601", "NA"), call("40601", "NB")}),
            callsOnly(program_.callLog()));
}

TEST_F(CompileRunTest, LatestHandleCallDecidesTheNextRun) {
  const std::string fixed = program_.makeFixedFolder(kWidthRules, kPinyinRule);
  // The first handle call stores empty folders, which alone would fail the folder check; the run
  // succeeds because the second call replaces them.
  HostRun run = program_.run({"handle", "", "", "handle", fixed, variable_, "compile", jobs({})});
  EXPECT_EQ(1, run.compileResult());
  ASSERT_EQ((std::vector<int>{kHostHeader, kHostHeader, kHostProgress}), run.codes()) << run.output;
  EXPECT_EQ("0x1001", run.messages[0].userData);
  EXPECT_EQ("0x1002", run.messages[1].userData);
  // The progress message of the run carries the user data of the second handle call, so the
  // callback's data is replaced together with the folders.
  EXPECT_EQ("0x1002", run.messages[2].userData);
}

// The name of a report has a resolution of one second, so two runs can ask for the same one. The
// earlier file must survive and the new report must move to another name.
TEST_F(CompileRunTest, ExistingReportOfTheSameNameIsKeptAndTheRunGetsItsOwn) {
  const std::string fixed = program_.makeFixedFolder(kWidthRules, kPinyinRule);
  const std::string data = jobs({});
  // A report of worker 1 for every second of the next minute: the run's worker meets one of them.
  std::set<std::string> names;
  // The moment at which the worker names its report cannot be known beforehand, so names for the
  // current second and the sixty after it are all taken.
  const std::time_t now = std::time(nullptr);
  for (int second = 0; second <= 60; ++second) {
    const std::time_t then = now + second;
    char stamp[32];
    // The stamp uses local time in the form of the report names, with "-1" after it for the first
    // worker.
    std::strftime(stamp, sizeof(stamp), "%y%m%d-%H%M%S", std::localtime(&then));
    names.insert(std::string(stamp) + "-1.csv");
    program_.writeFile("program/Reports/" + std::string(stamp) + "-1.csv", "kept\r\n");
  }
  HostRun run = program_.compile(fixed, variable_, data);
  EXPECT_EQ(1, run.compileResult());
  std::vector<std::string> added;
  for (const std::string& name : program_.reportNames()) {
    if (names.count(name) == 0) added.push_back(name);
  }
  // The taken name with "-2" before its extension.
  ASSERT_EQ(1u, added.size());
  // The ending "-2.csv" has six characters: cutting them from a name that ends in "-1-2.csv"
  // leaves "-1", and adding ".csv" gives the name that was taken.
  const std::string taken = added[0].substr(0, added[0].size() - 6) + ".csv";
  EXPECT_EQ("-2.csv", added[0].substr(added[0].size() - 6));
  EXPECT_EQ(1u, names.count(taken)) << added[0];
  // The old files must keep their content as well as their names: nothing may be appended or
  // overwritten.
  for (const std::string& name : names) EXPECT_EQ("kept\r\n", program_.readReport(name)) << name;
}

}  // namespace
}  // namespace tessaline
