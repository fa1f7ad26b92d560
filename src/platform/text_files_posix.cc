// Text files on POSIX: line reading without terminators, and appending with CRLF line ends
// under an exclusive lock.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

TextReader::~TextReader() { close(); }

bool TextReader::open(const std::string& path) {
  close();
  file_ = std::fopen(toNativePath(path).c_str(), "rbe");
  return file_ != nullptr;
}

bool TextReader::readLine(std::string* line) {
  if (file_ == nullptr) return false;
  char* buffer = nullptr;
  std::size_t capacity = 0;
  // getline keeps NUL bytes inside a line, which fgets would not.
  ssize_t n = getline(&buffer, &capacity, file_);
  if (n < 0) {
    std::free(buffer);
    return false;
  }
  std::size_t length = static_cast<std::size_t>(n);
  if (length > 0 && buffer[length - 1] == '\n') {
    --length;
    if (length > 0 && buffer[length - 1] == '\r') --length;
  }
  line->assign(buffer, length);
  std::free(buffer);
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
  int fd = ::open(toNativePath(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // The lock belongs to this open file: a second open of the same file, from this process or
  // another, is refused while this one holds it, as a file opened without sharing would be.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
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
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

void TextAppender::close() {
  if (fd_ >= 0) {
    ::close(fd_);  // releases the lock
    fd_ = -1;
  }
}

}  // namespace platform
}  // namespace tessaline
