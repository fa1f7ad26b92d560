// File attributes, folder creation and folder search on POSIX.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstring>

#include "platform/name_match.h"
#include "platform/platform.h"

namespace tessaline {
namespace platform {

bool pathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(toNativePath(path).c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(toNativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileIdentity(const std::string& path, FileIdentity* identity) {
  struct stat st;
  if (path.empty() || stat(toNativePath(path).c_str(), &st) != 0) return false;
  identity->device = static_cast<std::uint64_t>(st.st_dev);
  identity->file = static_cast<std::uint64_t>(st.st_ino);
  return true;
}

bool createDirectory(const std::string& path) {
  return !path.empty() && mkdir(toNativePath(path).c_str(), 0777) == 0;
}

int searchFolder(const std::string& folder, const std::string& extension,
                 std::vector<DirectoryEntry>* entries) {
  std::string nativeFolder = toNativePath(folder);
  DIR* dir = opendir(nativeFolder.c_str());
  if (dir == nullptr) return -1;
  int count = 0;
  while (struct dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    std::string name = fromNativePath(entry->d_name);
    if (!hasExtension(name, extension)) continue;
    DirectoryEntry found;
    found.name = name;
    if (entry->d_type == DT_DIR) {
      found.isDirectory = true;
    } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      // A link counts as what it points to, as it does when it is opened; a dangling link is
      // listed as a file.
      struct stat st;
      std::string full = nativeFolder + "/" + entry->d_name;
      found.isDirectory = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries->push_back(found);
    ++count;
  }
  closedir(dir);
  return count;
}

}  // namespace platform
}  // namespace tessaline
