// The file hooks through which shapelib opens the system's DBF tables: system paths handed to
// the table-file primitives, reads served from a window of the file, writes held in that window
// and written out in large pieces, and the first write error of each table kept for its owner.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

// One write shapelib made (a record, or the header), as a byte range of the file.
struct HeldWrite {
  std::int64_t begin;
  std::int64_t end;
};

// An open table file. shapelib seeks before every record it reads or writes and writes one
// record per call; a system call each made the calls most of a run. Here reads come from a
// window of the file in memory, and writes go into the window and stay there until the window
// has to move, shapelib flushes or the table is closed. Then they go out in as few positioned
// writes as keep a table whole under a kill: the system may stop a write at any 4 KiB page
// boundary, so a record that crosses one is written first with its old bytes inside the large
// write and then alone with its new ones. The first failure ends the table's writes.
struct TableFile {
  FileHandle handle = kNoFile;
  std::int64_t position = 0;
  // The bytes the file holds, and the size shapelib sees (grown by writes still held).
  std::int64_t diskSize = 0;
  std::int64_t size = 0;
  // The window: `windowLength` bytes of the file from `windowStart`, in `window`, which holds
  // `capacity` bytes.
  std::size_t capacity = 0;
  std::unique_ptr<char[]> window;
  std::int64_t windowStart = 0;
  std::size_t windowLength = 0;
  // Only once the table is written: the file's own bytes under the window, a buffer to build
  // a large write in, and the writes the window holds that the file does not have yet.
  std::unique_ptr<char[]> onDisk;
  std::unique_ptr<char[]> staging;
  std::vector<HeldWrite> held;
  bool failed = false;
  // Where close reports the outcome, when a DbfTable owns the file.
  int* closeStatus = nullptr;
};

