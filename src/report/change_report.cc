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
void appendWithLineFeeds(std::string* line, std::string_view value) {
  for (;;) {
    const std::size_t feed = value.find('\n');
    if (feed == std::string_view::npos) {
      line->append(value.data(), value.size());
      return;
    }
    line->append(value.data(), feed);
    line->append("\r\n", 2);
    value.remove_prefix(feed + 1);
  }
}

bool holdsLineFeed(std::string_view value) {
  return std::memchr(value.data(), '\n', value.size()) != nullptr;
}

// Appends the columns from the record number on. The first four columns and the description
// never hold a line feed: the unit and the table and field names come from lines of the job
// list and the rule file, the area flag is a number and the description one of the system's
// codes. The values are the tables' and the converter's and may; a line whose values hold none
// (nearly every line) is sized once and copied in.
void appendLineEnd(std::string* line, std::string_view recordText, const char* description,
                   std::string_view outputValue, std::string_view inputValue) {
  const std::size_t descriptionLength = std::strlen(description);
  if (holdsLineFeed(outputValue) || holdsLineFeed(inputValue)) {
    line->append(recordText.data(), recordText.size());
    *line += '\t';
    line->append(description, descriptionLength);
    *line += '\t';
    appendWithLineFeeds(line, outputValue);
    *line += '\t';
    appendWithLineFeeds(line, inputValue);
    line->append("\r\n", 2);
    return;
  }
  const std::size_t start = line->size();
  line->resize(start + recordText.size() + descriptionLength + outputValue.size() +
               inputValue.size() + 5);
  char* out = &(*line)[start];
  auto put = [&out](const char* text, std::size_t length, char after) {
    std::memcpy(out, text, length);
    out += length;
    *out++ = after;
  };
  put(recordText.data(), recordText.size(), '\t');
  put(description, descriptionLength, '\t');
  put(outputValue.data(), outputValue.size(), '\t');
  put(inputValue.data(), inputValue.size(), '\r');
  *out = '\n';
}

void appendPrefix(std::string* prefix, const std::string& areaText, const std::string& unitName,
                  const std::string& tableName, const std::string& targetField) {
  for (const std::string* column : {&areaText, &unitName, &tableName, &targetField}) {
    *prefix += *column;
    *prefix += '\t';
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
  buffer->reserve(buffer->size() + areaText.size() + unitName.size() + tableName.size() +
                  targetField.size() + numberLength + std::strlen(description) +
                  outputValue.size() + inputValue.size() + 9);
  appendPrefix(buffer, areaText, unitName, tableName, targetField);
  appendLineEnd(buffer, std::string_view(number, numberLength), description, outputValue,
                inputValue);
}

void makeChangeLinePrefix(std::string* prefix, const std::string& areaText, const std::string& unitName,
                          const std::string& tableName, const std::string& targetField) {
  prefix->clear();
  appendPrefix(prefix, areaText, unitName, tableName, targetField);
}

void appendChangeLine(std::string* buffer, const std::string& prefix, std::string_view recordText,
                      const char* description, std::string_view outputValue,
                      std::string_view inputValue) {
  buffer->reserve(buffer->size() + prefix.size() + recordText.size() + std::strlen(description) +
                  outputValue.size() + inputValue.size() + 5);
  buffer->append(prefix);
  appendLineEnd(buffer, recordText, description, outputValue, inputValue);
}

}  // namespace tessaline
