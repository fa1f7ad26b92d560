// The data folder's job list and the process-wide queue of work folders that workers take from.
#ifndef TESSALINE_RUN_JOB_LIST_H_
#define TESSALINE_RUN_JOB_LIST_H_

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tessaline {

// One work folder of a run.
struct JobEntry {
  // 0 while the entry waits, 1 once a worker has taken it (or it repeats an earlier entry).
  std::int32_t taken = 0;
  // Full path: the base path directly followed by the job list line.
  std::string workFolder;
};

// An ordered queue of work folders, handed out first come first served.
class JobList {
 public:
  JobList() = default;
  JobList(const JobList&) = delete;
  JobList& operator=(const JobList&) = delete;

  // Removes every entry.
  void clear();

  // Reads the single "txt" file of `dataFolder`: its first line is the base path, every further
  // non-empty line becomes an entry base + line (nothing trimmed, no separator inserted),
  // appended in file order. An entry naming the same folder as an earlier entry of the list
  // (the same existing path however written, or the same text) is appended already taken, so
  // that no two workers ever convert one folder's tables at once.
  // Returns 0 when the file was read, also when it held no entry; -1 when the data folder holds
  // no such file or more than one, or it cannot be opened, leaving the list unchanged.
  // Called on the host's thread while no worker runs.
  int build(const std::string& dataFolder);

  // Takes the first waiting entry: sets *workFolder to its path, and *index (when not null) to
  // its position in the list, marks it taken and returns true. Returns false, leaving both
  // outputs untouched, when no entry waits.
  // REQUIRES: the caller holds jobLock() when the list is the shared one.
  bool takeNextJob(std::string* workFolder, std::size_t* index = nullptr);

  // Number of entries, taken or not.
  std::size_t size() const { return entries_.size(); }
  // Number of entries no worker has taken yet (repeats of earlier entries are born taken).
  std::size_t waitingCount() const;

 private:
  std::vector<JobEntry> entries_;
  // Every entry before this position is taken, so the search for the first waiting entry
  // starts here: handing out n jobs costs n steps rather than n * n / 2.
  std::size_t firstWaiting_ = 0;
};

// The process-wide job list, created empty on first use and destroyed when the plug-in unloads.
JobList& sharedJobList();

// The job lock: guards takeNextJob on the shared list and the loading of the converter library.
// Never held while rules are applied; the compile driver never takes it.
std::mutex& jobLock();

// The shared list's takeNextJob. REQUIRES: the caller holds jobLock().
bool takeNextJob(std::string* workFolder, std::size_t* index = nullptr);

}  // namespace tessaline

#endif  // TESSALINE_RUN_JOB_LIST_H_