namespace {

// Large enough that the system calls of a large table are few, small enough for a worker's
// memory to stay flat; a smaller table gets a window of its own size.
constexpr std::size_t kWindowBytes = 1024 * 1024;
constexpr std::int64_t kPageBytes = 4096;
// The file header, which holds the record count: written after every record.
constexpr std::int64_t kHeaderBytes = 32;

struct Barrier {
  WriteBarrierScope::Function function = nullptr;
  void* context = nullptr;
};
thread_local Barrier barrier;

// DbfTable::open's question to the opening hook: the first file opened while it waits is the
// table (shapelib opens the .dbf first, and opens nothing more when that fails).
thread_local bool capturing = false;
thread_local TableFile* captured = nullptr;

TableFile* asFile(SAFile file) { return reinterpret_cast<TableFile*>(file); }

void runBarrier() {
  if (barrier.function != nullptr) barrier.function(barrier.context);
}

std::int64_t pageOf(std::int64_t offset) { return offset / kPageBytes; }

// Writes `length` bytes at `offset`, continuing after short writes. On failure, a held write
// the failure cut in two gets its old bytes back, so no record is left half new; the table
// is marked failed. Returns true when everything was written.
bool writeAll(TableFile* file, const char* bytes, std::size_t length, std::int64_t offset,
              const HeldWrite* first, const HeldWrite* last) {
  std::size_t written = 0;
  while (written < length) {
    const std::int64_t n = writeTableFile(file->handle, bytes + written, length - written,
                                          static_cast<std::uint64_t>(offset) + written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    file->failed = true;
    const std::int64_t cut = offset + static_cast<std::int64_t>(written);
    for (const HeldWrite* w = first; written > 0 && w != last; ++w) {
      if (w->begin < cut && cut < w->end && w->end <= file->diskSize && file->onDisk) {
        // One attempt: the bytes go where the file already has space.
        writeTableFile(file->handle, file->onDisk.get() + (w->begin - file->windowStart),
                       static_cast<std::size_t>(cut - w->begin), static_cast<std::uint64_t>(w->begin));
        break;
      }
    }
    return false;
  }
  return true;
}

// Writes the held writes [first, last), sorted and together covering [begin, end) without a
// gap, from the window.
bool writeRun(TableFile* file, const HeldWrite* first, const HeldWrite* last, std::int64_t begin,
              std::int64_t end) {
  const std::size_t length = static_cast<std::size_t>(end - begin);
  const char* fresh = file->window.get() + (begin - file->windowStart);
  auto crossesPage = [file](const HeldWrite& w) {
    return w.end <= file->diskSize && pageOf(w.begin) != pageOf(w.end - 1);
  };
  if (std::none_of(first, last, crossesPage)) {
    return writeAll(file, fresh, length, begin, first, last);
  }
  std::memcpy(file->staging.get(), fresh, length);
  for (const HeldWrite* w = first; w != last; ++w) {
    if (!crossesPage(*w)) continue;
    std::memcpy(file->staging.get() + (w->begin - begin),
                file->onDisk.get() + (w->begin - file->windowStart),
                static_cast<std::size_t>(w->end - w->begin));
  }
  if (!writeAll(file, file->staging.get(), length, begin, first, last)) return false;
  for (const HeldWrite* w = first; w != last; ++w) {
    if (!crossesPage(*w)) continue;
    // Only the bytes that change, which mostly lie on one side of the boundary: a write that
    // stays within a page cannot be cut.
    const char* now = file->window.get() + (w->begin - file->windowStart);
    const char* was = file->onDisk.get() + (w->begin - file->windowStart);
    std::size_t from = 0;
    std::size_t to = static_cast<std::size_t>(w->end - w->begin);
    while (from < to && now[from] == was[from]) ++from;
    while (to > from && now[to - 1] == was[to - 1]) --to;
    if (from == to) continue;
    const HeldWrite part{w->begin + static_cast<std::int64_t>(from),
                         w->begin + static_cast<std::int64_t>(to)};
    if (!writeAll(file, now + from, to - from, part.begin, &part, &part + 1)) return false;
  }
  return true;
}

// Writes `held` in runs of adjacent writes, the header's last. Returns false on failure.
bool writeHeld(TableFile* file, std::vector<HeldWrite>& held) {
  auto isHeader = [](const HeldWrite& w) { return w.begin < kHeaderBytes; };
  const auto byStart = [](const HeldWrite& a, const HeldWrite& b) { return a.begin < b.begin; };
  auto headerFrom = std::stable_partition(held.begin(), held.end(),
                                          [&](const HeldWrite& w) { return !isHeader(w); });
  for (auto part : {std::make_pair(held.begin(), headerFrom), std::make_pair(headerFrom, held.end())}) {
    if (!std::is_sorted(part.first, part.second, byStart)) std::sort(part.first, part.second, byStart);
    for (auto run = part.first; run != part.second;) {
      std::int64_t end = run->end;
      auto next = run + 1;
      while (next != part.second && next->begin <= end) {
        end = std::max(end, next->end);
        ++next;
      }
      if (!writeRun(file, &*run, &*run + (next - run), run->begin, end)) return false;
      run = next;
    }
  }
  return true;
}

// Sends the held writes to the file, after the thread's barrier. Returns false when the table
// has failed, now or before.
bool flushHeld(TableFile* file) {
  if (file->held.empty()) return !file->failed;
  if (file->failed) {
    file->held.clear();
    return false;
  }
  runBarrier();
  const bool ok = writeHeld(file, file->held);
  if (ok) {
    // The file now holds the window's bytes where the writes went.
    for (const HeldWrite& w : file->held) {
      std::memcpy(file->onDisk.get() + (w.begin - file->windowStart),
                  file->window.get() + (w.begin - file->windowStart),
                  static_cast<std::size_t>(w.end - w.begin));
      file->diskSize = std::max(file->diskSize, w.end);
    }
  }
  file->held.clear();
  return ok;
}

bool ensureWindow(TableFile* file) {
  if (!file->window) file->window.reset(new (std::nothrow) char[file->capacity]);
  return file->window != nullptr;
}

// Moves the window to hold the file's bytes from `at`; for a read (`forRead`) it may start
// before `at`, so that a table smaller than the window is read whole whichever record comes
// first. Returns false when nothing could be read (the window is then empty).
bool loadWindow(TableFile* file, std::int64_t at, bool forRead) {
  flushHeld(file);
  file->windowLength = 0;
  if (!ensureWindow(file)) return false;
  std::int64_t start = at;
  if (forRead && at + static_cast<std::int64_t>(file->capacity) > file->size) {
    start = std::max<std::int64_t>(0, std::min(at, file->size - static_cast<std::int64_t>(file->capacity)));
  }
  const std::int64_t n = readTableFile(file->handle, file->window.get(), file->capacity,
                                       static_cast<std::uint64_t>(start));
  file->windowStart = start;
  if (n <= 0 || start + n <= at) return false;
  file->windowLength = static_cast<std::size_t>(n);
  if (file->onDisk) std::memcpy(file->onDisk.get(), file->window.get(), file->windowLength);
  return true;
}

// shapelib 1.6 passes its user data to the opening and removing hooks (1.5 does not); the
// extra arguments are deduced from the hook's type and ignored.
template <typename... UserData>
SAFile openFile(const char* filename, const char* access, UserData...) {
  if (filename == nullptr || access == nullptr) return nullptr;
  const FileHandle handle = openTableFile(filename, access);
  if (handle == kNoFile) return nullptr;
  TableFile* file = new (std::nothrow) TableFile;
  const std::int64_t size = tableFileSize(handle);
  if (file == nullptr || size < 0) {
    delete file;
    closeTableFile(handle);
    return nullptr;
  }
  file->handle = handle;
  file->diskSize = size;
  file->size = size;
  const std::int64_t pages = (size + kPageBytes - 1) / kPageBytes;
  file->capacity = static_cast<std::size_t>(
      std::min<std::int64_t>(std::max<std::int64_t>(pages, 1) * kPageBytes, kWindowBytes));
  if (capturing && captured == nullptr) captured = file;
  return reinterpret_cast<SAFile>(file);
}

// Like fread: the number of whole items read; the position moves by the bytes read. An item
// the file holds only in part is not read at all, so the caller's buffer keeps what it held
// there: when a read of a record fails, shapelib still takes its record buffer for the record
// it read before, and would write the head of a record cut off at the end of the file over
// that record the next time it writes to it.
SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  if (file->position >= file->size) return 0;
  // In 64 bits: SAOffset is only 32 bits wide where long is (Windows).
  const std::uint64_t whole = static_cast<std::uint64_t>(file->size - file->position) / size;
  if (whole == 0) return 0;
  if (whole < count) count = static_cast<SAOffset>(whole);
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  char* out = static_cast<char*>(p);
  std::size_t copied = 0;
  while (copied < wanted) {
    const std::int64_t at = file->position + static_cast<std::int64_t>(copied);
    const std::int64_t windowEnd = file->windowStart + static_cast<std::int64_t>(file->windowLength);
    if (file->window && at >= file->windowStart && at < windowEnd) {
      std::size_t take = static_cast<std::size_t>(windowEnd - at);
      if (take > wanted - copied) take = wanted - copied;
      std::memcpy(out + copied, file->window.get() + (at - file->windowStart), take);
      copied += take;
      continue;
    }
    if (at >= file->size) break;
    if (wanted - copied >= file->capacity) {
      // Too large for the window: straight into the caller's memory, once the file has
      // everything.
      flushHeld(file);
      const std::int64_t n = readTableFile(file->handle, out + copied, wanted - copied,
                                           static_cast<std::uint64_t>(at));
      if (n <= 0) break;
      copied += static_cast<std::size_t>(n);
      continue;
    }
    if (!loadWindow(file, at, true)) break;
  }
  file->position += static_cast<std::int64_t>(copied);
  return static_cast<SAOffset>(copied / size);
}

// Like fwrite: the number of whole items written (held); the position moves by the bytes.
// After a failure of the table nothing is written and 0 returned. shapelib 1.6 hands a const
// buffer, 1.5 a mutable one.
template <typename Buffer>
SAOffset writeFile(Buffer p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size || file->failed) return 0;
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  const char* in = static_cast<const char*>(p);
  const std::int64_t begin = file->position;
  const std::int64_t end = begin + static_cast<std::int64_t>(wanted);

