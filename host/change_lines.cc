#include "change_lines.h"

#include <cstdlib>

#include "host_texts.h"
#include "platform/platform.h"

namespace tessaline {
namespace host {

int readChangeReport(const std::string& path, int reportIndex, std::vector<ChangeLine>* lines,
                     long long offset, int* malformed) {
  platform::TextReader file;
  if (!file.open(path)) return -1;
  const long long size = platform::fileSize(path);
  long long position = 0;
  int lineNumber = 0;
  int appended = 0;
  std::string text;
  while (file.readLine(&text)) {
    ++lineNumber;
    // The reader drops "\r\n"; every report line ends with both bytes.
    const long long lineStart = position;
    position += static_cast<long long>(text.size()) + 2;
    if (lineStart < offset) continue;
    // A last line without its line end was cut by a kill while it was being written.
    if (position > size) break;
    if (text.empty()) continue;
    // Seven tabs end the first seven columns; whatever follows is the input value, which may
    // itself hold a tab.
    std::vector<std::string> columns;
    std::size_t from = 0;
    for (int i = 0; i < 7; ++i) {
      const std::size_t tab = text.find('\t', from);
      if (tab == std::string::npos) break;
      columns.push_back(text.substr(from, tab - from));
      from = tab + 1;
    }
    if (columns.size() != 7) {
      if (malformed != nullptr) ++*malformed;
      continue;
    }
    ChangeLine line;
    line.area = platform::gbkToUtf8(columns[0]);
    line.unit = platform::gbkToUtf8(columns[1]);
    line.table = platform::gbkToUtf8(columns[2]);
    line.field = platform::gbkToUtf8(columns[3]);
    line.record = std::strtol(columns[4].c_str(), nullptr, 10);
    line.code = platform::gbkToUtf8(columns[5]);
    line.output = platform::gbkToUtf8(columns[6]);
    line.input = platform::gbkToUtf8(text.substr(from));
    line.report = reportIndex;
    line.lineNumber = lineNumber;
    lines->push_back(line);
    ++appended;
  }
  return appended;
}

long long countChangeLines(const std::string& path, long long offset, std::map<std::string, long long>* perCode,
                           long long* emptyWidth) {
  platform::TextReader file;
  if (!file.open(path)) return -1;
  const long long size = platform::fileSize(path);
  const std::string widthCode = platform::utf8ToGbk(texts::kLineWidth);
  const std::string emptyOutput = platform::utf8ToGbk(texts::kEmptyOutput);
  long long position = 0;
  long long counted = 0;
  std::string text;
  std::string code;
  while (file.readLine(&text)) {
    // The reader drops "\r\n"; every report line ends with both bytes.
    const long long lineStart = position;
    position += static_cast<long long>(text.size()) + 2;
    if (position > size) break;  // a last line cut by a kill, as above
    if (lineStart < offset || text.empty()) continue;
    // The description is the sixth column and the output the seventh; seven tabs must be there.
    std::size_t tabs[7];
    std::size_t from = 0;
    int found = 0;
    for (; found < 7; ++found) {
      const std::size_t tab = text.find('\t', from);
      if (tab == std::string::npos) break;
      tabs[found] = tab;
      from = tab + 1;
    }
    if (found != 7) continue;
    code.assign(text, tabs[4] + 1, tabs[5] - tabs[4] - 1);
    ++(*perCode)[code];
    if (code == widthCode && text.compare(tabs[5] + 1, tabs[6] - tabs[5] - 1, emptyOutput) == 0) ++*emptyWidth;
    ++counted;
  }
  return counted;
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
