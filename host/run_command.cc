// tessaline-host run: one conversion through the plug-in, optionally on copies of the tables
// (--preview) or after saving the tables it will write (--backup), with a progress line on a
// terminal and a summary at the end.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "platform/platform.h"
#include "plugin_loader.h"
#include "progress_line.h"
#include "rule_tables.h"
#include "run_summary.h"
#include "table_copies.h"

namespace tessaline {
namespace host {
namespace {

constexpr int kMessageHeader = TESSALINE_MESSAGE_HEADER;
constexpr int kMessageError = TESSALINE_MESSAGE_ERROR;

// What the message callback needs: where the progress line is, and whether the plug-in
// explained a failure itself.
struct MessageState {
  ProgressLine* progress = nullptr;
  bool errorShown = false;
};

// Prints `text` (GBK) as UTF-8 on `stream`, each line after the first indented by `indent`.
void printIndented(std::FILE* stream, const std::string& text, const char* indent) {
  const std::string utf8 = platform::gbkToUtf8(text);
  for (char c : utf8) {
    std::fputc(c, stream);
    if (c == '\n') std::fputs(indent, stream);
  }
  std::fputc('\n', stream);
}

void TESSALINE_CALL printMessage(int code, const char* text, void* userData) {
  MessageState* state = static_cast<MessageState*>(userData);
  std::string body = text != nullptr ? text : "";
  if (!body.empty() && body.back() == '\n') body.pop_back();
  std::lock_guard<std::mutex> lock(terminalLock());
  if (state != nullptr && state->progress != nullptr) state->progress->clearForMessage();
  if (code == kMessageError) {
    if (state != nullptr) state->errorShown = true;
    std::fflush(stdout);
    std::fputs("error: ", stderr);
    printIndented(stderr, body, "       ");
    std::fflush(stderr);
  } else if (code == kMessageHeader) {
    std::fputs("report columns: ", stdout);
    printIndented(stdout, body, "");
    std::fflush(stdout);
  } else {
    printIndented(stdout, body, "");
    std::fflush(stdout);
  }
}

// Moves the reports a preview run wrote out of the program's Reports folder into
// previewFolder\Reports. A report whose name existed before the run is copied and left in
// place (the plug-in never continues one, but a report can only be told apart by its name).
void moveReports(const std::string& previewFolder, std::vector<WrittenReport>* reports) {
  const std::string target = previewFolder + "\\Reports";
  platform::createDirectories(target);
  for (WrittenReport& report : *reports) {
    const std::size_t separator = platform::lastSeparator(report.path);
    const std::string moved = target + "\\" + report.path.substr(separator + 1);
    const bool done = report.startOffset == 0 ? platform::moveFile(report.path, moved)
                                              : platform::copyFile(report.path, moved);
    if (done) report.path = moved;
  }
}

}  // namespace

int runCommand(const Arguments& args) {
  Options options;
  if (!parseOptions(args, {"--fixed", "--variable", "--data", "--preview", "--backup"}, {}, false,
                    &options)) {
    return kExitUsage;
  }
  RunFolders folders;
  const std::pair<const char*, std::string*> required[] = {
      {"--fixed", &folders.fixed}, {"--variable", &folders.variable}, {"--data", &folders.data}};
  for (const auto& option : required) {
    bool given = false;
    const std::string value = options.get(option.first, "", &given);
    if (!given) return usageError(std::string("missing ") + option.first + " DIR");
    if (!toSystemText(value, std::string("folder of ") + option.first, option.second)) {
      return kExitUsage;
    }
  }
  std::string preview, backup;
  if (!toSystemText(options.get("--preview"), "folder of --preview", &preview) ||
      !toSystemText(options.get("--backup"), "folder of --backup", &backup)) {
    return kExitUsage;
  }
  if (options.has("--preview") && preview.empty()) return usageError("--preview needs a folder");
  if (options.has("--backup") && backup.empty()) return usageError("--backup needs a folder");
  if (!preview.empty() && !backup.empty()) {
    return usageError("--preview leaves the tables untouched; it cannot be combined with --backup");
  }

  RunOutcome outcome;
  outcome.jobListResult = readJobList(folders.data, &outcome.jobs);
  // Preview and backup must know the tables before the run; without the rules or the job list
  // they would convert or expose the originals, so the run does not start.
  if (!preview.empty() || !backup.empty()) {
    RuleSet rules;
    std::string problem;
    bool ready = loadRules(folders.fixed, &rules, &problem) == 0;
    if (ready && outcome.jobListResult != 0) {
      problem = jobListProblem(outcome.jobListResult);
      ready = false;
    }
    if (!ready) {
      std::fprintf(stderr, "tessaline-host: the run did not start: %s\n", problem.c_str());
      return kExitFailed;
    }
    int tables = 0;
    if (!preview.empty()) {
      preview = platform::absolutePath(preview);
      std::string previewData;
      if (preparePreview(preview, rules, outcome.jobs, &previewData, &tables, &problem) != 0) {
        std::fprintf(stderr, "tessaline-host: the preview did not start: %s\n", problem.c_str());
        return kExitFailed;
      }
      std::printf("preview: %d tables copied to %s; the originals stay untouched\n", tables,
                  shownPath(preview + "\\work").c_str());
      folders.data = previewData;
    } else {
      if (makeBackup(backup, rules, outcome.jobs, &tables, &problem) != 0) {
        std::fprintf(stderr, "tessaline-host: the run did not start: backup failed: %s\n",
                     problem.c_str());
        return kExitFailed;
      }
      std::printf("backup: %d tables saved in %s; to undo the run: sh %s\n", tables,
                  shownPath(backup).c_str(),
                  platform::toNativePath(platform::absolutePath(backup + "\\restore.sh")).c_str());
    }
    std::fflush(stdout);
  }

  Plugin plugin;
  if (!plugin.load()) return kExitFailed;
  const std::string reportsFolder = programFolder() + "\\Reports";
  const ReportSizes before = snapshotReports(reportsFolder);

  MessageState state;
  ProgressLine progress(stderr);
  RunCounters probe;
  const bool showProgress = platform::isTerminal(stderr) && plugin.progress(&probe);
  if (showProgress) state.progress = &progress;

  const auto started = std::chrono::steady_clock::now();
  plugin.getHandle(folders.fixed.c_str(), folders.variable.c_str(), &state, printMessage);
  if (showProgress) progress.start(plugin);
  const int result = plugin.compile(nullptr, folders.data.c_str());
  if (showProgress) progress.stop();
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  plugin.progress(&outcome.counters);
  plugin.destroy();
  std::fflush(stdout);

  outcome.succeeded = result == TESSALINE_COMPILE_RAN;
  outcome.reports = writtenReports(reportsFolder, before, snapshotReports(reportsFolder));
  if (!preview.empty()) {
    moveReports(preview, &outcome.reports);
    // The summary counts the preview's own folders, which is what the run converted.
    outcome.jobListResult = readJobList(folders.data, &outcome.jobs);
  }
  if (!outcome.succeeded && !state.errorShown) {
    const std::string why = failedPrecondition(folders, programFolder());
    std::fprintf(stderr, "error: the plug-in ended the run without a message: %s\n",
                 why.empty() ? "no precondition the host can see failed" : why.c_str());
  }
  printSummary(stdout, outcome);
  return outcome.succeeded ? kExitSuccess : kExitFailed;
}

}  // namespace host
}  // namespace tessaline
