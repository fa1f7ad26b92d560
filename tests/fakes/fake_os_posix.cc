/*
 * Backs the test doubles with Linux calls: processor affinity, the /proc link to the running
 * executable, dlopen and append-mode files. The functions keep no state between calls, so the one
 * order that matters is the library's: load, look up symbols, unload last.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "fakes/fake_os.h"

namespace tessaline {
namespace fake {

// The bytes arrive unconverted, so GBK arguments are copied as they are; argc must be at least 1.
std::vector<std::string> programArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void useBinaryStandardOutput() {}

bool restrictProcessors(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (count < 1 || sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return false;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  int taken = 0;
  // Takes the lowest allowed processors first: with 2, 3 and 5 allowed and a count of 2, it picks
  // 2 and 3.
  for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &chosen);
      ++taken;
    }
  }
  return taken == count && sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
}

std::string ownFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) return ".";
  std::string exe(path, static_cast<std::size_t>(length));
  return exe.substr(0, exe.rfind('/'));
}

std::string pluginFileName() { return "libtessaline.so"; }

void* loadLibrary(const std::string& path, std::string* error) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) *error = dlerror();
  return library;
}

void* librarySymbol(void* library, const char* name) { return dlsym(library, name); }

void unloadLibrary(void* library) { dlclose(library); }

bool readNativeFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void appendNativeFile(const std::string& path, const std::string& line) {
  // With O_APPEND the kernel moves to the end of the file as part of each write.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, line.data(), line.size());
  (void)ignored;
  ::close(fd);
}

}  // namespace fake
}  // namespace tessaline
