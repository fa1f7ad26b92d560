// How far the current run (or, once it has ended, the last one) has come: work folders done of
// the total, missing folders, and the tally of the rule applications. Workers update it as they
// go; any thread may read it while they run.
#ifndef TESSALINE_RUN_RUN_PROGRESS_H_
#define TESSALINE_RUN_RUN_PROGRESS_H_

#include <atomic>
#include <string>

namespace tessaline {

struct RunProgress {
  // Work folders finished, found missing included.
  std::atomic<long long> foldersDone{0};
  // Work folders the run hands out (a folder the job list names twice counts once).
  std::atomic<long long> foldersTotal{0};
  // Work folders that did not exist.
  std::atomic<long long> foldersMissing{0};
};

// The process-wide progress.
RunProgress& runProgress();

// Sets every counter of the progress and of the rule applications' tally to 0; the compile
// driver calls it when a run starts.
void resetRunProgress();

// The progress as decimal numbers separated by single spaces: folders done, folders total,
// records, folders missing, tables converted, tables failed. At most 120 bytes.
std::string progressAnswer();

}  // namespace tessaline

#endif  // TESSALINE_RUN_RUN_PROGRESS_H_
