/*
 * Writes small DBF tables through shapelib and reads them back in two ways: through shapelib as
 * text, or straight from the file's bytes, where padding stays visible. Looking up a column by
 * name first reads the field names and then all records, so the table is opened twice. The rule
 * bench opens its change report on construction, and the report's text is fetched by closing it
 * first.
 */
#include "support/dbf_fixture.h"

#include <shapefil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace test {

// A field that cannot be added keeps the records from being written, but the table is still closed
// and renamed, so a false result can leave a file on disk.
bool writeDbf(const std::string& nativePath, const std::vector<DbfField>& fields,
              const std::vector<DbfRecord>& records) {
  DBFHandle dbf = DBFCreate(nativePath.c_str());
  if (dbf == nullptr) return false;
  bool ok = true;
  for (const DbfField& field : fields) {
    const DBFFieldType type = field.type == 'N' ? FTInteger : FTString;
    if (DBFAddField(dbf, field.name.c_str(), type, field.width, 0) < 0) ok = false;
  }
  for (std::size_t r = 0; r < records.size() && ok; ++r) {
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // A record shorter than the field list is filled up with empty values: one value in a table
      // of three fields leaves the last two empty, and a number field among them becomes NULL.
      const std::string value = f < records[r].size() ? records[r][f] : std::string();
      const int record = static_cast<int>(r);
      const int index = static_cast<int>(f);
      if (fields[f].type == 'N') {
        if (value.empty()) {
          DBFWriteNULLAttribute(dbf, record, index);
        } else {
          DBFWriteIntegerAttribute(dbf, record, index, std::atoi(value.c_str()));
        }
      } else {
        DBFWriteStringAttribute(dbf, record, index, value.c_str());
      }
    }
  }
  // The table is closed before the rename because shapelib completes the header and the last
  // record when it closes.
  DBFClose(dbf);
  // shapelib always names the file it creates "<base>.dbf"; the test asked for an exact name.
  const std::size_t slash = nativePath.rfind('/');
  const std::size_t dot = nativePath.rfind('.');
  // The extension is cut only when the last dot comes after the last slash: "/t/T1.DBF" gives
  // "/t/T1.dbf" and needs the rename, while "/t/a.b/T1" keeps its dot and gives "/t/a.b/T1.dbf".
  const std::string base =
      (dot != std::string::npos && (slash == std::string::npos || dot > slash))
          ? nativePath.substr(0, dot)
          : nativePath;
  const std::string created = base + ".dbf";
  if (created != nativePath) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::u8path(created), std::filesystem::u8path(nativePath), error);
    if (error) ok = false;
  }
  return ok;
}

std::vector<DbfRecord> readDbf(const std::string& nativePath) {
  std::vector<DbfRecord> records;
  DBFHandle dbf = DBFOpen(nativePath.c_str(), "rb");
  if (dbf == nullptr) return records;
  const int count = DBFGetRecordCount(dbf);
  const int fields = DBFGetFieldCount(dbf);
  for (int r = 0; r < count; ++r) {
    DbfRecord record;
    for (int f = 0; f < fields; ++f) {
      // The pointer leads into a buffer that shapelib reuses, so the text is copied before the
      // next read.
      const char* value = DBFReadStringAttribute(dbf, r, f);
      record.push_back(value == nullptr ? std::string() : std::string(value));
    }
    records.push_back(record);
  }
  DBFClose(dbf);
  return records;
}

std::vector<std::string> dbfFieldNames(const std::string& nativePath) {
  std::vector<std::string> names;
  DBFHandle dbf = DBFOpen(nativePath.c_str(), "rb");
  if (dbf == nullptr) return names;
  for (int f = 0; f < DBFGetFieldCount(dbf); ++f) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {0};
    DBFGetFieldInfo(dbf, f, name, nullptr, nullptr);
    names.push_back(name);
  }
  DBFClose(dbf);
  return names;
}

std::vector<std::string> readDbfColumn(const std::string& nativePath, const std::string& field) {
  std::vector<std::string> column;
  const std::vector<std::string> names = dbfFieldNames(nativePath);
  std::size_t index = 0;
  while (index < names.size() && names[index] != field) ++index;
  // An unknown field and a table that cannot be opened both end here, with an empty column.
  if (index == names.size()) return column;
  for (const DbfRecord& record : readDbf(nativePath)) column.push_back(record[index]);
  return column;
}

// Follows the DBF layout by hand. With fields 10 and 20 wide, the header is 32 + 2 * 32 + 1 = 97
// bytes and a record is 1 + 10 + 20 = 31, so the second field of record 1 starts at 97 + 31 + 1 +
// 10 = 139.
std::string rawDbfValue(const std::string& nativePath, int record, const std::string& field) {
  const std::string bytes = readFile(nativePath);
  if (bytes.size() < 32) return std::string();
  // DBF stores these lengths low byte first: 0x61 0x01 reads as 0x161. The casts keep bytes from
  // 0x80 up from turning negative.
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  const std::size_t headerLength = u16(8);
  const std::size_t recordLength = u16(10);
  std::size_t offset = 1;  // the deletion flag
  for (std::size_t d = 32; d + 32 <= headerLength && bytes[d] != '\x0D'; d += 32) {
    // A descriptor holds 11 name bytes; the twelfth byte here stays zero, so the comparison has a
    // terminated string even for a name that fills its field.
    char name[12] = {0};
    std::memcpy(name, bytes.data() + d, 11);
    const std::size_t width = static_cast<unsigned char>(bytes[d + 16]);
    if (field == name) {
      const std::size_t at = headerLength + static_cast<std::size_t>(record) * recordLength + offset;
      if (at + width > bytes.size()) return std::string();
      return bytes.substr(at, width);
    }
    offset += width;
  }
  return std::string();
}

// dir_ is declared before report_, so the folder exists when the report is built and outlives it
// on destruction.
RuleBench::RuleBench() : report_(new ChangeReport(gbk(dir_.path()))) { report_->open("report"); }

std::string RuleBench::makeWorkFolder(const std::string& name) {
  return gbk(dir_.makeDir(name));
}

std::string RuleBench::file(const std::string& folder, const std::string& file) const {
  return dir_.file(folder + "/" + file);
}

std::string RuleBench::reportText() {
  report_->close();
  return readFile(dir_.file("Reports/report.csv"));
}

TranslateRule makeRule(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> body;
  for (const std::string& line : utf8Lines) body.push_back(gbk(line));
  TranslateRule rule;
  rule.parseBody(body);
  return rule;
}

std::string reportLine(const std::string& area, const std::string& unit, const std::string& table,
                       const std::string& field, int record, const std::string& description,
                       const std::string& output, const std::string& input) {
  return area + "\t" + unit + "\t" + table + "\t" + field + "\t" + std::to_string(record) + "\t" +
         description + "\t" + output + "\t" + input + "\r\n";
}

}  // namespace test
}  // namespace tessaline
