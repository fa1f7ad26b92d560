// The plug-in as the host program loads it: libtessaline.so from the program's own folder and
// its four exported functions.
#ifndef TESSALINE_HOST_PLUGIN_LOADER_H_
#define TESSALINE_HOST_PLUGIN_LOADER_H_

#include <string>

#include "platform/platform.h"
#include "tessaline_plugin.h"

namespace tessaline {
namespace host {

// The host program's folder (GBK), without a trailing separator; "." when it cannot be found.
std::string programFolder();

// The run counters a plug-in offers through the PROGRESS information key, our extension.
struct RunCounters {
  long long foldersDone = 0;     // work folders finished (converted or found missing)
  long long foldersTotal = 0;    // work folders the run hands out
  long long records = 0;         // records of the tables that were converted
  long long foldersMissing = 0;  // work folders that did not exist
  long long tablesConverted = 0; // rule applications whose tables and fields were bound
  long long tablesFailed = 0;    // rule applications skipped: table missing or not bindable
  // How many of the numbers above the plug-in gave (2 for a plug-in that answers "done total").
  int known = 0;
};

class Plugin {
 public:
  // Loads the plug-in; prints why on standard error and returns false when it cannot.
  bool load();

  // Asks the PROGRESS key. Returns false, leaving *counters alone, when the plug-in does not
  // know the key. Safe to call from another thread while QZRCompile runs.
  bool progress(RunCounters* counters) const;

  QZRGetInfoFn getInfo = nullptr;
  QZRGetHandleFn getHandle = nullptr;
  QZRCompileFn compile = nullptr;
  QZRDestroyFn destroy = nullptr;

 private:
  platform::SharedLibrary library_;
};

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_PLUGIN_LOADER_H_
