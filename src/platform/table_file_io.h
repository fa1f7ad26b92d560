// The few OS primitives under the DBF hooks: a table file opened by its system path, positioned
// reads and writes, its size, and closing. Everything above them (the hooks' position, window
// and shapelib's calling conventions) is the same on every OS.
#ifndef TESSALINE_PLATFORM_TABLE_FILE_IO_H_
#define TESSALINE_PLATFORM_TABLE_FILE_IO_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaline {
namespace platform {

// An open OS file: a file descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// Opens the file at the system path `path` (GBK, "\" separators) in the fopen mode `access`
// ("rb", "rb+", "r+b", "wb", "w+b", "ab", ...). When the exact file does not exist and the mode
// opens only existing files ('r'), the file of that folder whose name differs from it only in
// the case of ASCII letters is opened instead; a write or create mode makes the exact name.
// Returns kNoFile on failure. The handle may be used from one thread at a time.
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

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_TABLE_FILE_IO_H_
