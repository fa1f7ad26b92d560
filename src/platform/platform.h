// The operating-system layer: the only code that knows the OS, its path syntax and the
// filesystem's encoding. Every string that crosses this interface is GBK bytes, and paths use
// "\" as the separator, exactly as the rest of the system composes them.
#ifndef TESSALINE_PLATFORM_PLATFORM_H_
#define TESSALINE_PLATFORM_PLATFORM_H_

#include <shapefil.h>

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
// that is not the second byte of a two-byte character; on POSIX a "/" counts too.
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

  // Opens `path` for reading. Returns true on success.
  bool open(const std::string& path);
  // Reads the next line into *line. Returns false at the end of the file (a last line
  // without "\n" is still returned).
  bool readLine(std::string* line);
  bool isOpen() const { return file_ != nullptr; }
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// A text file written at its end, each "\n" written as "\r\n". While it is open no other
// process can open the same file through this class. Closes itself.
class TextAppender {
 public:
  TextAppender() = default;
  ~TextAppender();
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;

  // Opens `path`, creating it when it does not exist and keeping what it holds when it does.
  // Returns true on success; false also when another process holds the file open.
  bool open(const std::string& path);
  // Writes `text` at the end of the file. Returns true when it was written.
  bool append(const std::string& text);
  bool isOpen() const { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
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

// ---- DBF tables -----------------------------------------------------------------------------

// The shapelib file hooks that open GBK paths: separators and encoding converted, and when
// the exact file does not exist, the file of that folder whose name differs only in the case
// of ASCII letters is opened instead.
const SAHooks* dbfHooks();

// DBFOpenLL with dbfHooks(): opens the table at `path` ("...\\POI.DBF" or "...\\POI") in
// `mode` ("rb" or "rb+"). Returns null on failure.
DBFHandle openDbf(const std::string& path, const char* mode);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_PLATFORM_H_
