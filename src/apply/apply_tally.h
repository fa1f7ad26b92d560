// What rule applications have done since the tally was last reset: tables converted and
// skipped, and records walked. Workers add to it as they go; any thread may read it.
#ifndef TESSALINE_APPLY_APPLY_TALLY_H_
#define TESSALINE_APPLY_APPLY_TALLY_H_

#include <atomic>

namespace tessaline {

struct ApplyTally {
  // Rule applications whose tables and fields were bound and whose records were converted.
  std::atomic<long long> tablesConverted{0};
  // Rule applications left undone in their folder: the table is missing, or a named table,
  // field or record count does not fit the rule.
  std::atomic<long long> tablesFailed{0};
  // Records of the converted tables.
  std::atomic<long long> records{0};

  void reset() {
    tablesConverted = 0;
    tablesFailed = 0;
    records = 0;
  }
};

// The process-wide tally.
ApplyTally& applyTally();

}  // namespace tessaline

#endif  // TESSALINE_APPLY_APPLY_TALLY_H_
