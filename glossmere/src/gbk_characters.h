// GBK text as the converter reads and writes it: decoding to code points and encoding one
// character at a time, over the system's GBK codec (constant tables, no converter state), so
// that conversions run on any thread and nothing is built or freed at run time.
#ifndef GLOSSMERE_SRC_GBK_CHARACTERS_H_
#define GLOSSMERE_SRC_GBK_CHARACTERS_H_

#include <cstdint>
#include <string>

#include "gbk_codec.h"

namespace glossmere {

class GbkCodec {
 public:
  // The process-wide codec; never null (kept as a pointer for the callers that hold it).
  static const GbkCodec* instance();

  // Decodes GBK bytes. A byte pair without a mapping, and the bytes 0x80 and 0xFF, become
  // U+FFFD; a lone lead byte at the end is dropped.
  std::u32string decode(const char* gbk, size_t length) const;
  // The same into *out, whose capacity is reused.
  void decode(const char* gbk, size_t length, std::u32string* out) const;

  // The GBK bytes of `c` appended to *out; returns false (and appends nothing) when GBK has no
  // two-byte code for it. The one-byte 0x80 is never written: decode reads it as no character,
  // so its character is written as the two-byte code that also maps to it, when there is one.
  bool encodeChar(char32_t c, std::string* out) const {
    char bytes[2];
    const size_t n = encodeChar(c, bytes);
    out->append(bytes, n);
    return n > 0;
  }

  // The same into bytes[0..2): the number of bytes written, 0 when GBK has no code for `c`.
  size_t encodeChar(char32_t c, char* bytes) const {
    if (c < 0x80) {
      bytes[0] = static_cast<char>(c);
      return 1;
    }
    if (c > 0xFFFF) return 0;
    uint16_t g = tessaline::gbk::encodePoint(c);
    if (g == kOneByteCode) g = oneByteCharacterPair_;
    if (g <= 0xFF) return 0;
    bytes[0] = static_cast<char>(g >> 8);
    bytes[1] = static_cast<char>(g & 0xFF);
    return 2;
  }

 private:
  static constexpr uint16_t kOneByteCode = 0x80;

  GbkCodec();

  uint16_t oneByteCharacterPair_ = 0;  // the first two-byte code of the 0x80 character, or 0
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_GBK_CHARACTERS_H_
