// The folder search that finds a run's job list and rule file.
#ifndef TESSALINE_PLATFORM_LIST_FILES_H_
#define TESSALINE_PLATFORM_LIST_FILES_H_

#include <string>
#include <vector>

namespace tessaline {
namespace platform {

// Appends to *paths the path of every file in `folder` whose name ends in "." + `extension`
// (ASCII letter case ignored), in the order the file system lists them (unsorted: every caller
// accepts exactly one match, so the order never picks a file): the absolute form of
// `folder`, "\" and the name. Folders, "." and ".." are skipped. Returns 0 when the search ran,
// even if it appended nothing (every match was a folder); -1 when nothing matched at all or
// the folder cannot be searched, leaving *paths unchanged.
int listFiles(const std::string& folder, const std::string& extension, std::vector<std::string>* paths);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_LIST_FILES_H_
