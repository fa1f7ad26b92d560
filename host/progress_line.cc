/*
 * Keeps one terminal line redrawn from the plug-in's counters while a run goes on. start()
 * launches a thread that waits for the stop signal with a one-second limit and, on each timeout,
 * reads the counters and draws their text. stop() ends that thread first and then draws the
 * closing text itself. stopLock_ belongs to the stop flag, terminalLock() to the stream and
 * shown_.
 */
#include "progress_line.h"


namespace tessaline {
namespace host {

std::mutex& terminalLock() {
  static std::mutex lock;
  return lock;
}

std::string progressText(const RunCounters& counters, double seconds, bool finished) {
  char text[160];
  const long long perSecond =
      seconds > 0 ? static_cast<long long>(static_cast<double>(counters.records) / seconds) : 0;
  int length = std::snprintf(text, sizeof text, "%lld/%lld work folders, %lld records/s",
                             counters.foldersDone, counters.foldersTotal, perSecond);
  if (finished) {
    const long long whole = static_cast<long long>(seconds + 0.5);
    std::snprintf(text + length, sizeof text - length, ", done in %lld:%02lld", whole / 60,
                  whole % 60);
    return text;
  }
  // The estimate needs one finished folder to go by; the last ones take as long as the first.
  if (counters.foldersDone > 0 && counters.foldersTotal > counters.foldersDone) {
    // With 12 of 40 folders done after 60 s, the 28 left are put at 60 * 28 / 12 = 140 s, printed
    // as 2:20.
    const double left = seconds * static_cast<double>(counters.foldersTotal - counters.foldersDone) /
                        static_cast<double>(counters.foldersDone);
    const long long whole = static_cast<long long>(left + 0.5);
    if (whole >= 3600) {
      std::snprintf(text + length, sizeof text - length, ", about %lld:%02lld:%02lld left",
                    whole / 3600, whole / 60 % 60, whole % 60);
    } else {
      std::snprintf(text + length, sizeof text - length, ", about %lld:%02lld left", whole / 60,
                    whole % 60);
    }
  }
  return text;
}

void ProgressLine::start(const Plugin& plugin) {
  stopping_ = false;
  plugin_ = &plugin;
  started_ = std::chrono::steady_clock::now();
  thread_ = std::thread(&ProgressLine::run, this);
}

double ProgressLine::elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void ProgressLine::stop() {
  {
    // The flag changes under the mutex that run() tests it with, so the wake-up cannot fall
    // between that test and the wait.
    std::lock_guard<std::mutex> lock(stopLock_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  // Not started, or already joined by an earlier stop(): the destructor's call then draws nothing
  // more.
  if (!thread_.joinable()) return;
  thread_.join();
  RunCounters counters;
  if (plugin_->progress(&counters)) draw(progressText(counters, elapsed(), true));
  std::lock_guard<std::mutex> lock(terminalLock());
  if (shown_) std::fputc('\n', stream_);
  std::fflush(stream_);
  shown_ = false;
}

void ProgressLine::clearForMessage() {
  if (!shown_) return;
  std::fputs("\r\033[K", stream_);
  std::fflush(stream_);
  shown_ = false;
}

void ProgressLine::draw(const std::string& text) {
  std::lock_guard<std::mutex> lock(terminalLock());
  // Return to column one and erase first, so a shorter text leaves no tail of the longer one.
  std::fprintf(stream_, "\r\033[K%s", text.c_str());
  std::fflush(stream_);
  shown_ = true;
}

void ProgressLine::run() {
  std::unique_lock<std::mutex> lock(stopLock_);
  while (!stopSignal_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
    RunCounters counters;
    if (!plugin_->progress(&counters)) continue;
    // Drawing may wait for terminalLock(), so stopLock_ is released and stop() can set its flag
    // meanwhile.
    lock.unlock();
    draw(progressText(counters, elapsed()));
    lock.lock();
  }
}

}  // namespace host
}  // namespace tessaline
