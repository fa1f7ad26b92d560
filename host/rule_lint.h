// The lines of a rule file that the plug-in ignores or takes differently from how they look,
// found from what its own reader made of the file.
#ifndef TESSALINE_HOST_RULE_LINT_H_
#define TESSALINE_HOST_RULE_LINT_H_

#include <string>
#include <vector>

#include "rules/rule_records.h"

namespace tessaline {
namespace host {

// One finding: a line number (0 for the file as a whole) and what is wrong, in UTF-8.
struct LineFinding {
  int line = 0;
  std::string text;
};

// Checks the rule file `where` was read from, given what the reader made of it (`rules`, read
// with `where`), against the file's own lines. Returns the findings in line order.
std::vector<LineFinding> lintRuleFile(const RuleSet& rules, const RuleFileLines& where);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_RULE_LINT_H_
