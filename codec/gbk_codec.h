// The GBK codec: conversion between GBK bytes (code page 936) and UTF-8 or UTF-16, character by
// character, through constant tables generated when the system is built. It needs no iconv and
// no system code page, so every OS and every process converts alike. Safe from any thread.
#ifndef TESSALINE_CODEC_GBK_CODEC_H_
#define TESSALINE_CODEC_GBK_CODEC_H_

#include <cstdint>
#include <string>

namespace tessaline {
namespace gbk {

// GBK reading rules shared by every direction: a byte below 0x80 is ASCII; 0x80 is a character
// of one byte (the euro sign, where the tables map it); every byte from 0x81 on starts a
// two-byte character and takes the next byte with it (0xFF included, which maps to nothing).

// The code point of the GBK character `lead`,`trail` (lead 0x81..0xFF), or 0 when the pair maps
// to nothing. For the one-byte 0x80 pass `lead` 0x80 and any `trail`.
std::uint16_t decodePair(unsigned char lead, unsigned char trail);

// The GBK code of the BMP code point `cp` beyond ASCII: lead << 8 | trail, or 0x80 for the
// one-byte character; 0 when GBK lacks it.
std::uint16_t encodePoint(std::uint32_t cp);

// GBK to UTF-8. A two-byte character that maps to nothing, and a lead byte cut off at the end,
// pass unchanged as their bytes, so character boundaries stay where they were.
std::string toUtf8(const std::string& gbk);

// UTF-8 to GBK. A byte that does not start a well-formed UTF-8 character passes unchanged, as
// does (as its UTF-8 bytes) a character that GBK lacks. When `exact` is not null it is set to
// false if anything passed unchanged, true otherwise.
std::string fromUtf8(const std::string& utf8, bool* exact = nullptr);

// GBK to UTF-16. Bytes that map to nothing become one unit each, U+DC00 + the byte (a lone
// low surrogate, which no real text holds), so that fromUtf16 restores them exactly: every
// byte string survives the round trip, and the second byte of a two-byte character never
// becomes an ASCII character (a "\" that would separate a path).
std::u16string toUtf16(const std::string& gbk);

// UTF-16 to GBK. A lone surrogate U+DC80..U+DCFF becomes its byte again (see toUtf16), and so
// does U+DC00..U+DC7F right after a restored lead byte (the second byte of a kept pair); a
// character GBK lacks, and any other lone surrogate, passes as its UTF-8 bytes, the form the
// UTF-8 direction passes it in. When `exact` is not null it is set to false if anything
// passed unchanged (restored bytes included), true otherwise.
std::string fromUtf16(const std::u16string& utf16, bool* exact = nullptr);

}  // namespace gbk
}  // namespace tessaline

#endif  // TESSALINE_CODEC_GBK_CODEC_H_
