/*
 * Searches, replaces, compares and trims byte strings that mix one-byte and two-byte characters.
 * Except in removeSpaces, scans step over a lead byte and its second byte together, so a second
 * byte equal to an ASCII character is not mistaken for it. findLastText and replaceAll rely on
 * findText for this, and its start position must be a character boundary.
 */
#include "text/gbk_text.h"

namespace tessaline {

std::size_t findText(const std::string& text, const std::string& pattern, std::size_t from) {
  const std::size_t n = text.size();
  const std::size_t m = pattern.size();
  if (m == 0) return from <= n ? from : std::string::npos;
  // The first byte is compared on its own first: this search runs dozens of times per value
  // when English results are tidied.
  const char first = pattern[0];
  // Testing i < n first keeps n - i from wrapping around.
  for (std::size_t i = from; i < n && m <= n - i;) {
    if (text[i] == first && text.compare(i, m, pattern) == 0) return i;
    i += isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string::npos;
}

std::size_t findLastText(const std::string& text, const std::string& pattern) {
  std::size_t last = std::string::npos;
  for (std::size_t at = findText(text, pattern, 0); at != std::string::npos;) {
    last = at;
    // An empty pattern also matches at the end, where no byte is left to step over.
    if (at >= text.size()) break;
    // Moves one character, not one pattern, so overlapping matches count: "aa" in "aaa" gives 1.
    std::size_t next = at + (isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1);
    at = findText(text, pattern, next);
  }
  return last;
}

int replaceAll(std::string* text, const std::string& pattern, const std::string& replacement) {
  if (pattern.empty()) return 0;
  std::string out;
  int count = 0;
  std::size_t copied = 0;
  for (std::size_t at = findText(*text, pattern, 0); at != std::string::npos;
       at = findText(*text, pattern, at)) {
    out.append(*text, copied, at - copied);
    out += replacement;
    // Continues behind the match in the old text, so replacing "a" with "aa" still ends.
    at += pattern.size();
    copied = at;
    ++count;
  }
  if (count == 0) return 0;
  out.append(*text, copied, std::string::npos);
  text->swap(out);
  return count;
}

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

}  // namespace

bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(a[i]))) {
      // A two-byte character must match exactly, its second byte included.
      if (i + 1 < a.size()) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
        ++i;
        continue;
      }
      return a[i] == b[i];
    }
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

std::string asciiUpper(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(out[i]))) {
      // Upper-casing a second byte would turn the character into another one.
      ++i;
      continue;
    }
    out[i] = upperAscii(out[i]);
  }
  return out;
}

std::size_t characterBoundaryPrefix(const char* text, std::size_t length, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < length) {
    std::size_t width = isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    // With two ASCII letters before a two-byte character, maxBytes 3 gives 2.
    if (i + width > maxBytes) break;
    if (i + width > length) break;  // a lone lead byte at the very end stays out
    i += width;
  }
  return i;
}

std::size_t characterBoundaryPrefix(const std::string& text, std::size_t maxBytes) {
  return characterBoundaryPrefix(text.data(), text.size(), maxBytes);
}

void removeSpaces(std::string* text) {
  std::string out;
  out.reserve(text->size());
  for (char c : *text) {
    // GBK second bytes start at 0x40, so this cannot split a character.
    if (c != ' ') out += c;
  }
  text->swap(out);
}

}  // namespace tessaline
