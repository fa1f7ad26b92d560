// A worker's change report: one tab-separated line per logged change, in
// programFolder\Reports\<reportName>.csv.
#ifndef TESSALINE_REPORT_CHANGE_REPORT_H_
#define TESSALINE_REPORT_CHANGE_REPORT_H_

#include <string>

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

  // Creates the Reports folder when missing and opens Reports\<reportName>.csv, keeping what an
  // existing file of that name holds (new lines go after it). Returns true when the file is open.
  bool open(const std::string& reportName);
  // Writes `text` at the end of the report, each "\n" as "\r\n". Returns false, dropping the
  // text, when the report is not open.
  bool append(const std::string& text);
  // Closes the file if it is open.
  void close();
  bool isOpen() const { return file_.isOpen(); }

 private:
  std::string programFolder_;
  platform::TextAppender file_;
};

// The change line: the first seven columns each followed by a tab, then the input value and
// "\n". Values go in unchanged.
std::string formatChangeLine(const std::string& areaText, const std::string& unitName,
                             const std::string& tableName, const std::string& targetField,
                             int recordIndex, const std::string& description,
                             const std::string& outputValue, const std::string& inputValue);

}  // namespace tessaline

#endif  // TESSALINE_REPORT_CHANGE_REPORT_H_
