// tessaline-host, the command-line host: its commands, messages and exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "support/gbk.h"
#include "support/program_folder.h"

namespace tessaline {
namespace {

using test::CommandResult;
using test::ProgramFolder;

// Both runs that use this rule save it under the same file name in their fixed folder. It is pure
// ASCII, so its bytes are the same in GBK and in UTF-8.
const char kWidthRule[] =
    "<Translate>\n"
    "POI,POI,NAME,,,,,,\n"
    "TR_UPP,NAME,,TR_AW\n"
    "</Translate>\n";

// Compares raw bytes without decoding, so Chinese text is found only if both sides use the same
// encoding. An empty part would match any text.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HostProgramTest, InfoPrintsEveryKeyInUtf8) {
  ProgramFolder program;
  CommandResult result = program.runTessalineHost({"info"});
  EXPECT_EQ(0, result.exitStatus) << result.err;
  // The Chinese parts are compared as UTF-8 bytes, so output left in GBK would not match them.
  for (const char* part : {"MDLNAME", "Tessaline", "VERSION", "2.0.5.2", "多语言转换工具", "DLLINI",
                           "词组分析.nds，分词字典.nds", "固有分词.nds", "TargetMesh.txt",
                           "Feb 17 2011", "Brannock"}) {
    EXPECT_TRUE(contains(result.out, part)) << part << "\n" << result.out;
  }
}

TEST(HostProgramTest, UsageErrorsExitWithTwo) {
  ProgramFolder program;
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  // The folders f, v and d are never created. Status 2 therefore shows that the arguments were
  // refused before the folders mattered; a run refused over its folder paths ends with 1, as
  // RunShowsMessagesAndMapsTheResult checks.
  const Case cases[] = {
      {"no command", {}},
      {"unknown command", {"convert"}},
      {"missing folder option", {"run", "--fixed", "f", "--data", "d"}},
      {"option without value", {"run", "--fixed", "f", "--variable", "v", "--data"}},
      {"unknown option", {"run", "--fixed", "f", "--variable", "v", "--data", "d", "--x", "y"}},
      {"character GBK lacks", {"run", "--fixed", "f\xF0\x9F\x98\x80", "--variable", "v", "--data", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandResult result = program.runTessalineHost(c.args);
    EXPECT_EQ(2, result.exitStatus);
    EXPECT_FALSE(result.err.empty());
    EXPECT_EQ("", result.out);  // nothing was called, so the header never came
  }
  // The loop only asks for some error text; this repeats its last case to check that the message
  // names GBK.
  EXPECT_TRUE(contains(program.runTessalineHost({"run", "--fixed", "f\xF0\x9F\x98\x80", "--variable",
                                                 "v", "--data", "d"}).err,
                       "GBK"));
}

TEST(HostProgramTest, HelpExplainsTheRun) {
  ProgramFolder program;
  CommandResult result = program.runTessalineHost({"--help"});
  EXPECT_EQ(0, result.exitStatus);
  for (const char* part : {"--fixed", "--variable", "--data", ".xml", ".txt", "Reports",
                           "GlossmereDicts.ini", "Exit status"}) {
    EXPECT_TRUE(contains(result.out, part)) << part;
  }
}

TEST(HostProgramTest, RunShowsMessagesAndMapsTheResult) {
  ProgramFolder program;
  program.writeFile("fixed/规则-全半角转换.xml", kWidthRule);
  // Only 甲 is created. 乙 stays absent, though the job list names it, to bring out the message
  // about a missing folder.
  program.makeFolder("work/甲");
  // The job list is GBK, as the host writes it.
  program.writeFile("data/任务.txt", test::gbk(program.root() + "/work/\n甲\n乙\n"));
  const std::string fixed = program.root() + "/fixed";
  const std::string data = program.root() + "/data";
  const std::string variable = program.root() + "/work";

  CommandResult ok = program.runTessalineHost({"run", "--fixed", fixed, "--variable", variable,
                                               "--data", data});
  // A job whose folder is missing is reported on the error stream but does not fail the run.
  EXPECT_EQ(0, ok.exitStatus) << ok.out << ok.err;
  EXPECT_TRUE(contains(ok.out, "正在处理中...")) << ok.out;
  EXPECT_TRUE(contains(ok.out, "AREA_FLAG\t单元\t要素")) << ok.out;
  EXPECT_TRUE(contains(ok.err, program.root() + "/work/乙不存在")) << ok.err;
  EXPECT_EQ(1u, program.reportNames().size());

  // An empty value still counts as a value, so this passes the usage check and fails in the run
  // itself, with 1 instead of 2.
  CommandResult failed = program.runTessalineHost({"run", "--fixed", fixed, "--variable", "",
                                                   "--data", data});
  EXPECT_EQ(1, failed.exitStatus);
  EXPECT_TRUE(contains(failed.err, "请检查固有,可变,数据文件夹路径是否同时存在")) << failed.err;
  EXPECT_FALSE(contains(failed.out, "正在处理中")) << failed.out;
}

// Folder names in Chinese reach the plug-in whatever the system's code page: on Windows the
// host reads them from the wide command line, not through the ANSI one.
TEST(HostProgramTest, ChineseFolderArgumentsReachThePlugin) {
  ProgramFolder program;
  program.writeFile("固有/规则-全半角转换.xml", kWidthRule);
  program.makeFolder("可变");
  program.makeFolder("work/淺");
  program.writeFile("数据/任务.txt", test::gbk(program.root() + "/work/\n淺\n"));
  CommandResult result = program.runTessalineHost({"run", "--fixed", program.root() + "/固有", "--variable",
                                                   program.root() + "/可变", "--data",
                                                   program.root() + "/数据"});
  EXPECT_EQ(0, result.exitStatus) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "正在处理中...")) << result.out;
  // A folder name garbled on the way would show up here as a 不存在 message, like the one for 乙 in
  // the test above.
  EXPECT_EQ("", result.err);
  EXPECT_EQ(1u, program.reportNames().size());
}

}  // namespace
}  // namespace tessaline
