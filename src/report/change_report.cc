#include "report/change_report.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace tessaline {

ChangeReport::ChangeReport(std::string programFolder) : programFolder_(std::move(programFolder)) {}

bool ChangeReport::open(const std::string& reportName) {
  close();
  failed_ = false;
  size_ = 0;
  wholeLines_ = 0;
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
  if (file_.append(text, length)) {
    size_ += length;
    // The last line end of the text: the rest of a piece is at most a line long.
    std::size_t end = length;
    while (end > 0 && text[end - 1] != '\n') --end;
    if (end > 0) wholeLines_ = size_ - (length - end);
    return true;
  }
  // The file is back where it was before this piece; a line the piece was to finish goes too.
  failed_ = true;
  if (wholeLines_ < size_ && file_.cutBack(wholeLines_)) size_ = wholeLines_;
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

// Copies `length` bytes of `text` to *out, then `after`, and moves *out past them.
void put(char** out, const char* text, std::size_t length, char after) {
  std::memcpy(*out, text, length);
  *out += length;
  *(*out)++ = after;
}

// Appends the columns from the record number on. The first four columns and the description
// never hold a line feed: the unit and the table and field names come from lines of the job
// list and the rule file, the area flag is a number and the description one of the system's
// codes. The values are the tables' and the converter's and may; a line whose values hold none
// (nearly every line) is sized once and copied in.
void appendLineEnd(std::string* line, std::string_view recordText, std::string_view description,
                   std::string_view outputValue, std::string_view inputValue) {
  if (holdsLineFeed(outputValue) || holdsLineFeed(inputValue)) {
    line->append(recordText.data(), recordText.size());
    *line += '\t';
    line->append(description.data(), description.size());
    *line += '\t';
    appendWithLineFeeds(line, outputValue);
    *line += '\t';
    appendWithLineFeeds(line, inputValue);
    line->append("\r\n", 2);
    return;
  }
  const std::size_t start = line->size();
  line->resize(start + recordText.size() + description.size() + outputValue.size() +
               inputValue.size() + 5);
  char* out = &(*line)[start];
  put(&out, recordText.data(), recordText.size(), '\t');
  put(&out, description.data(), description.size(), '\t');
  put(&out, outputValue.data(), outputValue.size(), '\t');
  put(&out, inputValue.data(), inputValue.size(), '\r');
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
                      std::string_view description, std::string_view outputValue,
                      std::string_view inputValue) {
  // A width run writes a line for nearly every record: a short line without line feeds is put
  // together on the stack and appended in one piece, the buffer's growth neither asked for
  // nor filled first.
  constexpr std::size_t kShortLine = 512;
  const std::size_t length = prefix.size() + recordText.size() + description.size() +
                             outputValue.size() + inputValue.size() + 5;
  if (length <= kShortLine && !holdsLineFeed(outputValue) && !holdsLineFeed(inputValue)) {
    char line[kShortLine];
    std::memcpy(line, prefix.data(), prefix.size());
    char* out = line + prefix.size();
    put(&out, recordText.data(), recordText.size(), '\t');
    put(&out, description.data(), description.size(), '\t');
    put(&out, outputValue.data(), outputValue.size(), '\t');
    put(&out, inputValue.data(), inputValue.size(), '\r');
    *out = '\n';
    buffer->append(line, length);
    return;
  }
  buffer->reserve(buffer->size() + length);
  buffer->append(prefix);
  appendLineEnd(buffer, recordText, description, outputValue, inputValue);
}

}  // namespace tessaline
