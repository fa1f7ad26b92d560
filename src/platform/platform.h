// The operating-system layer: the only code that knows the OS, its path syntax and the
// filesystem's encoding. Every string that crosses this interface is GBK bytes, and paths use
// "\" as the separator, exactly as the rest of the system composes them.
#ifndef TESSALINE_PLATFORM_PLATFORM_H_
#define TESSALINE_PLATFORM_PLATFORM_H_

#include <shapefil.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tessaline {
namespace platform {

// ---- Encoding and path syntax --------------------------------------------------------------

// Converts GBK bytes to UTF-8 character by character; a byte sequence that is not valid GBK
// passes unchanged.
std::string gbkToUtf8(const std::string& gbk);

// Converts UTF-8 to GBK character by character; a byte sequence that is not valid UTF-8, or a
// character that GBK lacks, passes unchanged. When `exact` is not null it is set to false if
// anything passed unchanged, true otherwise.
std::string utf8ToGbk(const std::string& utf8, bool* exact = nullptr);

// The native path of a GBK path: every "\" that is a separator (not the second byte of a
// two-byte GBK character) becomes "/", then the text is converted to the filesystem encoding.
std::string toNativePath(const std::string& path);

// The GBK form of a native name or path that the OS returned.
std::string fromNativePath(const std::string& native);

// Position of the last path separator in `path`, or std::string::npos. A separator is a "\"
// or "/" that is not the second byte of a two-byte character.
std::size_t lastSeparator(const std::string& path);

// The absolute form of `path`: unchanged when it is absolute, otherwise the current directory,
// "\" and `path`.
std::string absolutePath(const std::string& path);

// ---- Process facts --------------------------------------------------------------------------

// Full path (GBK) of the running executable, the host program's, never a library's.
// Empty when it cannot be found.
std::string executablePath();

// Full path (GBK) of the shared library or executable that contains `address`.
// Empty when it cannot be found.
std::string modulePathOf(const void* address);

// Number of processors this process may run on; at least 1.
int processorCount();

// The current local time formatted with strftime `format`.
std::string localTime(const char* format);

// ---- The terminal --------------------------------------------------------------------------

// The program's arguments after its name, in UTF-8: argv as it is on POSIX; on Windows the wide
// command line (argv is ignored), so that they arrive whatever the console's code page.
std::vector<std::string> programArguments(int argc, char** argv);

// Makes the terminal show UTF-8 output: on Windows the console's output code page for the rest
// of the process (restored at exit); nothing on POSIX, whose terminals take UTF-8.
void useUtf8Terminal();

// ---- Files and folders ----------------------------------------------------------------------

// True when the attributes of `path` can be read: a file or a folder exists there.
bool pathExists(const std::string& path);

// True when `path` names an existing folder.
bool isDirectory(const std::string& path);

// Creates the folder `path` (one level). Returns true on success.
bool createDirectory(const std::string& path);

// Sets *canonical to the canonical form (GBK) of the file or folder at `path`: absolute, "."
// and ".." resolved, symbolic links followed, no trailing separator, in the OS's separators.
// Two paths name the same existing file exactly when their canonical forms are equal.
// Returns false, leaving *canonical unchanged, when nothing exists at `path` or it cannot be
// resolved.
bool canonicalPath(const std::string& path, std::string* canonical);

// What tells one existing file or folder from every other, whatever path leads to it: the device
// and the file's number on it (POSIX), the volume and the file index (Windows).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity& o) const { return device == o.device && file == o.file; }
  bool operator<(const FileIdentity& o) const {
    return device != o.device ? device < o.device : file < o.file;
  }
};

// Sets *identity to the identity of the file or folder at `path` (links followed). Two paths
// lead to the same existing file, through links or mounts of one folder in two places, exactly
// when their identities are equal. Returns false, leaving *identity unchanged, when nothing can
// be found at `path`.
bool fileIdentity(const std::string& path, FileIdentity* identity);

struct DirectoryEntry {
  std::string name;  // GBK, no folder part
  bool isDirectory = false;
};

// Appends to *entries every entry of `folder` whose name ends in "." + `extension`, the case
// of ASCII letters ignored, in the order the OS lists them; folders are included and marked.
// Returns the number of entries appended, or -1 when the folder cannot be searched.
int searchFolder(const std::string& folder, const std::string& extension,
                 std::vector<DirectoryEntry>* entries);

// Appends to *entries every entry of `folder` but "." and "..", in the order the OS lists them.
// Returns the number of entries appended, or -1 when the folder cannot be searched.
int listFolder(const std::string& folder, std::vector<DirectoryEntry>* entries);

// Size in bytes of the file `path`, or -1 when it is not a file that exists.
long long fileSize(const std::string& path);

// Creates the folder `path` and every missing folder above it. Returns true when the folder
// exists afterwards.
bool createDirectories(const std::string& path);

