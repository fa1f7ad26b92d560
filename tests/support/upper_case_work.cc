/*
 * Builds a table whose expected conversion can be computed from the record number alone, then
 * checks what a run left behind. writeUpperCaseTable fills NAME from nameOf, readReportLines
 * gathers the reported changes as pairs of unit and record number, and auditUpperCaseTable
 * compares each record with nameOf and upper and looks the converted ones up among those pairs.
 */
#include "support/upper_case_work.h"

#include <shapefil.h>

#include <cstdio>
#include <cstdlib>

#include "support/temp_dir.h"

namespace tessaline {
namespace test {

const char kUpperCaseRule[] =
    "<Translate>\n"
    "POI,POI,NAME,,,,,,\n"
    "TR_UPP,UP,,TR_AW\n"
    "</Translate>\n";

namespace {

// "poi record " and the record number in letters: the conversion keeps letters only.
std::string nameOf(int record) {
  std::string name = "poi record ";
  // Writes the number in base 26, lowest digit first: record 27 gives "bbaa". Four letters tell
  // 26^4 = 456,976 records apart.
  for (int i = 0; i < 4; ++i, record /= 26) name += static_cast<char>('a' + record % 26);
  return name;
}

// What the upper-case conversion makes of a value: its ASCII letters, in upper case.
std::string upper(const std::string& text) {
  std::string out;
  // Blanks are dropped as well, so "poi record baaa" becomes "POIRECORDBAAA".
  for (char c : text) {
    if (c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') out += c;
  }
  return out;
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // Empty columns are kept, so a line with n tabs always gives n + 1 columns.
    columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return columns;
    start = tab + 1;
  }
}

}  // namespace

bool writeUpperCaseTable(const std::string& nativeFolder, int records) {
  DBFHandle dbf = DBFCreate((nativeFolder + "/POI.DBF").c_str());
  if (dbf == nullptr) return false;
  // DBFAddField returns the index of the new field, so 0 and 1 also confirm the column order used
  // below.
  bool ok = DBFAddField(dbf, "NAME", FTString, 40, 0) == 0 && DBFAddField(dbf, "UP", FTString, 40, 0) == 1;
  for (int i = 0; i < records && ok; ++i) {
    ok = DBFWriteStringAttribute(dbf, i, 0, nameOf(i).c_str()) && DBFWriteStringAttribute(dbf, i, 1, "");
  }
  DBFClose(dbf);
  return ok;
}

ReportLines readReportLines(const std::vector<std::string>& reports) {
  ReportLines result;
  for (const std::string& report : reports) {
    std::size_t start = 0;
    while (start < report.size()) {
      const std::size_t end = report.find("\r\n", start);
      if (end == std::string::npos) {
        ++result.cutLines;
        break;
      }
      const std::vector<std::string> columns = splitTabs(report.substr(start, end - start));
      start = end + 2;
      ++result.lines;
      if (columns.size() != 8 || columns[2] != "POI" || columns[3] != "UP" ||
          columns[6] != upper(columns[7])) {
        // A malformed line still counts in lines but adds no record, so a converted record
        // reported only this way is audited as unreported.
        ++result.malformedLines;
        continue;
      }
      result.records.insert({columns[1], std::atoi(columns[4].c_str())});
    }
  }
  return result;
}

TableAudit auditUpperCaseTable(const std::string& nativeFolder, int records, const std::string& unit,
                               const ReportLines& lines) {
  TableAudit audit;
  // shapelib names a table it creates with ".dbf".
  const std::string path = nativeFolder + "/POI.dbf";
  const std::string bytes = readFile(path);
  DBFHandle dbf = DBFOpen(path.c_str(), "rb");
  if (dbf == nullptr) return audit;
  // The header takes 32 + 2 * 32 + 1 = 97 bytes and a record 1 + 40 + 40 = 81, so two records need
  // 259 bytes. The size check catches a file cut short of the count in its header.
  audit.valid = DBFGetRecordCount(dbf) == records && DBFGetFieldCount(dbf) == 2 &&
                bytes.size() >= 97u + 81u * static_cast<unsigned>(records);
  for (int i = 0; audit.valid && i < records; ++i) {
    // Copied at once, because shapelib reuses its buffer on the next read.
    const std::string name = DBFReadStringAttribute(dbf, i, 0);
    const std::string up = DBFReadStringAttribute(dbf, i, 1);
    if (name == nameOf(i) && up.empty()) {
      ++audit.oldRecords;
    } else if (name == nameOf(i) && up == upper(name)) {
      ++audit.newRecords;
      if (lines.records.count({unit, i}) == 0) ++audit.unreported;
    } else {
      ++audit.tornRecords;
    }
  }
  DBFClose(dbf);
  return audit;
}

}  // namespace test
}  // namespace tessaline
