// Applying one rule to the DBF tables of one work folder.
#ifndef TESSALINE_APPLY_APPLY_RULE_H_
#define TESSALINE_APPLY_APPLY_RULE_H_

#include <cstdint>
#include <string>

#include "convert/converter.h"
#include "report/change_report.h"
#include "rules/rule_records.h"

namespace tessaline {

// Binds the tables and fields of *rule in `workFolder` and converts every record of its table
// by every step, according to `conversionKind`, logging changes to *report. Writes the
// resolved field indexes into the rule's steps (the worker's own copy). A folder that does not
// fit is left untouched in silence; *tableFailed (when not null) is set to true when the rule's
// table exists but cannot be opened for writing, or a write to it failed, and to false
// otherwise. Returns 0 when the rule cannot run (no steps or no table), otherwise ruleFlags.
// Runs on a worker thread.
std::uint32_t applyRule(TranslateRule* rule, const std::string& workFolder,
                        const ConverterSlot& converter, const std::string& conversionKind,
                        ChangeReport* report, bool* tableFailed = nullptr);

}  // namespace tessaline

#endif  // TESSALINE_APPLY_APPLY_RULE_H_
