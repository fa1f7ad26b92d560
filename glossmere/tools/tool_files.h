// Files of the data build tools, which run on the build machine with UTF-8 paths as the build
// gives them (the converter's own files go through src/data_file.h, whose paths are GBK).
#ifndef GLOSSMERE_TOOLS_TOOL_FILES_H_
#define GLOSSMERE_TOOLS_TOOL_FILES_H_

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tsv.h"

namespace glossmere {

// Reads the table at the UTF-8 path `path` into *rows as parseTsv splits it. Returns 0, or -1
// when it cannot be opened (*rows then stays empty).
inline int readTsvFile(const std::string& path, std::vector<std::vector<std::string>>* rows) {
  rows->clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  parseTsv(text, rows);
  return 0;
}

}  // namespace glossmere

#endif  // GLOSSMERE_TOOLS_TOOL_FILES_H_
