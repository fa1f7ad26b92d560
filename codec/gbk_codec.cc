// The GBK codec over the generated tables (gbk_tables.cc in the build folder).
#include "gbk_codec.h"

namespace tessaline {
namespace gbk {
namespace tables {
// Code point of the one-byte character 0x80, or 0.
extern const std::uint16_t kByte80;
// Code point of lead << 8 | trail at (lead - 0x81) * 256 + trail, lead 0x81..0xFE; 0 for none.
extern const std::uint16_t kToUnicode[126 * 256];
// GBK code of each BMP code point (0x80 for the one-byte character); 0 for none and below 0x80.
extern const std::uint16_t kToGbk[0x10000];
}  // namespace tables

namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;
constexpr char16_t kEscapeBase = 0xDC00;

void appendUtf8(std::uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes the UTF-8 character at `text[i]`. Returns its length and sets *cp, or returns 0 when
// the bytes there are not a well-formed character (overlong forms, surrogates and values above
// U+10FFFF included).
std::size_t decodeUtf8(const std::string& text, std::size_t i, std::uint32_t* cp) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data()) + i;
  const std::size_t left = text.size() - i;
  const unsigned char b = p[0];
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

void appendGbk(std::uint16_t code, std::string* out) {
  if (code > 0xFF) out->push_back(static_cast<char>(code >> 8));
  out->push_back(static_cast<char>(code & 0xFF));
}

// Calls `emit(cp, first, length)` for each character of `gbk`: cp is its code point (0 when it
// maps to nothing), first and length its bytes.
template <typename Emit>
void forEachCharacter(const std::string& gbk, Emit emit) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    const unsigned char b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      emit(static_cast<std::uint32_t>(b), i, 1);
      ++i;
    } else if (b < kFirstLead) {
      emit(static_cast<std::uint32_t>(tables::kByte80), i, 1);
      ++i;
    } else if (i + 1 == gbk.size()) {
      emit(0u, i, 1);  // a lead byte cut off at the end
      ++i;
    } else {
      emit(static_cast<std::uint32_t>(decodePair(b, static_cast<unsigned char>(gbk[i + 1]))), i, 2);
      i += 2;
    }
  }
}

}  // namespace

std::uint16_t decodePair(unsigned char lead, unsigned char trail) {
  if (lead < 0x80) return 0;
  if (lead < kFirstLead) return tables::kByte80;
  if (lead > kLastLead) return 0;
  return tables::kToUnicode[(lead - kFirstLead) * 256 + trail];
}

std::uint16_t encodePoint(std::uint32_t cp) {
  return cp >= 0x80 && cp <= 0xFFFF ? tables::kToGbk[cp] : 0;
}

std::string toUtf8(const std::string& gbk) {
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  forEachCharacter(gbk, [&](std::uint32_t cp, std::size_t first, std::size_t length) {
    if (cp != 0 || (length == 1 && gbk[first] == '\0')) {
      appendUtf8(cp, &out);
    } else {
      out.append(gbk, first, length);
    }
  });
  return out;
}

std::string fromUtf8(const std::string& utf8, bool* exact) {
  bool allConverted = true;
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::uint32_t cp = 0;
    const std::size_t len = decodeUtf8(utf8, i, &cp);
    if (len == 0) {
      // Not UTF-8: this one byte stays and decoding resumes at the next.
      out.push_back(utf8[i]);
      allConverted = false;
      ++i;
      continue;
    }
    const std::uint16_t code = cp < 0x80 ? static_cast<std::uint16_t>(cp) : encodePoint(cp);
    if (cp < 0x80 || code != 0) {
      appendGbk(code, &out);
    } else {
      out.append(utf8, i, len);
      allConverted = false;
    }
    i += len;
  }
  if (exact != nullptr) *exact = allConverted;
  return out;
}

std::u16string toUtf16(const std::string& gbk) {
  std::u16string out;
  out.reserve(gbk.size());
  forEachCharacter(gbk, [&](std::uint32_t cp, std::size_t first, std::size_t length) {
    if (cp != 0 || (length == 1 && gbk[first] == '\0')) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      for (std::size_t k = 0; k < length; ++k) {
        out.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(gbk[first + k])));
      }
    }
  });
  return out;
}

std::string fromUtf16(const std::u16string& utf16, bool* exact) {
  bool allConverted = true;
  bool afterKeptLead = false;  // the last unit restored a lead byte that toUtf16 kept
  std::string out;
  out.reserve(utf16.size() * 2);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    const bool keptLead = afterKeptLead;
    afterKeptLead = false;
    std::uint32_t cp = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if ((unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) ||
               (keptLead && unit >= kEscapeBase && unit < kEscapeBase + 0x80)) {
      // A byte toUtf16 kept. A kept byte below 0x80 is only ever the second byte of a kept
      // pair: alone it would be an ASCII character, a separator even, that the text never had.
      const unsigned char byte = static_cast<unsigned char>(unit - kEscapeBase);
      out.push_back(static_cast<char>(byte));
      afterKeptLead = !keptLead && byte >= kFirstLead;
      allConverted = false;
      continue;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    const std::uint16_t code = encodePoint(cp);
    if (code != 0) {
      appendGbk(code, &out);
    } else {
      appendUtf8(cp, &out);  // a lone surrogate too: its three bytes, as WTF-8 writes it
      allConverted = false;
    }
  }
  if (exact != nullptr) *exact = allConverted;
  return out;
}

}  // namespace gbk
}  // namespace tessaline
