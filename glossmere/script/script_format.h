// Layout of script.bin, the simplified/traditional conversion tables that
// glossmere_build_script writes and ScriptTables::load reads.
//
// Every integer is a fixed-width little-endian uint32_t, whatever machine writes or reads the
// file, so a folder built on one machine serves every other one. Structures are arrays of
// uint32_t fields with no padding, and every section starts on a 4-byte boundary. The reader
// checks the magic, the version, the byte-order marker, the header size, the file size and a
// checksum of everything after the header, then the range of every index, before it trusts the
// file; a machine that does not read the marker as written (big-endian) refuses the file.
//
//   Header
//   ConfigEntry[configCount]     one named conversion ("t2s", "s2t") each
//   StageEntry[stageCount]       the conversion stages of all configs, in order
//   uint32_t groupDicts[groupDictCount]   dictionary indices of the groups
//   DictEntry[dictCount]
//   NodeEntry[nodeCount]         the trie nodes of all dictionaries
//   EdgeEntry[edgeCount]         the trie edges of all dictionaries, one hash table each
//   uint32_t values[valueCount]  the code points of every converted text
//
// A group is a run of groupDicts: it matches at a position with the first of its dictionaries
// that has any key there (that dictionary's longest key). A config segments its text with its
// segmentation group (longest match, unmatched characters gathered into segments of their own),
// then runs every segment through each stage in order; it may also have an override dictionary
// whose keys win at every position before the text is segmented.

#ifndef GLOSSMERE_SCRIPT_SCRIPT_FORMAT_H_
#define GLOSSMERE_SCRIPT_SCRIPT_FORMAT_H_

#include <cstdint>

namespace glossmere {
namespace script {

constexpr char kTablesFileName[] = "script.bin";
constexpr char kMagic[8] = {'G', 'M', 'S', 'C', 'R', 'I', 'P', 'T'};
constexpr uint32_t kVersion = 1;
// Written as the bytes 04 03 02 01: a little-endian reader sees this value.
constexpr uint32_t kByteOrderMarker = 0x01020304;
constexpr uint32_t kNone = 0xFFFFFFFFu;  // no dictionary, no value, an empty edge slot
constexpr uint32_t kNameBytes = 32;      // config and dictionary names, NUL-padded

struct Header {
  char magic[8];
  uint32_t version;
  uint32_t byteOrder;   // kByteOrderMarker
  uint32_t headerSize;  // sizeof(Header)
  uint32_t fileSize;    // the whole file, header included
  uint32_t checksum;    // checksum() of the bytes after the header
  uint32_t configCount, configOffset;  // offsets in bytes from the start of the file
  uint32_t stageCount, stageOffset;
  uint32_t groupDictCount, groupDictOffset;
  uint32_t dictCount, dictOffset;
  uint32_t nodeCount, nodeOffset;
  uint32_t edgeCount, edgeOffset;
  uint32_t valueCount, valueOffset;
};

struct ConfigEntry {
  char name[kNameBytes];
  uint32_t segmentationFirst, segmentationCount;  // a group: a run of groupDicts
  uint32_t overrideDict;                          // kNone when the config has none
  uint32_t firstStage, stageCount;                // a run of StageEntry
};

struct StageEntry {
  uint32_t firstDict, dictCount;  // a run of groupDicts
};

struct DictEntry {
  char name[kNameBytes];
  uint32_t root;                  // node index of the empty key
  uint32_t firstEdge, edgeSlots;  // its hash table: a run of EdgeEntry, a power of two long
  uint32_t maxKeyLength;          // in code points
  uint32_t keyCount;
};

// A key ends at a node whose valueOffset is not kNone; its text is values[valueOffset ..
// valueOffset + valueLength).
struct NodeEntry {
  uint32_t valueOffset, valueLength;
};

// The edge from `parent` on `codePoint` to `child`; child == kNone marks an empty slot. Open
// addressing with linear probing from edgeSlot(); the tables are at most half full.
struct EdgeEntry {
  uint32_t parent, codePoint, child;
};

static_assert(sizeof(Header) == 84, "header layout");
static_assert(sizeof(ConfigEntry) == 52, "config layout");
static_assert(sizeof(StageEntry) == 8, "stage layout");
static_assert(sizeof(DictEntry) == 52, "dictionary layout");
static_assert(sizeof(NodeEntry) == 8, "node layout");
static_assert(sizeof(EdgeEntry) == 12, "edge layout");

// The first slot to probe for the edge from `parent` on `codePoint`, in a table of `slots`
// (a power of two) entries. Part of the format: the writer places edges by it.
inline uint32_t edgeSlot(uint32_t parent, uint32_t codePoint, uint32_t slots) {
  uint32_t h = parent * 0x9E3779B1u ^ codePoint * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h & (slots - 1);
}

// FNV-1a over `size` bytes, the checksum of the header.
inline uint32_t checksum(const unsigned char* bytes, uint64_t size) {
  uint32_t h = 2166136261u;
  for (uint64_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}

}  // namespace script
}  // namespace glossmere

#endif  // GLOSSMERE_SCRIPT_SCRIPT_FORMAT_H_
