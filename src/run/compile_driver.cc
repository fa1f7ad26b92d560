#include "run/compile_driver.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "rules/rule_records.h"
#include "run/job_list.h"
#include "run/run_progress.h"
#include "run/worker.h"
#include "texts.h"

namespace tessaline {
namespace {

void send(const CompileSettings& settings, int code, const std::string& text) {
  if (settings.sendMessage) settings.sendMessage(code, text);
}


}  // namespace

std::string readDictionaryPath(const std::string& programFolder) {
  const std::string iniPath = programFolder + "\\GlossmereDicts.ini";
  if (!platform::pathExists(iniPath)) return std::string();
  platform::TextReader file;
  if (!file.open(iniPath)) return std::string();
  std::string firstLine;
  if (!file.readLine(&firstLine)) return std::string();
  return firstLine;
}

int workerCount(std::size_t jobCount, int processorCount) {
  if (processorCount > 0 && jobCount > static_cast<std::size_t>(processorCount)) {
    return processorCount;
  }
  return 1;
}

int runCompile(const std::string& dataFolder, const CompileSettings& settings) {
  // Each run converts exactly its own job list, also when an earlier run's workers never
  // reached theirs.
  sharedJobList().clear();
  resetRunProgress();

  if (dataFolder.empty() || settings.fixedFolder.empty() || settings.variableFolder.empty()) {
    send(settings, kMessageError, texts::kFolderErrorText);
    return -1;
  }
  send(settings, kMessageProgress, texts::kProgressText);

  const std::string dictionaryPath = readDictionaryPath(settings.programFolder);
  if (dictionaryPath.empty()) {
    send(settings, kMessageError, texts::kDictionaryErrorText);
    return -1;
  }

  RuleSet ruleSet;
  if (ruleSet.loadFromFolder(settings.fixedFolder) == -1) return -1;
  if (sharedJobList().build(dataFolder) == -1) return -1;
  runProgress().foldersTotal = static_cast<long long>(sharedJobList().waitingCount());

  const int threads = workerCount(sharedJobList().size(), platform::processorCount());
  std::vector<std::unique_ptr<WorkerContext>> contexts;
  std::vector<std::thread> workers;
  contexts.reserve(threads);
  workers.reserve(threads);
  for (int number = 1; number <= threads; ++number) {
    try {
      auto context = std::make_unique<WorkerContext>();
      context->threadNumber = number;
      context->ruleSet = ruleSet;
      context->dictionaryPath = dictionaryPath;
      context->programFolder = settings.programFolder;
      context->converterLibraryPath = settings.converterLibraryPath;
      workers.emplace_back(runWorker, context.get());
      contexts.push_back(std::move(context));  // cannot throw: room was reserved
    } catch (const std::system_error&) {
      // The system gives no more threads: the started workers take every job between them.
      break;
    } catch (...) {
      // Out of memory for one more context: the same, and the started ones must still be
      // awaited before anything they use is freed.
      break;
    }
  }
  for (std::thread& worker : workers) worker.join();
  if (workers.empty()) return -1;

  const bool converterFailedEverywhere =
      std::all_of(contexts.begin(), contexts.end(),
                  [](const std::unique_ptr<WorkerContext>& c) { return c->converterFailed; });
  if (converterFailedEverywhere) {
    send(settings, kMessageError, texts::kConverterErrorText);
    return -1;
  }

  // Every folder is taken by one worker, so sorting by position alone keeps each folder's
  // messages in the order its worker made them.
  std::vector<FolderError> folderErrors;
  bool writeFailed = false;
  for (const auto& context : contexts) {
    folderErrors.insert(folderErrors.end(), context->folderErrors.begin(),
                        context->folderErrors.end());
  }
  std::stable_sort(folderErrors.begin(), folderErrors.end(),
                   [](const FolderError& a, const FolderError& b) { return a.jobIndex < b.jobIndex; });
  for (const FolderError& error : folderErrors) {
    send(settings, kMessageError, error.text);
    writeFailed = writeFailed || error.writeFailure;
  }
  for (const auto& context : contexts) {
    if (context->reportError.empty()) continue;
    send(settings, kMessageError, context->reportError);
    writeFailed = true;
  }

  for (auto& context : contexts) context.reset();  // in creation order
  return writeFailed ? -1 : 0;
}

}  // namespace tessaline
