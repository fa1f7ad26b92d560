// Change lines and the report file that collects them.
#include "report/change_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;
using test::readFile;
using test::TempDir;

// Change lines are checked as plain strings, and the report through the files it leaves in a
// temporary program folder. `appendChangeLine` adds finished lines to a buffer, and
// `ChangeReport::append` writes such text to the file that `open` created under `Reports`.
// `append` refuses text before `open`, after `close` and after a failed `open`. File contents are
// read only once the report is closed, by `close` or by the destructor.
TEST(FormatChangeLineTest, EightColumnsSeparatedByTabs) {
  struct Case {
    const char* name;
    std::string area, unit, table, field;
    // One row uses the smallest int, written as `-2147483647 - 1` because 2147483648 does not fit
    // an int literal.
    int record;
    const char* description;
    std::string output, input, line;
  };
  // The GBK literal in one row is split before the digit 2; in one piece, the compiler would read
  // that digit as part of the hex escape.
  const Case cases[] = {
      {"plain", "-1", "A001", "POI", "PY_NAME", 0, "B", "Beijing", gbk("北京"),
       "-1\tA001\tPOI\tPY_NAME\t0\tB\tBeijing\t" + gbk("北京") + "\r\n"},
      {"negative and large numbers", "7", "", "R", "F", -2147483647 - 1, "C", "", "",
       "7\t\tR\tF\t-2147483648\tC\t\t\r\n"},
      {"values go in unquoted", "0", "U", "T", "F", 12, "\xBC\xF2""2\xB7\xB1", "a\tb\"", "x;y",
       "0\tU\tT\tF\t12\t" + gbk("简2繁") + "\ta\tb\"\tx;y\r\n"},
      // The report writes every line feed as CR LF, those inside values too; a CR stays as it is.
      {"line feeds in values", "0", "U", "T", "F", 3, "C", "a\nb\n", "\nx\r\ny\r",
       "0\tU\tT\tF\t3\tC\ta\r\nb\r\n\t\r\nx\r\r\ny\r\r\n"},
      {"values longer than a short line", "1", "U", "T", "F", 4, "C", std::string(300, 'o'),
       std::string(300, 'i'), "1\tU\tT\tF\t4\tC\t" + std::string(300, 'o') + "\t" + std::string(300, 'i') + "\r\n"},
      {"a long value with a line feed", "1", "U", "T", "F", 5, "C", "a\n", std::string(600, 'i'),
       "1\tU\tT\tF\t5\tC\ta\r\n\t" + std::string(600, 'i') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines go after what the buffer holds.
    std::string buffer = "before\r\n";
    appendChangeLine(&buffer, c.area, c.unit, c.table, c.field, c.record, c.description,
                     c.output, c.input);
    EXPECT_EQ("before\r\n" + c.line, buffer);
    // The same line from its first four columns made once.
    std::string prefix = "left over";
    // The prefix starts with old text because `makeChangeLinePrefix` must replace what its string
    // holds, unlike `appendChangeLine`, which adds to it.
    makeChangeLinePrefix(&prefix, c.area, c.unit, c.table, c.field);
    buffer = "before\r\n";
    // This overload takes the record number as text, and must give byte for byte the line of the
    // overload above.
    appendChangeLine(&buffer, prefix, std::to_string(c.record), c.description, c.output, c.input);
    EXPECT_EQ("before\r\n" + c.line, buffer);
  }
}

TEST(ChangeReportTest, CreatesReportsFolderAndWritesLines) {
  TempDir program;
  ChangeReport report(program.path());
  // Text refused before `open` is not kept for later: the file read at the end does not contain
  // it.
  EXPECT_FALSE(report.append("dropped\r\n"));
  ASSERT_TRUE(report.open("110203-040506-1"));
  EXPECT_TRUE(std::filesystem::is_directory(program.file("Reports")));
  std::string line;
  appendChangeLine(&line, "-1", "A001", "POI", "PY", 0, "B", "X", "Y");
  EXPECT_TRUE(report.append(line));
  EXPECT_TRUE(report.append("second\r\n"));
  report.close();
  EXPECT_FALSE(report.append("after close\r\n"));
  // Appending to a closed report is refused but does not count as a failure.
  EXPECT_FALSE(report.failed());
  // No column titles, only the lines, each ended by CR LF.
  EXPECT_EQ("-1\tA001\tPOI\tPY\t0\tB\tX\tY\r\nsecond\r\n",
            readFile(program.file("Reports/110203-040506-1.csv")));
}

TEST(ChangeReportTest, EmptyReportIsAnEmptyFile) {
  TempDir program;
  {
    ChangeReport report(program.path());
    ASSERT_TRUE(report.open("r"));
  }  // closed by the destructor
  const std::string path = program.file("Reports/r.csv");
  // `open` alone creates the file, so a run without changes still leaves a report.
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(0u, std::filesystem::file_size(path));
}

TEST(ChangeReportTest, ATakenNameGetsANumber) {
  TempDir program;
  // The plain name and the first number are both taken; an empty file counts as taken too. The
  // next report therefore becomes `r-3`.
  program.write("Reports/r.csv", "earlier\r\n");
  program.write("Reports/r-2.csv", "");
  ChangeReport report(program.path());
  ASSERT_TRUE(report.open("r"));
  // Opened while the first report has written nothing yet: `r-3.csv` exists from its `open` on, so
  // this one moves to `r-4`.
  ChangeReport second(program.path());
  ASSERT_TRUE(second.open("r"));
  ASSERT_TRUE(report.append("later\r\n"));
  ASSERT_TRUE(second.append("other\r\n"));
  // `path()` joins with backslashes on this platform too, while the test reads the same file
  // through forward slashes.
  EXPECT_EQ(program.path() + "\\Reports\\r-3.csv", report.path());
  EXPECT_EQ(program.path() + "\\Reports\\r-4.csv", second.path());
  report.close();
  second.close();
  EXPECT_EQ("earlier\r\n", readFile(program.file("Reports/r.csv")));
  EXPECT_EQ("later\r\n", readFile(program.file("Reports/r-3.csv")));
  EXPECT_EQ("other\r\n", readFile(program.file("Reports/r-4.csv")));
}

TEST(ChangeReportTest, ReopeningClosesTheFirstFile) {
  TempDir program;
  ChangeReport report(program.path());
  ASSERT_TRUE(report.open("a"));
  ASSERT_TRUE(report.open("b"));
  ASSERT_TRUE(report.append("x\r\n"));
  report.close();
  // The first file is left behind empty, neither removed nor given the line meant for the second.
  EXPECT_EQ("", readFile(program.file("Reports/a.csv")));
  EXPECT_EQ("x\r\n", readFile(program.file("Reports/b.csv")));
}

TEST(ChangeReportTest, OpenFailsWhenTheFolderCannotBeMade) {
  TempDir program;
  // A plain file with the folder's name keeps the folder from being created.
  program.write("Reports", "a file where the folder should be");
  ChangeReport report(program.path());
  EXPECT_FALSE(report.open("r"));
  EXPECT_FALSE(report.isOpen());
  EXPECT_TRUE(report.failed());
  // The path of the attempted file stays available after a failed `open`, and `failed()` is set,
  // unlike after a late `append`.
  EXPECT_EQ(program.path() + "\\Reports\\r.csv", report.path());
  EXPECT_FALSE(report.append("dropped\r\n"));
}

}  // namespace
}  // namespace tessaline
