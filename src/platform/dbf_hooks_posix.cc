// The file hooks through which shapelib opens DBF tables on POSIX: GBK paths made native, and table files found whatever the case of the ASCII letters in their names.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

// An open table file. shapelib seeks before every record it reads or writes, and through a
// stdio stream every seek after a write flushes it and drops its read buffer. So reads come
// from a window of the file kept in memory, and writes go to the file at once (pwrite) and
// into the window: the window never disagrees with the file, a record costs one system call,
// and nothing is held back, every write has reached the file when the hook returns.
struct TableFile {
  int fd = -1;
  off_t position = 0;
  // The window: `windowLength` bytes of the file from `windowStart`, in `window`.
  std::unique_ptr<char[]> window;
  off_t windowStart = 0;
  std::size_t windowLength = 0;
};

// A record of the wide production tables is well under this; a table up to this size is read
// with one call.
constexpr std::size_t kWindowBytes = 64 * 1024;

TableFile* asFile(SAFile file) { return reinterpret_cast<TableFile*>(file); }

// The open flags of an fopen mode ("rb", "rb+", "r+b", "wb", "w+b", ...); -1 for a mode
// fopen would refuse.
int openFlags(const char* access) {
  const bool update = std::strchr(access, '+') != nullptr;
  switch (access[0]) {
    case 'r':
      return (update ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    case 'w':
      return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | O_CLOEXEC;
    case 'a':
      return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND | O_CLOEXEC;
    default:
      errno = EINVAL;
      return -1;
  }
}

// Opens `nativePath` in the fopen mode `access`; null (errno set) on failure.
SAFile openTableFile(const std::string& nativePath, const char* access) {
  const int flags = openFlags(access);
  if (flags < 0) return nullptr;
  const int fd = ::open(nativePath.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  TableFile* file = new (std::nothrow) TableFile;
  if (file == nullptr) {
    ::close(fd);
    errno = ENOMEM;
    return nullptr;
  }
  file->fd = fd;
  return reinterpret_cast<SAFile>(file);
}

bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 'a' + 'A') : *a;
    char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

// The name in `folder` that equals `name` but for the case of ASCII letters, the first of
// several in byte order; empty when there is none. Names are compared in the filesystem's
// UTF-8, where no byte of a non-ASCII character is an ASCII letter.
std::string findLooseName(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return std::string();
  std::string best;
  while (struct dirent* entry = readdir(dir)) {
    if (!equalsIgnoringAsciiCase(entry->d_name, name.c_str())) continue;
    if (best.empty() || std::strcmp(entry->d_name, best.c_str()) < 0) best = entry->d_name;
  }
  closedir(dir);
  return best;
}

SAFile openFile(const char* filename, const char* access) {
  std::string native = toNativePath(filename);
  SAFile file = openTableFile(native, access);
  if (file != nullptr) return file;
  // Rule files name tables in any case (POI) while the disk holds POI.DBF, poi.dbf or Poi.dbf.
  // Only reading opens look further: a write or create mode makes the exact name. The folders
  // must match exactly; only the file's own name is matched loosely.
  if (errno != ENOENT || access[0] != 'r') return nullptr;
  std::size_t slash = native.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  if (name.empty()) return nullptr;
  std::string found = findLooseName(folder, name);
  if (found.empty()) return nullptr;
  std::string path = slash == std::string::npos ? found : folder + found;
  return openTableFile(path, access);
}

// Like fread: the number of whole items read; the position moves by the bytes read.
SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  char* out = static_cast<char*>(p);
  std::size_t copied = 0;
  while (copied < wanted) {
    const off_t at = file->position + static_cast<off_t>(copied);
    const off_t windowEnd = file->windowStart + static_cast<off_t>(file->windowLength);
    if (at >= file->windowStart && at < windowEnd) {
      std::size_t take = static_cast<std::size_t>(windowEnd - at);
      if (take > wanted - copied) take = wanted - copied;
      std::memcpy(out + copied, file->window.get() + (at - file->windowStart), take);
      copied += take;
      continue;
    }
    if (wanted - copied >= kWindowBytes) {
      // Too large for the window: straight into the caller's memory.
      const ssize_t n = ::pread(file->fd, out + copied, wanted - copied, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      copied += static_cast<std::size_t>(n);
      continue;
    }
    if (!file->window) {
      file->window.reset(new (std::nothrow) char[kWindowBytes]);
      if (!file->window) break;
    }
    const ssize_t n = ::pread(file->fd, file->window.get(), kWindowBytes, at);
    if (n < 0 && errno == EINTR) continue;
    file->windowLength = 0;
    if (n <= 0) break;
    file->windowStart = at;
    file->windowLength = static_cast<std::size_t>(n);
  }
  file->position += static_cast<off_t>(copied);
  return static_cast<SAOffset>(copied / size);
}

// Like fwrite: the number of whole items written; the position moves by the bytes written.
SAOffset writeFile(void* p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  const char* in = static_cast<const char*>(p);
  std::size_t written = 0;
  while (written < wanted) {
    const ssize_t n = ::pwrite(file->fd, in + written, wanted - written,
                               file->position + static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The window keeps showing the file: the part of it this write covered takes the new bytes.
  const off_t begin = file->position > file->windowStart ? file->position : file->windowStart;
  const off_t writeEnd = file->position + static_cast<off_t>(written);
  const off_t windowEnd = file->windowStart + static_cast<off_t>(file->windowLength);
  const off_t end = writeEnd < windowEnd ? writeEnd : windowEnd;
  if (begin < end) {
    std::memcpy(file->window.get() + (begin - file->windowStart), in + (begin - file->position),
                static_cast<std::size_t>(end - begin));
  }
  file->position = writeEnd;
  return static_cast<SAOffset>(written / size);
}

// Like fseek: 0 on success, -1 (position unchanged) for a position before the start.
SAOffset seekFile(SAFile handle, SAOffset offset, int whence) {
  TableFile* file = asFile(handle);
  off_t base = 0;
  switch (whence) {
    case SEEK_SET:
      break;
    case SEEK_CUR:
      base = file->position;
      break;
    case SEEK_END: {
      struct stat st;
      if (fstat(file->fd, &st) != 0) return static_cast<SAOffset>(-1);
      base = st.st_size;
      break;
    }
    default:
      errno = EINVAL;
      return static_cast<SAOffset>(-1);
  }
  // SAOffset is unsigned: a backward move arrives as its two's complement.
  const off_t target = base + static_cast<off_t>(offset);
  if (target < 0) {
    errno = EINVAL;
    return static_cast<SAOffset>(-1);
  }
  file->position = target;
  return 0;
}

SAOffset tellFile(SAFile handle) { return static_cast<SAOffset>(asFile(handle)->position); }

// Every write is already in the system's hands.
int flushFile(SAFile) { return 0; }

int closeFile(SAFile handle) {
  TableFile* file = asFile(handle);
  const int status = ::close(file->fd);
  delete file;
  return status == 0 ? 0 : EOF;
}

int removeFile(const char* filename) { return std::remove(toNativePath(filename).c_str()); }

// shapelib reports problems through this hook; the system never prints, and a table that
// cannot be used shows as a null handle or a failed call.
void ignoreError(const char*) {}

double toDouble(const char* text) { return std::atof(text); }

SAHooks makeHooks() {
  SAHooks hooks;
  hooks.FOpen = openFile;
  hooks.FRead = readFile;
  hooks.FWrite = writeFile;
  hooks.FSeek = seekFile;
  hooks.FTell = tellFile;
  hooks.FFlush = flushFile;
  hooks.FClose = closeFile;
  hooks.Remove = removeFile;
  hooks.Error = ignoreError;
  hooks.Atof = toDouble;
  return hooks;
}

}  // namespace

const SAHooks* dbfHooks() {
  // One struct for the whole process, alive as long as any handle that was opened with it.
  static const SAHooks hooks = makeHooks();
  return &hooks;
}

DBFHandle openDbf(const std::string& path, const char* mode) {
  return DBFOpenLL(path.c_str(), mode, const_cast<SAHooks*>(dbfHooks()));
}

}  // namespace platform
}  // namespace tessaline
