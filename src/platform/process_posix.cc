// Facts about the running process on POSIX: its executable, the module behind an address, the
// processors it may use, and the local time.
#include <dlfcn.h>
#include <link.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

struct MainProgramSearch {
  std::uintptr_t address;
  bool found;
};

// dl_iterate_phdr lists the main program first: looks only at that entry and tells whether the
// address lies in one of its loaded segments.
int inMainProgram(struct dl_phdr_info* info, std::size_t, void* data) {
  MainProgramSearch* search = static_cast<MainProgramSearch*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    if (search->address >= start && search->address < start + segment.p_memsz) {
      search->found = true;
    }
  }
  return 1;  // stop after the first entry
}

}  // namespace

std::string executablePath() {
  std::string target(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", &target[0], target.size());
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return fromNativePath(target);
    }
    target.resize(target.size() * 2);  // possibly cut off: try again with more room
  }
}

std::string modulePathOf(const void* address) {
  Dl_info info;
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return std::string();
  // The loader names the main program by its argv[0], which may be relative or anything the
  // starter chose, so its file is taken from the kernel instead.
  MainProgramSearch search = {reinterpret_cast<std::uintptr_t>(address), false};
  dl_iterate_phdr(inMainProgram, &search);
  if (search.found) return executablePath();
  std::string name = fromNativePath(info.dli_fname);
  if (name.empty()) return name;
  // A library loaded through a relative path keeps that path: resolved against the current
  // directory.
  return absolutePath(name);
}

int processorCount() {
  // The affinity mask, not the machine's processor count: a process confined to some
  // processors (taskset, cgroup cpusets, containers) runs best with that many workers.
  for (int size = 1024; size <= (1 << 20); size *= 2) {
    cpu_set_t* set = CPU_ALLOC(size);
    if (set == nullptr) break;
    std::size_t bytes = CPU_ALLOC_SIZE(size);
    CPU_ZERO_S(bytes, set);
    if (sched_getaffinity(0, bytes, set) == 0) {
      int count = CPU_COUNT_S(bytes, set);
      CPU_FREE(set);
      return count > 0 ? count : 1;
    }
    CPU_FREE(set);
    if (errno != EINVAL) break;  // EINVAL: the kernel's mask is larger than ours
  }
  long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

std::string localTime(const char* format) {
  if (format == nullptr || format[0] == '\0') return std::string();
  std::time_t now = std::time(nullptr);
  struct tm parts;
  if (localtime_r(&now, &parts) == nullptr) return std::string();
  // strftime returns 0 both for a full buffer and for an empty result; the buffer grows a
  // few times before the result is taken to be empty.
  for (std::size_t size = 64; size <= 64 * 1024; size *= 4) {
    std::vector<char> buffer(size);
    std::size_t n = std::strftime(buffer.data(), buffer.size(), format, &parts);
    // Names of months and days come in the locale's encoding, UTF-8 where this runs.
    if (n > 0) return utf8ToGbk(std::string(buffer.data(), n));
  }
  return std::string();
}

}  // namespace platform
}  // namespace tessaline
