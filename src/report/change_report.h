// A worker's change report: one tab-separated line per logged change, in
// programFolder\Reports\<reportName>.csv, a file of its own for every report.
#ifndef TESSALINE_REPORT_CHANGE_REPORT_H_
#define TESSALINE_REPORT_CHANGE_REPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tessaline {

// Owned and used by one worker thread.
class ChangeReport {
 public:
  // Reports go to `programFolder` + "\Reports".
  explicit ChangeReport(std::string programFolder);
  ~ChangeReport() = default;
  ChangeReport(const ChangeReport&) = delete;
  ChangeReport& operator=(const ChangeReport&) = delete;

  // Creates the Reports folder when missing and a new file Reports\<reportName>.csv; when that
  // name is taken (another run started in the same second), <reportName>-2.csv, -3 and so on, so
  // no two writers ever share a report. Returns true when the file is open; false marks the
  // report failed.
  bool open(const std::string& reportName);
  // Writes `length` bytes of `text`, lines each ended by "\r\n", at the end of the report; the
  // first may finish a line the call before began, and the last may stop short, its rest
  // coming first in the next call. All of them or, on failure, none, and the file is then cut
  // back to its last whole line: a failed report never ends inside a line. Returns false when
  // they were not written: the report is not open, or it failed now or before (a failed report
  // writes nothing more).
  bool append(const char* text, std::size_t length);
  bool append(const std::string& text) { return append(text.data(), text.size()); }
  // Closes the file if it is open.
  void close();
  bool isOpen() const { return file_.isOpen(); }
  // The bytes written to the report since it was opened.
  std::uint64_t size() const { return size_; }
  // True when the report could not be created or a write to it failed.
  bool failed() const { return failed_; }
  // The report's path: the file open, or the first name tried when none could be created.
  const std::string& path() const { return path_; }

 private:
  std::string programFolder_;
  std::string path_;
  bool failed_ = false;
  std::uint64_t size_ = 0;
  std::uint64_t wholeLines_ = 0;  // the bytes up to the end of the last whole line written
  platform::TextAppender file_;
};

// Appends the change line to *buffer: the first seven columns each followed by a tab, then the
// input value and "\r\n". Values go in unquoted and unescaped (a tab in one shifts the columns);
// a line feed in a value is written as "\r\n", like every line feed the report writes.
void appendChangeLine(std::string* buffer, const std::string& areaText, const std::string& unitName,
                      const std::string& tableName, const std::string& targetField, int recordIndex,
                      const char* description, const std::string& outputValue,
                      const std::string& inputValue);

// For runs of lines that share their first four columns (one step over a run of records of one
// area): *prefix becomes those columns, each followed by a tab, and the second form appends the
// line appendChangeLine would give from `prefix` and the other columns.
void makeChangeLinePrefix(std::string* prefix, const std::string& areaText, const std::string& unitName,
                          const std::string& tableName, const std::string& targetField);
// `recordText` is the record index in decimal.
void appendChangeLine(std::string* buffer, const std::string& prefix, std::string_view recordText,
                      std::string_view description, std::string_view outputValue,
                      std::string_view inputValue);

}  // namespace tessaline

#endif  // TESSALINE_REPORT_CHANGE_REPORT_H_
