// Checks the fuzz targets share: a text read as GBK characters the way the system reads it
// (a byte of 0x81 or more starts a two-byte character), and the two things no operation may
// do to a text: make a zero byte, or make a two-byte character that was not there before (a
// lead byte separated from its second byte, or joined to the byte after it).
#ifndef TESSALINE_FUZZ_GBK_CHECKS_H_
#define TESSALINE_FUZZ_GBK_CHECKS_H_

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "text/gbk_text.h"

namespace tessaline {
namespace fuzz {

[[noreturn]] inline void fail(const char* target, const char* what) {
  std::fprintf(stderr, "%s: %s\n", target, what);
  std::abort();
}

// The two-byte characters of `text`, read from its start.
// The fuzzer's bytes from `from` on as a text, its zero bytes dropped: the system's texts are
// zero-terminated, so none of them can hold one.
inline std::string textWithoutZeroBytes(const std::uint8_t* data, std::size_t size, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < size; ++i) {
    if (data[i] != 0) text += static_cast<char>(data[i]);
  }
  return text;
}

inline std::set<std::string> twoByteCharacters(const std::string& text) {
  std::set<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    if (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      characters.insert(text.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
  return characters;
}

// True when `text` ends in a lead byte that has no second byte.
inline bool endsInLoneLeadByte(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (isLeadByte(static_cast<unsigned char>(text[i]))) {
      if (i + 1 == text.size()) return true;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

// Fails unless every two-byte character of `out` is one of `in` or of `made` (the characters
// the operation writes itself), and `out` ends in a lone lead byte only when `in` does.
inline void checkNoCharacterMade(const char* target, const std::string& in,
                                 const std::string& out, const std::set<std::string>& made = {}) {
  const std::set<std::string> before = twoByteCharacters(in);
  for (const std::string& character : twoByteCharacters(out)) {
    if (before.count(character) == 0 && made.count(character) == 0) {
      fail(target, "a two-byte character that was not in the text was made");
    }
  }
  if (endsInLoneLeadByte(out) && !endsInLoneLeadByte(in)) {
    fail(target, "a lone lead byte was left at the end");
  }
}

inline void checkNoZeroByte(const char* target, const std::string& out) {
  if (out.find('\0') != std::string::npos) fail(target, "a zero byte was written");
}

}  // namespace fuzz
}  // namespace tessaline

#endif  // TESSALINE_FUZZ_GBK_CHECKS_H_
