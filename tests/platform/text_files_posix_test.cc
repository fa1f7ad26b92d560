// The report file's lock seen from another process (fork).
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

// Exit status of a child process that tries to open `path`: 0 when it was refused, 1 when
// it opened.
int openInChild(const std::string& path) {
  pid_t pid = fork();
  if (pid == 0) {
    TextAppender appender;
    _exit(appender.open(path) ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(TextAppenderTest, OtherProcessCannotOpenWhileOpen) {
  test::TempDir tmp;
  const std::string path = tmp.path() + "\\r.csv";
  {
    TextAppender appender;
    ASSERT_TRUE(appender.open(path));
    EXPECT_EQ(0, openInChild(path));
  }
  EXPECT_EQ(1, openInChild(path));  // released by closing
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
