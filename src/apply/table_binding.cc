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

}  // namespace

int bindTables(TranslateRule* rule, const std::string& workFolder, BoundTables* tables) {
  const std::string mainPath = tablePath(workFolder, rule->tableName);
  if (!tables->mainTable.open(mainPath, "rb+")) {
    // A read-only file or mount: the table is there and the rule would convert it, so this is
    // a failure to tell, not a folder without the table.
    TableHandle probe;
    return probe.open(mainPath, "rb") ? -2 : -1;
  }
  const std::uint32_t flags = rule->ruleFlags;
  tables->mainCount = tables->mainTable.recordCount();
  tables->source = ValueBinding();
  tables->kind = ValueBinding();
  tables->selector = ValueBinding();
  tables->area = ValueBinding();
  bool bindable = true;

  if (!rule->sourceTable.empty()) {
    ValueBinding& source = tables->source;
    if ((flags & RULE_SOURCE_OTHER_TABLE) != 0) {
      source.table = &tables->ownSource;
      if (!openOwn(workFolder, rule->sourceTable, tables->mainCount, &tables->ownSource,
                   &bindable)) {
        bindable = false;
      }
    } else {
      source.table = &tables->mainTable;
    }
    if ((flags & RULE_HAS_SOURCE_FIELD) != 0) lookUpField(rule->sourceField, &source, &bindable);
  }

  if (!rule->kindTable.empty()) {
    ValueBinding& kind = tables->kind;
    if ((flags & RULE_KIND_OTHER_TABLE) != 0) {
      if (equalsIgnoringAsciiCase(rule->kindTable, rule->sourceTable)) {
        kind.table = tables->source.table;
      } else {
        kind.table = &tables->ownKind;
        // A kind table that is missing matters only when its field is named.
        openOwn(workFolder, rule->kindTable, tables->mainCount, &tables->ownKind, &bindable);
      }
    } else {
      kind.table = &tables->mainTable;
    }
    if ((flags & RULE_HAS_KIND_FIELD) != 0) lookUpField(rule->kindField, &kind, &bindable);
  }

  if (!rule->selectorTable.empty()) {
    ValueBinding& selector = tables->selector;
    if ((flags & RULE_SELECTOR_OTHER_TABLE) != 0) {
      if (equalsIgnoringAsciiCase(rule->selectorTable, rule->sourceTable)) {
        selector.table = tables->source.table;
      } else if (equalsIgnoringAsciiCase(rule->selectorTable, rule->kindTable)) {
        selector.table = tables->kind.table;
      } else {
        selector.table = &tables->ownSelector;
        openOwn(workFolder, rule->selectorTable, tables->mainCount, &tables->ownSelector,
                &bindable);
      }
    } else {
      selector.table = &tables->mainTable;
    }
    if ((flags & RULE_HAS_SELECTOR_FIELD) != 0) {
      lookUpField(rule->selectorField, &selector, &bindable);
    }
  }

  if (!rule->areaTable.empty()) {
    ValueBinding& area = tables->area;
    if ((flags & RULE_AREA_OTHER_TABLE) != 0) {
      // The area table is matched against the source and kind tables only: naming the
      // selector's table opens that file a second time.
      if (equalsIgnoringAsciiCase(rule->areaTable, rule->sourceTable)) {
        area.table = tables->source.table;
      } else if (equalsIgnoringAsciiCase(rule->areaTable, rule->kindTable)) {
        area.table = tables->kind.table;
      } else {
        area.table = &tables->ownArea;
        openOwn(workFolder, rule->areaTable, tables->mainCount, &tables->ownArea, &bindable);
      }
    } else {
      area.table = &tables->mainTable;
    }
    if ((flags & RULE_HAS_AREA_FIELD) != 0) lookUpField(rule->areaField, &area, &bindable);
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
  return bindable ? 1 : 0;
}

}  // namespace tessaline
