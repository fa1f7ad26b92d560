// Text files on POSIX: line reading without terminators (regular files only, lines bounded on
// request), and reports created exclusively and appended to in whole pieces.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

// Opens `nativePath` with `flags` when it is a regular file. O_NONBLOCK keeps the open of a
// FIFO from waiting for a writer; it means nothing for a regular file and is cleared anyway.
int openRegular(const std::string& nativePath, int flags) {
  const int fd = ::open(nativePath.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int status = fcntl(fd, F_GETFL);
  if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

// Has the file system set aside blocks for the `length` bytes from `offset` without moving the
// file's end, so that a reader, or a file left by a killed process, never shows bytes that were
// not written. Linux only. Returns false where it cannot be done.
bool reserveSpace(int fd, std::uint64_t offset, std::uint64_t length) {
#if defined(__linux__) && defined(FALLOC_FL_KEEP_SIZE)
  return fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(length)) == 0;
#else
  (void)fd;
  (void)offset;
  (void)length;
  return false;
#endif
}

// The space set aside ahead of a growing file: as much as it holds, from 1 MiB to 16 MiB.
constexpr std::uint64_t kLeastReserve = 1 << 20;
constexpr std::uint64_t kMostReserve = 16 << 20;

}  // namespace

bool TextReader::open(const std::string& path) {
  close();
  const int fd = openRegular(toNativePath(path), O_RDONLY);
  if (fd < 0) return false;
  file_ = fdopen(fd, "rb");
  if (file_ == nullptr) ::close(fd);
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

int TextAppender::create(const std::string& path) {
  close();
  const int fd =
      ::open(toNativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? 1 : -1;
  fd_ = fd;
  size_ = 0;
  reserved_ = 0;
  reserving_ = true;
  return 0;
}

bool TextAppender::append(const char* text, std::size_t length) {
  if (fd_ < 0) return false;
  if (reserving_ && size_ + length > reserved_) {
    // The report of a large table grows by tens of megabytes; blocks taken in large steps
    // ahead of the writes make the writes themselves cheaper than blocks found for every piece.
    const std::uint64_t ahead = std::min(std::max(size_, kLeastReserve), kMostReserve);
    const std::uint64_t from = std::max(reserved_, size_);
    const std::uint64_t to = size_ + length + ahead;
    if (reserveSpace(fd_, from, to - from)) {
      reserved_ = to;
    } else {
      reserving_ = false;
    }
  }
  std::size_t written = 0;
  while (written < length) {
    const ssize_t n = ::write(fd_, text + written, length - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk takes part of a piece: the file is cut back to its last whole piece, so
      // it never ends inside a line. Shortening needs no space.
      if (written > 0) ftruncate(fd_, static_cast<off_t>(size_));
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  size_ += length;
  return true;
}

bool TextAppender::cutBack(std::uint64_t size) {
  if (fd_ < 0 || size > size_) return false;
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) return false;
  size_ = size;
  return true;
}

void TextAppender::close() {
  if (fd_ >= 0) {
    // Gives back the blocks set aside past the end (the size stays).
    if (reserved_ > size_) ftruncate(fd_, static_cast<off_t>(size_));
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace platform
}  // namespace tessaline
