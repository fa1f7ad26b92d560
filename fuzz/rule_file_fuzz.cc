// Fuzzes the rule file reader with arbitrary bytes as the fixed folder's rule file. Besides
// crashes and sanitizer reports, a run aborts when the file is not read, the conversion kind is
// not the one its name gives, a rule holds a text that is not a piece of the file (a zero byte
// the file lacks, a line end, a column cut inside a two-byte character: a column ends at a
// comma or at the end of its line), or a rule's flags disagree with its columns and steps.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "gbk_checks.h"
#include "rules/rule_records.h"

namespace tessaline {
namespace {

constexpr char kTarget[] = "rule_file_fuzz";

// The fixed folder of the whole fuzzing run, removed at exit.
struct FixedFolder {
  FixedFolder() {
    char pattern[] = "/tmp/rule_file_fuzz.XXXXXX";
    if (mkdtemp(pattern) == nullptr) fuzz::fail(kTarget, "cannot make a temporary folder");
    path = pattern;
    file = path + "/rules-KIND.xml";
  }
  ~FixedFolder() {
    unlink(file.c_str());
    rmdir(path.c_str());
  }
  std::string path;
  std::string file;
};

// A column of the file: found in it, and followed there by a comma or a line end when it ends
// in a lead byte without its second byte (a column is never cut inside a character).
void checkColumn(const std::string& input, const std::string& column) {
  if (column.empty()) return;
  if (column.find('\n') != std::string::npos) fuzz::fail(kTarget, "a column holds a line end");
  if (input.find(column) == std::string::npos) fuzz::fail(kTarget, "a column is not in the file");
  if (fuzz::endsInLoneLeadByte(column)) {
    const bool atLineEnd = input.find(column + "\n") != std::string::npos ||
                           input.find(column + "\r") != std::string::npos ||
                           input.compare(input.size() - column.size(), column.size(), column) == 0;
    if (!atLineEnd) fuzz::fail(kTarget, "a column was cut inside a two-byte character");
  }
}

void checkFlag(std::uint32_t flags, std::uint32_t bit, bool expected) {
  if (((flags & bit) != 0) != expected) fuzz::fail(kTarget, "a rule flag disagrees with the rule");
}

void checkRule(const std::string& input, const TranslateRule& rule) {
  for (const std::string* column :
       {&rule.tableName, &rule.sourceTable, &rule.sourceField, &rule.kindTable, &rule.kindField,
        &rule.selectorTable, &rule.selectorField, &rule.areaTable, &rule.areaField}) {
    checkColumn(input, *column);
  }
  for (const TranslateStep& step : rule.steps) {
    checkColumn(input, step.targetField);
    if (step.targetFieldIndex != -1) fuzz::fail(kTarget, "a step is bound before any table");
  }
  const std::uint32_t flags = rule.ruleFlags;
  checkFlag(flags, kRuleHasSteps, !rule.steps.empty());
  if (rule.steps.empty()) {
    // A body without steps leaves the whole rule empty.
    if (flags != 0 || !rule.tableName.empty()) fuzz::fail(kTarget, "a rule without steps is not empty");
    return;
  }
  checkFlag(flags, kRuleHasTable, !rule.tableName.empty());
  const struct {
    const std::string& table;
    const std::string& field;
    std::uint32_t fieldBit;
    std::uint32_t otherBit;
  } pairs[] = {
      {rule.sourceTable, rule.sourceField, kRuleHasSourceField, kRuleSourceOtherTable},
      {rule.kindTable, rule.kindField, kRuleHasKindField, kRuleKindOtherTable},
      {rule.selectorTable, rule.selectorField, kRuleHasSelectorField, kRuleSelectorOtherTable},
      {rule.areaTable, rule.areaField, kRuleHasAreaField, kRuleAreaOtherTable},
  };
  for (const auto& pair : pairs) {
    checkFlag(flags, pair.fieldBit, !pair.field.empty());
    // A named field reads from the rule's own table unless another one is named.
    if (!pair.field.empty() && pair.table.empty() && !rule.tableName.empty()) {
      fuzz::fail(kTarget, "a field's table was not filled in");
    }
    checkFlag(flags, pair.otherBit,
              !pair.table.empty() && !equalsIgnoringAsciiCase(pair.table, rule.tableName));
  }
}

}  // namespace
}  // namespace tessaline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaline;
  static FixedFolder folder;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::FILE* file = std::fopen(folder.file.c_str(), "wb");
  if (file == nullptr || std::fwrite(input.data(), 1, input.size(), file) != input.size() ||
      std::fclose(file) != 0) {
    fuzz::fail(kTarget, "cannot write the rule file");
  }
  RuleSet set;
  if (set.loadFromFolder(folder.path) != 1) fuzz::fail(kTarget, "the rule file was not read");
  if (set.conversionKind != "KIND") fuzz::fail(kTarget, "the conversion kind is not the name's");
  for (const TranslateRule& rule : set.rules) checkRule(input, rule);
  return 0;
}
