// Layout of cantonese.bin, the file that glossmere_build_cantonese writes and
// CantoneseReadings::load reads.
//
// Every integer is fixed-width little-endian, whatever machine writes or reads the file: the
// dictionaries are built once on Linux and the Windows builds read the same files. Structures
// are fixed-width fields with no padding (their layout is checked below). The loader checks the
// magic, the version, the byte-order marker, the header size and the file size, then the
// sections and every index, before it trusts the file.
//
//   Header
//   syllable text      syllableBytes bytes: syllables separated by NUL, padded to 4 bytes
//   CharEntry[charCount]          sorted by code point
//   WordEntry[wordCount]          sorted by key, code point by code point
//   uint32_t keyPool[poolLength]        the characters of every word key
//   uint16_t syllablePool[poolLength]   the syllable index of each of those characters
//   double charScore[charCount]         log(1 + frequency) of each character entry
//   double wordScore[wordCount]         log(1 + frequency) of each word entry
//
// The scores are IEEE 754 doubles, little-endian, computed once by the build: the C libraries
// of the systems that read the file do not all round log() alike, and a last-bit difference
// would break ties between segmentations differently from one system to another.

#ifndef GLOSSMERE_CANTONESE_CANTONESE_FORMAT_H_
#define GLOSSMERE_CANTONESE_CANTONESE_FORMAT_H_

#include <cstdint>
#include <limits>

namespace glossmere {
namespace canto {

constexpr char kDictFileName[] = "cantonese.bin";
constexpr char kMagic[8] = {'G', 'M', 'C', 'A', 'N', 'T', 'O', 'N'};
constexpr uint32_t kVersion = 2;
// Written as the bytes 04 03 02 01: a little-endian reader sees this value.
constexpr uint32_t kByteOrderMarker = 0x01020304;

struct Header {
  char magic[8];
  uint32_t version;     // kVersion
  uint32_t byteOrder;   // kByteOrderMarker
  uint32_t headerSize;  // sizeof(Header)
  uint32_t fileSize;    // the whole file, header included
  uint32_t syllableCount;
  uint32_t syllableBytes;  // a multiple of 4
  uint32_t charCount;
  uint32_t wordCount;
  uint32_t poolLength;
  uint32_t maxWordLength;
};

// The readings a character takes when no word covers it: `syllable` inside a run of Han
// characters, `isolatedSyllable` when it has no Han neighbour; and its corpus frequency, which
// breaks ties between segmentations with the same number of words.
struct CharEntry {
  uint32_t codePoint;
  uint16_t syllable;
  uint16_t isolatedSyllable;
  uint32_t frequency;
};

// A word of two or more characters: its key and syllables start at `offset` in the pools.
struct WordEntry {
  uint32_t offset;
  uint32_t length;
  uint32_t frequency;
};

static_assert(sizeof(Header) == 48, "header layout");
static_assert(sizeof(CharEntry) == 12, "char entry layout");
static_assert(sizeof(WordEntry) == 12, "word entry layout");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8, "scores are IEEE 754 doubles");

}  // namespace canto
}  // namespace glossmere

#endif  // GLOSSMERE_CANTONESE_CANTONESE_FORMAT_H_
