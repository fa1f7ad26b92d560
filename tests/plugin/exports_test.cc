// The plug-in's four exports as a host sees them: loaded from a program folder by a separate
// recording host, called by their plain names.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tessaline_plugin.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/program_folder.h"

namespace tessaline {
namespace {

using test::gbk;
using test::HostRun;
using test::ProgramFolder;

// Each test builds a temporary program folder, passes a flat list of commands to `run` and checks
// the `HostRun` that comes back. Arguments follow their command in the list: `info` takes a key,
// `handle` two folders, `compile` a data folder. List order is call order, so the folders come
// before `compile`, and `PROGRESS` is asked after it. Results are collected by kind (infos,
// messages, handles, handle texts) in call order, which is why the tests can match them by index.
TEST(ExportsTest, ModuleInformation) {
  struct Case {
    const char* name;
    std::string key;  // "-" is the empty key
    // 1 for the empty key, 16 for a key that is known exactly as written, 0 for a key that is
    // refused.
    int result;
    // The key is read back after the call because the empty key is replaced by the module name; in
    // the other rows it must come back unchanged.
    std::string keyAfter;
    std::string value;
  };
  const Case cases[] = {
      {"empty key", "-", 1, "Tessaline", gbk("多语言转换工具")},
      {"MDLNAME", "MDLNAME", 16, "MDLNAME", "Tessaline"},
      {"VERSION", "VERSION", 16, "VERSION", "2.0.5.2"},
      {"FUNCTION", "FUNCTION", 16, "FUNCTION", gbk("多语言转换工具")},
      {"DLLINI", "DLLINI", 16, "DLLINI", ""},
      {"DLLSET", "DLLSET", 16, "DLLSET",
       gbk("词组分析.nds，分词字典.nds，格式识别.dat，新词识别.nds\n"
           "转换字典.dat，粤拼翻译.dat，汉拼翻译.dat\n固有分词.nds")},
      {"COMPSET", "COMPSET", 16, "COMPSET", "TargetMesh.txt"},
      {"DATE", "DATE", 16, "DATE", "Feb 17 2011"},
      {"AUTHOR", "AUTHOR", 16, "AUTHOR", "Brannock"},
      {"lower case key", "version", 0, "version", "UNTOUCHED"},
      {"mixed case key", "Version", 0, "Version", "UNTOUCHED"},
      {"key with a suffix", "VERSIONS", 0, "VERSIONS", "UNTOUCHED"},
      {"unknown key", "NAME", 0, "NAME", "UNTOUCHED"},
      // Our extension: the run counters, all zero before the first run.
      {"PROGRESS before a run", "PROGRESS", 16, "PROGRESS", "0 0 0 0 0 0"},
      {"progress in lower case", "progress", 0, "progress", "UNTOUCHED"},
  };
  // The rows share one host run, two list entries per row, so `infos[i]` answers `cases[i]`. No
  // row may start a run, or the zeros expected for `PROGRESS` would no longer hold.
  std::vector<std::string> commands;
  for (const Case& c : cases) {
    commands.push_back("info");
    commands.push_back(c.key);
  }
  ProgramFolder program;
  HostRun run = program.run(commands);
  ASSERT_EQ(0, run.exitStatus) << run.output;
  // Fatal on purpose: the loop below indexes both arrays by the same number.
  ASSERT_EQ(std::size(cases), run.infos.size()) << run.output;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, run.infos[i].result);
    EXPECT_EQ(c.keyAfter, run.infos[i].key);
    EXPECT_EQ(c.value, run.infos[i].value);
  }
  // Row 5 is DLLSET. In GBK its text takes 55 bytes for the first line, 41 for the second and 12
  // for the last, line feeds included: 108.
  EXPECT_EQ(108u, run.infos[5].value.size());
  EXPECT_TRUE(run.messages.empty());
}

TEST(ExportsTest, ProgressAnswersTheCountersOfTheLastRun) {
  ProgramFolder program;
  const std::string fixed = program.makeFixedFolder(
      "规则-全半角转换.xml",
      "<Translate>\nPOI,,NAME\nTR_UPP,NAME,,TR_AW\n</Translate>\n"
      "<Translate>\nROAD,,NAME\nTR_UPP,NAME,,TR_AW\n</Translate>\n");
  // The first line is the base of the work folders, then one unit per line.
  const std::string data = program.makeDataFolder(program.workBase() + "\nA001\nA002\nA001\n");
  // A002 gets no folder, and A001 gets a POI table but no ROAD table; these gaps produce the
  // missing and failed counts.
  program.makeWorkFolder("A001");
  ASSERT_TRUE(test::writeDbf(program.root() + "/work/A001/POI.DBF", {{"NAME", 20}},
                             {{"a"}, {"b"}, {"c"}}));
  HostRun run = program.run({"handle", fixed, program.makeFolder("variable"), "compile", data,
                             "info", "PROGRESS"});
  ASSERT_EQ(1u, run.infos.size()) << run.output;
  EXPECT_EQ(16, run.infos[0].result);
  // Done and total: A001 (named twice, counted once) and the missing A002; 3 records of POI;
  // 1 missing folder; POI converted; ROAD, missing from A001, failed.
  EXPECT_EQ("2 2 3 1 1 1", run.infos[0].value);
}

TEST(ExportsTest, GetHandleSendsTheHeaderEveryTimeAndReturnsOneCell) {
  ProgramFolder program;
  const std::string first = gbk("D:\\固有");
  const std::string second = "E:\\fixed";
  HostRun run = program.run({"handle", first, "V1", "handle", second, "V2", "handle-null"});
  ASSERT_EQ(0, run.exitStatus) << run.output;
  const std::string header = gbk("AREA_FLAG\t单元\t要素\t字段名\t行号\t描述\t输出值\t输入值\n");
  ASSERT_EQ(2u, run.messages.size()) << run.output;  // the null callback receives nothing
  // The second call sends the header again, although the cell already exists by then.
  for (const test::HostMessage& message : run.messages) {
    EXPECT_EQ(test::kHostHeader, message.code);
    EXPECT_EQ(header, message.text);
  }
  // The host passes a different user value with each `handle`, so this shows that a header carries
  // the value of its own call.
  EXPECT_EQ("0x1001", run.messages[0].userData);
  EXPECT_EQ("0x1002", run.messages[1].userData);
  ASSERT_EQ(3u, run.handles.size());
  // The cell's address stays the same through the three calls while the text it leads to changes.
  EXPECT_EQ(run.handles[0], run.handles[1]);
  EXPECT_EQ(run.handles[0], run.handles[2]);
  // The cell leads to the fixed folder stored last; null is stored as empty.
  EXPECT_EQ((std::vector<std::string>{first, second, ""}), run.handleTexts);
}

TEST(ExportsTest, DestroyDoesNothing) {
  ProgramFolder program;
  // Calls on both sides of `destroy` show that the module still answers and still stores a new
  // folder afterwards.
  HostRun run = program.run({"handle", "F", "V", "destroy", "info", "VERSION", "handle", "G", "W"});
  ASSERT_EQ(0, run.exitStatus) << run.output;
  ASSERT_EQ(1u, run.infos.size());
  EXPECT_EQ("2.0.5.2", run.infos[0].value);
  EXPECT_EQ((std::vector<std::string>{"F", "G"}), run.handleTexts);
}

}  // namespace
}  // namespace tessaline
