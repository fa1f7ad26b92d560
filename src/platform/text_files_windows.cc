// Text files on Windows: line reading without terminators (files on disk only, lines bounded on
// request), and reports created exclusively and appended to in whole pieces.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {

bool TextReader::open(const std::string& path) {
  close();
  file_ = _wfopen(toWidePath(path).c_str(), L"rb");
  if (file_ == nullptr) return false;
  // A device or a pipe (CON, \\.\pipe\...) is not a text file to read to its end.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file_)))) != FILE_TYPE_DISK) close();
  return file_ != nullptr;
}

bool TextReader::readLine(std::string* line) {
  if (file_ == nullptr) return false;
  line->clear();
  int c = std::getc(file_);
  if (c == EOF) return false;
  // Byte by byte keeps NUL bytes inside a line, which fgets would not; the C runtime's
  // stream buffer makes it cheap.
  while (c != EOF && c != '\n') {
    line->push_back(static_cast<char>(c));
    c = std::getc(file_);
  }
  if (c == '\n' && !line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

int TextAppender::create(const std::string& path) {
  close();
  // A new file only, shared with readers but not with other writers.
  HANDLE handle = CreateFileW(toWidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? 1 : -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return -1;
  }
  fd_ = fd;
  size_ = 0;
  return 0;
}

bool TextAppender::append(const char* text, std::size_t length) {
  if (fd_ < 0) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  std::size_t written = 0;
  while (written < length) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(length - written > 0x40000000 ? 0x40000000 : length - written);
    if (WriteFile(handle, text + written, chunk, &n, nullptr) == 0 || n == 0) {
      // A full disk takes part of a piece: the file is cut back to its last whole piece, so
      // it never ends inside a line.
      LARGE_INTEGER end;
      end.QuadPart = static_cast<LONGLONG>(size_);
      if (written > 0 && SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) != 0) SetEndOfFile(handle);
      return false;
    }
    written += n;
  }
  size_ += length;
  return true;
}

bool TextAppender::cutBack(std::uint64_t size) {
  if (fd_ < 0 || size > size_) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  if (SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) == 0 || SetEndOfFile(handle) == 0) return false;
  size_ = size;
  return true;
}

void TextAppender::close() {
  if (fd_ >= 0) {
    _close(fd_);  // closes the handle too
    fd_ = -1;
  }
}

}  // namespace platform
}  // namespace tessaline
