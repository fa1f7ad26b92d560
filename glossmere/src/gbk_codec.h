// GBK to Unicode and back through two flat tables built once per process from the C library's
// GBK converter, so that conversions need no converter state and run on any thread.
#ifndef GLOSSMERE_SRC_GBK_CODEC_H_
#define GLOSSMERE_SRC_GBK_CODEC_H_

#include <cstdint>
#include <string>
#include <vector>

namespace glossmere {

class GbkCodec {
 public:
  // The process-wide codec, built on first use (thread-safe). Null when the C library has no
  // GBK converter.
  static const GbkCodec* instance();

  // Decodes GBK bytes. A byte pair without a mapping becomes U+FFFD; a lone lead byte at the end
  // is dropped.
  std::u32string decode(const char* gbk, size_t length) const;

  // The GBK bytes of `c` appended to *out; returns false (and appends nothing) when GBK has no
  // such character.
  bool encodeChar(char32_t c, std::string* out) const {
    if (c < 0x80) {
      out->push_back(static_cast<char>(c));
      return true;
    }
    if (c > 0xFFFF) return false;
    uint16_t g = encode_[c];
    if (g == 0) return false;
    out->push_back(static_cast<char>(g >> 8));
    out->push_back(static_cast<char>(g & 0xFF));
    return true;
  }

 private:
  GbkCodec() = default;
  bool build();

  std::vector<char32_t> decode_;  // index (lead << 8 | trail); 0 = no mapping
  std::vector<uint16_t> encode_;  // index code point < 0x10000; 0 = no mapping
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_GBK_CODEC_H_
