#include "run/worker.h"

#include <mutex>

#include "apply/apply_rule.h"
#include "convert/converter.h"
#include "platform/platform.h"
#include "report/change_report.h"
#include "run/job_list.h"
#include "run/run_progress.h"
#include "text/gbk_text.h"
#include "texts.h"

namespace tessaline {
namespace {

bool kindNeedsConverter(const std::string& kind) {
  return kind == texts::kKindBilingual || kind == texts::kKindSimpTrad;
}

void work(WorkerContext* context) {
  ConverterSlot slot;
  {
    std::lock_guard<std::mutex> lock(jobLock());
    // The library is wanted by every kind, if only to release the (null) engine at the end; only
    // the two kinds that convert names need it and an engine.
    slot.api = loadConverterLibrary(context->converterLibraryPath);
    if (kindNeedsConverter(context->ruleSet.conversionKind)) {
      if (slot.api != nullptr) slot.handle = slot.api->load(context->dictionaryPath.c_str());
      if (slot.handle == nullptr) {
        context->converterFailed = true;
        return;
      }
    }
  }

  ChangeReport report(context->programFolder);
  // A report that cannot be created or written drops its lines and is told to the host after
  // the run; the folders are converted all the same.
  report.open(reportName(context->threadNumber));

  for (;;) {
    std::string workFolder;
    std::size_t index = 0;
    bool taken;
    {
      std::lock_guard<std::mutex> lock(jobLock());
      taken = takeNextJob(&workFolder, &index);
    }
    if (!taken || workFolder.empty()) break;
    if (!platform::pathExists(workFolder)) {
      context->folderErrors.push_back({index, workFolder + texts::kMissingFolderSuffix, false});
      runProgress().foldersMissing.fetch_add(1, std::memory_order_relaxed);
      runProgress().foldersDone.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    const std::size_t firstError = context->folderErrors.size();
    for (TranslateRule& rule : context->ruleSet.rules) {
      bool tableFailed = false;
      applyRule(&rule, workFolder, slot, context->ruleSet.conversionKind, &report, &tableFailed);
      if (!tableFailed) continue;
      // The table as the run names it; two rules on one table make one message.
      std::string text = workFolder + "\\" + rule.tableName + texts::kWriteFailedSuffix;
      bool known = false;
      for (std::size_t i = firstError; i < context->folderErrors.size(); ++i) {
        known = known || equalsIgnoringAsciiCase(context->folderErrors[i].text, text);
      }
      if (!known) context->folderErrors.push_back({index, std::move(text), true});
    }
    runProgress().foldersDone.fetch_add(1, std::memory_order_relaxed);
  }
  report.close();
  if (report.failed()) context->reportError = report.path() + texts::kWriteFailedSuffix;

  if (slot.api != nullptr) slot.api->unload(&slot.handle);
  slot.handle = nullptr;
}

}  // namespace

std::string reportName(int threadNumber) {
  return platform::localTime("%y%m%d-%H%M%S") + "-" + std::to_string(threadNumber);
}

int runWorker(WorkerContext* context) {
  if (context == nullptr) return 0;
  try {
    work(context);
  } catch (...) {
    // Nothing a worker meets may take the host down; the folders it had not reached yet are
    // left to the other workers.
  }
  return 0;
}

}  // namespace tessaline
