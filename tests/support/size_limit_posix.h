// Runs a test body in a child process whose files may grow to a given size only, so that a
// write past it fails (EFBIG) the way a full disk fails one.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tessaline {
namespace test {

// Forks; the child ignores SIGXFSZ, limits its files to `limit` bytes, runs `body` and exits with
// its result (0..255). Returns that exit status, or -1 when the child did not exit normally.
inline int inChildUnderSizeLimit(rlim_t limit, const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace test
}  // namespace tessaline
