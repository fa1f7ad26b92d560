// What the host tells after every run: work folders, tables, change lines per description,
// report files, time and speed; and, for a run the plug-in ended without saying why, which of
// the run's preconditions failed.
#ifndef TESSALINE_HOST_RUN_SUMMARY_H_
#define TESSALINE_HOST_RUN_SUMMARY_H_

#include <cstdio>
#include <string>
#include <vector>

#include "change_lines.h"
#include "job_list_file.h"
#include "plugin_loader.h"

namespace tessaline {
namespace host {

// The folders a run was given (GBK), as the plug-in received them.
struct RunFolders {
  std::string fixed;
  std::string variable;
  std::string data;
};

// Looks at the folders as the plug-in does, in the order it checks them, and returns the first
// precondition that fails, in English; empty when every one holds.
std::string failedPrecondition(const RunFolders& folders, const std::string& programFolder);

struct RunOutcome {
  bool succeeded = false;
  // The plug-in's counters after the run; counters.known is 0 when it offers none.
  RunCounters counters;
  double seconds = 0;
  // The job list as the host read it (readJobList's result in jobListResult).
  int jobListResult = -1;
  JobListFile jobs;
  // The reports the run wrote, where they are now.
  std::vector<WrittenReport> reports;
};

// Prints the summary of `outcome` on `stream` in UTF-8.
void printSummary(std::FILE* stream, const RunOutcome& outcome);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_RUN_SUMMARY_H_
