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

// An error message about one work folder, for the host after the run.
struct FolderError {
  std::size_t jobIndex = 0;  // the folder's position in the job list
  std::string text;
  bool writeFailure = false;  // a table that could not be written, not a missing folder
};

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
  // Output: the error messages of the folders the worker took, each with the folder's position
  // in the job list, in the order the worker met them: "<work folder>不存在\n" for a folder that
  // did not exist, "<table path>写入失败\n" for each table of a folder (once, in rule order)
  // that exists but could not be opened for writing or whose writes failed.
  std::vector<FolderError> folderErrors;
  // Output: "<report path>写入失败\n" when the worker's report could not be created or a write
  // to it failed; empty otherwise.
  std::string reportError;
};

// The report name of worker `threadNumber` started now: local time as "%y%m%d-%H%M%S", "-", the
// number in decimal.
std::string reportName(int threadNumber);

// The thread function. Does nothing for a null context. Never calls the host and never throws.
// Returns 0 in every case.
int runWorker(WorkerContext* context);

}  // namespace tessaline

#endif  // TESSALINE_RUN_WORKER_H_
