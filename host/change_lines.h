// Change reports as the host's tools read them: the Reports folder beside the program, and the
// eight tab-separated columns of each line.
#ifndef TESSALINE_HOST_CHANGE_LINES_H_
#define TESSALINE_HOST_CHANGE_LINES_H_

#include <map>
#include <string>
#include <vector>

namespace tessaline {
namespace host {

// One change line, its texts converted to UTF-8.
struct ChangeLine {
  std::string area;
  std::string unit;
  std::string table;
  std::string field;
  long record = -1;
  std::string code;    // the description: A, A->B, B, B2, C, 简2繁, 繁2简, 全半角转换
  std::string output;  // "为空" on a width line whose output was empty
  std::string input;
  int report = 0;      // index of the report file it came from
  int lineNumber = 0;  // 1-based, in that file
};

// Appends the change lines of the report `path` (GBK) to *lines, tagged with `reportIndex`,
// reading from byte `offset` on. A line with fewer than eight columns is skipped and counted in
// *malformed (when not null); a last line without its line end, cut by a kill while it was
// written, is not read. Returns the number of lines appended, or -1 when the file cannot
// be read.
int readChangeReport(const std::string& path, int reportIndex, std::vector<ChangeLine>* lines,
                     long long offset = 0, int* malformed = nullptr);

// The lines of the report `path` (GBK) from byte `offset` on, counted without keeping them:
// *perCode gets one more for each line's description, in GBK, and *emptyWidth one more for each
// width line whose output is "为空". Lines are read as readChangeReport reads them (a line with
// fewer than eight columns is not counted). Returns the number of lines counted, or -1 when the
// file cannot be read.
long long countChangeLines(const std::string& path, long long offset, std::map<std::string, long long>* perCode,
                           long long* emptyWidth);

// The report files of a Reports folder and their sizes, to tell afterwards what a run wrote.
using ReportSizes = std::map<std::string, long long>;  // file name (GBK) -> size in bytes

// The .csv files of `reportsFolder` and their sizes; empty when the folder does not exist.
ReportSizes snapshotReports(const std::string& reportsFolder);

// A report a run wrote: the file, and where the run's lines start in it (0 for a new file; a
// file of the same name that existed before is appended to).
struct WrittenReport {
  std::string path;  // GBK
  long long startOffset = 0;
};

// The reports that are new or grew between `before` and `after`, in name order.
std::vector<WrittenReport> writtenReports(const std::string& reportsFolder,
                                          const ReportSizes& before, const ReportSizes& after);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_CHANGE_LINES_H_
