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
#include <string>
#include <type_traits>
#include <vector>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

// A change held in the window: the bytes [begin, end) of the file that differ from what it holds,
// inside the unit [unitBegin, unitEnd) that must reach the file whole (the records the change
// lies in; before the first record, the change itself). When the file held those bytes, its
// own are kept at `undo` in the table's undo bytes. `order` counts the changes of the window.
struct HeldWrite {
  std::int64_t begin;
  std::int64_t end;
  std::int64_t unitBegin;
  std::int64_t unitEnd;
  std::size_t undo;
  std::size_t order;
  bool hasUndo;
};

// An open table file. shapelib seeks before every record it reads or writes and writes one
// record per call; a system call each made the calls most of a run. Here reads come from a
// window of the file in memory, and writes go into the window and stay there until the window
// has to move, shapelib flushes or the table is closed; only the bytes a write changes are
// held. Then they go out in a few large positioned writes, which keep a table whole under a
// kill: the system may stop a write at any 4 KiB page boundary, which is harmless where a
// record's changes all lie on one side of it, so a record whose changes cross one starts a
// write of its own, and only the copy of that write's first page could cut it. The first
// failure ends the table's writes.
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
  // The changes the window holds that the file does not have yet, in the order they were made,
  // and the file's own bytes under them.
  std::vector<HeldWrite> held;
  std::vector<char> undo;
  // Where the records start and how long each is, once the table's header was read (a zero
  // length: not known, every write is its own unit).
  std::int64_t recordsStart = 0;
  std::int64_t recordLength = 0;
  std::int64_t lastRecordStart = -1;  // the record the last held change lay in, -1 for none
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
// Unchanged bytes between two changes that one write carries rather than making two: copying
// them costs less than a system call.
constexpr std::int64_t kGapBytes = 32 * 1024;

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

// Puts back the file's own bytes of every held change before `cut` in a unit that `cut`
// divides, so that a write that stopped at `cut` leaves no record half new. One attempt each:
// the bytes go where the file already has space.
void restoreCutUnits(TableFile* file, std::int64_t cut) {
  std::vector<const HeldWrite*> cutUnits;
  for (const HeldWrite& w : file->held) {
    if (w.unitBegin < cut && cut < w.unitEnd && w.begin < cut && w.hasUndo) cutUnits.push_back(&w);
  }
  // The latest change first, so that the file's own bytes are written last.
  std::sort(cutUnits.begin(), cutUnits.end(),
            [](const HeldWrite* a, const HeldWrite* b) { return a->order > b->order; });
  for (const HeldWrite* w : cutUnits) {
    const std::int64_t end = std::min(w->end, cut);
    writeTableFile(file->handle, file->undo.data() + w->undo, static_cast<std::size_t>(end - w->begin),
                   static_cast<std::uint64_t>(w->begin));
  }
}

