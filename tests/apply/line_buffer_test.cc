// The change lines' way to the report: between barriers the report is written up to 64 KiB
// boundaries of the file only, and every line arrives whole and in order, a flush writing all.
#include "apply/line_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tessaline {
namespace {

constexpr std::uint64_t kBoundary = 64 * 1024;

// A line of `length` bytes (at least 2) ended by CR LF, its bytes telling it from its neighbours.
std::string line(std::size_t length, int index) {
  std::string text(length - 2, static_cast<char>('a' + index % 26));
  return text + "\r\n";
}

TEST(LineBufferTest, WritesEndOnBoundariesBetweenFlushesAndEveryLineArrivesInOrder) {
  struct Case {
    const char* name;
    // Line lengths; 0 stands for a flush, as the table's write barrier makes.
    std::vector<std::size_t> steps;
  };
  auto repeat = [](std::size_t length, int times) { return std::vector<std::size_t>(times, length); };
  auto join = [](std::vector<std::vector<std::size_t>> parts) {
    std::vector<std::size_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Case cases[] = {
      {"short lines, several boundaries", repeat(83, 3000)},
      {"a flush between boundaries, then the next boundary", join({repeat(83, 1000), {0}, repeat(97, 2000)})},
      {"flushes in a row and at the start", join({{0, 0}, repeat(83, 10), {0}, repeat(83, 1600)})},
      {"a line longer than the distance to a boundary", join({repeat(83, 700), {200000}, repeat(83, 900)})},
      {"lines of many lengths", join({repeat(5, 9000), repeat(1000, 150), {0}, repeat(4093, 40)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir program;
    ChangeReport report(program.path());
    ASSERT_TRUE(report.open("110203-040506-1"));
    std::string expected;
    {
      LineBuffer lines(&report);
      int index = 0;
      for (std::size_t step : c.steps) {
        if (step == 0) {
          lines.flush();
          EXPECT_EQ(expected.size(), report.size());
          continue;
        }
        const std::string text = line(step, index++);
        const std::uint64_t before = report.size();
        *lines.buffer() += text;
        lines.done();
        expected += text;
        // A write ends on a boundary, and less than the distance between two is held back.
        const std::uint64_t written = report.size();
        if (written != before) {
          EXPECT_EQ(0u, written % kBoundary) << written;
        }
        ASSERT_LE(written, expected.size());
        EXPECT_LT(expected.size() - written, kBoundary);
      }
    }  // the buffer's end writes the rest
    report.close();
    EXPECT_EQ(expected.size(), report.size());
    EXPECT_TRUE(expected == test::readFile(program.file("Reports/110203-040506-1.csv")));
  }
}

}  // namespace
}  // namespace tessaline
