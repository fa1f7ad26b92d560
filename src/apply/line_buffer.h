// The change lines of one rule application on their way to the report, and the ordering rule
// that ties them to the table: no record changes on disk before its line is in the report.
#ifndef TESSALINE_APPLY_LINE_BUFFER_H_
#define TESSALINE_APPLY_LINE_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "report/change_report.h"

namespace tessaline {

// Collects the change lines of one rule application and hands them to the report in large
// pieces: the report writes each piece with one system call, where a call per line made the
// writes a visible part of a run. While the buffer lives it is the thread's table write
// barrier: before the main table's held-back records go to the file, the lines logged so far
// go to the report. Every line reaches the report, in order, by the time the buffer is
// destroyed. Used by one thread.
//
// Between barriers the report is written up to its last offset that is a multiple of
// kFlushBytes, the rest of the lines kept for the next write: writes that end on such
// boundaries cost the file system about half of those that end anywhere (81 MB of a report:
// 24 ms against 45 ms). A run killed between two writes may leave the report's last line cut,
// as a kill inside a write may; that line's record is still untouched in its table.
class LineBuffer {
 public:
  explicit LineBuffer(ChangeReport* report) : report_(report), barrier_(&LineBuffer::flushBarrier, this) {}
  ~LineBuffer() { flush(); }
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  // The buffer the next line is appended to; call done() after appending it.
  std::string* buffer() { return &pending_; }
  void done() {
    if (pending_.size() >= kFlushBytes) flushToBoundary();
  }

  void flush() {
    if (pending_.empty()) return;
    // A report that cannot be written is told to the host after the run; the lines are lost.
    report_->append(pending_);
    pending_.clear();
  }

 private:
  static void flushBarrier(void* self) { static_cast<LineBuffer*>(self)->flush(); }

  // Writes the pending bytes up to the report's last boundary they reach (at least one, as they
  // are kFlushBytes or more) and keeps the rest.
  void flushToBoundary() {
    const std::uint64_t start = report_->size();
    const std::uint64_t boundary = (start + pending_.size()) / kFlushBytes * kFlushBytes;
    const std::size_t cut = static_cast<std::size_t>(boundary - start);
    report_->append(pending_.data(), cut);
    pending_.erase(0, cut);
  }

  // Large enough to make the system calls rare, small enough that a worker's memory stays flat
  // whatever the size of its tables.
  static constexpr std::size_t kFlushBytes = 64 * 1024;

  ChangeReport* report_;
  std::string pending_;
  platform::WriteBarrierScope barrier_;
};

}  // namespace tessaline

#endif  // TESSALINE_APPLY_LINE_BUFFER_H_
