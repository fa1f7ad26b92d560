// A worker thread: loads its converter, opens its change report and converts work folders
// taken from the shared job list until none is left.
#ifndef TESSALINE_RUN_WORKER_H_
#define TESSALINE_RUN_WORKER_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/rule_records.h"

namespace tessaline {

// What a worker is lent by the compile driver for its whole life. The driver owns it and reads
// the outputs only after the worker's thread has ended.
struct WorkerContext {
  // 1 for the first worker of a run, then 2, 3 ... in creation order; names the report.
  int threadNumber = 0;
  // The worker's own copy of the run's rules; applying them writes each step's field index.
  RuleSet ruleSet;
  // Handed to the converter library when the conversion kind needs the converter.
  std::string dictionaryPath;
  // Where the Reports folder is (the host program's folder).
  std::string programFolder;
  // Exact path of the converter library file.
  std::string converterLibraryPath;

  // Output: true when the worker ended at once because the converter could not be loaded.
  bool converterFailed = false;
  // Output: for each work folder that did not exist, its position in the job list and the
  // text "<work folder>不存在\n", in the order the worker met them.
  std::vector<std::pair<std::size_t, std::string>> missingFolders;
};

// The report name of worker `threadNumber` started now: local time as "%y%m%d-%H%M%S", "-", the
// number in decimal.
std::string reportName(int threadNumber);

// The thread function. Does nothing for a null context. Never calls the host and never throws.
// Returns 0 in every case.
int runWorker(WorkerContext* context);

}  // namespace tessaline

#endif  // TESSALINE_RUN_WORKER_H_
