/*
 * Converts between UTF-8 and UTF-32, moving six bits for each continuation byte. Both whole-string
 * functions lean on an appending one: decoding on appendDecodedUtf8, encoding on appendUtf8 for
 * each character.
 */
#include "utf.h"

namespace glossmere {

std::u32string utf8ToU32(const std::string& text) {
  std::u32string out;
  appendDecodedUtf8(text, &out);
  return out;
}

void appendDecodedUtf8(const std::string& text, std::u32string* result) {
  std::u32string& out = *result;
  // Each byte yields at most one character, so the byte count is enough room.
  out.reserve(out.size() + text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t c;
    int extra;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text loses only its lead byte here; the bytes after it
    // are then judged on their own.
    if (i + extra >= n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // For E4 B8 AD, c goes from 0x4 to 0x138 to 0x4E2D (中).
      c = (c << 6) | (t & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Steps over the lead byte alone, so that a valid character starting inside the broken
      // sequence is still decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
}

void appendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string u32ToUtf8(const std::u32string& text) {
  std::string out;
  // Three bytes cover any character below 0x10000; for longer ones the string may grow.
  out.reserve(text.size() * 3);
  for (char32_t c : text) appendUtf8(c, &out);
  return out;
}

}  // namespace glossmere