// Moves the file `from` to `to`, replacing a file there; across file systems it is copied and
// the original removed. Returns true on success.
bool moveFile(const std::string& from, const std::string& to);

// Writes `bytes` to the file `path`, replacing a file there. Returns true on success.
bool writeFile(const std::string& path, const std::string& bytes);

// Copies the file `from` to `to`, replacing a file there, and gives the copy the modification
// time of the original. Returns true on success; on failure `to` may be partly written.
bool copyFile(const std::string& from, const std::string& to);

// A text file read line by line. Each line comes without its "\n" and without a "\r" right
// before it. Closes itself.
class TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens the regular file `path` for reading; anything else (a folder, a FIFO, a device) is
  // refused without waiting on it. Returns true on success.
  bool open(const std::string& path);
  // Reads the next line into *line. Returns false at the end of the file (a last line
  // without "\n" is still returned).
  bool readLine(std::string* line);
  // Like readLine, but a line of more than `limit` bytes (its line end aside) is passed over
  // without being held in memory: *line is emptied and *overlong set to true; *overlong is
  // false for every other line.
  bool readLine(std::string* line, std::size_t limit, bool* overlong);
  // Reads up to `capacity` bytes of what follows into `buffer`, line ends as they are. Returns
  // how many; 0 at the end of the file or on an error.
  std::size_t read(char* buffer, std::size_t capacity);
  bool isOpen() const { return file_ != nullptr; }
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// A text file created for this writer alone and written at its end, bytes as given. Closes
// itself.
class TextAppender {
 public:
  TextAppender() = default;
  ~TextAppender();
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;

  // Creates the file `path`, which must not exist yet (closing a file opened before). Returns
  // 0 when it was created and is open, 1 when something exists at `path` already (the caller
  // picks another name), -1 when it cannot be created.
  int create(const std::string& path);
  // Writes `text` at the end of the file. Returns true when all of it was written. On failure
  // the file is cut back to what it held before the call, so it never ends in a piece of
  // `text`; later calls may still succeed.
  bool append(const char* text, std::size_t length);
  bool append(const std::string& text) { return append(text.data(), text.size()); }
  // Shortens the file to its first `size` bytes, no more than it holds. Returns true when it
  // was cut.
  bool cutBack(std::uint64_t size);
  bool isOpen() const { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;  // bytes the file holds, all of them whole writes
  // Where the file system holds blocks for the file up to, ahead of its end, and whether it
  // still takes such requests (used where the system can set space aside without moving the
  // file's end; the space past the end is given back on close).
  std::uint64_t reserved_ = 0;
  bool reserving_ = true;
};

// ---- Terminal ---------------------------------------------------------------------------

// True when `stream` is connected to a terminal (not a file or a pipe).
bool isTerminal(std::FILE* stream);

// ---- Shared libraries -----------------------------------------------------------------------

// A shared library loaded from an exact path (no search path, no current directory).
// Unloads itself.
class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loads the library at `path`. Returns true on success.
  bool open(const std::string& path);
  // The address of the exported symbol `name`, or null.
  void* symbol(const char* name) const;
  bool isOpen() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

// File name of a shared library called `baseName` on this OS ("lib" + baseName + ".so").
std::string sharedLibraryFileName(const std::string& baseName);

// ---- Table files: the OS primitives under the DBF hooks -------------------------------------

// An open OS file: a file descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// Opens the regular file at the system path `path` (GBK, "\" separators) in the fopen mode
// `access` ("rb", "rb+", "r+b", "wb", "w+b", "ab", ...); anything but a regular file (a FIFO, a
// device) is refused without waiting on it. When the exact file does not exist and the mode
// opens only existing files ('r'), the file of that folder whose name differs from it only in
// the case of ASCII letters is opened instead (the first of several in byte order); a write or
// create mode makes the exact name. Returns kNoFile on failure. The handle may be used from one
// thread at a time.
FileHandle openTableFile(const std::string& path, const char* access);

// Reads up to `length` bytes at `offset` into `buffer`. Returns the number of bytes read (0 at
// or past the end of the file), or -1 on failure.
std::int64_t readTableFile(FileHandle file, void* buffer, std::size_t length, std::uint64_t offset);

// Writes `length` bytes of `buffer` at `offset`. Returns the number of bytes written, which is
// fewer than `length` only when the OS stopped early (a full disk), or -1 on failure.
std::int64_t writeTableFile(FileHandle file, const void* buffer, std::size_t length,
                            std::uint64_t offset);

// The size of the file in bytes, or -1 when it cannot be had.
std::int64_t tableFileSize(FileHandle file);

// Closes the file. Returns 0, or -1 when the OS reported an error on closing.
int closeTableFile(FileHandle file);

// Removes the file at the system path `path`. Returns 0 on success, -1 on failure.
int removeTableFile(const std::string& path);

// While an object of this class lives, the table opens of the calling thread find names in one
// listing per folder, taken at the first open there, instead of asking the file system for every
// spelling a table's files may have (".dbf", ".DBF", ".cpg", ".CPG", each in any case): one scan
// of a work folder per rule application. Files created in the folder meanwhile are not seen.
// Where the file system ignores letter case there is nothing to list, and the scope does
// nothing. Scopes may nest; the listings go with the outermost.
class FolderListingScope {
 public:
  FolderListingScope();
  ~FolderListingScope();
  FolderListingScope(const FolderListingScope&) = delete;
  FolderListingScope& operator=(const FolderListingScope&) = delete;
};

// ---- DBF tables -----------------------------------------------------------------------------

// The shapelib file hooks that open system paths through openTableFile. Reads come from a
// window of the file; writes are held in the window and go to the file in large pieces when the
// window moves, when shapelib flushes and when the table is closed. Pieces are cut only between
// the writes shapelib made (whole records), and the table's first 32 bytes (the header with the
// record count) go last. The first failed write of a table ends its writes: nothing of it is
// written after that.
const SAHooks* dbfHooks();

// DBFOpenLL with dbfHooks(): opens the table at `path` ("...\\POI.DBF" or "...\\POI") in
// `mode` ("rb" or "rb+"). Returns null on failure.
DBFHandle openDbf(const std::string& path, const char* mode);

// What must reach its own file before a table's held-back writes reach theirs: the calling
// thread's barrier runs just before any of the thread's tables writes to its file. The change
// lines of the records about to be written go out in it, so a record never changes on disk
// without its line. Installed for the life of the object (the one before is restored); a
// barrier must not open, read or write a table.
class WriteBarrierScope {
 public:
  using Function = void (*)(void* context);
  WriteBarrierScope(Function function, void* context);
  ~WriteBarrierScope();
  WriteBarrierScope(const WriteBarrierScope&) = delete;
  WriteBarrierScope& operator=(const WriteBarrierScope&) = delete;

