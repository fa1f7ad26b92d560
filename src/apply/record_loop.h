// The record loop of a rule application: every record of the rule's table, every step in rule
// order, by the run's conversion kind, with its change lines.
#ifndef TESSALINE_APPLY_RECORD_LOOP_H_
#define TESSALINE_APPLY_RECORD_LOOP_H_

#include <string>

#include "apply/table_binding.h"
#include "convert/converter.h"
#include "report/change_report.h"
#include "rules/rule_records.h"

namespace tessaline {

// Converts records 0 to mainCount - 1 of `tables` (bound by bindTables, which returned 1) by
// the steps of `rule`: width steps for "全半角转换", name steps for "双语转换" and "简繁体转换",
// nothing for any other kind. Writes go to the main table; every reported change becomes a
// line of `report`, with `unitName` in its second column. Runs on the worker's thread.
void runRecordLoop(const TranslateRule& rule, BoundTables* tables, const std::string& unitName,
                   const ConverterSlot& converter, const std::string& conversionKind,
                   ChangeReport* report);

}  // namespace tessaline

#endif  // TESSALINE_APPLY_RECORD_LOOP_H_
