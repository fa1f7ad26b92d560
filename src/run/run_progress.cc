/*
 * Keeps one process-wide set of folder counters and prints it, together with the rule
 * applications' tally, as six numbers.
 */
#include "run/run_progress.h"

#include <cstdio>

#include "apply/apply_tally.h"

namespace tessaline {

RunProgress& runProgress() {
  static RunProgress progress;
  return progress;
}

void resetRunProgress() {
  runProgress().foldersDone = 0;
  runProgress().foldersTotal = 0;
  runProgress().foldersMissing = 0;
  applyTally().reset();
}

std::string progressAnswer() {
  const RunProgress& progress = runProgress();
  const ApplyTally& tally = applyTally();
  char text[128];
  // Each counter is loaded separately, so an answer made while workers run can mix slightly
  // different moments.
  std::snprintf(text, sizeof text, "%lld %lld %lld %lld %lld %lld", progress.foldersDone.load(),
                progress.foldersTotal.load(), tally.records.load(), progress.foldersMissing.load(),
                tally.tablesConverted.load(), tally.tablesFailed.load());
  return text;
}

}  // namespace tessaline
