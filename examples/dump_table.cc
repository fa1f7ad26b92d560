// dump_table TABLE [FIELD...]: prints a DBF table of GBK texts as UTF-8, tab-separated: a line
// of field names, then one line per record. With FIELDs only those fields are printed, in that
// order.
#include <shapefil.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/platform.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: dump_table TABLE [FIELD...]\n";
    return 2;
  }
  DBFHandle table = DBFOpen(argv[1], "rb");
  if (table == nullptr) {
    std::cerr << "cannot open " << argv[1] << "\n";
    return 1;
  }
  std::vector<int> fields;
  std::vector<std::string> names;
  if (argc == 2) {
    for (int f = 0; f < DBFGetFieldCount(table); ++f) fields.push_back(f);
  } else {
    for (int a = 2; a < argc; ++a) {
      const int f = DBFGetFieldIndex(table, tessaline::platform::utf8ToGbk(argv[a]).c_str());
      if (f < 0) {
        std::cerr << "no field " << argv[a] << " in " << argv[1] << "\n";
        DBFClose(table);
        return 1;
      }
      fields.push_back(f);
    }
  }
  std::string header;
  for (int f : fields) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {0};
    DBFGetFieldInfo(table, f, name, nullptr, nullptr);
    header += (header.empty() ? "" : "\t") + tessaline::platform::gbkToUtf8(name);
  }
  std::cout << header << "\n";
  for (int r = 0; r < DBFGetRecordCount(table); ++r) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const char* value = DBFReadStringAttribute(table, r, fields[i]);
      if (i > 0) row += "\t";
      row += tessaline::platform::gbkToUtf8(value == nullptr ? "" : value);
    }
    std::cout << row << "\n";
  }
  DBFClose(table);
  return 0;
}
