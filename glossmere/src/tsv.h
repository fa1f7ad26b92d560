// Reading the curated tab-separated tables: UTF-8, '#' starts a comment line, blank lines skipped.
#ifndef GLOSSMERE_SRC_TSV_H_
#define GLOSSMERE_SRC_TSV_H_

#include <string>
#include <vector>

namespace glossmere {

// Reads `path` into *rows, one vector of fields per data line (a trailing CR is dropped and
// fields are trimmed of blanks). Returns 0 when the file was read, -1 when it cannot be opened
// (*rows then stays empty).
int readTsv(const std::string& path, std::vector<std::vector<std::string>>* rows);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_TSV_H_
