// The area flag as a change line's first column.
#ifndef TESSALINE_APPLY_AREA_TEXT_H_
#define TESSALINE_APPLY_AREA_TEXT_H_

#include <charconv>
#include <cstddef>
#include <string>

namespace tessaline {

// The decimal text of a record's area flag, made again only when the flag changes: tables
// hold long runs of one flag, and nearly every record of a width run writes a line.
class AreaText {
 public:
  // Makes the text show `flag`. Returns true when the text changed (or was first made).
  bool show(int flag) {
    if (!text_.empty() && flag == flag_) return false;
    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, flag).ptr;
    text_.assign(buffer, static_cast<std::size_t>(end - buffer));
    flag_ = flag;
    return true;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;  // never empty once made: a number has a digit
  int flag_ = 0;
};

}  // namespace tessaline

#endif  // TESSALINE_APPLY_AREA_TEXT_H_
