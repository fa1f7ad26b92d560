/*
 * Finds, reads and writes the text file that lists a data folder's work folders. readJobList
 * insists on exactly one such file, joins its first line to each later non-empty line and marks
 * folders already named; its negative results are turned into messages by jobListProblem.
 * writeJobList produces the same layout, so its files can be read back.
 */
#include "job_list_file.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/platform.h"

namespace tessaline {
namespace host {
namespace {

// What makes two lines the same folder, as the plug-in decides it: the canonical path when
// something exists there, the text otherwise.
std::string folderIdentity(const std::string& workFolder) {
  // With an error code, a path that does not exist gives an error instead of an exception. The
  // prefixes keep a canonical path from matching a text that was merely written the same way.
  std::error_code error;
  const std::filesystem::path canonical =
      std::filesystem::canonical(platform::toNativePath(workFolder), error);
  if (!error) return "existing:" + canonical.string();
  return "text:" + workFolder;
}

}  // namespace

int findJobListFiles(const std::string& dataFolder, std::vector<std::string>* paths) {
  std::vector<platform::DirectoryEntry> entries;
  if (platform::searchFolder(dataFolder, "txt", &entries) < 0) return -1;
  for (const platform::DirectoryEntry& entry : entries) {
    if (!entry.isDirectory) paths->push_back(dataFolder + "\\" + entry.name);
  }
  return 0;
}

int readJobList(const std::string& dataFolder, JobListFile* list) {
  std::vector<std::string> files;
  if (findJobListFiles(dataFolder, &files) == -1) return -1;
  if (files.empty()) return -2;
  if (files.size() > 1) return -3;
  platform::TextReader file;
  // *list is changed only after the file has opened, so the failures above leave it as it was.
  if (!file.open(files[0])) return -4;
  list->filePath = files[0];
  list->basePath.clear();
  list->folders.clear();
  // An empty file is a success with no folders.
  if (!file.readLine(&list->basePath)) return 0;
  std::set<std::string> known;
  std::string line;
  while (file.readLine(&line)) {
    if (line.empty()) continue;
    JobFolder folder;
    folder.line = line;
    folder.path = list->basePath + line;
    // insert reports false when the identity is already in the set. The repeated line is still
    // listed, so callers have to test the mark.
    folder.repeated = !known.insert(folderIdentity(folder.path)).second;
    list->folders.push_back(folder);
  }
  return 0;
}

const char* jobListProblem(int result) {
  switch (result) {
    case -1:
      return "the data folder does not exist or cannot be read";
    case -2:
      return "the data folder holds no job list (a file ending in .txt)";
    case -3:
      return "the data folder holds more than one job list (.txt file)";
    case -4:
      return "the job list cannot be read";
    default:
      return "";
  }
}

std::string unitNameOf(const std::string& workFolder) {
  // The plug-in takes the unit after the last "\"; on POSIX a "/" in a base path counts too.
  const std::size_t separator = platform::lastSeparator(workFolder);
  // A path without a separator is its own unit name.
  return separator == std::string::npos ? workFolder : workFolder.substr(separator + 1);
}

bool writeJobList(const std::string& path, const std::string& basePath,
                  const std::vector<std::string>& lines) {
  std::string text = basePath + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return platform::writeFile(path, text);
}

}  // namespace host
}  // namespace tessaline
