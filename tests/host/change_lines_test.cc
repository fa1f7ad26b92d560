// The host's reading of change reports, as the summary and the review page count them.
#include "change_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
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

// The readers take a report in large pieces: lines that cross a piece, a line longer than one,
// runs of one description and a start offset must count as line by line.
TEST(ChangeLinesTest, LinesAcrossTheReadersPiecesCountAsLineByLine) {
  TempDir dir;
  const std::string width = gbk("全半角转换");
  std::string report;
  long long startOffset = 0;
  for (int i = 0; i < 60000; ++i) {
    if (i == 10) startOffset = static_cast<long long>(report.size());
    const std::string code = i % 1000 < 990 ? width : "B";
    const std::string output = i % 7 == 0 ? gbk("为空") : "ABC";
    // An input value may hold tabs of its own.
    const std::string input = i == 20000 ? "a\tb\tc" : "abc";
    report += "0\tU1\tPOI\tUP\t" + std::to_string(i) + "\t" + code + "\t" + output + "\t" + input + "\r\n";
    // One value of 3 MiB: longer than a piece of the reader.
    if (i == 30000) report += "0\tU1\tPOI\tUP\tx\tC\tlong\t" + std::string(3 << 20, 'a') + "\r\n";
  }
  const std::string path = platform::utf8ToGbk(dir.write("r.csv", report));
  std::map<std::string, long long> perCode;
  long long emptyWidth = 0;
  EXPECT_EQ(60001 - 10, host::countChangeLines(path, startOffset, &perCode, &emptyWidth));
  std::map<std::string, long long> expected = {{width, 0}, {"B", 0}, {"C", 1}};
  long long expectedEmpty = 0;
  for (int i = 10; i < 60000; ++i) {
    const bool isWidth = i % 1000 < 990;
    ++expected[isWidth ? width : "B"];
    if (isWidth && i % 7 == 0) ++expectedEmpty;
  }
  EXPECT_EQ(expected, perCode);
  EXPECT_EQ(expectedEmpty, emptyWidth);
  std::vector<host::ChangeLine> lines;
  EXPECT_EQ(60001, host::readChangeReport(path, 0, &lines));
  ASSERT_EQ(60001u, lines.size());
  EXPECT_EQ("a\tb\tc", lines[20000].input);
  EXPECT_EQ("ABC", lines[20000].output);
  EXPECT_EQ(std::string(3 << 20, 'a'), lines[30001].input);
  EXPECT_EQ(30002, lines[30001].lineNumber);
  EXPECT_EQ(59999, lines.back().record);
}

// The count takes a line's first six columns from the line before it where they repeat; lines
// that break the pattern anywhere (other first columns or description, a description that
// starts another, a missing column, a long record column, a line end where a column should
// be) must count as the reader that takes every line whole reads them, from any offset.
TEST(ChangeLinesTest, CountsAgreeWithTheLineReaderOnLinesThatBreakTheirRun) {
  const std::string width = gbk("全半角转换");
  const std::string empty = gbk("为空");
  const std::vector<std::string> shapes = {
      "0\tU1\tPOI\tUP\t#\t" + width + "\tABC\tabc\r\n",
      "0\tU1\tPOI\tUP\t#\t" + width + "\t" + empty + "\tab\r\n",
      "0\tU1\tPOI\tUP\t#\tB\t" + empty + "\tab\r\n",
      "0\tU1\tPOI\tUP\t#\tB2\tX\tab\r\n",
      "1\tU1\tPOI\tUP\t#\t" + width + "\tABC\tabc\r\n",
      "0\tU2\tPOI\tNAMEENG\t#\t" + width + "\tABC\tabc\r\n",
      "0\tU1\tPOI\tUP\t#\t" + width + "\tABC\r\n",                      // no input column
      "0\tU1\tPOI\tUP\t#\t" + width + "\t\r\n",                         // no output column
      "0\tU1\tPOI\tUP\t#\t" + width + "\r\n",                            // nothing after it
      "0\tU1\tPOI\tUP\t\r\n",                                            // the line ends early
      "0\tU1\tPOI\tUP\t12345678901234567890\t" + width + "\tA\tb\r\n",  // a long record column
      "0\tU1\tPOI\tUP\t\t" + width + "\tA\tb\r\n",                      // an empty one
      "0\tU1\tPOI\tUP\t#\t" + width + "\tA\ta\tb\tc\r\n",             // tabs in the input
      "0\tU1\tPOI\tUP\t#\t" + width + "\tA" + std::string(40, 'x') + "\tb\r\n",
      "0\tU1\tPOI\tUP\t#\t" + width + "\tA\tb\n",                        // no CR
      "\r\n",
  };
  std::mt19937 random(3);
  std::string report;
  std::vector<long long> lineStarts;
  for (int run = 0; run < 4000; ++run) {
    const std::string& shape = shapes[random() % shapes.size()];
    const int length = 1 + static_cast<int>(random() % 30);
    for (int i = 0; i < length; ++i) {
      lineStarts.push_back(static_cast<long long>(report.size()));
      std::string line = shape;
      const std::size_t number = line.find('#');
      if (number != std::string::npos) line.replace(number, 1, std::to_string(random() % 100000));
      report += line;
    }
  }
  ASSERT_GT(report.size(), 2u << 20);  // lines across the pieces the readers take
  TempDir dir;
  const std::string path = platform::utf8ToGbk(dir.write("r.csv", report));
  for (long long offset : {0LL, lineStarts[1], lineStarts[lineStarts.size() / 2] + 3, lineStarts.back()}) {
    SCOPED_TRACE(offset);
    std::vector<host::ChangeLine> lines;
    int malformed = 0;
    const int read = host::readChangeReport(path, 0, &lines, offset, &malformed);
    std::map<std::string, long long> expected;
    long long expectedEmpty = 0;
    for (const host::ChangeLine& line : lines) {
      ++expected[platform::utf8ToGbk(line.code)];
      if (line.code == "全半角转换" && line.output == "为空") ++expectedEmpty;
    }
    std::map<std::string, long long> perCode;
    long long emptyWidth = 0;
    EXPECT_EQ(read, host::countChangeLines(path, offset, &perCode, &emptyWidth));
    EXPECT_EQ(expected, perCode);
    EXPECT_EQ(expectedEmpty, emptyWidth);
    if (offset == 0) {
      EXPECT_GT(malformed, 0);
      EXPECT_GT(expectedEmpty, 0);
      EXPECT_EQ(3u, expected.size());  // the width description, B and B2
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace tessaline
