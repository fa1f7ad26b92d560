#include "platform/list_files.h"

#include "platform/platform.h"

namespace tessaline {
namespace platform {

int listFiles(const std::string& folder, const std::string& extension,
              std::vector<std::string>* paths) {
  std::vector<DirectoryEntry> entries;
  // Folders count as matches here: a search whose every match is a folder still ran.
  if (searchFolder(folder, extension, &entries) <= 0) return -1;
  // The folder is used as given, so a trailing separator in it is doubled.
  const std::string prefix = absolutePath(folder) + "\\";
  for (const DirectoryEntry& entry : entries) {
    if (entry.isDirectory || entry.name == "." || entry.name == "..") continue;
    paths->push_back(prefix + entry.name);
  }
  return 0;
}

}  // namespace platform
}  // namespace tessaline
