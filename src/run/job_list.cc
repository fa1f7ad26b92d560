#include "run/job_list.h"

#include <set>

#include "platform/list_files.h"
#include "platform/platform.h"

namespace tessaline {
namespace {

// What makes two entries the same folder: the file system's identity of the folder when
// something exists at the path (so "D:\maps\A001", "D:\maps\.\A001", "D:\maps\A001\", a link
// to it and a second mount of it agree), the text itself otherwise.
std::string folderIdentity(const std::string& workFolder) {
  platform::FileIdentity identity;
  if (platform::fileIdentity(workFolder, &identity)) {
    return "existing:" + std::to_string(identity.device) + ":" + std::to_string(identity.file);
  }
  return "text:" + workFolder;
}

}  // namespace

void JobList::clear() {
  entries_.clear();
  firstWaiting_ = 0;
}

int JobList::build(const std::string& dataFolder) {
  std::vector<std::string> files;
  if (platform::listFiles(dataFolder, "txt", &files) == -1 || files.size() != 1) return -1;
  platform::TextReader file;
  if (!file.open(files[0])) return -1;

  std::set<std::string> known;
  for (const JobEntry& entry : entries_) known.insert(folderIdentity(entry.workFolder));

  std::string basePath;
  if (!file.readLine(&basePath)) return 0;  // an empty file: no base path, no entries
  std::string line;
  while (file.readLine(&line)) {
    if (line.empty()) continue;
    JobEntry entry;
    entry.workFolder = basePath + line;
    // A repeated folder stays in the list (the job count of the run includes it) but is never
    // handed out, so only its first entry converts it.
    if (!known.insert(folderIdentity(entry.workFolder)).second) entry.taken = 1;
    entries_.push_back(std::move(entry));
  }
  return 0;
}

bool JobList::takeNextJob(std::string* workFolder, std::size_t* index) {
  for (std::size_t i = firstWaiting_; i < entries_.size(); ++i) {
    JobEntry& entry = entries_[i];
    if (entry.taken != 0) continue;
    entry.taken = 1;
    firstWaiting_ = i + 1;
    *workFolder = entry.workFolder;
    if (index != nullptr) *index = i;
    return true;
  }
  firstWaiting_ = entries_.size();
  return false;
}

JobList& sharedJobList() {
  static JobList list;
  return list;
}

std::mutex& jobLock() {
  static std::mutex lock;
  return lock;
}

bool takeNextJob(std::string* workFolder, std::size_t* index) {
  return sharedJobList().takeNextJob(workFolder, index);
}

std::size_t JobList::waitingCount() const {
  std::size_t waiting = 0;
  for (const JobEntry& entry : entries_) waiting += entry.taken == 0 ? 1 : 0;
  return waiting;
}

}  // namespace tessaline
