/*
 * Decodes GBK bytes over constant tables and, on construction, finds the two-byte code whose
 * character the single byte 0x80 also stands for, which encodeChar writes in its place.
 */
#include "gbk_characters.h"

namespace glossmere {

GbkCodec::GbkCodec() {
  const uint16_t oneByteCharacter = tessaline::gbk::decodePair(kOneByteCode, 0);
  if (oneByteCharacter == 0) return;
  // Leads and then trails are tried in ascending order and the first match ends both loops, so the
  // lowest code wins. With no match the member stays 0, and encodeChar then returns 0 for that
  // character.
  for (unsigned lead = 0x81; lead <= 0xFE && oneByteCharacterPair_ == 0; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      if (tessaline::gbk::decodePair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)) ==
          oneByteCharacter) {
        oneByteCharacterPair_ = static_cast<uint16_t>(lead << 8 | trail);
        break;
      }
    }
  }
}

const GbkCodec* GbkCodec::instance() {
  static const GbkCodec codec;
  return &codec;
}

std::u32string GbkCodec::decode(const char* gbk, size_t length) const {
  std::u32string out;
  decode(gbk, length, &out);
  return out;
}

void GbkCodec::decode(const char* gbk, size_t length, std::u32string* decoded) const {
  std::u32string& out = *decoded;
  out.clear();
  // Each byte gives at most one code point, so this is an upper bound.
  out.reserve(length);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(gbk);
  for (size_t i = 0; i < length; ++i) {
    unsigned char b = p[i];
    if (b < 0x80) {
      out.push_back(b);
    } else if (b == 0x80 || b == 0xFF) {
      out.push_back(0xFFFD);
    } else {
      if (i + 1 >= length) break;
      const char32_t c = tessaline::gbk::decodePair(b, p[i + 1]);
      // An unmapped pair gives a single U+FFFD and still uses up both of its bytes.
      out.push_back(c == 0 ? 0xFFFD : c);
      ++i;
    }
  }
}

}  // namespace glossmere
