/*
 * Explains a run once it is over: one function searches for the precondition that stopped it, the
 * other prints its totals. The search repeats the checks on disk and stops at the first failure,
 * so it describes the folders as they are when it is called. The summary combines three sources:
 * the reports are read again for change lines, the job list gives the work folders, and the
 * plug-in's counters give tables and records.
 */
#include "run_summary.h"

#include <map>

#include "host_texts.h"
#include "commands.h"
#include "platform/platform.h"
#include "rule_tables.h"

namespace tessaline {
namespace host {

std::string failedPrecondition(const RunFolders& folders, const std::string& programFolder) {
  if (folders.fixed.empty() || folders.variable.empty() || folders.data.empty()) {
    return "a fixed, variable or data folder was given as an empty text";
  }
  const std::string ini = programFolder + "\\GlossmereDicts.ini";
  if (!platform::pathExists(ini)) {
    return "GlossmereDicts.ini is missing beside the program (" + shownPath(ini) + ")";
  }
  platform::TextReader iniFile;
  std::string dictionaries;
  // The folder name read here is kept and tested last, after the rules and the job list, so a
  // problem in either of those is reported first.
  if (!iniFile.open(ini) || !iniFile.readLine(&dictionaries) || dictionaries.empty()) {
    return "the first line of " + shownPath(ini) + " names no dictionary folder";
  }
  RuleSet rules;
  std::string problem;
  if (loadRules(folders.fixed, &rules, &problem) != 0) {
    return problem + " (" + shownPath(folders.fixed) + ")";
  }
  if (!platform::isDirectory(folders.data)) {
    return "the data folder does not exist (" + shownPath(folders.data) + ")";
  }
  JobListFile jobs;
  const int result = readJobList(folders.data, &jobs);
  if (result != 0) {
    return std::string(jobListProblem(result)) + " (" + shownPath(folders.data) + ")";
  }
  if (!platform::isDirectory(dictionaries)) {
    return "the dictionary folder named by GlossmereDicts.ini does not exist (" +
           shownPath(dictionaries) + ")";
  }
  return std::string();
}

void printSummary(std::FILE* stream, const RunOutcome& outcome) {
  // The reports are counted as they are read, not kept: a run writes millions of lines.
  std::map<std::string, long long> perGbkCode;
  long long emptyWidth = 0;
  long long lines = 0;
  std::vector<long long> perReport;
  for (std::size_t i = 0; i < outcome.reports.size(); ++i) {
    // Counting begins at startOffset, and both the map and emptyWidth accumulate over all reports.
    // A result below zero counts as no lines, yet still gets an entry, because perReport must stay
    // index for index with outcome.reports.
    const long long counted =
        countChangeLines(outcome.reports[i].path, outcome.reports[i].startOffset, &perGbkCode, &emptyWidth);
    lines += counted > 0 ? counted : 0;
    perReport.push_back(counted > 0 ? counted : 0);
  }
  std::map<std::string, long long> perCode;
  // The codes are looked up below in UTF-8, so the keys are converted once here, after counting,
  // rather than for each line.
  for (const auto& entry : perGbkCode) perCode[platform::gbkToUtf8(entry.first)] += entry.second;
  // A width line with nothing left shows it by its output, not by its description.
  if (emptyWidth > 0) perCode[texts::kEmptyOutput] += emptyWidth;

  std::fprintf(stream, "summary (%s):\n", outcome.succeeded ? "run finished" : "run failed");
  if (outcome.jobListResult == 0) {
    long long converted = 0, missing = 0, repeated = 0;
    for (const JobFolder& folder : outcome.jobs.folders) {
      // Tested before the disk, so a repeated folder is never also counted as converted or
      // missing. Five lines with one repeat and one absent folder give 3 converted, 1 missing and
      // 1 named twice.
      if (folder.repeated) {
        ++repeated;
      } else if (platform::pathExists(folder.path)) {
        ++converted;
      } else {
        ++missing;
      }
    }
    // After a failed run, existing folders are no proof of conversion; the missing and repeated
    // counts still hold.
    if (!outcome.succeeded) converted = 0;
    std::fprintf(stream, "  work folders  %lld converted, %lld missing", converted, missing);
    if (repeated > 0) std::fprintf(stream, ", %lld named twice (converted once)", repeated);
    std::fprintf(stream, " (%zu lines in the job list)\n", outcome.jobs.folders.size());
  } else {
    std::fprintf(stream, "  work folders  none (%s)\n", jobListProblem(outcome.jobListResult));
  }
  // Table counts need known to be at least 6, the record count further down only 3, so a plug-in
  // with known at 4 shows records but no tables.
  if (outcome.counters.known >= 6) {
    std::fprintf(stream, "  tables        %lld converted, %lld failed\n",
                 outcome.counters.tablesConverted, outcome.counters.tablesFailed);
  } else {
    std::fprintf(stream, "  tables        not counted by this plug-in\n");
  }
  std::fprintf(stream, "  change lines  %lld:", lines);
  const char* separator = " ";
  // Walking the fixed list keeps the order stable and prints 0 for a code that did not occur. A
  // code outside the list is not shown, so the numbers may add up to less than the total.
  for (const char* code : texts::kDescriptionCodes) {
    const auto found = perCode.find(code);
    std::fprintf(stream, "%s%s %lld", separator, code, found == perCode.end() ? 0LL : found->second);
    separator = ", ";
  }
  std::fputc('\n', stream);
  if (outcome.reports.empty()) {
    std::fprintf(stream, "  reports       none written\n");
  }
  for (std::size_t i = 0; i < outcome.reports.size(); ++i) {
    std::fprintf(stream, "  %s  %s (%lld lines)\n", i == 0 ? "reports     " : "            ",
                 shownPath(outcome.reports[i].path).c_str(), perReport[i]);
  }
  std::fprintf(stream, "  time          %.1f s", outcome.seconds);
  if (outcome.counters.known >= 3) {
    // A time of zero gives a speed of 0 instead of a division by zero; 50000 records in 20 s print
    // as 2500 records/s.
    const double perSecond =
        outcome.seconds > 0 ? static_cast<double>(outcome.counters.records) / outcome.seconds : 0;
    std::fprintf(stream, ", %lld records, %.0f records/s", outcome.counters.records, perSecond);
  }
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace host
}  // namespace tessaline
