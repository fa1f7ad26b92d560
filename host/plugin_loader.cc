/*
 * Loads the plug-in library from the program's own folder and resolves the four functions the host
 * calls through it. load has to succeed before those function pointers are used. progress then
 * asks the plug-in for its run counters as text and parses them into numbers.
 */
#include "plugin_loader.h"

#include <cstdio>
#include <cstring>

namespace tessaline {
namespace host {

std::string programFolder() {
  const std::string exe = platform::executablePath();
  const std::size_t separator = platform::lastSeparator(exe);
  // Falls back to the current folder when the program's path has no folder part.
  return separator == std::string::npos ? "." : exe.substr(0, separator);
}

bool Plugin::load() {
  const std::string path = programFolder() + "/" + platform::sharedLibraryFileName("tessaline");
  if (!library_.open(path)) {
    std::fprintf(stderr, "tessaline-host: cannot load the plug-in %s\n",
                 platform::gbkToUtf8(path).c_str());
    return false;
  }
  getInfo = reinterpret_cast<QZRGetInfoFn>(library_.symbol("QZRGetInfo"));
  getHandle = reinterpret_cast<QZRGetHandleFn>(library_.symbol("QZRGetHandle"));
  compile = reinterpret_cast<QZRCompileFn>(library_.symbol("QZRCompile"));
  destroy = reinterpret_cast<QZRDestroyFn>(library_.symbol("QZRDestroy"));
  if (getInfo == nullptr || getHandle == nullptr || compile == nullptr || destroy == nullptr) {
    std::fprintf(stderr, "tessaline-host: %s lacks one of its functions\n",
                 platform::gbkToUtf8(path).c_str());
    return false;
  }
  return true;
}

bool Plugin::progress(RunCounters* counters) const {
  // Before a successful load there may be nothing to ask. On every false return *counters is left
  // untouched.
  if (getInfo == nullptr) return false;
  char key[16] = TESSALINE_INFO_PROGRESS_KEY;
  // The information contract asks for room for the longest value; the counters need far less.
  char value[256] = "";
  if (getInfo(key, value) != TESSALINE_INFO_VALUE) return false;
  long long numbers[6] = {0, 0, 0, 0, 0, 0};
  // The first two numbers are required and the rest may be absent: "3 10 500" gives 3 of 10
  // folders done, 500 records and zeros for the other three. known is then 3, which lets the
  // caller tell a reported zero from an absent one.
  const int got = std::sscanf(value, "%lld %lld %lld %lld %lld %lld", &numbers[0], &numbers[1],
                              &numbers[2], &numbers[3], &numbers[4], &numbers[5]);
  if (got < 2) return false;
  counters->foldersDone = numbers[0];
  counters->foldersTotal = numbers[1];
  counters->records = numbers[2];
  counters->foldersMissing = numbers[3];
  counters->tablesConverted = numbers[4];
  counters->tablesFailed = numbers[5];
  counters->known = got;
  return true;
}

}  // namespace host
}  // namespace tessaline
