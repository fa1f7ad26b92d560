// Character-aware operations on GBK byte strings: a match never starts on the second byte of a
// two-byte character.
#ifndef TESSALINE_TEXT_GBK_TEXT_H_
#define TESSALINE_TEXT_GBK_TEXT_H_

#include <string>

namespace tessaline {

// True for a byte that starts a two-byte GBK character (0x81 and above).
inline bool isLeadByte(unsigned char byte) { return byte >= 0x81; }

// Position of the first occurrence of `pattern` in `text` that starts at a character boundary
// at or after `from` (itself a character boundary), or std::string::npos. An empty pattern
// matches at `from`.
std::size_t findText(const std::string& text, const std::string& pattern, std::size_t from = 0);

// Position of the last occurrence of `pattern` that starts at a character boundary, or npos.
std::size_t findLastText(const std::string& text, const std::string& pattern);

// True when `text` contains `pattern` at a character boundary.
inline bool containsText(const std::string& text, const std::string& pattern) {
  return findText(text, pattern) != std::string::npos;
}

// Replaces every occurrence of `pattern` (non-empty) in one left-to-right pass without
// overlap; inserted text is not searched again. Returns the number of replacements.
int replaceAll(std::string* text, const std::string& pattern, const std::string& replacement);

// True when `a` and `b` are equal but for the case of ASCII letters.
bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b);

// A copy of `text` with ASCII letters upper-cased; other bytes, second bytes of two-byte
// characters included, unchanged.
std::string asciiUpper(const std::string& text);

// Removes every ASCII space; no byte of a two-byte character is ever 0x20.
void removeSpaces(std::string* text);

// The length of the longest prefix of `text` that is at most `maxBytes` long and does not end
// inside a two-byte character.
std::size_t characterBoundaryPrefix(const std::string& text, std::size_t maxBytes);
std::size_t characterBoundaryPrefix(const char* text, std::size_t length, std::size_t maxBytes);

}  // namespace tessaline

#endif  // TESSALINE_TEXT_GBK_TEXT_H_
