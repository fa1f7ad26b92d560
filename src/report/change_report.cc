#include "report/change_report.h"

#include <utility>

namespace tessaline {

ChangeReport::ChangeReport(std::string programFolder) : programFolder_(std::move(programFolder)) {}

bool ChangeReport::open(const std::string& reportName) {
  close();
  const std::string folder = programFolder_ + "\\Reports";
  // A failed creation shows up as a failed open below.
  if (!platform::pathExists(folder)) platform::createDirectory(folder);
  // Two runs started in the same second give their workers the same report names; the later
  // run continues the earlier report instead of destroying it.
  return file_.open(folder + "\\" + reportName + ".csv");
}

bool ChangeReport::append(const std::string& text) {
  if (!file_.isOpen()) return false;
  return file_.append(text);
}

void ChangeReport::close() {
  if (file_.isOpen()) file_.close();
}

std::string formatChangeLine(const std::string& areaText, const std::string& unitName,
                             const std::string& tableName, const std::string& targetField,
                             int recordIndex, const std::string& description,
                             const std::string& outputValue, const std::string& inputValue) {
  std::string line;
  line.reserve(areaText.size() + unitName.size() + tableName.size() + targetField.size() +
               description.size() + outputValue.size() + inputValue.size() + 20);
  for (const std::string* column : {&areaText, &unitName, &tableName, &targetField}) {
    line += *column;
    line += '\t';
  }
  line += std::to_string(recordIndex);
  line += '\t';
  line += description;
  line += '\t';
  line += outputValue;
  line += '\t';
  line += inputValue;
  line += '\n';
  return line;
}

}  // namespace tessaline
