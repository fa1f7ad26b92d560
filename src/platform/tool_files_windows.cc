// Whole-folder listing (which the folder search sifts), file sizes, nested folder creation and
// file copies on Windows, for the host's tools (preview, backup, job splitting), through the W
// API.
#include <windows.h>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {

int listFolder(const std::string& folder, std::vector<DirectoryEntry>* entries) {
  if (folder.empty()) return -1;
  std::wstring pattern = toWidePath(folder);
  if (pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // An existing empty folder still has "." and ".."; only a missing or unreadable one
    // ends here, except a drive root, which has neither.
    return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : -1;
  }
  int count = 0;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    DirectoryEntry entry;
    entry.name = fromWide(name);
    entry.isDirectory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entries->push_back(entry);
    ++count;
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return count;
}

long long fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (path.empty() || GetFileAttributesExW(toWidePath(path).c_str(), GetFileExInfoStandard, &data) == 0 ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return -1;
  }
  return static_cast<long long>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

bool createDirectories(const std::string& path) {
  if (path.empty()) return false;
  if (isDirectory(path)) return true;
  const std::size_t separator = lastSeparator(path);
  if (separator != std::string::npos && separator > 0) {
    const std::string parent = path.substr(0, separator);
    // "C:" and "\\server\share" are roots, not folders to make.
    if (!(parent.size() == 2 && parent[1] == ':') && !createDirectories(parent)) return false;
  }
  return createDirectory(path) || isDirectory(path);
}

bool moveFile(const std::string& from, const std::string& to) {
  return MoveFileExW(toWidePath(from).c_str(), toWidePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileW(toWidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::size_t written = 0;
  bool ok = true;
  while (ok && written < bytes.size()) {
    const std::size_t left = bytes.size() - written;
    const DWORD chunk = static_cast<DWORD>(left > 0x40000000 ? 0x40000000 : left);
    DWORD n = 0;
    ok = WriteFile(file, bytes.data() + written, chunk, &n, nullptr) != 0 && n > 0;
    written += n;
  }
  return CloseHandle(file) != 0 && ok;
}

bool copyFile(const std::string& from, const std::string& to) {
  // CopyFileW keeps the modification time of the original.
  return CopyFileW(toWidePath(from).c_str(), toWidePath(to).c_str(), FALSE) != 0;
}

}  // namespace platform
}  // namespace tessaline
