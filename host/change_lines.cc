#include "change_lines.h"

#include <cstdlib>

#include "host_texts.h"
#include "platform/platform.h"

namespace tessaline {
namespace host {

namespace {

// Calls visit(text, lineNumber) for every non-empty line of the report `path` (GBK) that starts
// at byte `offset` or later, its line end removed; lineNumber counts from 1 over the whole file.
// A last line without its line end was cut by a kill while it was being written and is not
// visited. Returns 0, or -1 when the file cannot be read.
template <typename Visit>
int forEachReportLine(const std::string& path, long long offset, Visit visit) {
  platform::TextReader file;
  if (!file.open(path)) return -1;
  const long long size = platform::fileSize(path);
  long long position = 0;
  int lineNumber = 0;
  std::string text;
  while (file.readLine(&text)) {
    ++lineNumber;
    // The reader drops "\r\n"; every report line ends with both bytes.
    const long long lineStart = position;
    position += static_cast<long long>(text.size()) + 2;
    if (position > size) break;
    if (lineStart < offset || text.empty()) continue;
    visit(text, lineNumber);
  }
  return 0;
}

// Finds the seven tabs that end the first seven columns of a change line; whatever follows the
// last is the input value, which may itself hold a tab. Returns false when there are fewer.
bool findColumnTabs(const std::string& text, std::size_t tabs[7]) {
  std::size_t from = 0;
  for (int i = 0; i < 7; ++i) {
    const std::size_t tab = text.find('\t', from);
    if (tab == std::string::npos) return false;
    tabs[i] = tab;
    from = tab + 1;
  }
  return true;
}

// Column `i` (0 to 6) of a change line whose tabs findColumnTabs found.
std::string column(const std::string& text, const std::size_t tabs[7], int i) {
  const std::size_t from = i == 0 ? 0 : tabs[i - 1] + 1;
  return text.substr(from, tabs[i] - from);
}

}  // namespace

int readChangeReport(const std::string& path, int reportIndex, std::vector<ChangeLine>* lines,
                     long long offset, int* malformed) {
  int appended = 0;
  const int result = forEachReportLine(path, offset, [&](const std::string& text, int lineNumber) {
    std::size_t tabs[7];
    if (!findColumnTabs(text, tabs)) {
      if (malformed != nullptr) ++*malformed;
      return;
    }
    ChangeLine line;
    line.area = platform::gbkToUtf8(column(text, tabs, 0));
    line.unit = platform::gbkToUtf8(column(text, tabs, 1));
    line.table = platform::gbkToUtf8(column(text, tabs, 2));
    line.field = platform::gbkToUtf8(column(text, tabs, 3));
    line.record = std::strtol(column(text, tabs, 4).c_str(), nullptr, 10);
    line.code = platform::gbkToUtf8(column(text, tabs, 5));
    line.output = platform::gbkToUtf8(column(text, tabs, 6));
    line.input = platform::gbkToUtf8(text.substr(tabs[6] + 1));
    line.report = reportIndex;
    line.lineNumber = lineNumber;
    lines->push_back(line);
    ++appended;
  });
  return result == -1 ? -1 : appended;
}

long long countChangeLines(const std::string& path, long long offset, std::map<std::string, long long>* perCode,
                           long long* emptyWidth) {
  const std::string widthCode = platform::utf8ToGbk(texts::kLineWidth);
  const std::string emptyOutput = platform::utf8ToGbk(texts::kEmptyOutput);
  long long counted = 0;
  std::string code;
  const int result = forEachReportLine(path, offset, [&](const std::string& text, int) {
    // The description is the sixth column and the output the seventh.
    std::size_t tabs[7];
    if (!findColumnTabs(text, tabs)) return;
    code.assign(text, tabs[4] + 1, tabs[5] - tabs[4] - 1);
    ++(*perCode)[code];
    if (code == widthCode && text.compare(tabs[5] + 1, tabs[6] - tabs[5] - 1, emptyOutput) == 0) ++*emptyWidth;
    ++counted;
  });
  return result == -1 ? -1 : counted;
}

ReportSizes snapshotReports(const std::string& reportsFolder) {
  ReportSizes sizes;
  std::vector<platform::DirectoryEntry> entries;
  if (platform::searchFolder(reportsFolder, "csv", &entries) < 0) return sizes;
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.isDirectory) continue;
    sizes[entry.name] = platform::fileSize(reportsFolder + "\\" + entry.name);
  }
  return sizes;
}

std::vector<WrittenReport> writtenReports(const std::string& reportsFolder,
                                          const ReportSizes& before, const ReportSizes& after) {
  std::vector<WrittenReport> written;
  for (const auto& entry : after) {
    const auto old = before.find(entry.first);
    if (old != before.end() && old->second >= entry.second) continue;
    WrittenReport report;
    report.path = reportsFolder + "\\" + entry.first;
    report.startOffset = old == before.end() ? 0 : old->second;
    written.push_back(report);
  }
  return written;
}

}  // namespace host
}  // namespace tessaline
