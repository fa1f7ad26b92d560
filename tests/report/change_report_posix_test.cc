// A change report whose writes fail part way (a file size limit in a child process) never ends
// inside a line, also when the piece before ended inside one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/change_report.h"
#include "support/size_limit_posix.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

// In a child process whose files may grow to `limit` bytes only: opens the report `name` in
// `program`, appends each of `pieces` and exits with the bit mask of the appends that succeeded.
int appendUnderSizeLimit(const std::string& program, const std::string& name, rlim_t limit,
                         const std::vector<std::string>& pieces) {
  return test::inChildUnderSizeLimit(limit, [&] {
    ChangeReport report(program);
    if (!report.open(name)) return 255;
    int ok = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) ok |= report.append(pieces[i]) ? 1 << i : 0;
    return ok;
  });
}

TEST(ChangeReportTest, AFailedAppendCutsTheReportBackToItsLastWholeLine) {
  struct Case {
    const char* name;
    rlim_t limit;
    std::vector<std::string> pieces;
    int succeeded;
    std::string content;
  };
  const Case cases[] = {
      {"pieces ending inside lines, all written", 100, {"one\r\ntw", "o\r\nthr", "ee\r\n"}, 0b111,
       "one\r\ntwo\r\nthree\r\n"},
      {"the piece finishing a line fails", 9, {"one\r\ntw", "o\r\nthree\r\n"}, 0b01, "one\r\n"},
      {"a piece without a line end, then a failure", 12, {"one\r\nt", "wo and", " more\r\n"}, 0b011,
       "one\r\n"},
      {"the first line never finished", 4, {"on", "e\r\n"}, 0b01, ""},
      // A failed report writes nothing more, even what would fit.
      {"nothing after a failure", 9, {"one\r\n", "three\r\n", "4\r\n"}, 0b001, "one\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir program;
    EXPECT_EQ(c.succeeded, appendUnderSizeLimit(program.path(), "110203-040506-1", c.limit, c.pieces));
    EXPECT_EQ(c.content, test::readFile(program.file("Reports/110203-040506-1.csv")));
  }
}

}  // namespace
}  // namespace tessaline
