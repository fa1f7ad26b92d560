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

  // A key's place in the lookup table, with what the segmentation needs of its entry, so that a
  // probe reads one cache line: the hash tag, the entry, its weight, reading and flags, and the
  // key itself when it is short (the characters of most words).
  struct Slot {
    uint32_t tag;           // low bits of the key's hash
    uint32_t entry;         // entry index + 1; 0 for an empty slot
    float logProb;
    uint32_t readingStart;
    uint16_t keyLength;     // kInlineKey set when key[] holds the whole key
    uint16_t flags;
    char16_t key[6];
  };
  static constexpr uint16_t kInlineKey = 0x8000;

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
      return s.entry == 0 ? nullptr : &s;
    }
    // Most keys a text asks for are not there: a bit per hash value in a table small enough to
    // stay cached answers most of them without a read of the slots.
    const uint64_t bit = (hash >> kFilterShift) & (kFilterBits - 1);
    if ((filter_[bit / 64] & (uint64_t{1} << (bit % 64))) == 0) return nullptr;
    const uint32_t tag = static_cast<uint32_t>(hash);
    for (size_t h = static_cast<size_t>(hash >> slotShift_);; h = (h + 1) & slotMask_) {
      const Slot& s = slots_[h];
      if (s.entry == 0) return nullptr;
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

  // Asks for what a lookup of key[0..length) with this hash reads first: the direct slot of a
  // character, or the filter word of a longer key.
  void prefetchProbe(const char32_t* key, uint32_t length, uint64_t hash) const {
    if (length == 1 && static_cast<uint32_t>(key[0]) < kDirectCharacters) {
      prefetch(&characters_[key[0]]);
      return;
    }
    const uint64_t bit = (hash >> kFilterShift) & (kFilterBits - 1);
    prefetch(&filter_[bit / 64]);
  }

  // False when no key of length two or more with this hash is in the table (the filter's
  // answer: a true may still find nothing).
  bool mayHold(uint64_t hash) const {
    const uint64_t bit = (hash >> kFilterShift) & (kFilterBits - 1);
    return (filter_[bit / 64] & (uint64_t{1} << (bit % 64))) != 0;
  }

  // Asks for the reading of a word slot, ahead of its use.
  void prefetchReading(const Slot& s) const { prefetch(readings_ + s.readingStart); }

  // The entry whose key is key[0..length), or null. Thread-safe.
  const LexiconEntry* find(const char32_t* key, uint32_t length) const {
    const Slot* s = lookup(key, length);
    return s == nullptr ? nullptr : &entries_[s->entry - 1];
  }

  // The syllable ids of a word entry, one per character.
  const uint16_t* reading(const LexiconEntry& e) const { return readings_ + e.readingStart; }
  const uint16_t* reading(const Slot& s) const { return readings_ + s.readingStart; }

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
  // One bit per value of hash bits the slot index does not use, set for the keys of slots_.
  static constexpr uint64_t kFilterBits = uint64_t{1} << 23;
  static constexpr unsigned kFilterShift = 20;
  LargeTable<uint64_t> filter_;
  // The slot of the one-character key of every code point below kDirectCharacters (entry 0 for none).
  static constexpr uint32_t kDirectCharacters = 0x10000;
  LargeTable<Slot> characters_;

  static void prefetch(const void* p) { prefetchLine(p); }
  bool keyEquals(const Slot& s, const char32_t* key, uint32_t length) const {
    if ((s.keyLength & ~kInlineKey) != length) return false;
    if ((s.keyLength & kInlineKey) != 0) {
      for (uint32_t i = 0; i < length; ++i) {
        if (static_cast<char32_t>(s.key[i]) != key[i]) return false;
      }
      return true;
    }
    const char32_t* k = keys_ + entries_[s.entry - 1].keyStart;
    for (uint32_t i = 0; i < length; ++i) {
      if (k[i] != key[i]) return false;
    }
    return true;
  }
  void buildSlots();
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_LEXICON_H_
