// Runs killed at random moments (SIGKILL, through tessaline-host): whenever the process dies,
// every table is a valid table whose every record is as it was or fully converted, and every
// converted record has its line in the change report (a last line cut by the kill is skipped,
// as our readers skip it).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/program_folder.h"
#include "support/upper_case_work.h"

extern char** environ;

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using test::ProgramFolder;

constexpr int kFolders = 3;
constexpr int kRecords = 30000;  // 2.4 MB a table: three windows of the table I/O
constexpr int kTrials = 10;

std::string unitName(int i) { return "K00" + std::to_string(i); }

// Starts tessaline-host with `args`, its output thrown away; returns its process id or -1.
pid_t startHost(const std::string& host, std::vector<std::string> args) {
  args.insert(args.begin(), host);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, host.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST(KillTest, TablesAndReportsAgreeWheneverTheRunIsKilled) {
  ProgramFolder program;
  program.runTessalineHost({"info"});  // copies the host into the program folder
  const std::string host = program.programPath() + "/tessaline-host";
  program.makeFixedFolder("规则-全半角转换.xml", test::kUpperCaseRule);
  program.makeFolder("variable");
  std::string jobs = program.workBase() + "\n";
  for (int i = 0; i < kFolders; ++i) {
    jobs += unitName(i) + "\n";
    program.makeFolder("original/" + unitName(i));
    ASSERT_TRUE(test::writeUpperCaseTable(program.root() + "/original/" + unitName(i), kRecords));
  }
  program.makeDataFolder(jobs);
  const std::vector<std::string> args = {"run", "--fixed", program.root() + "/fixed", "--variable",
                                         program.root() + "/variable", "--data",
                                         program.root() + "/data"};
  auto layOut = [&] {
    fs::remove_all(program.root() + "/work");
    fs::remove_all(program.programPath() + "/Reports");
    fs::copy(program.root() + "/original", program.root() + "/work", fs::copy_options::recursive);
  };

  // A whole run first: how long one takes, and that it converts everything.
  layOut();
  const auto start = std::chrono::steady_clock::now();
  const pid_t whole = startHost(host, args);
  ASSERT_GT(whole, 0);
  const int status = waitFor(whole);
  const auto runTime = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  const long long runMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
  std::uniform_int_distribution<long long> moment(0, runMicros);
  int killedMidway = 0;
  for (int trial = 0; trial <= kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Trial 0 checks the whole run above; the others are killed.
    if (trial > 0) {
      layOut();
      const pid_t pid = startHost(host, args);
      ASSERT_GT(pid, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      kill(pid, SIGKILL);
      waitFor(pid);
    }
    std::vector<std::string> reports;
    for (const std::string& name : program.reportNames()) reports.push_back(program.readReport(name));
    const test::ReportLines lines = test::readReportLines(reports);
    EXPECT_LE(lines.cutLines, 1);
    EXPECT_EQ(0, lines.malformedLines);
    int converted = 0;
    for (int i = 0; i < kFolders; ++i) {
      SCOPED_TRACE(unitName(i));
      const test::TableAudit audit = test::auditUpperCaseTable(
          program.root() + "/work/" + unitName(i), kRecords, unitName(i), lines);
      EXPECT_TRUE(audit.valid);
      EXPECT_EQ(0, audit.tornRecords);
      EXPECT_EQ(0, audit.unreported);
      EXPECT_EQ(kRecords, audit.oldRecords + audit.newRecords + audit.tornRecords);
      converted += audit.newRecords;
    }
    if (trial == 0) EXPECT_EQ(kFolders * kRecords, converted);
    if (trial > 0 && converted > 0 && converted < kFolders * kRecords) ++killedMidway;
  }
  // The moments are spread over a whole run, so most kills land inside one.
  EXPECT_GT(killedMidway, 0);
  std::printf("run %lld us; %d of %d kills landed mid-conversion\n", runMicros, killedMidway, kTrials);
}

}  // namespace
}  // namespace tessaline
