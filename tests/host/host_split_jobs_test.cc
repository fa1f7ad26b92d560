// tessaline-host split-jobs: parts of about equal work that together name every work folder once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "example_run.h"
#include "split_plan.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"

namespace tessaline {
namespace test {
namespace {

namespace fs = std::filesystem;

// Checks how work folders are shared out between parts, first through planParts alone and then
// through the split-jobs command. The planner takes weights heaviest first and gives each to the
// lightest part: with 10, 1, 9, 2, 8 and three parts, 10, 9 and 8 open parts 0, 1 and 2, then 2
// joins the 8 and 1 joins the 9. The command tests go through ExampleRun, which holds the data
// folder and job list, and judge exit statuses and the written parts.
TEST(SplitPlanTest, HeaviestFirstToTheLightestPart) {
  struct Case {
    const char* name;
    std::vector<long long> weights;
    int parts;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"one part takes all", {5, 1, 3}, 1, {0, 0, 0}},
      {"big items spread, small fill up to 10 each", {10, 1, 9, 2, 8}, 3, {0, 1, 1, 2, 2}},
      {"equal weights go round", {4, 4, 4, 4}, 2, {0, 1, 0, 1}},
      {"empty folders spread by count", {0, 0, 0}, 3, {0, 1, 2}},
      {"more parts than items", {7}, 3, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, host::planParts(c.weights, c.parts));
  }
}

TEST(HostSplitJobsTest, PartsNameEveryFolderOnceWithTheBasePath) {
  ExampleRun example("双语转换");
  // Seven work folders whose tables grow with their number, one named twice, one missing.
  std::vector<std::string> lines;
  for (int i = 1; i <= 7; ++i) {
    const std::string unit = "单元" + std::to_string(i);
    example.makeDir("work/" + unit);
    std::vector<DbfRecord> records(static_cast<std::size_t>(i * 50), DbfRecord{gbk("北京路")});
    ASSERT_TRUE(writeDbf(example.work(unit) + "/POI.DBF", {{"NAME", 60}}, records));
    lines.push_back(unit);
  }
  lines.push_back("单元3");
  // A folder that does not exist must still be named in some part, not dropped.
  lines.push_back("不在");
  example.writeJobs(lines);

  const std::string out = example.root() + "/parts";
  const HostResult result =
      example.host({"split-jobs", "--data", example.data(), "--parts", "3", "--out", out});
  ASSERT_EQ(0, result.exitStatus) << result.err;

  std::map<std::string, int> seen;
  std::vector<long long> loads;
  for (int part = 1; part <= 3; ++part) {
    SCOPED_TRACE(part);
    const std::string folder = out + "/part-" + std::to_string(part);
    // A part is a data folder: exactly one job list.
    ASSERT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    const std::vector<std::string> partLines = utf8Lines(folder + "/jobs.txt");
    ASSERT_FALSE(partLines.empty());
    EXPECT_EQ(example.root() + "/work/", partLines[0]);
    long long load = 0;
    for (std::size_t i = 1; i < partLines.size(); ++i) {
      if (partLines[i].empty()) continue;
      ++seen[partLines[i]];
      // The missing folder has no table, and file_size would throw on it.
      if (partLines[i] != "不在") load += static_cast<long long>(fs::file_size(example.root() + "/work/" + partLines[i] + "/POI.DBF"));
    }
    loads.push_back(load);
  }
  // Nine job lines give eight names, because 单元3 is listed twice and must come out once.
  EXPECT_EQ(8u, seen.size());
  for (const auto& entry : seen) EXPECT_EQ(1, entry.second) << entry.first;
  // Weights 1..7 (in 50 records) split 10/9/9: no part more than one folder above another.
  const long long folder = static_cast<long long>(fs::file_size(example.work("单元1") + "/POI.DBF"));
  // Sizes in bytes include a header for each table whatever its record count, so parts holding
  // different numbers of tables need the extra 1024.
  EXPECT_LE(*std::max_element(loads.begin(), loads.end()) - *std::min_element(loads.begin(), loads.end()),
            folder + 1024);
}

// Status 2 answers bad or absent arguments, and status 1 answers good arguments whose data folder
// has no job list.
TEST(HostSplitJobsTest, RefusesWhatItCannotSplit) {
  ExampleRun example("双语转换");
  EXPECT_EQ(2, example.host({"split-jobs", "--data", example.data(), "--parts", "0", "--out", "x"}).exitStatus);
  EXPECT_EQ(2, example.host({"split-jobs", "--data", example.data(), "--parts", "two", "--out", "x"}).exitStatus);
  EXPECT_EQ(2, example.host({"split-jobs", "--data", example.data(), "--parts", "2"}).exitStatus);
  fs::remove(example.data() + "/jobs.txt");
  const HostResult result =
      example.host({"split-jobs", "--data", example.data(), "--parts", "2", "--out", "x"});
  EXPECT_EQ(1, result.exitStatus);
  EXPECT_NE(std::string::npos, result.err.find("no job list")) << result.err;
}

}  // namespace
}  // namespace test
}  // namespace tessaline