// Writes `length` bytes at `offset`, continuing after short writes. On failure the units the
// failure cut get their old bytes back and the table is marked failed. Returns true when
// everything was written.
bool writeAll(TableFile* file, const char* bytes, std::size_t length, std::int64_t offset) {
  std::size_t written = 0;
  while (written < length) {
    const std::int64_t n = writeTableFile(file->handle, bytes + written, length - written,
                                          static_cast<std::uint64_t>(offset) + written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    file->failed = true;
    restoreCutUnits(file, offset + static_cast<std::int64_t>(written));
    return false;
  }
  return true;
}

// Writes the held changes [first, last), sorted by their start, from the window: runs of
// changes with small gaps go out in one write, except that a unit whose changes cross a page
// boundary starts a write of its own.
bool writeSorted(TableFile* file, std::vector<HeldWrite>::iterator first,
                 std::vector<HeldWrite>::iterator last) {
  // Whether the changes of the unit that starts at `w` (its changes are adjacent in start
  // order) cross a page boundary.
  auto startsCrossingUnit = [&](std::vector<HeldWrite>::iterator w) {
    if (w != first && (w - 1)->unitBegin == w->unitBegin && (w - 1)->unitEnd == w->unitEnd) return false;
    std::int64_t end = w->end;
    for (auto v = w + 1; v != last && v->unitBegin == w->unitBegin && v->unitEnd == w->unitEnd; ++v) {
      end = std::max(end, v->end);
    }
    return pageOf(w->begin) != pageOf(end - 1);
  };
  for (auto run = first; run != last;) {
    const std::int64_t begin = run->begin;
    std::int64_t end = run->end;
    auto next = run + 1;
    while (next != last && next->begin <= end + kGapBytes && !startsCrossingUnit(next)) {
      end = std::max(end, next->end);
      ++next;
    }
    if (!writeAll(file, file->window.get() + (begin - file->windowStart),
                  static_cast<std::size_t>(end - begin), begin)) {
      return false;
    }
    run = next;
  }
  return true;
}

// Writes the held changes, the header's last. Returns false on failure.
bool writeHeld(TableFile* file) {
  std::vector<HeldWrite>& held = file->held;
  auto isHeader = [](const HeldWrite& w) { return w.begin < kHeaderBytes; };
  const auto byStart = [](const HeldWrite& a, const HeldWrite& b) { return a.begin < b.begin; };
  auto headerFrom = std::stable_partition(held.begin(), held.end(),
                                          [&](const HeldWrite& w) { return !isHeader(w); });
  for (auto part : {std::make_pair(held.begin(), headerFrom), std::make_pair(headerFrom, held.end())}) {
    if (!std::is_sorted(part.first, part.second, byStart)) {
      std::stable_sort(part.first, part.second, byStart);
    }
    if (!writeSorted(file, part.first, part.second)) return false;
  }
  return true;
}

// Sends the held writes to the file, after the thread's barrier. Returns false when the table
// has failed, now or before.
bool flushHeld(TableFile* file) {
  if (file->held.empty()) return !file->failed;
  if (file->failed) {
    file->held.clear();
    file->undo.clear();
    return false;
  }
  runBarrier();
  const bool ok = writeHeld(file);
  if (ok) {
    for (const HeldWrite& w : file->held) file->diskSize = std::max(file->diskSize, w.end);
  }
  file->held.clear();
  file->undo.clear();
  return ok;
}

// The first position at which the `length` bytes of `a` and `b` differ, or `length`; eight
// bytes a step, as whole records are compared.
std::size_t firstDifference(const char* a, const char* b, std::size_t length) {
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < length && a[i] == b[i]) ++i;
  return i;
}

// One past the last position at which the `length` bytes of `a` and `b` differ, or 0.
std::size_t lastDifference(const char* a, const char* b, std::size_t length) {
  std::size_t i = length;
  for (; i >= 8; i -= 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i - 8, 8);
    std::memcpy(&y, b + i - 8, 8);
    if (x != y) break;
  }
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i;
}

// The first position from which the `length` bytes at `a` are not blanks, or `length`.
std::size_t firstNonBlank(const char* a, std::size_t length) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, a + i, 8);
    if (x != kBlanks) break;
  }
  while (i < length && a[i] == ' ') ++i;
  return i;
}

// One past the last position of the `length` bytes at `a` that is not a blank, or 0.
std::size_t lastNonBlank(const char* a, std::size_t length) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  std::size_t i = length;
  for (; i >= 8; i -= 8) {
    std::uint64_t x;
    std::memcpy(&x, a + i - 8, 8);
    if (x != kBlanks) break;
  }
  while (i > 0 && a[i - 1] == ' ') --i;
  return i;
}

// The bytes of a write of `length` bytes at file offset `at` that the window holds already:
// the write's start lies within or just after its bytes.
std::size_t knownBytes(const TableFile* file, std::int64_t at, std::size_t length) {
  const std::int64_t known = file->windowStart + static_cast<std::int64_t>(file->windowLength);
  return at < known ? std::min(length, static_cast<std::size_t>(known - at)) : 0;
}

