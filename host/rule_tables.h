// The rule file as the plug-in reads it, and the tables its rules name: which ones a run writes,
// which ones it reads, and where a table's files are inside a work folder.
#ifndef TESSALINE_HOST_RULE_TABLES_H_
#define TESSALINE_HOST_RULE_TABLES_H_

#include <string>
#include <vector>

#include "rules/rule_records.h"

namespace tessaline {
namespace host {

// Loads the rule file of `fixedFolder` with the plug-in's own reader. Returns 0 on success;
// otherwise -1 and sets *problem to why (English): the folder is missing, holds no rule file,
// several, or the file cannot be read.
int loadRules(const std::string& fixedFolder, RuleSet* rules, std::string* problem);

// True for a rule the plug-in applies: it names a table and has steps.
bool isRunnable(const TranslateRule& rule);

// The tables the runnable rules write (their own tables), each once (letter case ignored), in
// rule order.
std::vector<std::string> tablesWritten(const RuleSet& rules);

// Every table the runnable rules open: written ones and the source, kind, selector and area
// tables, each once, in rule order.
std::vector<std::string> tablesOpened(const RuleSet& rules);

// The file that the plug-in opens for table `tableName` in `workFolder` (GBK paths): the name
// with ".dbf" added unless it has it, matched ignoring ASCII letter case. Empty when the folder
// has none.
std::string findTableFile(const std::string& workFolder, const std::string& tableName);

// The files that make up table `tableName` in `workFolder`: its .dbf file and, when present, the
// .cpg file of the same name that tells its code page. Empty when the table is missing.
std::vector<std::string> tableFiles(const std::string& workFolder, const std::string& tableName);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_RULE_TABLES_H_
