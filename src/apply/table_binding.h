// The tables of one rule application: the table the rule writes, the tables its four input
// values are read from, and the target field of every step.
#ifndef TESSALINE_APPLY_TABLE_BINDING_H_
#define TESSALINE_APPLY_TABLE_BINDING_H_

#include <string>

#include "apply/table_handle.h"
#include "rules/rule_records.h"

namespace tessaline {

// Where one input value (source, kind, selector or area) is read from. `table` points at the
// main table, at a table of its own or at an earlier binding's table; null when unbound.
struct ValueBinding {
  TableHandle* table = nullptr;
  int fieldIndex = -1;

  // True when a value is read for every record.
  bool isReadable() const { return table != nullptr && table->isOpen() && fieldIndex >= 0; }
};

// Every table a rule application opened. Each table is closed exactly once, those the
// bindings opened for themselves first (area, selector, kind, source) and the main table last.
struct BoundTables {
  BoundTables() = default;
  ~BoundTables() { close(); }
  BoundTables(const BoundTables&) = delete;
  BoundTables& operator=(const BoundTables&) = delete;

  // Closes every table. Returns the main table's close result: 0 when all its writes reached
  // the file, -1 when one failed.
  int close();

  TableHandle mainTable;
  int mainCount = -1;
  ValueBinding source;
  ValueBinding kind;
  ValueBinding selector;
  ValueBinding area;

  TableHandle ownSource;
  TableHandle ownKind;
  TableHandle ownSelector;
  TableHandle ownArea;
};

// Opens the rule's table in `workFolder` for reading and writing, binds the four input values
// and resolves every step's targetFieldIndex (a target that is not a character field counts
// as missing and gets -1). Returns 1 when the folder fits the rule, 0 when it does not (some
// tables may be open), -1 when the rule's own table could not be opened (nothing is open), -2
// when the folder would fit but its table can be read only, not written (the tables are open,
// read-only).
int bindTables(TranslateRule* rule, const std::string& workFolder, BoundTables* tables);

}  // namespace tessaline

#endif  // TESSALINE_APPLY_TABLE_BINDING_H_
