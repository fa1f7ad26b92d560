// The width kind's TR_UPP for the baseline programs: the ASCII letters of a GBK text, upper-cased;
// every other byte dropped, a two-byte character (both its bytes) included.
#ifndef TESSALINE_BENCH_BASELINES_UPPER_LETTERS_H_
#define TESSALINE_BENCH_BASELINES_UPPER_LETTERS_H_

#include <cstddef>

// Writes the letters of text[0..length), upper-cased, to out; returns how many.
inline std::size_t upperLetters(const char* text, std::size_t length, char* out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out[n++] = static_cast<char>(c - 0x20);
    } else if (c >= 'A' && c <= 'Z') {
      out[n++] = static_cast<char>(c);
    }
  }
  return n;
}

#endif  // TESSALINE_BENCH_BASELINES_UPPER_LETTERS_H_
