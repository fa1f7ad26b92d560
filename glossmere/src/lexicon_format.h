// The layout of lexicon.bin, the word and character reading table that the data build writes
// and the converter reads in one go. Shared by the build tool and the library, so that both
// sides agree on every offset.
//
// Every integer is fixed-width little-endian and logProb an IEEE 754 single, little-endian,
// whatever machine writes or reads the file: the dictionaries are built once on Linux and the
// Windows builds read the same files. The structures have no implicit padding and their layout
// is checked below, so 32- and 64-bit builds read them alike. The loader checks the magic, the
// version, the byte-order marker, the header size and the file size, then every section and
// index, before it trusts the file.
#ifndef GLOSSMERE_SRC_LEXICON_FORMAT_H_
#define GLOSSMERE_SRC_LEXICON_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <limits>

namespace glossmere {

constexpr char kLexiconMagic[8] = {'G', 'M', 'L', 'E', 'X', 'I', 'C', 'N'};
constexpr uint32_t kLexiconVersion = 3;
// Written as the bytes 04 03 02 01: a little-endian reader sees this value.
constexpr uint32_t kLexiconByteOrderMarker = 0x01020304;
constexpr char kLexiconFileName[] = "lexicon.bin";

// A syllable is stored as tone-numbered ASCII in a fixed 8-byte slot: "zhong1", "lv4", "de5".
constexpr int kSyllableSlot = 8;

// Entry flags.
constexpr uint16_t kEntryWord = 1;       // a word or character with a reading
constexpr uint16_t kEntryPrefix = 2;     // a proper prefix of some longer word
constexpr uint16_t kEntryCurated = 4;    // reading fixed by the curated place-name table
constexpr uint16_t kEntryCommonWord = 8; // a common word of two or more characters, not a name

// The file is: header, syllables, entries, keys, readings, hash slots, each section starting at
// the offset given in the header (all offsets in bytes from the start of the file, 8-aligned).
struct LexiconHeader {
  char magic[8];
  uint32_t version;        // kLexiconVersion
  uint32_t byteOrder;      // kLexiconByteOrderMarker
  uint32_t headerSize;     // sizeof(LexiconHeader)
  uint32_t syllableCount;
  uint32_t entryCount;
  uint32_t keyCount;       // code points in the key blob
  uint32_t readingCount;   // syllable ids in the reading blob
  uint32_t slotCount;      // a power of two
  uint32_t maxKeyLength;   // longest key, in code points
  uint32_t unused;         // 0; keeps the offsets on 8 bytes without implicit padding
  uint64_t syllableOffset;
  uint64_t entryOffset;
  uint64_t keyOffset;
  uint64_t readingOffset;
  uint64_t slotOffset;
  uint64_t fileSize;
};

// One key of the table. Its reading (one syllable id per character) is present when
// flags has kEntryWord; logProb is the natural log of its relative frequency.
struct LexiconEntry {
  uint32_t keyStart;      // index into the key blob
  uint32_t readingStart;  // index into the reading blob
  float logProb;
  uint16_t keyLength;
  uint16_t flags;
};

static_assert(sizeof(LexiconHeader) == 96 && offsetof(LexiconHeader, syllableOffset) == 48, "header layout");
static_assert(sizeof(LexiconEntry) == 16 && offsetof(LexiconEntry, keyLength) == 12, "entry layout");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4, "logProb is an IEEE 754 single");

// FNV-1a over the code points; the hash slots hold entry index + 1 (0 = empty), probed linearly.
constexpr uint32_t kLexiconHashSeed = 2166136261u;

// The hash of a key one code point longer than the key whose hash is `h`.
inline uint32_t lexiconHashAppend(uint32_t h, char32_t code) {
  const uint32_t c = static_cast<uint32_t>(code);
  for (int b = 0; b < 4; ++b) {
    h ^= (c >> (8 * b)) & 0xFF;
    h *= 16777619u;
  }
  return h;
}

inline uint32_t lexiconHash(const char32_t* key, uint32_t length) {
  uint32_t h = kLexiconHashSeed;
  for (uint32_t i = 0; i < length; ++i) h = lexiconHashAppend(h, key[i]);
  return h;
}

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_LEXICON_FORMAT_H_
