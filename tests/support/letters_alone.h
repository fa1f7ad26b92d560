// The letters the case filters keep without filter bits, read a character at a time: the
// reference the filters' word-at-a-time paths are checked against, by the tests and the fuzz
// target alike.
#ifndef TESSALINE_TESTS_SUPPORT_LETTERS_ALONE_H
#define TESSALINE_TESTS_SUPPORT_LETTERS_ALONE_H

#include <cstddef>
#include <string>

namespace tessaline {
namespace test {

// A byte from 0x80 up starts a two-byte character, dropped with the byte after it; ASCII letters
// are kept in the wanted case and every other byte is dropped.
inline std::string lettersAlone(const std::string& text, bool upper) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      i += 2;
      continue;
    }
    if (c >= 'a' && c <= 'z') out += static_cast<char>(upper ? c - 0x20 : c);
    if (c >= 'A' && c <= 'Z') out += static_cast<char>(upper ? c : c + 0x20);
    ++i;
  }
  return out;
}

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_LETTERS_ALONE_H
