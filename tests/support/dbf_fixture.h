// Small DBF tables built with shapelib inside a test, and read back by field name.
// Paths are native (the test's view of the disk).
#ifndef TESSALINE_TESTS_SUPPORT_DBF_FIXTURE_H_
#define TESSALINE_TESTS_SUPPORT_DBF_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "report/change_report.h"
#include "rules/rule_records.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace test {

// One field of a fixture table: a character field by default.
struct DbfField {
  std::string name;
  int width = 20;
  char type = 'C';  // 'C' character, 'N' number
};

// Record values as text, one per field in field order; for a number field the text is written
// as an integer, and an empty text leaves the field blank.
using DbfRecord = std::vector<std::string>;

// Creates the table at exactly `nativePath` (any extension, any letter case) with `fields`
// and `records`.
// Returns false when shapelib cannot create it.
bool writeDbf(const std::string& nativePath, const std::vector<DbfField>& fields,
              const std::vector<DbfRecord>& records);

// Every record of the table as shapelib reads it (blanks trimmed); empty when the table
// cannot be opened.
std::vector<DbfRecord> readDbf(const std::string& nativePath);

// The field names of the table, in order.
std::vector<std::string> dbfFieldNames(const std::string& nativePath);

// The values of field `field` of every record.
std::vector<std::string> readDbfColumn(const std::string& nativePath, const std::string& field);

// The raw bytes of record `record`, field `field` as stored (padding included, no deletion
// flag); empty when the table or field cannot be found.
std::string rawDbfValue(const std::string& nativePath, int record, const std::string& field);

// A program folder with an open change report and work folders, in a TempDir, for tests that
// call applyRule directly.
class RuleBench {
 public:
  // Opens the report "report" in <temp>/Reports.
  RuleBench();

  const TempDir& dir() const { return dir_; }
  // Creates the work folder `name` (UTF-8) and returns its GBK path.
  std::string makeWorkFolder(const std::string& name = "A001");
  // Native path of `file` (UTF-8) in work folder `folder` (UTF-8).
  std::string file(const std::string& folder, const std::string& file) const;
  ChangeReport& report() { return *report_; }
  // Closes the report and returns its bytes.
  std::string reportText();

 private:
  TempDir dir_;
  std::unique_ptr<ChangeReport> report_;
};

// A rule parsed from body lines written in UTF-8 (each converted to GBK), as the rule file
// reader would build it.
TranslateRule makeRule(const std::vector<std::string>& utf8Lines);

// The bytes of one change line, built here without the code under test; texts are GBK.
std::string reportLine(const std::string& area, const std::string& unit, const std::string& table,
                       const std::string& field, int record, const std::string& description,
                       const std::string& output, const std::string& input);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_DBF_FIXTURE_H_
