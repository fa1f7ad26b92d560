/*
 * Runs the command through popen, drains its output to end of file and then turns the status from
 * pclose into one number.
 */
#include "support/shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace tessaline {
namespace test {

std::string runShell(const std::string& command, int* exitStatus) {
  *exitStatus = -1;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::string();
  std::string output;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // Closing before end of file could end a command still writing with SIGPIPE.
  const int status = ::pclose(pipe);
  if (status == -1) {
    *exitStatus = -2;
  } else if (WIFEXITED(status)) {
    *exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    *exitStatus = 128 + WTERMSIG(status);
  }
  return output;
}

}  // namespace test
}  // namespace tessaline
