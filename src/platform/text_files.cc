// The parts of the text reader and appender that are the same on every OS: the reader's stream
// is a C stream on each, and either closes itself.
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

TextReader::~TextReader() { close(); }

void TextReader::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

bool TextReader::readLine(std::string* line, std::size_t limit, bool* overlong) {
  *overlong = false;
  if (file_ == nullptr) return false;
  line->clear();
  bool any = false;
  bool ended = false;
  for (;;) {
    const int c = std::getc(file_);
    if (c == EOF) break;
    any = true;
    if (c == '\n') {
      ended = true;
      break;
    }
    if (*overlong) continue;
    // One byte over the limit is kept for a moment: it may be the "\r" of a "\r\n".
    if (line->size() > limit) {
      *overlong = true;
      std::string().swap(*line);
      continue;
    }
    line->push_back(static_cast<char>(c));
  }
  if (!any) return false;
  if (ended && !*overlong && !line->empty() && line->back() == '\r') line->pop_back();
  if (!*overlong && line->size() > limit) {
    *overlong = true;
    std::string().swap(*line);
  }
  return true;
}

std::size_t TextReader::read(char* buffer, std::size_t capacity) {
  if (file_ == nullptr || capacity == 0) return 0;
  return std::fread(buffer, 1, capacity, file_);
}

TextAppender::~TextAppender() { close(); }

}  // namespace platform
}  // namespace tessaline