  if (wanted > file->capacity) {
    // Larger than the window: written at once, and the window keeps showing the file.
    if (!flushHeld(file)) return 0;
    runBarrier();
    if (!writeAll(file, in, wanted, begin, nullptr, nullptr)) return 0;
    const std::int64_t from = std::max(begin, file->windowStart);
    const std::int64_t to =
        std::min(end, file->windowStart + static_cast<std::int64_t>(file->windowLength));
    if (from < to) {
      std::memcpy(file->window.get() + (from - file->windowStart), in + (from - begin),
                  static_cast<std::size_t>(to - from));
      if (file->onDisk) {
        std::memcpy(file->onDisk.get() + (from - file->windowStart), in + (from - begin),
                    static_cast<std::size_t>(to - from));
      }
    }
    file->diskSize = std::max(file->diskSize, end);
    file->size = std::max(file->size, end);
    file->position = end;
    return count;
  }

  const bool fits = file->window && begin >= file->windowStart &&
                    begin <= file->windowStart + static_cast<std::int64_t>(file->windowLength) &&
                    end <= file->windowStart + static_cast<std::int64_t>(file->capacity);
  if (!fits) {
    loadWindow(file, begin, false);
    if (file->failed || !file->window) return 0;
  }
  if (!file->onDisk) {
    // The first write of the table: from now on the window's file bytes are kept too.
    file->onDisk.reset(new (std::nothrow) char[file->capacity]);
    file->staging.reset(new (std::nothrow) char[file->capacity]);
    if (!file->onDisk || !file->staging) {
      file->failed = true;
      return 0;
    }
    std::memcpy(file->onDisk.get(), file->window.get(), file->windowLength);
  }
  std::memcpy(file->window.get() + (begin - file->windowStart), in, wanted);
  file->windowLength = std::max(file->windowLength, static_cast<std::size_t>(end - file->windowStart));
  file->held.push_back(HeldWrite{begin, end});
  file->size = std::max(file->size, end);
  file->position = end;
  return count;
}

