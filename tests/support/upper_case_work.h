// A width conversion whose every record changes, and the audit of its tables and change reports
// after a run that may have failed or been killed: each record must be either as it was or fully
// converted, and each converted record must have its change line.
#ifndef TESSALINE_TESTS_SUPPORT_UPPER_CASE_WORK_H_
#define TESSALINE_TESTS_SUPPORT_UPPER_CASE_WORK_H_

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessaline {
namespace test {

// The rule file (ASCII) of the work: the letters of POI.NAME upper-cased into POI.UP.
extern const char kUpperCaseRule[];

// Writes the table `nativeFolder`/POI.dbf: `records` records of NAME C(40), lower-case ASCII
// and different in every record up to 456,976 records, and UP C(40), empty. 81-byte records, a
// 97-byte header.
bool writeUpperCaseTable(const std::string& nativeFolder, int records);

// The change lines of a set of reports, as our readers take them: a last line without its
// "\r\n" was cut by a kill and is skipped.
struct ReportLines {
  std::set<std::pair<std::string, int>> records;  // (unit, record number) of every line
  int lines = 0;
  int cutLines = 0;
  int malformedLines = 0;  // whole lines that are not 8 columns of a known form
};
ReportLines readReportLines(const std::vector<std::string>& reports);

// What a table of writeUpperCaseTable holds after a run.
struct TableAudit {
  bool valid = false;   // opens, claims `records` records and holds them all
  int oldRecords = 0;   // UP empty, NAME as written
  int newRecords = 0;   // UP the upper case of NAME
  int tornRecords = 0;  // anything else
  int unreported = 0;   // new records without a line of `unit` in `lines`
};
TableAudit auditUpperCaseTable(const std::string& nativeFolder, int records, const std::string& unit,
                               const ReportLines& lines);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_UPPER_CASE_WORK_H_
