// The one-line progress display of a run on the terminal: work folders done of the total,
// records per second and an estimate of the time left, redrawn about once a second from the
// plug-in's PROGRESS counters.
#ifndef TESSALINE_HOST_PROGRESS_LINE_H_
#define TESSALINE_HOST_PROGRESS_LINE_H_

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "plugin_loader.h"

namespace tessaline {
namespace host {

// Taken by everything that writes to the terminal while a progress line may be shown.
std::mutex& terminalLock();

// The progress text for `counters` after `seconds` of the run, e.g.
// "12/40 work folders, 5300 records/s, about 0:54 left"; once `finished`, the time taken
// instead of the estimate.
std::string progressText(const RunCounters& counters, double seconds, bool finished = false);

class ProgressLine {
 public:
  // Draws on `stream`, which must be a terminal.
  explicit ProgressLine(std::FILE* stream) : stream_(stream) {}
  ~ProgressLine() { stop(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Starts redrawing from `plugin`'s counters on a thread of its own. `plugin` must outlive
  // stop().
  void start(const Plugin& plugin);
  // Stops the thread and draws the line a last time, with the final counters, and ends it, so
  // that the terminal keeps where the run got to.
  void stop();
  // Erases the line so that a message can be printed in its place; the next redraw puts it
  // back. REQUIRES: the caller holds terminalLock().
  void clearForMessage();

 private:
  void run();
  void draw(const std::string& text);
  double elapsed() const;

  std::FILE* stream_;
  const Plugin* plugin_ = nullptr;
  std::chrono::steady_clock::time_point started_;
  std::thread thread_;
  std::mutex stopLock_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
  bool shown_ = false;
};

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_PROGRESS_LINE_H_
