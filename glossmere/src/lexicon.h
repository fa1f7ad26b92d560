// The loaded word and character reading table (lexicon.bin): immutable after load, shared by
// every converter handle of the process.
#ifndef GLOSSMERE_SRC_LEXICON_H_
#define GLOSSMERE_SRC_LEXICON_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "large_table.h"
#include "lexicon_format.h"
#include "prefetch.h"

namespace glossmere {

// True for an entry that is a word of its own and no common word: a name (上海, 浦东, 同仁), where a
// common word (包头 read as a noun, 北方) or a character alone is not.
inline bool properNameEntry(const LexiconEntry* e) {
  return e != nullptr && (e->flags & kEntryWord) != 0 && (e->flags & kEntryCommonWord) == 0;
}

class Lexicon {
 public:
  // Reads the file at `path` in one go and checks its layout. Null when the file is missing
  // or damaged.
  static std::unique_ptr<const Lexicon> load(const std::string& path);

  // A key's place in the lookup table with a copy of its entry, so that a probe, and what the
  // caller then reads of the entry, is one cache line: the hash tag, the entry (its weight,
  // reading and flags), and the key itself when it is short (the characters of most words).
  struct Slot {
    uint32_t tag;        // low bits of the key's hash
    LexiconEntry entry;  // keyLength 0 for an empty slot
    char16_t key[6];     // the whole key when it fits; key[0] 0 when it does not
  };
  static_assert(sizeof(Slot) == 32, "two slots a cache line");

  // The hash of the keys of the lookup table, built one code point at a time, so that the
  // prefixes of a text are looked up without hashing each again.
  static constexpr uint64_t kHashStart = 0;
  static uint64_t hashAppend(uint64_t h, char32_t c) {
    return (h + static_cast<uint32_t>(c) + 1) * 0x9E3779B97F4A7C15ull;
  }

  // The slot of the entry whose key is key[0..length), or null; `hash` is the key's hash by
  // hashAppend. Thread-safe.
  const Slot* lookup(const char32_t* key, uint32_t length, uint64_t hash) const {
    // Single characters, the first lookup at every position of a text, by a direct index.
    if (length == 1 && static_cast<uint32_t>(key[0]) < kDirectCharacters) {
      const Slot& s = characters_[key[0]];
      return s.entry.keyLength == 0 ? nullptr : &s;
    }
    // Most keys a text asks for are not there: the filter, small enough to stay cached, answers
    // most of them without a read of the slots.
    if (!mayHold(key, length, hash)) return nullptr;
    const uint32_t tag = static_cast<uint32_t>(hash);
    for (size_t h = static_cast<size_t>(hash >> slotShift_);; h = (h + 1) & slotMask_) {
      const Slot& s = slots_[h];
      if (s.entry.keyLength == 0) return nullptr;
      if (s.tag == tag && keyEquals(s, key, length)) return &s;
    }
  }

  const Slot* lookup(const char32_t* key, uint32_t length) const {
    uint64_t hash = kHashStart;
    for (uint32_t i = 0; i < length; ++i) hash = hashAppend(hash, key[i]);
    return lookup(key, length, hash);
  }

  // Asks the processor for the slot where a lookup of `hash` starts, ahead of the lookup.
  void prefetchSlot(uint64_t hash) const { prefetch(&slots_[static_cast<size_t>(hash >> slotShift_)]); }

  // Asks for what the lookups at text[0..length) read first: the direct slot of its first
  // character, and the filter line of its keys of two characters and more.
  void prefetchProbes(const char32_t* text, uint32_t length) const {
    if (static_cast<uint32_t>(text[0]) < kDirectCharacters) prefetch(&characters_[text[0]]);
    if (length > 1) prefetch(filterLine(text, length));
  }

