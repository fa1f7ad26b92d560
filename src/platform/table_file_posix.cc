// Table files on POSIX: file descriptors with pread/pwrite, names converted to the
// filesystem's UTF-8, and a table found whatever the case of the ASCII letters of its name.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/table_file_io.h"

namespace tessaline {
namespace platform {
namespace {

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

FileHandle openNative(const std::string& nativePath, int flags) {
  const int fd = ::open(nativePath.c_str(), flags, 0666);
  return fd < 0 ? kNoFile : static_cast<FileHandle>(fd);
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

}  // namespace

FileHandle openTableFile(const std::string& path, const char* access) {
  const int flags = openFlags(access);
  if (flags < 0) return kNoFile;
  const std::string native = toNativePath(path);
  FileHandle file = openNative(native, flags);
  if (file != kNoFile) return file;
  // Rule files name tables in any case (POI) while the disk holds POI.DBF, poi.dbf or Poi.dbf.
  // Only reading opens look further. The folders must match exactly; only the file's own name
  // is matched loosely.
  if (errno != ENOENT || access[0] != 'r') return kNoFile;
  const std::size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  if (name.empty()) return kNoFile;
  const std::string found = findLooseName(folder, name);
  if (found.empty()) return kNoFile;
  return openNative(slash == std::string::npos ? found : folder + found, flags);
}

std::int64_t readTableFile(FileHandle file, void* buffer, std::size_t length, std::uint64_t offset) {
  for (;;) {
    const ssize_t n = ::pread(static_cast<int>(file), buffer, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

std::int64_t writeTableFile(FileHandle file, const void* buffer, std::size_t length,
                            std::uint64_t offset) {
  for (;;) {
    const ssize_t n = ::pwrite(static_cast<int>(file), buffer, length, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

std::int64_t tableFileSize(FileHandle file) {
  struct stat st;
  if (fstat(static_cast<int>(file), &st) != 0) return -1;
  return st.st_size;
}

int closeTableFile(FileHandle file) { return ::close(static_cast<int>(file)) == 0 ? 0 : -1; }

int removeTableFile(const std::string& path) {
  return std::remove(toNativePath(path).c_str()) == 0 ? 0 : -1;
}

}  // namespace platform
}  // namespace tessaline
