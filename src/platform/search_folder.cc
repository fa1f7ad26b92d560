// The folder search by extension, the same on every OS: the folder's listing sifted by name.
#include <utility>

#include "platform/name_match.h"
#include "platform/platform.h"

namespace tessaline {
namespace platform {

int searchFolder(const std::string& folder, const std::string& extension,
                 std::vector<DirectoryEntry>* entries) {
  std::vector<DirectoryEntry> listed;
  if (listFolder(folder, &listed) < 0) return -1;
  int count = 0;
  for (DirectoryEntry& entry : listed) {
    if (!hasExtension(entry.name, extension)) continue;
    entries->push_back(std::move(entry));
    ++count;
  }
  return count;
}

}  // namespace platform
}  // namespace tessaline
