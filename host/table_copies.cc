/*
 * Copies the tables of a job list's work folders for two uses: a preview tree to convert in place
 * of the originals, and a backup with a shell script that copies the files back. Both walk the job
 * folders alike, passing over repeated and nonexistent ones, and turn a job list line into a
 * subfolder by the same mapping. They differ in the tables taken: those the rules open, or those
 * they write. Both stop at the first failure and leave what was already copied.
 */
#include "table_copies.h"

#include <vector>

#include "commands.h"
#include "platform/platform.h"
#include "rule_tables.h"

namespace tessaline {
namespace host {
namespace {

// The components of a GBK path, split at "\" and "/" that are not second bytes.
std::vector<std::string> componentsOf(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(path[i]);
    // A two-byte character is taken whole, because its second byte can be 0x5C, the code of "\". A
    // lead byte that ends the path has no partner and is added alone.
    if (byte >= 0x81 && i + 1 < path.size()) {
      current += path.substr(i, 2);
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      parts.push_back(current);
      current.clear();
    } else {
      current += path[i];
    }
  }
  // Added even when empty, so a trailing separator yields an empty last component, which
  // placeOfLine drops.
  parts.push_back(current);
  return parts;
}

std::string fileNameOf(const std::string& path) {
  const std::size_t separator = platform::lastSeparator(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

// A shell word for a native path: single-quoted, a quote inside written as '\''.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      // Closes the quoted text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

std::string placeOfLine(const std::string& line) {
  std::string place;
  for (const std::string& part : componentsOf(line)) {
    if (part.empty() || part == ".") continue;
    if (!place.empty()) place += "\\";
    // For example, "..\maps\.\a\" becomes "__\maps\a".
    place += part == ".." ? "__" : part;
  }
  // A line such as "." leaves no component; "_" still gives it a subfolder of its own rather than
  // the parent itself.
  return place.empty() ? "_" : place;
}

int preparePreview(const std::string& previewFolder, const RuleSet& rules, const JobListFile& jobs,
                   std::string* dataFolder, int* tables, std::string* problem) {
  *tables = 0;
  const std::string work = previewFolder + "\\work";
  const std::string data = previewFolder + "\\data";
  if (!platform::createDirectories(work) || !platform::createDirectories(data)) {
    *problem = "cannot create the preview folder " + shownPath(previewFolder);
    return -1;
  }
  std::vector<platform::DirectoryEntry> stale;
  platform::searchFolder(data, "txt", &stale);
  for (const platform::DirectoryEntry& entry : stale) {
    // jobs.txt may stay from an earlier preview, since that name is written again below.
    if (!entry.isDirectory && entry.name != "jobs.txt") {
      *problem = "the preview folder's data folder already holds another job list: " +
                 shownPath(data + "\\" + entry.name);
      return -1;
    }
  }
  const std::vector<std::string> opened = tablesOpened(rules);
  std::vector<std::string> lines;
  for (const JobFolder& folder : jobs.folders) {
    const std::string place = placeOfLine(folder.line);
    // Added before the skip below, so repeated and missing folders keep their lines in the
    // preview's list.
    lines.push_back(place);
    if (folder.repeated || !platform::pathExists(folder.path)) continue;
    const std::string copy = work + "\\" + place;
    if (!platform::createDirectories(copy)) {
      *problem = "cannot create " + shownPath(copy);
      return -1;
    }
    for (const std::string& table : opened) {
      const std::vector<std::string> files = tableFiles(folder.path, table);
      for (const std::string& file : files) {
        if (!platform::copyFile(file, copy + "\\" + fileNameOf(file))) {
          *problem = "cannot copy " + shownPath(file);
          return -1;
        }
      }
      // Counts a table once per work folder, however many files it has: one table of two files in
      // three folders adds 3.
      if (!files.empty()) ++*tables;
    }
  }
  // Written after all copies are in place; *dataFolder is set only once this has succeeded.
  if (!writeJobList(data + "\\jobs.txt", work + "\\", lines)) {
    *problem = "cannot write the preview's job list in " + shownPath(data);
    return -1;
  }
  *dataFolder = data;
  return 0;
}

int makeBackup(const std::string& backupFolder, const RuleSet& rules, const JobListFile& jobs,
               int* tables, std::string* problem) {
  *tables = 0;
  // A second backup into the same folder would replace the tables saved before the first run
  // with what that run wrote, and the way back would be lost.
  std::vector<platform::DirectoryEntry> present;
  if (platform::listFolder(backupFolder, &present) > 0) {
    *problem = "the backup folder " + shownPath(backupFolder) +
               " is not empty; each run needs a backup folder of its own";
    return -1;
  }
  if (!platform::createDirectories(backupFolder)) {
    *problem = "cannot create the backup folder " + shownPath(backupFolder);
    return -1;
  }
  // With set -e the script ends at the first cp that fails.
  std::string script =
      "#!/bin/sh\n"
      "# Puts back the tables saved before the run of " + platform::localTime("%Y-%m-%d %H:%M:%S") +
      ",\n# undoing what the run wrote into them.\nset -e\n";
  const std::vector<std::string> written = tablesWritten(rules);
  for (const JobFolder& folder : jobs.folders) {
    if (folder.repeated || !platform::pathExists(folder.path)) continue;
    const std::string saved = backupFolder + "\\" + placeOfLine(folder.line);
    for (const std::string& table : written) {
      const std::vector<std::string> files = tableFiles(folder.path, table);
      if (files.empty()) continue;
      // Created only once there is a file to save, so a work folder without such tables leaves no
      // empty subfolder.
      if (!platform::createDirectories(saved)) {
        *problem = "cannot create " + shownPath(saved);
        return -1;
      }
      for (const std::string& file : files) {
        const std::string copy = saved + "\\" + fileNameOf(file);
        if (!platform::copyFile(file, copy)) {
          *problem = "cannot copy " + shownPath(file) + " to " + shownPath(copy);
          return -1;
        }
        // Absolute paths let the script run from any directory. The arguments go from the saved
        // copy to the original, the reverse of the copy just made.
        script += "cp -p -- " + shellQuoted(platform::toNativePath(platform::absolutePath(copy))) +
                  " " + shellQuoted(platform::toNativePath(platform::absolutePath(file))) + "\n";
      }
      ++*tables;
    }
  }
  if (!platform::writeFile(backupFolder + "\\restore.sh", script)) {
    *problem = "cannot write " + shownPath(backupFolder + "\\restore.sh");
    return -1;
  }
  return 0;
}

}  // namespace host
}  // namespace tessaline
