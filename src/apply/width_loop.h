// The record loop of the width kind over the records' bytes: the source and area values read
// in place, every step's output built in one buffer kept for the whole table, and only the
// fields that change written back.
#ifndef TESSALINE_APPLY_WIDTH_LOOP_H_
#define TESSALINE_APPLY_WIDTH_LOOP_H_

#include <string>

#include "apply/line_buffer.h"
#include "apply/table_binding.h"
#include "convert/converter.h"
#include "rules/rule_records.h"

namespace tessaline {

// Runs the width steps of `rule` over records 0 to mainCount - 1 of `tables` (bound by
// bindTables, which returned 1), with the same writes and change lines as the record loop
// gives them, the lines into `lines`. Returns false, having done nothing, when a field it
// needs cannot be reached in the records' bytes (a header whose record length does not hold
// the fields); the caller then runs the record loop through shapelib. Runs on the worker's
// thread.
bool runWidthLoop(const TranslateRule& rule, BoundTables* tables, const std::string& unitName,
                  const ConverterSlot& converter, LineBuffer* lines);

}  // namespace tessaline

#endif  // TESSALINE_APPLY_WIDTH_LOOP_H_