 private:
  Function previousFunction_;
  void* previousContext_;
};

struct TableFile;

// A DBF table opened through dbfHooks(), with what shapelib does not tell: whether every write
// reached the file (DBFClose ignores write errors). Closes itself. Used by one thread.
class DbfTable {
 public:
  DbfTable() = default;
  ~DbfTable() { close(); }
  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  // Opens the table at `path` in `mode` as openDbf does, closing one opened before. Returns true
  // on success.
  bool open(const std::string& path, const char* mode);
  DBFHandle handle() const { return handle_; }

  // True when a write of the table failed since it was opened (the later ones were dropped).
  bool writeFailed() const;

  // The records' bytes beside shapelib, for a loop that reads and writes fields itself. shapelib
  // does not see these writes in the record it holds: a caller writes only records shapelib
  // will not write, and reads none of them through shapelib after writing it.
  //
  // The length of a record and the file offset of record `record` as the header gives them;
  // 0 and -1 when no table is open.
  int recordLength() const { return static_cast<int>(recordLength_); }
  std::int64_t recordOffset(int record) const {
    if (recordLength_ <= 0 || record < 0) return -1;
    return recordsStart_ + static_cast<std::int64_t>(record) * recordLength_;
  }
  // The `length` bytes of the file at `offset` as the table now holds them (writes still held
  // included), or null when the file does not hold them all or they are longer than the table
  // I/O holds at once. Good until the next call on this table or shapelib's next use of it.
  const char* bytesAt(std::int64_t offset, std::size_t length);
  // Writes `length` bytes at `offset` as a write through shapelib would go: held with the
  // others, only the bytes that change, the record they lie in kept whole under a kill.
  // Returns false when the table has failed (this write is dropped).
  bool writeBytes(std::int64_t offset, const char* bytes, std::size_t length);
  // As writeBytes of the `length` bytes of `text` followed by blanks up to `width` bytes (a
  // field's value as the field holds it), without the padded copy. Returns false when the
  // table has failed or `length` exceeds `width`.
  bool writePadded(std::int64_t offset, const char* text, std::size_t length, std::size_t width);

  // Closes the table: shapelib's last record and header, then the writes still held. Returns 0
  // when every write since the open reached the file (also when nothing was open), -1 when one
  // failed or the OS reported an error on closing.
  int close();

 private:
  DBFHandle handle_ = nullptr;
  TableFile* file_ = nullptr;  // the hooks' state of the table's file, freed by DBFClose
  int closeStatus_ = 0;
  // The header's record geometry, for recordOffset; a zero length while none is known.
  std::int64_t recordsStart_ = 0;
  std::int64_t recordLength_ = 0;
};

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_PLATFORM_H_
