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

// Bytes in the program's Reports folder.
long long reportBytes(const ProgramFolder& program) {
  long long total = 0;
  std::error_code error;
  for (fs::directory_iterator it(program.programPath() + "/Reports", error), end;
       !error && it != end; it.increment(error)) {
    const auto size = fs::file_size(it->path(), error);
    if (!error) total += static_cast<long long>(size);
  }
  return total;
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

  // A whole run first: that it converts everything, and how much it reports.
  layOut();
  const pid_t whole = startHost(host, args);
  ASSERT_GT(whole, 0);
  const int status = waitFor(whole);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const long long wholeReport = reportBytes(program);
  ASSERT_GT(wholeReport, 0);

  // A kill comes once the reports hold a random share of what a whole run reports, and a random
  // moment of up to 2 ms later: the run is always caught in the middle, however fast the
  // machine is, both just after a report write (before the table writes that follow it) and
  // at any other point.
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::uniform_int_distribution<long long> share(0, wholeReport - 1);
  std::uniform_int_distribution<int> delay(0, 2000);
  int killedMidway = 0;
  for (int trial = 0; trial <= kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Trial 0 checks the whole run above; the others are killed.
    if (trial > 0) {
      layOut();
      const long long threshold = share(random);
      const int extra = delay(random);
      const pid_t pid = startHost(host, args);
      ASSERT_GT(pid, 0);
      int ended = 0;
      while (waitpid(pid, &ended, WNOHANG) == 0) {
        if (reportBytes(program) > threshold) {
          std::this_thread::sleep_for(std::chrono::microseconds(extra));
          kill(pid, SIGKILL);
          waitFor(pid);
          break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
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
    if (trial == 0) {
      EXPECT_EQ(kFolders * kRecords, converted);
    }
    if (trial > 0 && converted > 0 && converted < kFolders * kRecords) ++killedMidway;
  }
  // Kills after the last table was written, or before the first, would test nothing. About
  // four in five land between (the first table write comes after about a seventh of the
  // report), so fewer than three means the kills miss the runs.
  EXPECT_GE(killedMidway, 3);
  std::printf("%d of %d kills landed mid-conversion\n", killedMidway, kTrials);
}

}  // namespace
}  // namespace tessaline
