#include "convert/transforms.h"

#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#include "text/gbk_text.h"

namespace tessaline {

namespace {

// True when the character that starts at `i` has a second byte. A lead byte at the very end,
// or one followed by a zero byte, is a truncated character: the transforms never read past it
// and never write a zero byte for the missing half.
bool hasSecondByte(const char* text, std::size_t length, std::size_t i) {
  return i + 1 < length && text[i + 1] != '\0';
}

bool isLower(unsigned char c) { return c >= 0x61 && c <= 0x7A; }
bool isUpper(unsigned char c) { return c >= 0x41 && c <= 0x5A; }
bool isDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }
bool isPrintable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
bool isWhiteSpace(unsigned char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }

// The one-byte characters other than letters that survive a case filter with `filterBits`.
bool keptByFilter(unsigned char c, int filterBits) {
  if (isDigit(c) && (filterBits & kFilterDigits) != 0) return true;
  if (isPrintable(c) && (filterBits & kFilterPrintable) != 0) return true;
  return isWhiteSpace(c) && (filterBits & kFilterWhiteSpace) != 0;
}

// upperFilter and lowerFilter: letters from `first` to `first` + 25 are moved by `shift` into
// the other case, letters of the other case pass unchanged. Every two-byte character, and a
// truncated one at the end, is dropped. The output is never longer than the input, so it is
// written into storage of that size at once.
void caseFilter(const char* in, std::size_t length, int filterBits, unsigned char first, int shift,
                std::string* out) {
  out->resize(length);
  char* o = length > 0 ? &(*out)[0] : nullptr;
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    if (c >= 0x80) {
      i += 2;
      continue;
    }
    if (static_cast<unsigned char>(c - first) < 26) {
      o[n++] = static_cast<char>(c + shift);
    } else if (isLower(c) || isUpper(c) || keptByFilter(c, filterBits)) {
      o[n++] = static_cast<char>(c);
    }
    ++i;
  }
  out->resize(n);
}

// What a case filter without filter bits makes of each one-byte character: the letter in the
// wanted case, or 0 for a character it drops.
struct LetterTable {
  char to[0x80];
};

LetterTable makeLetterTable(bool upper) {
  LetterTable table{};
  for (int c = 'a'; c <= 'z'; ++c) {
    table.to[c] = static_cast<char>(upper ? c - 0x20 : c);
    table.to[c - 0x20] = static_cast<char>(upper ? c - 0x20 : c);
  }
  return table;
}

// The case filters' common case, letters alone kept, one step from input position *i with *n
// bytes kept at `o`: eight ASCII bytes at a time, whose letters change case together and whose
// other bytes are cut out between stores of the word (names are words with a blank or an
// apostrophe between them, so most runs of eight hold one); a table for the bytes around
// two-byte characters. A store writes a whole word of eight bytes, of which it may keep fewer.
inline void lettersStep(const char* in, std::size_t length, const LetterTable& table, bool upper,
                        char* o, std::size_t* n, std::size_t* i) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Where the compiler gives the position of a word's lowest set bit and the first byte in
  // memory is the lowest.
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  constexpr std::uint64_t kCase = 0x2020202020202020ULL;
  if (*i + 8 <= length) {
    std::uint64_t word;
    std::memcpy(&word, in + *i, 8);
    if ((word & kHigh) == 0) {
      // A byte is a letter when, with bit 5 set, it lies from 'a' to 'z': the high bit of
      // each byte of the sums tells, no byte carrying into the next.
      const std::uint64_t folded = word | kCase;
      const std::uint64_t fromA = (folded + 0x1F1F1F1F1F1F1F1FULL) & kHigh;
      const std::uint64_t pastZ = (folded + 0x0505050505050505ULL) & kHigh;
      std::uint64_t others = ~(fromA & ~pastZ) & kHigh;
      const std::uint64_t letters = upper ? word & ~kCase : folded;
      // The letters before each other byte, then those after the last: every store writes
      // eight bytes, of which the ones up to the next cut are kept.
      unsigned from = 0;
      while (others != 0) {
        const unsigned cut = static_cast<unsigned>(__builtin_ctzll(others)) / 8;
        const std::uint64_t rest = letters >> (8 * from);
        std::memcpy(o + *n, &rest, 8);
        *n += cut - from;
        from = cut + 1;
        others &= others - 1;
      }
      if (from < 8) {
        const std::uint64_t rest = letters >> (8 * from);
        std::memcpy(o + *n, &rest, 8);
        *n += 8 - from;
      }
      *i += 8;
      return;
    }
  }
#else
  (void)upper;
#endif
  const unsigned char c = static_cast<unsigned char>(in[*i]);
  if (c >= 0x80) {
    *i += 2;
    return;
  }
  const char t = table.to[c];
  o[*n] = t;
  *n += t != 0 ? 1 : 0;
  ++*i;
}

// The letters of `length` bytes at `in`, a step at a time, into `o`; returns how many.
std::size_t lettersNarrow(const char* in, std::size_t length, const LetterTable& table, bool upper,
                          char* o) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) lettersStep(in, length, table, upper, o, &n, &i);
  return n;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TESSALINE_PACKED_LETTERS 1