  // False when the slots hold no key key[0..length) with this hash (the filter's answer: a true
  // may still find nothing). For the keys that the direct slots do not hold.
  bool mayHold(const char32_t* key, uint32_t length, uint64_t hash) const {
    const uint64_t* line = filterLine(key, length);
    const unsigned a = firstFilterBit(hash), b = secondFilterBit(hash);
    return ((line[a / 64] >> (a % 64)) & (line[b / 64] >> (b % 64)) & 1) != 0;
  }

  // Asks for the reading of a word slot, ahead of its use.
  void prefetchReading(const Slot& s) const { prefetch(readings_ + s.entry.readingStart); }

  // The entry whose key is key[0..length), or null. Thread-safe.
  const LexiconEntry* find(const char32_t* key, uint32_t length) const {
    const Slot* s = lookup(key, length);
    return s == nullptr ? nullptr : &s->entry;
  }

  // The syllable ids of a word entry, one per character.
  const uint16_t* reading(const LexiconEntry& e) const { return readings_ + e.readingStart; }
  const uint16_t* reading(const Slot& s) const { return readings_ + s.entry.readingStart; }

  // The tone-numbered spelling of syllable `id` ("zhong1"), zero-terminated.
  const char* syllable(uint16_t id) const { return syllables_ + static_cast<size_t>(id) * kSyllableSlot; }

  uint32_t maxKeyLength() const { return header_->maxKeyLength; }

 private:
  Lexicon() = default;

  LargeTable<uint64_t> image_;  // 8-aligned copy of the file
  const LexiconHeader* header_ = nullptr;
  const char* syllables_ = nullptr;
  const LexiconEntry* entries_ = nullptr;
  const char32_t* keys_ = nullptr;
  const uint16_t* readings_ = nullptr;
  // The lookup table, built at load from the entries: a power of two of slots, at most two
  // thirds full, probed linearly from the top bits of the hash.
  LargeTable<Slot> slots_;
  unsigned slotShift_ = 64;
  size_t slotMask_ = 0;
  // The filter of the keys of slots_: a cache line of bits for every value of a hash of a key's
  // first two characters, two bits of the line set for each key by bits of its hash that the
  // slot index does not use. The keys a text asks for at one place share their first two
  // characters, so all of their answers come from one line.
  static constexpr unsigned kFilterLineBits = 13;  // 8192 lines: 512 KiB
  static constexpr size_t kFilterLineWords = 8;
  std::vector<uint64_t> filter_;       // the lines and room to start them on a cache line
  const uint64_t* filterLines_ = nullptr;  // inside filter_, 64-byte aligned
  static size_t filterLineOf(const char32_t* key, uint32_t length) {
    const uint64_t pair = (static_cast<uint64_t>(key[0]) << 32) | (length > 1 ? static_cast<uint32_t>(key[1]) : 0u);
    return static_cast<size_t>(((pair + 1) * 0xD6E8FEB86659FD93ull) >> (64 - kFilterLineBits));
  }
  const uint64_t* filterLine(const char32_t* key, uint32_t length) const {
    return filterLines_ + filterLineOf(key, length) * kFilterLineWords;
  }
  static unsigned firstFilterBit(uint64_t hash) { return static_cast<unsigned>(hash >> 20) & 511; }
  static unsigned secondFilterBit(uint64_t hash) { return static_cast<unsigned>(hash >> 29) & 511; }
  // The slot of the one-character key of every code point below kDirectCharacters (an empty one
  // for none).
  static constexpr uint32_t kDirectCharacters = 0x10000;
  LargeTable<Slot> characters_;

  static void prefetch(const void* p) { prefetchLine(p); }
  bool keyEquals(const Slot& s, const char32_t* key, uint32_t length) const {
    if (s.entry.keyLength != length) return false;
    if (s.key[0] != 0) {
      for (uint32_t i = 0; i < length; ++i) {
        if (static_cast<char32_t>(s.key[i]) != key[i]) return false;
      }
      return true;
    }
    const char32_t* k = keys_ + s.entry.keyStart;
    for (uint32_t i = 0; i < length; ++i) {
      if (k[i] != key[i]) return false;
    }
    return true;
  }
  void buildSlots();
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_LEXICON_H_
