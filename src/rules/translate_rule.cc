#include <cstddef>
#include <string>
#include <vector>

#include "rules/rule_records.h"
#include "text/gbk_text.h"
#include "text/split_join.h"

namespace tessaline {

namespace {

// Columns of a step line: keyword, target field, options, write mode.
constexpr std::size_t kStepColumns = 4;

// One table/field pair of the header: an empty table column means the rule's own table when a
// field is named; a different table (letter case aside) must be opened on its own.
// REQUIRES: the field bits of *flags are already set.
void resolvePair(const std::string& tableName, std::string* table, std::uint32_t fieldBit,
                 std::uint32_t otherTableBit, std::uint32_t* flags) {
  if (!table->empty()) {
    // A table that differs only in letter case keeps its spelling but is the same table.
    if (!equalsIgnoringAsciiCase(*table, tableName)) *flags |= otherTableBit;
  } else if ((*flags & fieldBit) != 0) {
    *table = tableName;
  }
}

}  // namespace

int splitRuleLine(const std::string& line, std::vector<std::string>* columns) {
  return splitText(line, columns, ",", true);
}

TranslateRule::TranslateRule() { setTag("Translate"); }

void TranslateRule::parseBody(const std::vector<std::string>& body) {
  // A rule needs a header and at least one step; anything shorter stays an empty rule that
  // the rule engine skips.
  if (body.size() < 2) return;
  std::vector<std::string> columns;
  splitRuleLine(body[0], &columns);
  parseHeader(columns);
  for (std::size_t i = 1; i < body.size(); ++i) {
    splitRuleLine(body[i], &columns);
    columns.resize(kStepColumns);
    TranslateStep step;
    step.parseLine(columns[1], columns[0], columns[2], columns[3]);
    steps.push_back(step);
  }
  computeFlags();
}

int TranslateRule::parseHeader(const std::vector<std::string>& columns) {
  std::string* const fields[] = {&tableName,     &sourceTable,   &sourceField,
                                 &kindTable,     &kindField,     &selectorTable,
                                 &selectorField, &areaTable,     &areaField};
  for (std::string* field : fields) field->clear();
  // Columns past the ninth are ignored; missing ones stay empty.
  const std::size_t count = columns.size() < 9 ? columns.size() : 9;
  for (std::size_t i = 0; i < count; ++i) *fields[i] = columns[i];
  return tableName.empty() ? -1 : 1;
}

std::uint32_t TranslateRule::computeFlags() {
  std::uint32_t flags = 0;
  // The field bits come first: they decide which empty table columns are filled in below.
  if (!sourceField.empty()) flags |= kRuleHasSourceField;
  if (!kindField.empty()) flags |= kRuleHasKindField;
  if (!selectorField.empty()) flags |= kRuleHasSelectorField;
  if (!areaField.empty()) flags |= kRuleHasAreaField;
  resolvePair(tableName, &sourceTable, kRuleHasSourceField, kRuleSourceOtherTable, &flags);
  resolvePair(tableName, &kindTable, kRuleHasKindField, kRuleKindOtherTable, &flags);
  resolvePair(tableName, &selectorTable, kRuleHasSelectorField, kRuleSelectorOtherTable,
              &flags);
  resolvePair(tableName, &areaTable, kRuleHasAreaField, kRuleAreaOtherTable, &flags);
  if (!tableName.empty()) flags |= kRuleHasTable;
  if (!steps.empty()) flags |= kRuleHasSteps;
  ruleFlags = flags;
  return ruleFlags;
}

}  // namespace tessaline
