#include "report/change_report.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace tessaline {

ChangeReport::ChangeReport(std::string programFolder) : programFolder_(std::move(programFolder)) {}

bool ChangeReport::open(const std::string& reportName) {
  close();
  failed_ = false;
  const std::string folder = programFolder_ + "\\Reports";
  // A failed creation shows up as a failed create below.
  if (!platform::pathExists(folder)) platform::createDirectory(folder);
  const std::string first = folder + "\\" + reportName + ".csv";
  path_ = first;
  // Runs started in the same second give their workers the same names; each writer gets a file
  // of its own, never a share of another's.
  for (int suffix = 2; suffix < 10000; ++suffix) {
    const int created = file_.create(path_);
    if (created == 0) return true;
    if (created == -1) break;
    path_ = folder + "\\" + reportName + "-" + std::to_string(suffix) + ".csv";
  }
  path_ = first;
  failed_ = true;
  return false;
}

bool ChangeReport::append(const char* text, std::size_t length) {
  if (!file_.isOpen() || failed_) return false;
  if (file_.append(text, length)) return true;
  failed_ = true;
  return false;
}

void ChangeReport::close() {
  if (file_.isOpen()) file_.close();
}

namespace {

// Appends `value` to *line as the report writes text: every line feed in it becomes CR LF, as
// it does at the end of the line, so a line break inside a value reaches the file in the same
// form as every other line end.
void appendWithLineFeeds(std::string* line, const char* value, const char* end) {
  for (;;) {
    const std::size_t left = static_cast<std::size_t>(end - value);
    const char* feed = static_cast<const char*>(std::memchr(value, '\n', left));
    if (feed == nullptr) {
      line->append(value, left);
      return;
    }
    line->append(value, static_cast<std::size_t>(feed - value));
    line->append("\r\n", 2);
    value = feed + 1;
  }
}

inline void appendReportText(std::string* line, const std::string& value) {
  if (std::memchr(value.data(), '\n', value.size()) == nullptr) {
    *line += value;
  } else {
    appendWithLineFeeds(line, value.data(), value.data() + value.size());
  }
}

}  // namespace

void appendChangeLine(std::string* buffer, const std::string& areaText, const std::string& unitName,
                      const std::string& tableName, const std::string& targetField, int recordIndex,
                      const char* description, const std::string& outputValue,
                      const std::string& inputValue) {
  char number[16];
  const std::size_t numberLength =
      static_cast<std::size_t>(std::to_chars(number, number + sizeof number, recordIndex).ptr - number);
  const std::size_t descriptionLength = std::strlen(description);
  std::string& line = *buffer;
  line.reserve(line.size() + areaText.size() + unitName.size() + tableName.size() +
               targetField.size() + numberLength + descriptionLength + outputValue.size() +
               inputValue.size() + 9);
  // The first four columns and the description never hold a line feed: the unit and the
  // table and field names come from lines of the job list and the rule file, the area flag is a
  // number and the description one of the system's codes. The values are the tables' and the
  // converter's and may.
  for (const std::string* column : {&areaText, &unitName, &tableName, &targetField}) {
    line += *column;
    line += '\t';
  }
  line.append(number, numberLength);
  line += '\t';
  line.append(description, descriptionLength);
  line += '\t';
  appendReportText(&line, outputValue);
  line += '\t';
  appendReportText(&line, inputValue);
  line += "\r\n";
}

}  // namespace tessaline
