/*
 * Asks iconv once for each two-byte code and keeps the answers in two flat tables, so that
 * decoding afterwards is only an index into memory. The first call of instance() builds them, and
 * a failed build leaves it returning null from then on.
 */
#include "gbk_codec.h"

#include <iconv.h>

#include <memory>

#include "utf.h"

namespace glossmere {

const GbkCodec* GbkCodec::instance() {
  static const GbkCodec* codec = [] {
    // The pointer frees the codec when build fails; on success release() hands it over for the
    // life of the process.
    std::unique_ptr<GbkCodec> c(new GbkCodec());
    return c->build() ? c.release() : nullptr;
  }();
  return codec;
}

bool GbkCodec::build() {
  iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  decode_.assign(0x10000, 0);
  encode_.assign(0x10000, 0);
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      unsigned char out[8];
      char* inPtr = in;
      size_t inLeft = 2;
      char* outPtr = reinterpret_cast<char*>(out);
      size_t outLeft = sizeof out;
      // Puts the descriptor back in its initial state, so a pair that failed cannot affect the
      // next one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // Four of the eight bytes left means exactly one UTF-32 code point came out; other results
      // keep the entry at 0.
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 4) continue;
      // UTF-32LE puts the low byte first: B0 A1 gives 4A 55 00 00, hence U+554A.
      char32_t c = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
      uint16_t code = static_cast<uint16_t>((lead << 8) | trail);
      decode_[code] = c;
      // Where several codes share a character, the lowest is kept for encoding.
      if (c < 0x10000 && encode_[c] == 0) encode_[c] = code;
    }
  }
  iconv_close(cd);
  return true;
}

std::u32string GbkCodec::decode(const char* gbk, size_t length) const {
  std::u32string out;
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
      char32_t c = decode_[(b << 8) | p[i + 1]];
      out.push_back(c == 0 ? 0xFFFD : c);
      ++i;
    }
  }
  return out;
}

}  // namespace glossmere
