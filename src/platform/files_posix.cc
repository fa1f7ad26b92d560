// File attributes and folder creation on POSIX.
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

// False also when stat fails for another reason, such as a parent folder without search
// permission; a dangling symbolic link counts as absent.
bool pathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(toNativePath(path).c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(toNativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Inode numbers repeat across devices, so only both fields together identify a file. On failure
// *identity stays unwritten.
bool fileIdentity(const std::string& path, FileIdentity* identity) {
  struct stat st;
  if (path.empty() || stat(toNativePath(path).c_str(), &st) != 0) return false;
  identity->device = static_cast<std::uint64_t>(st.st_dev);
  identity->file = static_cast<std::uint64_t>(st.st_ino);
  return true;
}

bool createDirectory(const std::string& path) {
  // Fails if the parent is missing or the name already exists; the umask trims 0777.
  return !path.empty() && mkdir(toNativePath(path).c_str(), 0777) == 0;
}

}  // namespace platform
}  // namespace tessaline