// Takes a write of `length` bytes at file offset `at` into the window, which must take them
// there (`at` within or just after its bytes, the end within its capacity), whose bytes
// [from, to) differ from what the window holds (its first `comparable` bytes are known): the
// window and the file grow to its end, and the change is held, with the file's own bytes kept
// where the file has them. The caller then puts the new bytes [from, to) into the window.
void holdChange(TableFile* file, std::int64_t at, std::size_t length, std::size_t comparable,
                std::size_t from, std::size_t to) {
  const char* place = file->window.get() + (at - file->windowStart);
  const std::int64_t end = at + static_cast<std::int64_t>(length);
  file->windowLength = std::max(file->windowLength, static_cast<std::size_t>(end - file->windowStart));
  file->size = std::max(file->size, end);
  if (from == to) return;

  HeldWrite w;
  w.begin = at + static_cast<std::int64_t>(from);
  w.end = at + static_cast<std::int64_t>(to);
  w.unitBegin = w.begin;
  w.unitEnd = w.end;
  if (file->recordLength > 0 && w.begin >= file->recordsStart) {
    const std::int64_t known = file->lastRecordStart;
    if (known >= 0 && known <= w.begin && w.begin < known + 2 * file->recordLength) {
      // Records are mostly written in order: the record of the last write, or the next.
      w.unitBegin = w.begin < known + file->recordLength ? known : known + file->recordLength;
    } else {
      const std::int64_t first = (w.begin - file->recordsStart) / file->recordLength;
      w.unitBegin = file->recordsStart + first * file->recordLength;
    }
    file->lastRecordStart = w.unitBegin;
    w.unitEnd = w.unitBegin + file->recordLength;
    if (w.end > w.unitEnd) {
      // A write of several records: they are one unit.
      const std::int64_t last = (w.end - 1 - file->recordsStart) / file->recordLength;
      w.unitEnd = file->recordsStart + (last + 1) * file->recordLength;
    }
  }
  w.order = file->held.size();
  w.hasUndo = to <= comparable && w.end <= file->diskSize;
  w.undo = file->undo.size();
  if (w.hasUndo) file->undo.insert(file->undo.end(), place + from, place + to);
  file->held.push_back(w);
}

// Puts `length` bytes at file offset `at` into the window, which must take them there, and
// holds what changed.
void holdInWindow(TableFile* file, std::int64_t at, const char* bytes, std::size_t length) {
  char* place = file->window.get() + (at - file->windowStart);
  const std::size_t comparable = knownBytes(file, at, length);
  const std::size_t from = firstDifference(place, bytes, comparable);
  std::size_t to = length;
  if (to == comparable) to = from + lastDifference(place + from, bytes + from, comparable - from);
  holdChange(file, at, length, comparable, from, to);
  std::memcpy(place + from, bytes + from, to - from);
}

// As holdInWindow for the `width` bytes of `text` (`length` of them) padded with blanks, a
// field's value as the field holds it, without the padded copy.
void holdPaddedInWindow(TableFile* file, std::int64_t at, const char* text, std::size_t length,
                        std::size_t width) {
  char* place = file->window.get() + (at - file->windowStart);
  const std::size_t comparable = knownBytes(file, at, width);
  const std::size_t textKnown = std::min(length, comparable);
  std::size_t from = firstDifference(place, text, textKnown);
  if (from == length && comparable > length) {
    from = length + firstNonBlank(place + length, comparable - length);
  }
  std::size_t to = width;
  if (comparable == width) {
    const std::size_t blanksTo = lastNonBlank(place + length, width - length);
    if (blanksTo > 0) {
      to = length + blanksTo;
    } else if (from < length) {
      to = from + lastDifference(place + from, text + from, length - from);
    } else {
      to = from;
    }
  }
  holdChange(file, at, width, comparable, from, to);
  if (from < length) std::memcpy(place + from, text + from, std::min(to, length) - from);
  const std::size_t blanksFrom = std::max(from, length);
  if (to > blanksFrom) std::memset(place + blanksFrom, ' ', to - blanksFrom);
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
  return true;
}

// Makes the window take a write of `length` bytes at `begin`, no more than the window holds,
// moving it first when the write does not fall inside it or just after its bytes. Returns
// false when the table has failed (nothing may be held).
bool makeRoom(TableFile* file, std::int64_t begin, std::size_t length) {
  const std::int64_t end = begin + static_cast<std::int64_t>(length);
  const bool fits = file->window && begin >= file->windowStart &&
                    begin <= file->windowStart + static_cast<std::int64_t>(file->windowLength) &&
                    end <= file->windowStart + static_cast<std::int64_t>(file->capacity);
  if (!fits) {
    loadWindow(file, begin, false);
    if (file->failed || !file->window) return false;
  }
  return true;
}

