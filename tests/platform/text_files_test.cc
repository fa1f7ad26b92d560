// Text files: lines without their terminators, overlong lines passed over, and the appender's
// new files written as given.
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  TextReader reader;
  // The marker keeps a failed open apart from an empty file, which gives an empty list.
  if (!reader.open(path)) return {"<not opened>"};
  std::string line;
  while (reader.readLine(&line)) lines.push_back(line);
  return lines;
}

// The lines read with a bound of `limit` bytes, an overlong one as "<overlong>".
std::vector<std::string> readBoundedLines(const std::string& path, std::size_t limit) {
  std::vector<std::string> lines;
  TextReader reader;
  if (!reader.open(path)) return {"<not opened>"};
  // Both start values are deliberately wrong. readLine must clear the flag for a line that fits,
  // or the first line would show up as overlong, and must empty the string for an overlong one, or
  // the old text would show up as "<overlong, not emptied>".
  std::string line = "stale";
  bool overlong = true;
  while (reader.readLine(&line, limit, &overlong)) {
    lines.push_back(overlong ? (line.empty() ? "<overlong>" : "<overlong, not emptied>") : line);
  }
  return lines;
}

TEST(TextReaderTest, Lines) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  // A CR is removed only directly before an LF, and only one of them, so "a\r\r\n" gives "a\r" and
  // a CR at the end of the file stays. The NUL cases pass an explicit length because a string
  // built from a plain literal would end at the NUL.
  const Case cases[] = {
      {"CRLF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"last line without LF", "a\r\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"empty lines", "\n\r\n\n", {"", "", ""}},
      {"lone CR stays", "a\rb\n", {"a\rb"}},
      {"CR at the end of the file stays", "a\r", {"a\r"}},
      {"only one CR removed", "a\r\r\n", {"a\r"}},
      {"NUL inside a line", std::string("x\0y\nz", 5), {std::string("x\0y", 3), "z"}},
      {"GBK bytes untouched", "\x9C\x5C\xD6\xD0\n\x81\x5C", {"\x9C\x5C\xD6\xD0", "\x81\x5C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    tmp.write("f.txt", c.content);
    EXPECT_EQ(c.lines, readLines(tmp.path() + "\\f.txt"));
    // No line here comes near 64 bytes, so the bounded read must give the same lines as the
    // unbounded one.
    EXPECT_EQ(c.lines, readBoundedLines(tmp.path() + "\\f.txt", 64));
  }
}

TEST(TextReaderTest, LinesOverTheBoundArePassedOver) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  // The bound is 4 bytes, measured after the line ending is taken off. "abcd\r\n" counts as 4 and
  // fits; "abcd\r\r\n" loses one CR, leaves 5 bytes and is overlong. An overlong line still takes
  // its place in the list, and reading goes on with the line after it.
  const Case cases[] = {
      {"exactly the bound", "abcd\nabcde\nx\n", {"abcd", "<overlong>", "x"}},
      {"CR of CRLF not counted", "abcd\r\nabcd\r\r\n", {"abcd", "<overlong>"}},
      {"overlong last line without LF", "ab\n" + std::string(100000, ','), {"ab", "<overlong>"}},
      {"empty lines stay", "\n" + std::string(9, 'x') + "\n\n", {"", "<overlong>", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    tmp.write("f.txt", c.content);
    EXPECT_EQ(c.lines, readBoundedLines(tmp.path() + "\\f.txt", 4));
  }
}

TEST(TextReaderTest, OpenFailsAndClosedReaderReadsNothing) {
  test::TempDir tmp;
  TextReader reader;
  std::string line = "kept";
  EXPECT_FALSE(reader.open(tmp.path() + "\\missing.txt"));
  EXPECT_FALSE(reader.isOpen());
  EXPECT_FALSE(reader.readLine(&line));
  // A read that fails because nothing is open leaves the caller's string alone.
  EXPECT_EQ("kept", line);
}

TEST(TextAppenderTest, CreatesANewFileAndWritesBytesAsGiven) {
  test::TempDir tmp;
  // 报告淺.csv
  const std::string native = tmp.file("\xE6\x8A\xA5\xE5\x91\x8A\xE6\xB7\xBA.csv");
  {
    // The inner block ends the appender's life without a call to close(), and the bytes must still
    // be in the file afterwards.
    TextAppender appender;
    ASSERT_EQ(0, appender.create(tmp.path() + "\\\xB1\xA8\xB8\xE6\x9C\x5C.csv"));
    EXPECT_TRUE(appender.append("a\tb\r\n"));
    // The lone LF gets no CR and no line ending is added at the end.
    EXPECT_TRUE(appender.append("c\nd"));
  }
  EXPECT_EQ("a\tb\r\nc\nd", test::readFile(native));
}

TEST(TextAppenderTest, CutsBackToAShorterSizeOnlyAndAppendsAfterTheCut) {
  test::TempDir tmp;
  {
    TextAppender appender;
    EXPECT_FALSE(appender.cutBack(0));  // nothing open
    ASSERT_EQ(0, appender.create(tmp.path() + "\\r.csv"));
    // These are 7 bytes, so a cut to 10 is refused, while a cut to 5 drops "tw" and keeps
    // "one\r\n". The next piece adds 7 bytes from offset 5, which makes 12, the size the last cut
    // asks for and so changes nothing.
    ASSERT_TRUE(appender.append("one\r\ntw"));
    EXPECT_FALSE(appender.cutBack(10));  // past the end: the file stays as it is
    EXPECT_TRUE(appender.cutBack(5));
    EXPECT_TRUE(appender.append("three\r\n"));
    EXPECT_TRUE(appender.cutBack(12));  // to its own size
  }
  EXPECT_EQ("one\r\nthree\r\n", test::readFile(tmp.file("r.csv")));
}

TEST(TextAppenderTest, NeverSharesAFile) {
  test::TempDir tmp;
  tmp.write("old.csv", "kept\r\n");
  TextAppender appender;
  EXPECT_EQ(1, appender.create(tmp.path() + "\\old.csv"));
  EXPECT_FALSE(appender.isOpen());
  EXPECT_EQ("kept\r\n", test::readFile(tmp.file("old.csv")));
  // The same appender can be used again after a refused create.
  ASSERT_EQ(0, appender.create(tmp.path() + "\\new.csv"));
  TextAppender second;
  EXPECT_EQ(1, second.create(tmp.path() + "\\new.csv"));  // also while the first is open
  EXPECT_EQ(-1, second.create(tmp.path() + "\\missing\\r.csv"));
  // Neither create succeeded for the second appender, so it has no file to append to.
  EXPECT_FALSE(second.append("x"));
  appender.close();
  EXPECT_FALSE(appender.append("x"));
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
