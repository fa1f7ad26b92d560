// One conversion run, from the folder check to the end of the last worker.
#ifndef TESSALINE_RUN_COMPILE_DRIVER_H_
#define TESSALINE_RUN_COMPILE_DRIVER_H_

#include <cstddef>
#include <string>

#include "run/host_messages.h"

namespace tessaline {

// Everything a run is given besides its data folder. The exports fill it from the values the
// host handed over and from where the host program and the plug-in are; tests give their own
// folders and converter.
struct CompileSettings {
  std::string fixedFolder;
  std::string variableFolder;
  // Receives the run's messages on the calling thread.
  MessageSink sendMessage;
  // The host program's folder, without a trailing separator: GlossmereDicts.ini and Reports.
  std::string programFolder;
  // Exact path of the converter library file.
  std::string converterLibraryPath;
};

// Runs one conversion over `dataFolder` on the calling thread and returns when every worker has
// ended. Empties the shared job list first, then: folder check (error message), progress
// message, dictionary path (error message), rule set, job list, workers; after the workers, in
// job-list order, the "<folder>不存在\n" messages of missing work folders and the
// "<table path>写入失败\n" messages of tables that could not be written, then the
// "<report path>写入失败\n" messages of reports that could not be created or written, by worker.
// Returns 0 when workers ran and every table and report was written; -1 when a table or report
// could not be written, when the run stopped before any worker started, or when every worker
// ended because the converter could not be loaded (after an error message).
int runCompile(const std::string& dataFolder, const CompileSettings& settings);

// The first line of `programFolder` + "\GlossmereDicts.ini" (without "\n" or "\r\n"); empty
// when the file does not exist, cannot be read or its first line is empty.
std::string readDictionaryPath(const std::string& programFolder);

// The number of workers for `jobCount` jobs on `processorCount` processors: the processor count
// when there are more jobs than processors, otherwise one.
int workerCount(std::size_t jobCount, int processorCount);

}  // namespace tessaline

#endif  // TESSALINE_RUN_COMPILE_DRIVER_H_
