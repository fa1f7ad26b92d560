// Whole-folder listing (which the folder search sifts), file sizes, nested folder creation and
// file copies on POSIX, for the host's tools (preview, backup, job splitting).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

int listFolder(const std::string& folder, std::vector<DirectoryEntry>* entries) {
  const std::string nativeFolder = toNativePath(folder);
  DIR* dir = opendir(nativeFolder.c_str());
  if (dir == nullptr) return -1;
  int count = 0;
  while (struct dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    DirectoryEntry found;
    found.name = fromNativePath(entry->d_name);
    if (entry->d_type == DT_DIR) {
      found.isDirectory = true;
    } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      // A link counts as what it points to, as it does when it is opened; a dangling link is
      // listed as a file.
      struct stat st;
      const std::string full = nativeFolder + "/" + entry->d_name;
      found.isDirectory = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries->push_back(found);
    ++count;
  }
  closedir(dir);
  return count;
}

long long fileSize(const std::string& path) {
  struct stat st;
  if (path.empty() || stat(toNativePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool createDirectories(const std::string& path) {
  if (path.empty()) return false;
  const std::string native = toNativePath(path);
  // Each prefix ending before a "/" is a folder to make; the native form has only "/" as a
  // separator, and UTF-8 never has a "/" byte inside a character.
  for (std::size_t at = native.find('/', 1); at != std::string::npos; at = native.find('/', at + 1)) {
    const std::string prefix = native.substr(0, at);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(native.c_str(), 0777) != 0 && errno != EEXIST) return false;
  struct stat st;
  return stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(toNativePath(path).c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

bool copyFile(const std::string& from, const std::string& to) {
  const int in = open(toNativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  const int out = open(toNativePath(to).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(out, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      done += put;
    }
    if (!ok) break;
  }
  // The copy keeps the original's time, so that a restored table looks as it did before.
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (ok) futimens(out, times);
  if (close(out) != 0) ok = false;
  close(in);
  return ok;
}

bool moveFile(const std::string& from, const std::string& to) {
  if (std::rename(toNativePath(from).c_str(), toNativePath(to).c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  return copyFile(from, to) && unlink(toNativePath(from).c_str()) == 0;
}

}  // namespace platform
}  // namespace tessaline
