// Table files on POSIX: file descriptors with pread/pwrite, names converted to the filesystem's
// UTF-8, and a table found whatever the case of the ASCII letters of its name, from one listing
// per folder while a FolderListingScope lives.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "platform/platform.h"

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

// Opens a regular file. O_NONBLOCK keeps the open of a FIFO from waiting for its other end;
// for a regular file it means nothing, and it is cleared.
FileHandle openNative(const std::string& nativePath, int flags) {
  const int fd = ::open(nativePath.c_str(), flags | O_NONBLOCK, 0666);
  if (fd < 0) return kNoFile;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return kNoFile;
  }
  const int status = fcntl(fd, F_GETFL);
  if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return static_cast<FileHandle>(fd);
}

bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 'a' + 'A') : *a;
    char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

// The names of `folder` (native, ending in "/"), sorted by byte; false when it cannot be read.
bool listNames(const std::string& folder, std::vector<std::string>* names) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  while (struct dirent* entry = readdir(dir)) names->push_back(entry->d_name);
  closedir(dir);
  std::sort(names->begin(), names->end());
  return true;
}

// The listings of the calling thread's FolderListingScope, by native folder.
struct Listings {
  int depth = 0;
  std::map<std::string, std::vector<std::string>> folders;
};
thread_local Listings listings;

// The name in `names` (sorted) that equals `name` exactly, or else but for the case of ASCII
// letters, the first of several in byte order; empty when there is none. Names are compared in
// the filesystem's UTF-8, where no byte of a non-ASCII character is an ASCII letter.
std::string pickName(const std::vector<std::string>& names, const std::string& name) {
  if (std::binary_search(names.begin(), names.end(), name)) return name;
  for (const std::string& candidate : names) {
    if (equalsIgnoringAsciiCase(candidate.c_str(), name.c_str())) return candidate;
  }
  return std::string();
}

}  // namespace

FolderListingScope::FolderListingScope() { ++listings.depth; }

FolderListingScope::~FolderListingScope() {
  if (--listings.depth == 0) listings.folders.clear();
}

FileHandle openTableFile(const std::string& path, const char* access) {
  const int flags = openFlags(access);
  if (flags < 0) return kNoFile;
  const std::string native = toNativePath(path);
  const std::size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string("./") : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  // Rule files name tables in any case (POI) while the disk holds POI.DBF, poi.dbf or Poi.dbf.
  // Only reading opens look further; a write or create mode makes the exact name. The folders
  // must match exactly; only the file's own name is matched loosely.
  const bool loose = access[0] == 'r' && !name.empty();
  if (loose && listings.depth > 0) {
    auto found = listings.folders.find(folder);
    if (found == listings.folders.end()) {
      std::vector<std::string> names;
      if (listNames(folder, &names)) found = listings.folders.emplace(folder, std::move(names)).first;
    }
    if (found != listings.folders.end()) {
      const std::string picked = pickName(found->second, name);
      if (picked.empty()) {
        errno = ENOENT;
        return kNoFile;
      }
      return openNative(folder + picked, flags);
    }
  }
  FileHandle file = openNative(native, flags);
  if (file != kNoFile || errno != ENOENT || !loose) return file;
  std::vector<std::string> names;
  if (!listNames(folder, &names)) return kNoFile;
  const std::string picked = pickName(names, name);
  if (picked.empty() || picked == name) {
    errno = ENOENT;
    return kNoFile;
  }
  return openNative(folder + picked, flags);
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
