/*
 * Turns the one rule file of a fixed folder into rules, derives from them which tables a run
 * writes or opens, and finds those tables' files in a work folder. The table lists take a RuleSet
 * that loadRules has filled, and skip rules that isRunnable refuses. Names from the rules and
 * names on disk are matched by the same comparison, which ignores ASCII case and steps over
 * two-byte characters whole.
 */
#include "rule_tables.h"

#include "platform/platform.h"

namespace tessaline {
namespace host {
namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letter case of ASCII letters ignored; a two-byte character's second byte is compared as it is.
bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The second byte of a two-byte character can fall in the ASCII letter range, so folding its
    // case would make two different characters equal. The extra ++i keeps that byte from being
    // taken for a letter of its own.
    if (static_cast<unsigned char>(a[i]) >= 0x81 && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

// The table name without a ".dbf" ending.
std::string stemOf(const std::string& tableName) {
  // "ROADS.DBF" gives "ROADS"; the size test leaves a bare ".dbf" whole, so the stem is empty only
  // for an empty name.
  if (tableName.size() > 4 && sameName(tableName.substr(tableName.size() - 4), ".dbf")) {
    return tableName.substr(0, tableName.size() - 4);
  }
  return tableName;
}

// Keeps the first spelling met: "Roads" followed by "ROADS" leaves only "Roads". Empty names are
// dropped here, so callers may pass table fields a rule leaves blank.
void addOnce(std::vector<std::string>* tables, const std::string& table) {
  if (table.empty()) return;
  for (const std::string& known : *tables) {
    if (sameName(known, table)) return;
  }
  tables->push_back(table);
}

// The file of `folder` named `stem` + "." + `extension`, letter case ignored; the exact
// spelling wins over other ones.
std::string findFile(const std::string& folder, const std::string& stem,
                     const std::string& extension) {
  std::vector<platform::DirectoryEntry> entries;
  if (platform::searchFolder(folder, extension, &entries) < 0) return std::string();
  const std::string wanted = stem + "." + extension;
  std::string found;
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.isDirectory || !sameName(entry.name, wanted)) continue;
    if (entry.name == stem + ".dbf" || entry.name == stem + ".DBF" || found.empty()) {
      found = folder + "\\" + entry.name;
    }
  }
  return found;
}

}  // namespace

int loadRules(const std::string& fixedFolder, RuleSet* rules, std::string* problem) {
  if (!platform::isDirectory(fixedFolder)) {
    *problem = "the fixed folder does not exist";
    return -1;
  }
  std::vector<platform::DirectoryEntry> entries;
  platform::searchFolder(fixedFolder, "xml", &entries);
  int files = 0;
  // A subfolder whose name ends in .xml must not count as a rule file.
  for (const platform::DirectoryEntry& entry : entries) files += entry.isDirectory ? 0 : 1;
  if (files == 0) {
    *problem = "the fixed folder holds no rule file (a file ending in .xml)";
    return -1;
  }
  if (files > 1) {
    *problem = "the fixed folder holds " + std::to_string(files) +
               " rule files (.xml); it must hold exactly one";
    return -1;
  }
  if (rules->loadFromFolder(fixedFolder) != 1) {
    *problem = "the rule file cannot be read";
    return -1;
  }
  return 0;
}

bool isRunnable(const TranslateRule& rule) {
  // The flags alone are not enough: a rule flagged as having steps but with an empty list is
  // refused too.
  return (rule.ruleFlags & kRuleHasSteps) != 0 && (rule.ruleFlags & kRuleHasTable) != 0 &&
         !rule.steps.empty();
}

std::vector<std::string> tablesWritten(const RuleSet& rules) {
  std::vector<std::string> tables;
  for (const TranslateRule& rule : rules.rules) {
    if (isRunnable(rule)) addOnce(&tables, rule.tableName);
  }
  return tables;
}

std::vector<std::string> tablesOpened(const RuleSet& rules) {
  std::vector<std::string> tables;
  for (const TranslateRule& rule : rules.rules) {
    if (!isRunnable(rule)) continue;
    // The rule's own table goes first, so each rule adds what it writes before what it only reads.
    for (const std::string* table : {&rule.tableName, &rule.sourceTable, &rule.kindTable,
                                     &rule.selectorTable, &rule.areaTable}) {
      addOnce(&tables, *table);
    }
  }
  return tables;
}

std::string findTableFile(const std::string& workFolder, const std::string& tableName) {
  return findFile(workFolder, stemOf(tableName), "dbf");
}

std::vector<std::string> tableFiles(const std::string& workFolder, const std::string& tableName) {
  std::vector<std::string> files;
  const std::string table = findTableFile(workFolder, tableName);
  // Without the .dbf file the result stays empty even if a .cpg exists; otherwise the .dbf path is
  // the first element.
  if (table.empty()) return files;
  files.push_back(table);
  const std::string codePage = findFile(workFolder, stemOf(tableName), "cpg");
  if (!codePage.empty()) files.push_back(codePage);
  return files;
}

}  // namespace host
}  // namespace tessaline
