// Reading the curated tab-separated tables: UTF-8, '#' starts a comment line, blank lines skipped.
#ifndef GLOSSMERE_SRC_TSV_H_
#define GLOSSMERE_SRC_TSV_H_

#include <string>
#include <vector>

#include "data_file.h"

namespace glossmere {

// Splits `text` into *rows, one vector of fields per data line (a trailing CR is dropped and
// fields are trimmed of blanks).
void parseTsv(const std::string& text, std::vector<std::vector<std::string>>* rows);

// Reads the table at `gbkPath` (a converter data file, see data_file.h) into *rows as parseTsv
// splits it. Returns 0 when the file was read, -1 when it cannot be opened (*rows then stays
// empty).
inline int readTsv(const std::string& gbkPath, std::vector<std::vector<std::string>>* rows) {
  rows->clear();
  std::string text;
  if (readDataFile(gbkPath, &text) != 0) return -1;
  parseTsv(text, rows);
  return 0;
}

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_TSV_H_
