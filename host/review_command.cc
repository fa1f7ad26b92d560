// tessaline-host review: the change reports of a run as one HTML page for sign-off.
#include <cstdio>
#include <set>

#include "commands.h"
#include "job_list_file.h"
#include "platform/platform.h"
#include "review_page.h"
#include "rule_tables.h"

namespace tessaline {
namespace host {
namespace {

// The widths of the fields the lines name, from the tables of the data folder's work folders.
// A unit name that two work folders share is left out: its lines cannot be told apart.
int readFieldWidths(const std::string& dataFolder, const std::vector<ChangeLine>& lines,
                    FieldWidths* widths) {
  JobListFile jobs;
  const int read = readJobList(dataFolder, &jobs);
  if (read != 0) {
    std::fprintf(stderr, "tessaline-host: %s (%s)\n", jobListProblem(read),
                 shownPath(dataFolder).c_str());
    return -1;
  }
  std::map<std::string, std::string> folderOfUnit;
  std::set<std::string> shared;
  for (const JobFolder& folder : jobs.folders) {
    // A folder marked as repeated must not count as a second owner of its unit name, which would
    // put the name among the shared ones.
    if (folder.repeated) continue;
    const std::string unit = platform::gbkToUtf8(unitNameOf(folder.path));
    // emplace keeps the first path and reports failure for the second, which marks the name as
    // shared; the loop below then passes over it.
    if (!folderOfUnit.emplace(unit, folder.path).second) shared.insert(unit);
  }
  // Many lines name the same table, so they are reduced to distinct pairs first and each table is
  // opened once.
  std::set<std::pair<std::string, std::string>> tables;
  for (const ChangeLine& line : lines) tables.insert({line.unit, line.table});
  for (const auto& table : tables) {
    const auto folder = folderOfUnit.find(table.first);
    if (folder == folderOfUnit.end() || shared.count(table.first) != 0) continue;
    const std::string file = findTableFile(folder->second, platform::utf8ToGbk(table.second));
    // A table that is not found or does not open just leaves its widths out, and its lines then go
    // without the cut check.
    if (file.empty()) continue;
    DBFHandle handle = platform::openDbf(file, "rb");
    if (handle == nullptr) continue;
    for (int i = 0; i < DBFGetFieldCount(handle); ++i) {
      char name[XBASE_FLDNAME_LEN_READ + 1] = "";
      int width = 0, decimals = 0;
      // The three parts of the key are UTF-8, as in the change lines, because buildReview looks
      // the width up with the line's own unit, table and field.
      DBFGetFieldInfo(handle, i, name, &width, &decimals);
      (*widths)[widthKey(table.first, table.second, platform::gbkToUtf8(name))] = width;
    }
    DBFClose(handle);
  }
  return 0;
}

}  // namespace

int reviewCommand(const Arguments& args) {
  Options options;
  if (!parseOptions(args, {"-o", "--data"}, {}, true, &options)) return kExitUsage;
  if (options.positional.empty()) return usageError("review needs at least one report file");
  if (!options.has("-o")) return usageError("review needs -o FILE.html");

  std::vector<ChangeLine> lines;
  std::vector<std::string> shown;
  int malformed = 0;
  for (const std::string& report : options.positional) {
    std::string path;
    if (!toSystemText(report, "report", &path)) return kExitUsage;
    // The size of shown before the push is this report's index: the first report gets 0, which the
    // page prints as 1.
    if (readChangeReport(path, static_cast<int>(shown.size()), &lines, 0, &malformed) < 0) {
      std::fprintf(stderr, "tessaline-host: cannot read the report %s\n", report.c_str());
      return kExitFailed;
    }
    shown.push_back(report);
  }
  if (malformed > 0) {
    std::fprintf(stderr, "tessaline-host: %d lines with fewer than eight columns were left out\n",
                 malformed);
  }
  FieldWidths widths;
  const bool withWidths = options.has("--data");
  if (withWidths) {
    std::string data;
    if (!toSystemText(options.get("--data"), "folder of --data", &data)) return kExitUsage;
    if (readFieldWidths(data, lines, &widths) != 0) return kExitFailed;
  }
  // A null pointer tells buildReview that widths were not asked for, which an empty map would not.
  // lines is moved away here, so the code below counts from review.lines.
  const Review review = buildReview(shown, std::move(lines), withWidths ? &widths : nullptr);
  std::string out;
  if (!toSystemText(options.get("-o"), "file of -o", &out)) return kExitUsage;
  if (!platform::writeFile(out, renderReviewPage(review))) {
    std::fprintf(stderr, "tessaline-host: cannot write %s\n", options.get("-o").c_str());
    return kExitFailed;
  }
  long long flagged = 0;
  // A line with several flags counts once here, so this number can be lower than the sum of the
  // page's flag totals.
  for (const ReviewLine& line : review.lines) flagged += line.flags != 0 ? 1 : 0;
  std::printf("%s: %zu change lines, %lld flagged\n", options.get("-o").c_str(),
              review.lines.size(), flagged);
  return kExitSuccess;
}

}  // namespace host
}  // namespace tessaline
