// The host's reading of change reports, as the summary and the review page count them.
#include "change_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace test {
namespace {

TEST(ChangeLinesTest, ALastLineCutByAKillIsNotCounted) {
  struct Case {
    const char* name;
    std::string tail;  // appended after two whole lines
    int lines;
  };
  const Case cases[] = {
      {"whole lines only", "", 2},
      {"cut inside a value", gbk("0\tU1\tPOI\tNAMEENG\t2\tB\tPeo"), 2},
      {"cut between CR and LF", gbk("0\tU1\tPOI\tNAMEENG\t2\tB\tPark\t公园\r"), 2},
      {"a third whole line", gbk("0\tU1\tPOI\tNAMEENG\t2\tB\tPark\t公园\r\n"), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string whole = gbk("0\tU1\tPOI\tNAMEENG\t0\tB\tPeople's Park\t人民公园\r\n") +
                              gbk("0\tU1\tPOI\tNAMEENG\t1\tC\tPublic Phone\t公用电话\r\n");
    const std::string path = platform::utf8ToGbk(dir.write("r.csv", whole + c.tail));
    std::vector<host::ChangeLine> lines;
    EXPECT_EQ(c.lines, host::readChangeReport(path, 0, &lines));
    ASSERT_EQ(static_cast<std::size_t>(c.lines), lines.size());
    EXPECT_EQ("人民公园", lines[0].input);
    std::map<std::string, long long> perCode;
    long long emptyWidth = 0;
    EXPECT_EQ(c.lines, host::countChangeLines(path, 0, &perCode, &emptyWidth));
    EXPECT_EQ(1, perCode["C"]);
  }
}

}  // namespace
}  // namespace test
}  // namespace tessaline
