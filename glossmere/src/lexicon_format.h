// The layout of lexicon.bin, the word and character reading table that the data build writes
// and the converter reads in one go. Shared by the build tool and the library, so that both
// sides agree on every offset.
#ifndef GLOSSMERE_SRC_LEXICON_FORMAT_H_
#define GLOSSMERE_SRC_LEXICON_FORMAT_H_

#include <cstdint>

namespace glossmere {

constexpr char kLexiconMagic[8] = {'G', 'M', 'L', 'E', 'X', '0', '0', '2'};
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
  uint32_t syllableCount;
  uint32_t entryCount;
  uint32_t keyCount;       // code points in the key blob
  uint32_t readingCount;   // syllable ids in the reading blob
  uint32_t slotCount;      // a power of two
  uint32_t maxKeyLength;   // longest key, in code points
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
