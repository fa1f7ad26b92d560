#include "apply/table_binding.h"

#include "text/gbk_text.h"

namespace tessaline {

int BoundTables::close() {
  ownArea.close();
  ownSelector.close();
  ownKind.close();
  ownSource.close();
  return mainTable.close();
}

namespace {

std::string tablePath(const std::string& workFolder, const std::string& table) {
  return workFolder + "\\" + table;
}

// Opens a binding's own read-only table. A table that opens with another record count than
// the main table cannot be read record by record alongside it.
bool openOwn(const std::string& workFolder, const std::string& table, int mainCount,
             TableHandle* own, bool* bindable) {
  if (!own->open(tablePath(workFolder, table), "rb")) return false;
  if (own->recordCount() != mainCount) *bindable = false;
  return true;
}

void lookUpField(const std::string& field, ValueBinding* binding, bool* bindable) {
  if (binding->table != nullptr && binding->table->isOpen()) {
    binding->fieldIndex = binding->table->fieldIndex(field);
    if (binding->fieldIndex < 0) *bindable = false;
  } else {
    binding->fieldIndex = -1;
    *bindable = false;
  }
}

// One of the four values a rule reads: the header columns that name it, its flags, and where
// bindTables puts it.
struct BindingSpec {
  std::string TranslateRule::*table;
  std::string TranslateRule::*field;
  std::uint32_t hasField;
  std::uint32_t otherTable;
  ValueBinding BoundTables::*binding;
  TableHandle BoundTables::*own;
  // A source table that cannot be opened makes the folder unfit whether or not its field is
  // named; the other tables matter only through their fields.
  bool mustOpen;
  // The earlier bindings, by position, whose table this one shares when the two tables have
  // the same name (letter case ignored); a table of its own is opened otherwise.
  int sharesWith[2];
  int sharedCount;
};

// In binding order. The area table is compared with the source and kind tables only, never with
// the selector's: naming the selector's table opens that file a second time, read-only, which
// reads the same values, so sharing it would change nothing a rule can see.
const BindingSpec kBindings[] = {
    {&TranslateRule::sourceTable, &TranslateRule::sourceField, kRuleHasSourceField,
     kRuleSourceOtherTable, &BoundTables::source, &BoundTables::ownSource, true, {0, 0}, 0},
    {&TranslateRule::kindTable, &TranslateRule::kindField, kRuleHasKindField,
     kRuleKindOtherTable, &BoundTables::kind, &BoundTables::ownKind, false, {0, 0}, 1},
    {&TranslateRule::selectorTable, &TranslateRule::selectorField, kRuleHasSelectorField,
     kRuleSelectorOtherTable, &BoundTables::selector, &BoundTables::ownSelector, false, {0, 1},
     2},
    {&TranslateRule::areaTable, &TranslateRule::areaField, kRuleHasAreaField,
     kRuleAreaOtherTable, &BoundTables::area, &BoundTables::ownArea, false, {0, 1}, 2},
};

}  // namespace

int bindTables(TranslateRule* rule, const std::string& workFolder, BoundTables* tables) {
  const std::string mainPath = tablePath(workFolder, rule->tableName);
  // A table that is there but cannot be written (a read-only file or mount) is bound all the
  // same, read-only: when the folder fits the rule, it is a failure to tell, not a folder
  // without the table.
  bool readOnly = false;
  if (!tables->mainTable.open(mainPath, "rb+")) {
    if (!tables->mainTable.open(mainPath, "rb")) return -1;
    readOnly = true;
  }
  const std::uint32_t flags = rule->ruleFlags;
  tables->mainCount = tables->mainTable.recordCount();
  bool bindable = true;

  for (const BindingSpec& spec : kBindings) {
    ValueBinding& binding = tables->*spec.binding;
    binding = ValueBinding();
    const std::string& table = rule->*spec.table;
    if (table.empty()) continue;
    if ((flags & spec.otherTable) == 0) {
      binding.table = &tables->mainTable;
    } else {
      for (int i = 0; i < spec.sharedCount && binding.table == nullptr; ++i) {
        const BindingSpec& earlier = kBindings[spec.sharesWith[i]];
        if (equalsIgnoringAsciiCase(table, rule->*earlier.table)) {
          binding.table = (tables->*earlier.binding).table;
        }
      }
      if (binding.table == nullptr) {
        TableHandle* own = &(tables->*spec.own);
        binding.table = own;
        if (!openOwn(workFolder, table, tables->mainCount, own, &bindable) && spec.mustOpen) {
          bindable = false;
        }
      }
    }
    if ((flags & spec.hasField) != 0) lookUpField(rule->*spec.field, &binding, &bindable);
  }

  // Every step is resolved, also after a failure, so that no index of an earlier folder
  // survives into this one.
  for (TranslateStep& step : rule->steps) {
    int index = tables->mainTable.fieldIndex(step.targetField);
    // Anything but a character field reads back as a number and takes our text as garbage.
    if (index >= 0 && !tables->mainTable.isCharacterField(index)) index = -1;
    step.targetFieldIndex = index;
    if (index < 0) bindable = false;
  }
  if (readOnly) return bindable ? -2 : 0;
  return bindable ? 1 : 0;
}

}  // namespace tessaline
