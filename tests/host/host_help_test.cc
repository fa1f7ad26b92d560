// tessaline-host --help: every command with an example of its use, and how to undo a run.
#include <gtest/gtest.h>

#include "example_run.h"
#include "progress_line.h"

namespace tessaline {
namespace test {
namespace {

TEST(HostHelpTest, EveryCommandHasAnExample) {
  ExampleRun example("双语转换");
  const HostResult result = example.host({"--help"});
  ASSERT_EQ(0, result.exitStatus);
  for (const char* command : {"info", "check", "run", "review", "split-jobs"}) {
    SCOPED_TRACE(command);
    // The command name must follow the program name directly, so a mention of the command
    // elsewhere in the help text does not count.
    EXPECT_NE(std::string::npos, result.out.find(std::string("Example: tessaline-host ") + command))
        << result.out;
  }
  for (const char* part : {"--preview DIR", "--backup DIR", "restore.sh", "-o FILE.html",
                           "--parts N", "--sample N"}) {
    EXPECT_NE(std::string::npos, result.out.find(part)) << part;
  }
}

// Calls progressText() directly with made-up counters, so the expected text does not depend on how
// fast a real run is.
TEST(ProgressTextTest, FoldersSpeedAndTimeLeft) {
  struct Case {
    const char* name;
    long long done, total, records;
    double seconds;
    bool finished;
    const char* text;
  };
  // The time left scales the elapsed time by the folders still to do: 10 of 40 in 10 s leaves 30
  // s, and 1 of 1000 in 20 s leaves 999 * 20 = 19980 s, or 5:33:00. Speed is cut to a whole
  // number: 20000 / 75 shows as 266.
  const Case cases[] = {
      {"nothing done yet: no estimate", 0, 40, 0, 2.0, false, "0/40 work folders, 0 records/s"},
      {"a quarter in 10 s", 10, 40, 5000, 10.0, false,
       "10/40 work folders, 500 records/s, about 0:30 left"},
      {"hours", 1, 1000, 100, 20.0, false, "1/1000 work folders, 5 records/s, about 5:33:00 left"},
      {"finished", 40, 40, 20000, 75.0, true, "40/40 work folders, 266 records/s, done in 1:15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::RunCounters counters;
    counters.foldersDone = c.done;
    counters.foldersTotal = c.total;
    counters.records = c.records;
    EXPECT_EQ(c.text, host::progressText(counters, c.seconds, c.finished));
  }
}

}  // namespace
}  // namespace test
}  // namespace tessaline
