// The loaded word and character reading table (lexicon.bin): immutable after load, shared by
// every converter handle of the process.
#ifndef GLOSSMERE_SRC_LEXICON_H_
#define GLOSSMERE_SRC_LEXICON_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lexicon_format.h"

namespace glossmere {

class Lexicon {
 public:
  // Reads the file at `path` in one go and checks its layout. Null when the file is missing
  // or damaged.
  static std::unique_ptr<const Lexicon> load(const std::string& path);

  // The entry whose key is key[0..length), or null. Thread-safe.
  const LexiconEntry* find(const char32_t* key, uint32_t length) const {
    return find(key, length, lexiconHash(key, length));
  }

  // The same, with `hash` the key's lexiconHash (which lexiconHashAppend extends one code point
  // at a time, so that the prefixes of a text are looked up without hashing each again).
  const LexiconEntry* find(const char32_t* key, uint32_t length, uint32_t hash) const {
    // Single characters, the first lookup at every position of a text, by a direct index.
    if (length == 1 && static_cast<uint32_t>(key[0]) < kDirectCharacters) {
      const uint32_t entry = characters_[key[0]];
      return entry == 0 ? nullptr : &entries_[entry - 1];
    }
    const uint32_t mask = header_->slotCount - 1;
    for (uint32_t h = hash & mask;; h = (h + 1) & mask) {
      // A slot holds its entry's full hash beside the entry, so that most entries that cannot
      // match are passed over without being read.
      const uint64_t slot = taggedSlots_[h];
      const uint32_t entry = static_cast<uint32_t>(slot);
      if (entry == 0) return nullptr;
      if (static_cast<uint32_t>(slot >> 32) != hash) continue;
      const LexiconEntry& e = entries_[entry - 1];
      if (e.keyLength == length) {
        const char32_t* k = keys_ + e.keyStart;
        uint32_t i = 0;
        while (i < length && k[i] == key[i]) ++i;
        if (i == length) return &e;
      }
    }
  }

  // The syllable ids of a word entry, one per character.
  const uint16_t* reading(const LexiconEntry& e) const { return readings_ + e.readingStart; }

  // The tone-numbered spelling of syllable `id` ("zhong1"), zero-terminated.
  const char* syllable(uint16_t id) const { return syllables_ + static_cast<size_t>(id) * kSyllableSlot; }

  uint32_t maxKeyLength() const { return header_->maxKeyLength; }

 private:
  Lexicon() = default;

  std::vector<uint64_t> image_;  // 8-aligned copy of the file
  const LexiconHeader* header_ = nullptr;
  const char* syllables_ = nullptr;
  const LexiconEntry* entries_ = nullptr;
  const char32_t* keys_ = nullptr;
  const uint16_t* readings_ = nullptr;
  // The file's hash slots, each widened at load to (the entry's key hash << 32) | (index + 1).
  std::vector<uint64_t> taggedSlots_;
  // Entry index + 1 of the one-character key of every code point below kDirectCharacters, 0 for none.
  static constexpr uint32_t kDirectCharacters = 0x10000;
  std::vector<uint32_t> characters_;
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_LEXICON_H_
