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

void appendChangeLine(std::string* buffer, const std::string& areaText, const std::string& unitName,
                      const std::string& tableName, const std::string& targetField, int recordIndex,
                      const char* description, const std::string& outputValue,
                      const std::string& inputValue) {
  char number[16];
  const std::size_t numberLength =
      static_cast<std::size_t>(std::to_chars(number, number + sizeof number, recordIndex).ptr - number);
  const std::size_t descriptionLength = std::strlen(description);
  // The line is sized once and its columns copied in: a width run writes a line for almost
  // every record.
  std::string& line = *buffer;
  const std::size_t start = line.size();
  line.resize(start + areaText.size() + unitName.size() + tableName.size() + targetField.size() +
              numberLength + descriptionLength + outputValue.size() + inputValue.size() + 9);
  char* out = &line[start];
  auto put = [&out](const char* text, std::size_t length, char after) {
    std::memcpy(out, text, length);
    out += length;
    *out++ = after;
  };
  for (const std::string* column : {&areaText, &unitName, &tableName, &targetField}) {
    put(column->data(), column->size(), '\t');
  }
  put(number, numberLength, '\t');
  put(description, descriptionLength, '\t');
  put(outputValue.data(), outputValue.size(), '\t');
  put(inputValue.data(), inputValue.size(), '\r');
  *out = '\n';
}

void makeChangeLinePrefix(std::string* prefix, const std::string& areaText, const std::string& unitName,
                          const std::string& tableName, const std::string& targetField) {
  prefix->clear();
  for (const std::string* column : {&areaText, &unitName, &tableName, &targetField}) {
    *prefix += *column;
    *prefix += '\t';
  }
}

void appendChangeLine(std::string* buffer, const std::string& prefix, std::string_view recordText,
                      const char* description, std::string_view outputValue,
                      std::string_view inputValue) {
  const std::size_t descriptionLength = std::strlen(description);
  std::string& line = *buffer;
  const std::size_t start = line.size();
  line.resize(start + prefix.size() + recordText.size() + descriptionLength + outputValue.size() +
              inputValue.size() + 5);
  char* out = &line[start];
  std::memcpy(out, prefix.data(), prefix.size());
  out += prefix.size();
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

}  // namespace tessaline
