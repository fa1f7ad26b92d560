/*
 * Cuts the text at line feeds and each line at tabs in one forward pass, passing every field
 * through trim and keeping only rows with some content.
 */
#include "tsv.h"


namespace glossmere {
namespace {

std::string trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

}  // namespace

void parseTsv(const std::string& text, std::vector<std::vector<std::string>>* rows) {
  rows->clear();
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    std::string line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
      // Empty fields keep their place, so columns stay aligned: a, tab, tab, b gives three fields,
      // and a trailing tab adds an empty last one.
      size_t tab = line.find('\t', start);
      fields.push_back(trim(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    // A line of only tabs and spaces is not empty above, but is dropped here.
    bool blank = true;
    for (const std::string& f : fields) blank = blank && f.empty();
    if (!blank) rows->push_back(fields);
  }
}

}  // namespace glossmere
