// The work folders of a job list against the rules: folders, tables and fields the rules name
// that are missing or of the wrong type, tables whose record counts differ, and target fields
// narrower than what a step would write into them on a sample of records.
#ifndef TESSALINE_HOST_DATA_CHECK_H_
#define TESSALINE_HOST_DATA_CHECK_H_

#include <string>
#include <vector>

#include "job_list_file.h"
#include "rules/rule_records.h"

namespace tessaline {
namespace host {

// One kind of problem and the work folders that have it.
struct DataFinding {
  std::string text;                  // UTF-8
  std::vector<std::string> folders;  // unit names (UTF-8) of the work folders affected
};

// How long the values a step writes are, judged by converting samples.
class WidthProbe {
 public:
  virtual ~WidthProbe() = default;
  // The GBK value step `step` would write for `source` (right-trimmed, not empty) with the
  // record's kind value; false when it cannot tell.
  virtual bool predict(const TranslateStep& step, const std::string& source,
                       const std::string& kind, std::string* output) = 0;
};

struct DataCheckOptions {
  int sampleRecords = 100;
  // Converts samples for the name steps; null checks only the steps converted locally.
  WidthProbe* probe = nullptr;
};

// Checks every work folder of `jobs` against the runnable rules of `rules`. Returns the findings
// in the order first met.
std::vector<DataFinding> checkData(const RuleSet& rules, const JobListFile& jobs,
                                   const DataCheckOptions& options);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_DATA_CHECK_H_
