// Text files on POSIX: FIFOs and devices are never opened, an append cut short by a full file
// (a size limit in a child process) leaves the file at its last whole piece, and the space set
// aside ahead of a growing file never shows as bytes and is given back on close.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/size_limit_posix.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

TEST(TextReaderTest, OnlyRegularFilesOpen) {
  test::TempDir tmp;
  ASSERT_EQ(0, mkfifo(tmp.file("fifo.txt").c_str(), 0666));
  tmp.makeDir("folder.txt");
  TextReader reader;
  // A FIFO without a writer would block an open that waits for one.
  EXPECT_FALSE(reader.open(tmp.path() + "\\fifo.txt"));
  EXPECT_FALSE(reader.open(tmp.path() + "\\folder.txt"));
  EXPECT_FALSE(reader.open("/dev/null"));
  EXPECT_FALSE(reader.isOpen());
}

// In a child process whose files may grow to `limit` bytes only: creates a file, appends each
// of `pieces` and exits with the bit mask of the appends that succeeded.
int appendUnderSizeLimit(const std::string& path, rlim_t limit,
                         const std::vector<std::string>& pieces) {
  return test::inChildUnderSizeLimit(limit, [&] {
    TextAppender appender;
    if (appender.create(path) != 0) return 255;
    int ok = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) ok |= appender.append(pieces[i]) ? 1 << i : 0;
    return ok;
  });
}

TEST(TextAppenderTest, AFailedAppendLeavesTheFileAtItsLastWholePiece) {
  struct Case {
    const char* name;
    rlim_t limit;
    std::vector<std::string> pieces;
    int succeeded;
    std::string content;
  };
  const Case cases[] = {
      {"fits", 100, {"one\r\n", "two\r\n"}, 0b11, "one\r\ntwo\r\n"},
      {"second cut short", 8, {"one\r\n", "two\r\n"}, 0b01, "one\r\n"},
      {"nothing fits", 3, {"one\r\n"}, 0b0, ""},
      {"a later piece that fits still goes", 9, {"one\r\n", "four\r\n", "6\r\n"}, 0b101,
       "one\r\n6\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    EXPECT_EQ(c.succeeded, appendUnderSizeLimit(tmp.path() + "\\r.csv", c.limit, c.pieces));
    EXPECT_EQ(c.content, test::readFile(tmp.file("r.csv")));
  }
}

// The file's size and the bytes of disk it takes.
struct Extent {
  long long size;
  long long allocated;
};

Extent extentOf(const std::string& nativePath) {
  struct stat st;
  if (stat(nativePath.c_str(), &st) != 0) return {-1, -1};
  return {static_cast<long long>(st.st_size), static_cast<long long>(st.st_blocks) * 512};
}

TEST(TextAppenderTest, SpaceSetAsideAheadNeverShowsAndIsGivenBackOnClose) {
  test::TempDir tmp;
  const std::string native = tmp.file("r.csv");
  const std::string piece(3000, 'x');
  TextAppender appender;
  ASSERT_EQ(0, appender.create(tmp.path() + "\\r.csv"));
  long long written = 0;
  long long mostAllocated = 0;
  // Past the first reservation and into the next: a reader of the open file, and a file left by
  // a killed writer, end at the last byte written.
  for (int i = 0; i < 600; ++i) {
    ASSERT_TRUE(appender.append(piece));
    written += static_cast<long long>(piece.size());
    const Extent open = extentOf(native);
    ASSERT_EQ(written, open.size) << "after piece " << i;
    mostAllocated = std::max(mostAllocated, open.allocated);
  }
  appender.close();
  const Extent closed = extentOf(native);
  EXPECT_EQ(written, closed.size);
  EXPECT_EQ(std::string(piece.size(), 'x'), test::readFile(native).substr(0, piece.size()));
  // The blocks past the end go back with the close: at most the last block is partly used.
  EXPECT_LE(closed.allocated, written + 64 * 1024);
  // Where the file system set space aside, it was more than the bytes written.
  if (mostAllocated > written + 64 * 1024) {
    EXPECT_LT(closed.allocated, mostAllocated);
  }
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
