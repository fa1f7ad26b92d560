// The file hooks through which shapelib opens the system's DBF tables: system paths handed to
// the OS layer's table-file primitives, reads served from a window of the file, and shapelib's
// calling conventions of both its 1.5 and its 1.6 hook signatures.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/platform.h"
#include "platform/table_file_io.h"

namespace tessaline {
namespace platform {
namespace {

// An open table file. shapelib seeks before every record it reads or writes; through a stdio
// stream each of those seeks after a write flushed the stream and threw its read buffer away,
// so converting a table cost a write, a read and two seeks of the system per record. Here
// reads come from a window of the file kept in memory, and writes go to the file at once
// (positioned) and into the window, so the window never disagrees with the file and a record
// costs one system call. Nothing is held back: every write has reached the system when the
// hook returns, as it had after the flush of the stream.
struct TableFile {
  FileHandle handle = kNoFile;
  std::int64_t position = 0;
  // The window: `windowLength` bytes of the file from `windowStart`, in `window`.
  std::unique_ptr<char[]> window;
  std::int64_t windowStart = 0;
  std::size_t windowLength = 0;
};

// A record of the wide production tables is well under this; a table up to this size is read
// with one call.
constexpr std::size_t kWindowBytes = 64 * 1024;

TableFile* asFile(SAFile file) { return reinterpret_cast<TableFile*>(file); }

// shapelib 1.6 passes its user data to the opening and removing hooks (1.5 does not); the
// extra arguments are deduced from the hook's type and ignored.
template <typename... UserData>
SAFile openFile(const char* filename, const char* access, UserData...) {
  if (filename == nullptr || access == nullptr) return nullptr;
  const FileHandle handle = openTableFile(filename, access);
  if (handle == kNoFile) return nullptr;
  TableFile* file = new (std::nothrow) TableFile;
  if (file == nullptr) {
    closeTableFile(handle);
    return nullptr;
  }
  file->handle = handle;
  return reinterpret_cast<SAFile>(file);
}

// Like fread: the number of whole items read; the position moves by the bytes read.
SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  char* out = static_cast<char*>(p);
  std::size_t copied = 0;
  while (copied < wanted) {
    const std::int64_t at = file->position + static_cast<std::int64_t>(copied);
    const std::int64_t windowEnd = file->windowStart + static_cast<std::int64_t>(file->windowLength);
    if (at >= file->windowStart && at < windowEnd) {
      std::size_t take = static_cast<std::size_t>(windowEnd - at);
      if (take > wanted - copied) take = wanted - copied;
      std::memcpy(out + copied, file->window.get() + (at - file->windowStart), take);
      copied += take;
      continue;
    }
    if (wanted - copied >= kWindowBytes) {
      // Too large for the window: straight into the caller's memory.
      const std::int64_t n = readTableFile(file->handle, out + copied, wanted - copied,
                                           static_cast<std::uint64_t>(at));
      if (n <= 0) break;
      copied += static_cast<std::size_t>(n);
      continue;
    }
    if (!file->window) {
      file->window.reset(new (std::nothrow) char[kWindowBytes]);
      if (!file->window) break;
    }
    const std::int64_t n =
        readTableFile(file->handle, file->window.get(), kWindowBytes, static_cast<std::uint64_t>(at));
    file->windowLength = 0;
    if (n <= 0) break;
    file->windowStart = at;
    file->windowLength = static_cast<std::size_t>(n);
  }
  file->position += static_cast<std::int64_t>(copied);
  return static_cast<SAOffset>(copied / size);
}

// Like fwrite: the number of whole items written; the position moves by the bytes written.
// shapelib 1.6 hands a const buffer, 1.5 a mutable one.
template <typename Buffer>
SAOffset writeFile(Buffer p, SAOffset size, SAOffset count, SAFile handle) {
  TableFile* file = asFile(handle);
  if (size == 0 || count == 0) return 0;
  if (count > static_cast<SAOffset>(-1) / size) return 0;
  const std::size_t wanted = static_cast<std::size_t>(size * count);
  const char* in = static_cast<const char*>(p);
  std::size_t written = 0;
  while (written < wanted) {
    const std::int64_t n =
        writeTableFile(file->handle, in + written, wanted - written,
                       static_cast<std::uint64_t>(file->position) + written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The window keeps showing the file: the part of it this write covered takes the new bytes.
  const std::int64_t begin = file->position > file->windowStart ? file->position : file->windowStart;
  const std::int64_t writeEnd = file->position + static_cast<std::int64_t>(written);
  const std::int64_t windowEnd = file->windowStart + static_cast<std::int64_t>(file->windowLength);
  const std::int64_t end = writeEnd < windowEnd ? writeEnd : windowEnd;
  if (begin < end) {
    std::memcpy(file->window.get() + (begin - file->windowStart), in + (begin - file->position),
                static_cast<std::size_t>(end - begin));
  }
  file->position = writeEnd;
  return static_cast<SAOffset>(written / size);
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
    case SEEK_END: {
      const std::int64_t size = tableFileSize(file->handle);
      if (size < 0) return static_cast<SAOffset>(-1);
      base = size;
      break;
    }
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

// Every write is already in the system's hands.
int flushFile(SAFile) { return 0; }

int closeFile(SAFile handle) {
  TableFile* file = asFile(handle);
  const int status = closeTableFile(file->handle);
  delete file;
  return status == 0 ? 0 : EOF;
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

}  // namespace platform
}  // namespace tessaline
