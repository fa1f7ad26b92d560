#include "apply/apply_rule.h"

#include "apply/record_loop.h"
#include "apply/table_binding.h"
#include "platform/platform.h"

namespace tessaline {

std::uint32_t applyRule(TranslateRule& rule, const std::string& workFolder,
                        ConverterSlot& converter, const std::string& conversionKind,
                        ChangeReport& report, bool* tableFailed) {
  if (tableFailed != nullptr) *tableFailed = false;
  if ((rule.ruleFlags & RULE_HAS_STEPS) == 0 || (rule.ruleFlags & RULE_HAS_TABLE) == 0 ||
      rule.steps.empty()) {
    return 0;
  }
  const std::size_t separator = platform::lastSeparator(workFolder);
  const std::string unitName =
      separator == std::string::npos ? workFolder : workFolder.substr(separator + 1);

  // The rule's tables, their .cpg files and their case-insensitive names come from one listing
  // of the folder.
  platform::FolderListingScope listing;
  BoundTables tables;
  const int bound = bindTables(&rule, workFolder, &tables);
  if (bound == 1) runRecordLoop(&rule, &tables, unitName, converter, conversionKind, &report);
  const bool failed = tables.close() != 0 || bound == -2;
  if (tableFailed != nullptr) *tableFailed = failed;
  return rule.ruleFlags;
}

}  // namespace tessaline
