/*
 * Creates temporary folders, runs programs with their streams redirected, counts processors and
 * extends the library search path on Linux. A started program gets a copy of the environment in
 * which only the processor setting is changed, so this process's own variables stay as they were.
 * The search path, by contrast, is changed in this process and reaches the programs it starts
 * afterwards.
 */
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/os.h"

extern char** environ;

namespace tessaline {
namespace test {

std::string makeTemporaryFolder() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
  // holds the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaline-test-XXXXXX").string();
  if (mkdtemp(&pattern[0]) == nullptr) std::abort();
  return pattern;
}

int spawnAndWait(const std::string& program, const std::vector<std::string>& commands, bool,
                 int cpus, const std::string& outPath, const std::string& errPath) {
  std::vector<std::string> args = {program};
  args.insert(args.end(), commands.begin(), commands.end());
  // The pointers lead into the strings of args, so args must stay unchanged until posix_spawn
  // returns. A null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    // The 20 characters compared include the equals sign, so a variable whose name merely begins
    // the same way is kept.
    if (std::strncmp(*e, "TESSALINE_TEST_CPUS=", 20) != 0) env.push_back(*e);
  }
  if (cpus > 0) env.push_back("TESSALINE_TEST_CPUS=" + std::to_string(cpus));
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(&entry[0]);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, which is why strerror gets the return value and
  // not errno.
  if (spawned != 0) {
    std::fprintf(stderr, "spawn: %s could not be started (%s)\n", program.c_str(),
                 std::strerror(spawned));
    return -1;
  }
  int status = 0;
  // A signal can interrupt the wait before the child has ended; the loop then waits again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "spawn: %s ended by signal %d\n", program.c_str(), WTERMSIG(status));
  }
  return -1;
}

int processorsOfThisProcess() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return CPU_COUNT(&set);
}

bool makeDanglingLink(const std::string& target, const std::string& link) {
  return ::symlink(target.c_str(), link.c_str()) == 0;
}

void prependToLibrarySearchPath(const std::string& folder) {
  const char* old = std::getenv("LD_LIBRARY_PATH");
  // An unset or empty path gives the folder alone, since a trailing colon would add an empty
  // entry, which the loader takes as the current directory.
  const std::string value = old != nullptr && old[0] != '\0' ? folder + ":" + old : folder;
  setenv("LD_LIBRARY_PATH", value.c_str(), 1);
}

std::string programFileName(const std::string& base) { return base; }
std::string pluginLibraryFileName() { return "libtessaline.so"; }
std::string converterLibraryFileName() { return "libGlossmereToolDLL.so"; }

}  // namespace test
}  // namespace tessaline