// Holds a write of `length` bytes at `begin`, no more than the window holds. Returns false
// when the table has failed (nothing is held).
bool holdWrite(TableFile* file, std::int64_t begin, const char* bytes, std::size_t length) {
  if (!makeRoom(file, begin, length)) return false;
  holdInWindow(file, begin, bytes, length);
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

// Like fread, but an item the file holds only part of is not read at all: the number of whole
// items read; the position moves by their bytes. shapelib reads a record as one item into its
// record buffer and, when the read fails, still takes the buffer for the record it held
// before; the part of a record cut off at the end of the file would be written back into that
// record with its next change.
SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  const std::int64_t left = file->size - file->position;
  if (left <= 0) return 0;
  std::size_t wanted = static_cast<std::size_t>(size * count);
  if (static_cast<std::uint64_t>(left) < wanted) {
    wanted = static_cast<std::size_t>(left) / static_cast<std::size_t>(size) *
             static_cast<std::size_t>(size);
  }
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
    if (!writeAll(file, in, wanted, begin)) return 0;
    const std::int64_t from = std::max(begin, file->windowStart);
    const std::int64_t to =
        std::min(end, file->windowStart + static_cast<std::int64_t>(file->windowLength));
    if (from < to) {
      std::memcpy(file->window.get() + (from - file->windowStart), in + (from - begin),
                  static_cast<std::size_t>(to - from));
    }
    file->diskSize = std::max(file->diskSize, end);
    file->size = std::max(file->size, end);
    file->position = end;
    return count;
  }

  if (!holdWrite(file, begin, in, wanted)) return 0;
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
  closeStatus_ = 0;
  if (file_ == nullptr) return true;
  file_->closeStatus = &closeStatus_;
  // The header's lengths, as shapelib read them: where record r starts, and each one's length.
  const char* header = bytesAt(0, 12);
  if (header != nullptr) {
    const unsigned char* h = reinterpret_cast<const unsigned char*>(header);
    file_->recordsStart = h[8] | (h[9] << 8);
    file_->recordLength = h[10] | (h[11] << 8);
    recordsStart_ = file_->recordsStart;
    recordLength_ = file_->recordLength;
  }
  return true;
}

const char* DbfTable::bytesAt(std::int64_t offset, std::size_t length) {
  TableFile* file = file_;
  if (file == nullptr || offset < 0 || length > file->capacity) return nullptr;
  const std::int64_t end = offset + static_cast<std::int64_t>(length);
  if (end > file->size) return nullptr;
  const std::int64_t windowEnd = file->windowStart + static_cast<std::int64_t>(file->windowLength);
  if (!file->window || offset < file->windowStart || end > windowEnd) {
    if (!loadWindow(file, offset, true)) return nullptr;
    if (offset < file->windowStart ||
        end > file->windowStart + static_cast<std::int64_t>(file->windowLength)) {
      return nullptr;
    }
  }
  return file->window.get() + (offset - file->windowStart);
}

bool DbfTable::writeBytes(std::int64_t offset, const char* bytes, std::size_t length) {
  TableFile* file = file_;
  if (file == nullptr || file->failed || offset < 0) return false;
  if (length == 0) return true;
  // As shapelib's writes go: the same window, the same held changes.
  file->position = offset;
  if (length > file->capacity) {
    return writeFile(bytes, 1, static_cast<SAOffset>(length), reinterpret_cast<SAFile>(file)) ==
           static_cast<SAOffset>(length);
  }
  if (!holdWrite(file, offset, bytes, length)) return false;
  file->position = offset + static_cast<std::int64_t>(length);
  return true;
}

bool DbfTable::writePadded(std::int64_t offset, const char* text, std::size_t length,
                           std::size_t width) {
  TableFile* file = file_;
  if (file == nullptr || file->failed || offset < 0 || length > width) return false;
  if (width == 0) return true;
  if (width > file->capacity) {
    std::string padded(text, length);
    padded.resize(width, ' ');
    return writeBytes(offset, padded.data(), width);
  }
  file->position = offset;
  if (!makeRoom(file, offset, width)) return false;
  holdPaddedInWindow(file, offset, text, length, width);
  file->position = offset + static_cast<std::int64_t>(width);
  return true;
}

bool DbfTable::writeFailed() const { return file_ != nullptr && file_->failed; }

int DbfTable::close() {
  if (handle_ == nullptr) return 0;
  closeStatus_ = 0;
  DBFClose(handle_);  // the closing hook sets closeStatus_
  handle_ = nullptr;
  file_ = nullptr;
  recordsStart_ = 0;
  recordLength_ = 0;
  return closeStatus_;
}

}  // namespace platform
}  // namespace tessaline