// Like fseek: 0 on success, -1 (position unchanged) for a position before the start.
SAOffset seekFile(SAFile handle, SAOffset offset, int whence) {
  TableFile* file = asFile(handle);
  std::int64_t base = 0;
  switch (whence) {
    case SEEK_SET:
      break;
    case SEEK_CUR:
      base = file->position;
      break;
    case SEEK_END:
      base = file->size;
      break;
    default:
      errno = EINVAL;
      return static_cast<SAOffset>(-1);
  }
  // SAOffset is unsigned, and only 32 bits wide where long is (Windows): a backward move from
  // the current position or the end arrives as its two's complement in that width.
  const std::int64_t move =
      whence == SEEK_SET ? static_cast<std::int64_t>(offset)
                         : static_cast<std::int64_t>(static_cast<std::make_signed<SAOffset>::type>(offset));
  const std::int64_t target = base + move;
  if (target < 0) {
    errno = EINVAL;
    return static_cast<SAOffset>(-1);
  }
  file->position = target;
  return 0;
}

SAOffset tellFile(SAFile handle) { return static_cast<SAOffset>(asFile(handle)->position); }

int flushFile(SAFile handle) { return flushHeld(asFile(handle)) ? 0 : EOF; }

int closeFile(SAFile handle) {
  TableFile* file = asFile(handle);
  const bool written = flushHeld(file);
  const bool closed = closeTableFile(file->handle) == 0;
  if (file->closeStatus != nullptr) *file->closeStatus = written && closed ? 0 : -1;
  delete file;
  return written && closed ? 0 : EOF;
}

template <typename... UserData>
int removeFile(const char* filename, UserData...) {
  return filename != nullptr ? removeTableFile(filename) : -1;
}

// shapelib reports problems through this hook; the system never prints, and a table that
// cannot be used shows as a null handle or a failed call.
void ignoreError(const char*) {}

double toDouble(const char* text) { return std::atof(text); }

SAHooks makeHooks() {
  SAHooks hooks = {};  // shapelib 1.6's user data stays null
  hooks.FOpen = openFile;
  hooks.FRead = readFile;
  hooks.FWrite = writeFile;
  hooks.FSeek = seekFile;
  hooks.FTell = tellFile;
  hooks.FFlush = flushFile;
  hooks.FClose = closeFile;
  hooks.Remove = removeFile;
  hooks.Error = ignoreError;
  hooks.Atof = toDouble;
  return hooks;
}

}  // namespace

const SAHooks* dbfHooks() {
  // One struct for the whole process, alive as long as any handle that was opened with it.
  static const SAHooks hooks = makeHooks();
  return &hooks;
}

DBFHandle openDbf(const std::string& path, const char* mode) {
  return DBFOpenLL(path.c_str(), mode, const_cast<SAHooks*>(dbfHooks()));
}

WriteBarrierScope::WriteBarrierScope(Function function, void* context)
    : previousFunction_(barrier.function), previousContext_(barrier.context) {
  barrier.function = function;
  barrier.context = context;
}

WriteBarrierScope::~WriteBarrierScope() {
  barrier.function = previousFunction_;
  barrier.context = previousContext_;
}

bool DbfTable::open(const std::string& path, const char* mode) {
  close();
  capturing = true;
  captured = nullptr;
  handle_ = openDbf(path, mode);
  capturing = false;
  if (handle_ == nullptr) return false;
  file_ = captured;
  if (file_ != nullptr) file_->closeStatus = &closeStatus_;
  closeStatus_ = 0;
  return true;
}

bool DbfTable::writeFailed() const { return file_ != nullptr && file_->failed; }

int DbfTable::close() {
  if (handle_ == nullptr) return 0;
  closeStatus_ = 0;
  DBFClose(handle_);  // the closing hook sets closeStatus_
  handle_ = nullptr;
  file_ = nullptr;
  return closeStatus_;
}

}  // namespace platform
}  // namespace tessaline
