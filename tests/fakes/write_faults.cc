// libwrite_faults.so: preloaded into a host process (LD_PRELOAD), it makes the writes of one file
// fail the way a full or broken disk does, so that tests see what a run makes of it. Configured
// by the environment:
//   TESSALINE_FAULT_FILE   the files concerned: those whose path contains this text
//   TESSALINE_FAULT        enospc   once TESSALINE_FAULT_AFTER bytes went to those files, every
//                                   write to them fails with ENOSPC, the one crossing the limit
//                                   whole
//                          eio      the same with EIO
//                          short    the write crossing the limit writes what fits and returns
//                                   that count; every later write fails with ENOSPC, but for a
//                                   positioned one that only rewrites bytes that write wrote
//                                   (a full disk keeps the blocks it gave)
//                          readonly opening those files for writing and creating folders there
//                                   fail with EROFS, as on a read-only mount
//   TESSALINE_FAULT_AFTER  the number of bytes written before the fault (decimal)
// Everything else passes to the system unchanged. The calls go to the kernel directly, never
// through the next definition in the library chain: looking that up (dlsym) can itself write
// or allocate before a sanitizer runtime is ready, when it calls these functions first.
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

enum class Mode { kNone, kEnospc, kEio, kShort, kReadOnly };

struct Config {
  Mode mode = Mode::kNone;
  const char* file = nullptr;
  long long after = 0;
};

// Read by the library's constructor: a sanitizer runtime may call these functions earlier, while
// the environment cannot yet be read, and those calls pass unchanged.
Config configuration;

__attribute__((constructor)) void readConfiguration() {
  Config c;
  const char* mode = std::getenv("TESSALINE_FAULT");
  c.file = std::getenv("TESSALINE_FAULT_FILE");
  const char* after = std::getenv("TESSALINE_FAULT_AFTER");
  if (after != nullptr) c.after = std::atoll(after);
  if (mode == nullptr || c.file == nullptr || c.file[0] == '\0') return;
  if (std::strcmp(mode, "enospc") == 0) c.mode = Mode::kEnospc;
  if (std::strcmp(mode, "eio") == 0) c.mode = Mode::kEio;
  if (std::strcmp(mode, "short") == 0) c.mode = Mode::kShort;
  if (std::strcmp(mode, "readonly") == 0) c.mode = Mode::kReadOnly;
  configuration = c;
}

const Config& config() { return configuration; }

bool concerns(const char* path) {
  return config().mode != Mode::kNone && path != nullptr && std::strstr(path, config().file) != nullptr;
}

bool fdConcerns(int fd) {
  if (config().mode == Mode::kNone || config().mode == Mode::kReadOnly) return false;
  char link[64];
  char path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return concerns(path);
}

std::mutex lock;
long long written = 0;     // bytes the files concerned have taken
bool full = false;         // the limit was reached
off_t keptFrom = 0;        // what the crossing write of "short" wrote: [keptFrom, keptTo)
off_t keptTo = 0;

// How much of a write of `length` bytes at `offset` (-1: the end of an appended file) may go
// through: `length`, a shorter count, or -1 with errno set.
ssize_t allowance(size_t length, off_t offset) {
  std::lock_guard<std::mutex> guard(lock);
  const Config& c = config();
  const int error = c.mode == Mode::kEio ? EIO : ENOSPC;
  if (full) {
    if (c.mode == Mode::kShort && offset >= keptFrom &&
        offset + static_cast<off_t>(length) <= keptTo) {
      return static_cast<ssize_t>(length);
    }
    errno = error;
    return -1;
  }
  if (written + static_cast<long long>(length) <= c.after) {
    written += static_cast<long long>(length);
    return static_cast<ssize_t>(length);
  }
  full = true;
  const long long fits = c.after - written;
  written = c.after;
  if (c.mode == Mode::kShort && fits > 0) {
    keptFrom = offset;
    keptTo = offset < 0 ? 0 : offset + static_cast<off_t>(fits);
    return static_cast<ssize_t>(fits);
  }
  errno = error;
  return -1;
}

bool writesTo(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0; }

}  // namespace

extern "C" {

ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) {
  if (length > 0 && fdConcerns(fd)) {
    const ssize_t allowed = allowance(length, offset);
    if (allowed < 0) return -1;
    length = static_cast<size_t>(allowed);
  }
  return syscall(SYS_pwrite64, fd, buffer, length, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t length, off_t offset) {
  return pwrite(fd, buffer, length, offset);
}

ssize_t write(int fd, const void* buffer, size_t length) {
  if (length > 0 && fdConcerns(fd)) {
    const ssize_t allowed = allowance(length, -1);
    if (allowed < 0) return -1;
    length = static_cast<size_t>(allowed);
  }
  return syscall(SYS_write, fd, buffer, length);
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (config().mode == Mode::kReadOnly && writesTo(flags) && concerns(path)) {
    errno = EROFS;
    return -1;
  }
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  return open(path, flags, mode);
}

int mkdir(const char* path, mode_t mode) {
  if (config().mode == Mode::kReadOnly && concerns(path)) {
    errno = EROFS;
    return -1;
  }
  return static_cast<int>(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

}  // extern "C"
