// UTF-8 and UTF-32 conversions and the character classes the converter asks about.
#ifndef GLOSSMERE_SRC_UTF_H_
#define GLOSSMERE_SRC_UTF_H_

#include <string>

namespace glossmere {

// Decodes UTF-8; malformed bytes become U+FFFD, one per byte.
std::u32string utf8ToU32(const std::string& text);

// Appends utf8ToU32(text) to *out, without a string of its own in between.
void appendDecodedUtf8(const std::string& text, std::u32string* out);

// Appends the UTF-8 form of `c` to *out.
void appendUtf8(char32_t c, std::string* out);

// Encodes UTF-32 as UTF-8.
std::string u32ToUtf8(const std::u32string& text);

// True for the CJK unified ideographs (base block, extensions A to G) and the compatibility block.
inline bool isHan(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x20000 && c <= 0x3134F) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3007;
}

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_UTF_H_
