#include "apply/apply_rule.h"

#include "apply/apply_tally.h"
#include "apply/record_loop.h"
#include "apply/table_binding.h"
#include "platform/platform.h"

namespace tessaline {

std::uint32_t applyRule(TranslateRule* rule, const std::string& workFolder,
                        const ConverterSlot& converter, const std::string& conversionKind,
                        ChangeReport* report, bool* tableFailed) {
  if (tableFailed != nullptr) *tableFailed = false;
  if ((rule->ruleFlags & kRuleHasSteps) == 0 || (rule->ruleFlags & kRuleHasTable) == 0 ||
      rule->steps.empty()) {
    return 0;
  }
  const std::size_t separator = platform::lastSeparator(workFolder);
  const std::string unitName =
      separator == std::string::npos ? workFolder : workFolder.substr(separator + 1);

  // The rule's tables, their .cpg files and their case-insensitive names come from one listing
  // of the folder.
  platform::FolderListingScope listing;
  BoundTables tables;
  const int bound = bindTables(rule, workFolder, &tables);
  if (bound == 1) runRecordLoop(*rule, &tables, unitName, converter, conversionKind, report);
  const bool failed = tables.close() != 0 || bound == -2;
  if (tableFailed != nullptr) *tableFailed = failed;
  // Counted once per table rather than per record, so that workers do not contend for the
  // counters in the record loop.
  if (bound == 1 && !failed) {
    applyTally().tablesConverted.fetch_add(1, std::memory_order_relaxed);
    applyTally().records.fetch_add(tables.mainCount > 0 ? tables.mainCount : 0,
                                   std::memory_order_relaxed);
  } else {
    applyTally().tablesFailed.fetch_add(1, std::memory_order_relaxed);
  }
  return rule->ruleFlags;
}

}  // namespace tessaline
