// Text files: lines without their terminators, CRLF on writing, and the appender's exclusive
// open.
#include <filesystem>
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
  if (!reader.open(path)) return {"<not opened>"};
  std::string line;
  while (reader.readLine(&line)) lines.push_back(line);
  return lines;
}

TEST(TextReaderTest, Lines) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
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
  }
}

TEST(TextReaderTest, OpenFailsAndClosedReaderReadsNothing) {
  test::TempDir tmp;
  TextReader reader;
  std::string line = "kept";
  EXPECT_FALSE(reader.open(tmp.path() + "\\missing.txt"));
  EXPECT_FALSE(reader.isOpen());
  EXPECT_FALSE(reader.readLine(&line));
  EXPECT_EQ("kept", line);
}

TEST(TextAppenderTest, WritesCrLfAtTheEnd) {
  struct Case {
    const char* name;
    bool exists;
    std::string before;
    std::vector<std::string> appends;
    std::string after;
  };
  const Case cases[] = {
      {"new file", false, "", {"a\tb\n", "c\n"}, "a\tb\r\nc\r\n"},
      {"new file, nothing written", false, "", {}, ""},
      {"keeps existing content", true, "old\r\n", {"new\n"}, "old\r\nnew\r\n"},
      {"every LF, also one after CR", true, "", {"x\r\ny\n\n"}, "x\r\r\ny\r\n\r\n"},
      {"text without LF", true, "a", {"b", "c"}, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    // 报告淺.csv
    const std::string native = tmp.file("\xE6\x8A\xA5\xE5\x91\x8A\xE6\xB7\xBA.csv");
    if (c.exists) tmp.write("\xE6\x8A\xA5\xE5\x91\x8A\xE6\xB7\xBA.csv", c.before);
    {
      TextAppender appender;
      ASSERT_TRUE(appender.open(tmp.path() + "\\\xB1\xA8\xB8\xE6\x9C\x5C.csv"));
      for (const std::string& text : c.appends) EXPECT_TRUE(appender.append(text));
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(native)));
    EXPECT_EQ(c.after, test::readFile(native));
  }
}

TEST(TextAppenderTest, ClosedAppenderWritesNothing) {
  test::TempDir tmp;
  TextAppender appender;
  EXPECT_FALSE(appender.append("x\n"));
  EXPECT_FALSE(appender.open(tmp.path() + "\\missing\\r.csv"));
  EXPECT_FALSE(appender.isOpen());
  EXPECT_FALSE(appender.append("x\n"));
}

TEST(TextAppenderTest, SecondOpenFailsWhileTheFirstIsOpen) {
  test::TempDir tmp;
  const std::string path = tmp.path() + "\\r.csv";
  TextAppender first;
  ASSERT_TRUE(first.open(path));
  {
    TextAppender second;
    EXPECT_FALSE(second.open(path));
    EXPECT_FALSE(second.isOpen());
  }
  EXPECT_TRUE(first.append("1\n"));
  first.close();
  TextAppender third;
  EXPECT_TRUE(third.open(path));
  EXPECT_TRUE(third.append("3\n"));
  third.close();
  EXPECT_EQ("1\r\n3\r\n", test::readFile(tmp.file("r.csv")));
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
