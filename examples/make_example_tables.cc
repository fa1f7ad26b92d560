// make_example_tables SOURCE_DIR TARGET_DIR: turns every NAME.tsv of SOURCE_DIR into the DBF
// table TARGET_DIR/NAME.DBF. A .tsv is UTF-8: its first line lists the fields as NAME:TYPE:WIDTH
// (TYPE C for text, N for an integer), every further line is one record. Texts are written as
// GBK, the encoding of the work folders' tables.
#include <shapefil.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>

#include "platform/platform.h"

namespace {

struct Field {
  std::string name;
  char type = 'C';
  int width = 0;
};

// Empty columns are kept so that values stay under their fields: "a", two tabs and "b" give three
// columns, the middle one empty. An empty line gives one empty column.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return columns;
}

// For NAME:C:20 the colons are at 4 and 6, so the type is the one character between them and the
// width is read from position 7. On false, *field may already be partly filled and must not be
// used.
bool parseField(const std::string& declaration, Field* field) {
  const std::size_t first = declaration.find(':');
  const std::size_t second = declaration.find(':', first == std::string::npos ? 0 : first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  field->name = declaration.substr(0, first);
  const std::string type = declaration.substr(first + 1, second - first - 1);
  field->type = type == "N" ? 'N' : 'C';
  // atoi stops at the first character that is not a digit, so a carriage return left at the end of
  // the header line does no harm to the last width.
  field->width = std::atoi(declaration.c_str() + second + 1);
  return !field->name.empty() && field->width > 0 && (type == "C" || type == "N");
}

// Returns 0 on success, -1 (with a message) on failure.
int makeTable(const std::string& tsvPath, const std::string& dbfPath) {
  std::ifstream in(tsvPath);
  std::string line;
  if (!in || !std::getline(in, line)) {
    std::cerr << "cannot read " << tsvPath << "\n";
    return -1;
  }
  // The whole header is parsed before the table is created, so a bad declaration leaves no
  // half-made file behind.
  std::vector<Field> fields;
  for (const std::string& declaration : splitTabs(line)) {
    Field field;
    if (!parseField(declaration, &field)) {
      std::cerr << tsvPath << ": bad field '" << declaration << "' (want NAME:C:WIDTH or NAME:N:WIDTH)\n";
      return -1;
    }
    fields.push_back(field);
  }
  // shapelib names the file it creates "<base>.dbf"; it is renamed to the wanted name after.
  const std::string base = dbfPath.substr(0, dbfPath.rfind('.'));
  DBFHandle table = DBFCreate((base + ".dbf").c_str());
  if (table == nullptr) {
    std::cerr << "cannot create " << dbfPath << "\n";
    return -1;
  }
  // Fields are added in header order, so a column's position in the .tsv is also its field index
  // in the table.
  for (const Field& field : fields) {
    DBFAddField(table, tessaline::platform::utf8ToGbk(field.name).c_str(),
                field.type == 'N' ? FTInteger : FTString, field.width, 0);
  }
  int record = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines use up no record number, so records stay consecutive.
    if (line.empty()) continue;
    const std::vector<std::string> values = splitTabs(line);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // A short line leaves its last fields empty, and columns beyond the declared fields are
      // ignored.
      const std::string value = f < values.size() ? values[f] : std::string();
      const int index = static_cast<int>(f);
      if (fields[f].type == 'N') {
        // An empty number is stored as NULL, which keeps it apart from a real 0.
        if (value.empty()) {
          DBFWriteNULLAttribute(table, record, index);
        } else {
          DBFWriteIntegerAttribute(table, record, index, std::atoi(value.c_str()));
        }
      } else {
        DBFWriteStringAttribute(table, record, index,
                                tessaline::platform::utf8ToGbk(value).c_str());
      }
    }
    ++record;
  }
  // The table is closed before the rename so that its header and last record are written out
  // first.
  DBFClose(table);
  if (base + ".dbf" != dbfPath && std::rename((base + ".dbf").c_str(), dbfPath.c_str()) != 0) {
    std::cerr << "cannot name the table " << dbfPath << "\n";
    return -1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_example_tables SOURCE_DIR TARGET_DIR\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::string target = argv[2];
  DIR* dir = opendir(source.c_str());
  if (dir == nullptr) {
    std::cerr << "cannot read the folder " << source << "\n";
    return 1;
  }
  int status = 0;
  int made = 0;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // The size test also rejects a file named just ".tsv", which would give a table without a
    // name. The ending is matched in lower case only.
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".tsv") != 0) continue;
    const std::string table = name.substr(0, name.size() - 4) + ".DBF";
    // A failed table sets the exit code but does not stop the others from being made.
    if (makeTable(source + "/" + name, target + "/" + table) != 0) status = 1;
    // Failed tables count too, so the message below appears only when the folder held no .tsv at
    // all.
    ++made;
  }
  closedir(dir);
  if (made == 0) {
    std::cerr << "no .tsv file in " << source << "\n";
    return 1;
  }
  return status;
}