// For each set of kept bytes of eight (bit k: byte k), the shuffle that moves them to the
// front in their order; the bytes after them are zeros.
struct PackTable {
  std::uint64_t shuffle[256];
  PackTable() : shuffle() {
    for (unsigned mask = 0; mask < 256; ++mask) {
      std::uint64_t s = 0;
      unsigned placed = 0;
      for (unsigned k = 0; k < 8; ++k) {
        if ((mask & (1u << k)) != 0) s |= static_cast<std::uint64_t>(k) << (8 * placed++);
      }
      for (; placed < 8; ++placed) s |= 0x80ULL << (8 * placed);
      shuffle[mask] = s;
    }
  }
};

__attribute__((target("ssse3,popcnt"))) inline __m128i shuffleFor(const PackTable& pack, unsigned mask) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&pack.shuffle[mask]));
}

// As lettersNarrow, sixteen ASCII bytes a step where the processor shuffles bytes (SSSE3) and
// counts bits (POPCNT): the letters of each half are packed to its front by a table's shuffle
// and stored as eight bytes, of which as many as the half has letters are kept. The last bytes
// of a value are loaded overlapping bytes already taken, which are then left out: the last
// sixteen bytes of the value, or of a shorter one its first and last eight or four; under
// four go a character at a time. A step holding a byte from 0x80 up, whose characters may
// start anywhere, goes a character at a time too.
__attribute__((target("ssse3,popcnt"))) std::size_t lettersPacked(const char* in, std::size_t length,
                                                                  const LetterTable& table, bool upper,
                                                                  char* o) {
  static const PackTable pack;
  const __m128i kCaseBits = _mm_set1_epi8(0x20);
  const __m128i kBeforeA = _mm_set1_epi8('a' - 1);
  const __m128i kAfterZ = _mm_set1_epi8('z' + 1);
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < length) {
    const std::size_t left = length - i;
    __m128i bytes;
    unsigned taken = 0xFFFF;  // the bytes of `bytes` this step takes, bit k for byte k
    if (left >= 16) {
      bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    } else if (length >= 16) {
      bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + length - 16));
      taken = (0xFFFFu << (16 - left)) & 0xFFFF;
    } else if (left >= 8) {
      bytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i)),
                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + length - 8)));
      taken = 0xFF | ((0xFF00u << (16 - left)) & 0xFF00);
    } else if (left >= 4) {
      std::uint32_t first, last;
      std::memcpy(&first, in + i, 4);
      std::memcpy(&last, in + length - 4, 4);
      bytes = _mm_cvtsi32_si128(static_cast<int>(first));
      bytes = _mm_unpacklo_epi32(bytes, _mm_cvtsi32_si128(static_cast<int>(last)));
      taken = 0x0F | ((0xF0u << (8 - left)) & 0xF0);
    } else {
      while (i < length) lettersStep(in, length, table, upper, o, &n, &i);
      break;
    }
    const std::size_t step = left < 16 ? left : 16;
    if ((static_cast<unsigned>(_mm_movemask_epi8(bytes)) & taken) != 0) {
      const std::size_t stop = i + step;
      while (i < stop) lettersStep(in, length, table, upper, o, &n, &i);
      continue;
    }
    // Bytes below 0x80 compare as signed the same as unsigned.
    const __m128i folded = _mm_or_si128(bytes, kCaseBits);
    const __m128i isLetter =
        _mm_and_si128(_mm_cmpgt_epi8(folded, kBeforeA), _mm_cmplt_epi8(folded, kAfterZ));
    const __m128i letters = upper ? _mm_andnot_si128(kCaseBits, bytes) : folded;
    const unsigned keep = static_cast<unsigned>(_mm_movemask_epi8(isLetter)) & taken;
    const __m128i low = _mm_shuffle_epi8(letters, shuffleFor(pack, keep & 0xFF));
    const __m128i high = _mm_shuffle_epi8(_mm_srli_si128(letters, 8), shuffleFor(pack, keep >> 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + n), low);
    n += static_cast<std::size_t>(__builtin_popcount(keep & 0xFF));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + n), high);
    n += static_cast<std::size_t>(__builtin_popcount(keep >> 8));
    i += step;
  }
  return n;
}

bool canPackLetters() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
}
#endif

// Letters alone kept, into *out. Short values are built on the stack and copied into *out's
// storage, which is then not filled first.
void lettersOnly(const char* in, std::size_t length, const LetterTable& table, bool upper,
                 std::string* out) {
  // Stores run past the kept output: the eight bytes of a word, or of a half of sixteen bytes,
  // end at most sixteen bytes past the start of the step's input, which lies before the end
  // of the input, so the buffer has sixteen to spare beyond the input's length.
  constexpr std::size_t kSpare = 16;
  constexpr std::size_t kStackValue = 256;
  char stack[kStackValue + kSpare];
  char* o = stack;
  if (length > kStackValue) {
    out->resize(length + kSpare);
    o = &(*out)[0];
  }
#if defined(TESSALINE_PACKED_LETTERS)
  static const bool packed = canPackLetters();
  const std::size_t n = packed ? lettersPacked(in, length, table, upper, o)
                               : lettersNarrow(in, length, table, upper, o);
#else
  const std::size_t n = lettersNarrow(in, length, table, upper, o);
#endif
  if (o == stack) {
    out->assign(stack, n);
  } else {
    out->resize(n);
  }
}

