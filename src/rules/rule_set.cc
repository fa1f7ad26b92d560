#include <string>
#include <vector>

#include "platform/list_files.h"
#include "platform/platform.h"
#include "rules/rule_records.h"
#include "text/gbk_text.h"

namespace tessaline {

namespace {

// The conversion kind named by a rule file: the text between the last "-" and the last "." of
// its full path. The "-" is looked for in the folder part too, so a file name without one
// takes its kind from the folder path; without any "-" the kind is the whole path but for
// its extension.
std::string conversionKindOf(const std::string& path) {
  const std::size_t dot = findLastText(path, ".");
  const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  const std::size_t dash = findLastText(stem, "-");
  return dash == std::string::npos ? stem : stem.substr(dash + 1);
}

}  // namespace

int RuleSet::loadFromFolder(const std::string& fixedFolder, RuleFileLines* lines) {
  std::vector<std::string> paths;
  // Only the number of files found matters: a search that found nothing has appended nothing.
  platform::listFiles(fixedFolder, "xml", &paths);
  if (paths.size() != 1) return -1;
  const std::string& path = paths[0];

  platform::TextReader file;
  // A rule file that cannot be read ends the run like a missing one, rather than letting a run
  // without rules report success.
  if (!file.open(path)) return -1;
  conversionKind = conversionKindOf(path);
  if (lines != nullptr) lines->path = path;
  int linesRead = 0;
  for (;;) {
    TranslateRule rule;
    ElementLines where;
    where.linesRead = linesRead;
    const int read = rule.readFrom(file, lines != nullptr ? &where : nullptr);
    linesRead = where.linesRead;
    if (read == 0) {
      if (lines != nullptr) lines->rest = where;
      break;
    }
    rules.push_back(rule);
    if (lines != nullptr) lines->elements.push_back(where);
  }
  return 1;
}

}  // namespace tessaline
