// Conversion between the system's GBK bytes and UTF-8, one character at a time, through tables
// built once from iconv's "GBK" charset.
#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <mutex>

#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

// GBK two-byte characters start with 0x81..0xFE; the system treats every byte from 0x81 on as
// the start of a two-byte character, so 0xFF takes its second byte with it too.
constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;

// Both directions as flat tables. A zero entry means "no mapping": U+0000 and the GBK byte 0x00
// are ASCII and never looked up here.
struct Tables {
  // Code point of the one-byte character 0x80 (iconv's GBK maps it to U+20AC), or 0.
  std::uint16_t byte80;
  // Code point of the two-byte GBK character (lead << 8 | trail), indexed from lead 0x81.
  std::uint16_t toUnicode[(kLastLead - kFirstLead + 1) * 256];
  // GBK code of a BMP code point: lead << 8 | trail, or the byte itself when below 0x100.
  std::uint16_t toGbk[0x10000];
};

Tables g_tables;
std::once_flag g_tablesOnce;

// The code point iconv gives for exactly the GBK bytes `in`, or 0 when they are not one
// character with a BMP code point beyond ASCII.
std::uint16_t decodeWithIconv(iconv_t cd, const char* in, std::size_t length) {
  unsigned char out[8];
  char* inPtr = const_cast<char*>(in);
  std::size_t inLeft = length;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof(out);
  std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  if (r == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof(out) - outLeft != 4) return 0;
  std::uint32_t cp = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<std::uint32_t>(out[3]) << 24);
  return cp < 0x80 || cp > 0xFFFF ? 0 : static_cast<std::uint16_t>(cp);
}

// Fills g_tables from iconv, one character at a time, so that every entry is exactly iconv's
// answer for that character. The GBK-to-Unicode direction decides both tables: the reverse is
// its inverse, so that every conversion round-trips and a name read from a folder opens the
// same file again. Without a GBK charset the tables stay empty and everything but ASCII passes
// unchanged.
void buildTables() {
  iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return;
  const char byte80 = static_cast<char>(0x80);
  g_tables.byte80 = decodeWithIconv(cd, &byte80, 1);
  if (g_tables.byte80 != 0) g_tables.toGbk[g_tables.byte80] = 0x80;
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      std::uint16_t cp = decodeWithIconv(cd, in, sizeof(in));
      if (cp == 0) continue;
      g_tables.toUnicode[(lead - kFirstLead) * 256 + trail] = cp;
      if (g_tables.toGbk[cp] == 0) g_tables.toGbk[cp] = static_cast<std::uint16_t>(lead << 8 | trail);
    }
  }
  iconv_close(cd);
}

const Tables& tables() {
  std::call_once(g_tablesOnce, buildTables);
  return g_tables;
}

void appendUtf8(std::uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes the UTF-8 character at `text[i]`. Returns its length and sets *cp, or returns 0 when
// the bytes there are not a well-formed character (overlong forms, surrogates and values above
// U+10FFFF included).
std::size_t decodeUtf8(const std::string& text, std::size_t i, std::uint32_t* cp) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data()) + i;
  std::size_t left = text.size() - i;
  unsigned char b = p[0];
  std::size_t len;
  std::uint32_t value;
  std::uint32_t min;
  if (b < 0x80) {
    *cp = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    len = 2, value = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, value = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, value = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (left < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[k] & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

}  // namespace

std::string gbkToUtf8(const std::string& gbk) {
  const Tables& t = tables();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  std::size_t i = 0;
  while (i < gbk.size()) {
    unsigned char b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    if (b < kFirstLead) {  // 0x80, a character of one byte
      if (t.byte80 != 0) {
        appendUtf8(t.byte80, &out);
      } else {
        out.push_back(static_cast<char>(b));
      }
      ++i;
      continue;
    }
    if (i + 1 == gbk.size()) {  // a first byte cut off at the end stays
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    unsigned char trail = static_cast<unsigned char>(gbk[i + 1]);
    std::uint16_t cp = b <= kLastLead ? t.toUnicode[(b - kFirstLead) * 256 + trail] : 0;
    if (cp != 0) {
      appendUtf8(cp, &out);
    } else {
      // An unmapped two-byte character stays whole, so that the character boundaries the rest
      // of the system sees are kept.
      out.push_back(static_cast<char>(b));
      out.push_back(static_cast<char>(trail));
    }
    i += 2;
  }
  return out;
}

std::string utf8ToGbk(const std::string& utf8, bool* exact) {
  const Tables& t = tables();
  bool allConverted = true;
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::uint32_t cp = 0;
    std::size_t len = decodeUtf8(utf8, i, &cp);
    if (len == 0) {
      // Not UTF-8: this one byte stays and decoding resumes at the next.
      out.push_back(utf8[i]);
      allConverted = false;
      ++i;
      continue;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp <= 0xFFFF && t.toGbk[cp] != 0) {
      std::uint16_t code = t.toGbk[cp];
      if (code > 0xFF) out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    } else {
      out.append(utf8, i, len);
      allConverted = false;
    }
    i += len;
  }
  if (exact != nullptr) *exact = allConverted;
  return out;
}

}  // namespace platform
}  // namespace tessaline