// Runs `transform(in, length, out)` on *text in place.
template <typename Transform>
int inPlace(std::string* text, Transform transform) {
  std::string out;
  transform(text->data(), text->size(), &out);
  text->swap(out);
  return static_cast<int>(text->size());
}

}  // namespace

void fullToHalfWidth(const char* in, std::size_t length, bool keepOthers, std::string* out) {
  out->clear();
  for (std::size_t i = 0; i < length;) {
    const unsigned char f = static_cast<unsigned char>(in[i]);
    // 0x80 is a one-byte character here, unlike in the other transforms.
    if (f <= 0x80) {
      if (f != 0) *out += static_cast<char>(f);
      ++i;
      continue;
    }
    if (!hasSecondByte(in, length, i)) {
      // A truncated character is another two-byte character: kept or dropped with them.
      if (keepOthers) *out += static_cast<char>(f);
      ++i;
      continue;
    }
    const unsigned char s = static_cast<unsigned char>(in[i + 1]);
    if (f == 0xA3 && s > 0x80) {
      // The full-width ASCII row: 0xA3 0xA1..0xFE become 0x21..0x7E. A second byte of 0x80 or
      // less would become a zero byte or a lone lead byte that takes the next byte as its
      // second, so such a character is left to the rule of the other two-byte characters.
      *out += static_cast<char>((s + 0x80) & 0xFF);
    } else if (f == 0xA1 && s == 0xA1) {
      *out += ' ';  // the ideographic space
    } else if (keepOthers) {
      *out += static_cast<char>(f);
      *out += static_cast<char>(s);
    }
    i += 2;
  }
}

void halfToFullWidth(const char* in, std::size_t length, std::string* out) {
  out->clear();
  for (std::size_t i = 0; i < length;) {
    const unsigned char f = static_cast<unsigned char>(in[i]);
    if (f == 0x80) {
      // A one-byte character without a full-width form, kept as it is. Taken as a lead byte,
      // it would swallow the lead byte of the next character and leave that one's second byte
      // to be widened, splitting the character.
      *out += static_cast<char>(f);
      ++i;
      continue;
    }
    if (f >= 0x81) {
      // Two-byte characters pass unchanged; a truncated one keeps its lead byte alone.
      const std::size_t width = hasSecondByte(in, length, i) ? 2 : 1;
      out->append(in + i, width);
      i += width;
      continue;
    }
    if (f == 0x20) {
      *out += "\xA1\xA1";
    } else {
      // Every other one-byte character is widened, control characters included.
      *out += '\xA3';
      *out += static_cast<char>(f + 0x80);
    }
    ++i;
  }
}

void upperFilter(const char* text, std::size_t length, int filterBits, std::string* out) {
  static const LetterTable upper = makeLetterTable(true);
  if (filterBits == 0) return lettersOnly(text, length, upper, true, out);
  caseFilter(text, length, filterBits, 'a', -0x20, out);
}

void lowerFilter(const char* text, std::size_t length, int filterBits, std::string* out) {
  static const LetterTable lower = makeLetterTable(false);
  if (filterBits == 0) return lettersOnly(text, length, lower, false, out);
  caseFilter(text, length, filterBits, 'A', 0x20, out);
}

int fullToHalfWidth(std::string* text, bool keepOthers) {
  return inPlace(text, [keepOthers](const char* in, std::size_t n, std::string* out) {
    fullToHalfWidth(in, n, keepOthers, out);
  });
}

int halfToFullWidth(std::string* text) {
  return inPlace(text, [](const char* in, std::size_t n, std::string* out) { halfToFullWidth(in, n, out); });
}

int upperFilter(std::string* text, int filterBits) {
  return inPlace(text, [filterBits](const char* in, std::size_t n, std::string* out) {
    upperFilter(in, n, filterBits, out);
  });
}

int lowerFilter(std::string* text, int filterBits) {
  return inPlace(text, [filterBits](const char* in, std::size_t n, std::string* out) {
    lowerFilter(in, n, filterBits, out);
  });
}

int removeBracketedParts(std::string* text, const std::string& opening, const std::string& closing,
                         int closingWidth) {
  const std::size_t width = closingWidth == 2 ? 2 : 1;
  int count = 0;
  std::size_t b = findText(*text, opening);
  while (b != std::string::npos) {
    // The closing bracket is the first of the whole text, not the first after the opening one:
    // a closing bracket that comes first ends the removal.
    const std::size_t c = findText(*text, closing);
    if (c == std::string::npos || b >= c) break;
    const std::size_t resume = c + width;
    std::string rest = resume < text->size() ? text->substr(resume) : std::string();
    text->erase(b);
    *text += rest;
    ++count;
    b = findText(*text, opening);
  }
  return count;
}

}  // namespace tessaline
