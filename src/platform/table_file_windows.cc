// Table files on Windows: handles from CreateFileW with positioned ReadFile/WriteFile. The file
// system matches names regardless of letter case, so the exact name is all that is opened, and
// there is no folder listing to keep.
#include <windows.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {
namespace {

HANDLE asHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

// One call moves at most this much; larger requests take several.
constexpr std::size_t kMaxChunk = 0x40000000;

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED position;
  std::memset(&position, 0, sizeof(position));
  position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return position;
}

}  // namespace

FolderListingScope::FolderListingScope() {}

FolderListingScope::~FolderListingScope() {}

FileHandle openTableFile(const std::string& path, const char* access) {
  const bool update = std::strchr(access, '+') != nullptr;
  DWORD rights = 0;
  DWORD disposition = 0;
  switch (access[0]) {
    case 'r':
      rights = GENERIC_READ | (update ? GENERIC_WRITE : 0);
      disposition = OPEN_EXISTING;
      break;
    case 'w':
      rights = GENERIC_WRITE | (update ? GENERIC_READ : 0);
      disposition = CREATE_ALWAYS;
      break;
    case 'a':
      rights = GENERIC_WRITE | (update ? GENERIC_READ : 0);
      disposition = OPEN_ALWAYS;
      break;
    default:
      return kNoFile;
  }
  // Shared as the C runtime's fopen shares a file: other readers and writers may open it.
  HANDLE handle = CreateFileW(toWidePath(path).c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return kNoFile;
  // A device (CON, a pipe) is never a table.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return kNoFile;
  }
  return reinterpret_cast<FileHandle>(handle);
}

std::int64_t readTableFile(FileHandle file, void* buffer, std::size_t length, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < length) {
    const std::size_t chunk = length - done > kMaxChunk ? kMaxChunk : length - done;
    OVERLAPPED position = at(offset + done);
    DWORD n = 0;
    if (ReadFile(asHandle(file), static_cast<char*>(buffer) + done, static_cast<DWORD>(chunk), &n,
                 &position) == 0) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return done > 0 ? static_cast<std::int64_t>(done) : -1;
    }
    if (n == 0) break;
    done += n;
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t writeTableFile(FileHandle file, const void* buffer, std::size_t length,
                            std::uint64_t offset) {
  std::size_t done = 0;
  while (done < length) {
    const std::size_t chunk = length - done > kMaxChunk ? kMaxChunk : length - done;
    OVERLAPPED position = at(offset + done);
    DWORD n = 0;
    if (WriteFile(asHandle(file), static_cast<const char*>(buffer) + done, static_cast<DWORD>(chunk),
                  &n, &position) == 0) {
      return done > 0 ? static_cast<std::int64_t>(done) : -1;
    }
    if (n == 0) break;
    done += n;
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t tableFileSize(FileHandle file) {
  LARGE_INTEGER size;
  if (GetFileSizeEx(asHandle(file), &size) == 0) return -1;
  return static_cast<std::int64_t>(size.QuadPart);
}

int closeTableFile(FileHandle file) { return CloseHandle(asHandle(file)) != 0 ? 0 : -1; }

int removeTableFile(const std::string& path) {
  return DeleteFileW(toWidePath(path).c_str()) != 0 ? 0 : -1;
}

}  // namespace platform
}  // namespace tessaline
