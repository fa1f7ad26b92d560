// Text files on Windows: line reading without terminators, and appending with CRLF line ends to
// a file no other writer may open meanwhile.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {

TextReader::~TextReader() { close(); }

bool TextReader::open(const std::string& path) {
  close();
  file_ = _wfopen(toWidePath(path).c_str(), L"rb");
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

void TextReader::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

TextAppender::~TextAppender() { close(); }

bool TextAppender::open(const std::string& path) {
  close();
  // Appending only, shared with readers but not with other writers: a second open of the same
  // file, from this process or another, fails while this one is open.
  HANDLE handle = CreateFileW(toWidePath(path).c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
                              FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_APPEND | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return false;
  }
  fd_ = fd;
  return true;
}

bool TextAppender::append(const std::string& text) {
  if (fd_ < 0) return false;
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16 + 1);
  for (char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  std::size_t written = 0;
  while (written < bytes.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(bytes.size() - written > 0x40000000 ? 0x40000000 : bytes.size() - written);
    if (WriteFile(handle, bytes.data() + written, chunk, &n, nullptr) == 0 || n == 0) return false;
    written += n;
  }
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
