#include "lexicon.h"

#include <cstring>

#include "data_file.h"

namespace glossmere {
namespace {

// True when `count` items of `itemSize` bytes at `offset` lie inside [from, to) and the offset
// keeps the image's 8-byte alignment.
bool sectionFits(uint64_t offset, uint64_t count, uint64_t itemSize, uint64_t from, uint64_t to) {
  return offset % 8 == 0 && offset >= from && offset <= to && count <= (to - offset) / itemSize;
}

}  // namespace

std::unique_ptr<const Lexicon> Lexicon::load(const std::string& path) {
  std::unique_ptr<Lexicon> lex(new Lexicon());
  uint64_t size = 0;
  if (readDataFile(path, &lex->image_, &size) != 0 || size < sizeof(LexiconHeader)) return nullptr;
  const char* base = reinterpret_cast<const char*>(lex->image_.data());
  const LexiconHeader* h = reinterpret_cast<const LexiconHeader*>(base);
  if (std::memcmp(h->magic, kLexiconMagic, sizeof h->magic) != 0) return nullptr;
  if (h->byteOrder != kLexiconByteOrderMarker || h->version != kLexiconVersion ||
      h->headerSize != sizeof(LexiconHeader) || h->fileSize != size) {
    return nullptr;
  }
  if (h->slotCount == 0 || (h->slotCount & (h->slotCount - 1)) != 0) return nullptr;
  if (!sectionFits(h->syllableOffset, h->syllableCount, kSyllableSlot, sizeof(LexiconHeader), h->entryOffset) ||
      !sectionFits(h->entryOffset, h->entryCount, sizeof(LexiconEntry), h->syllableOffset, h->keyOffset) ||
      !sectionFits(h->keyOffset, h->keyCount, 4, h->entryOffset, h->readingOffset) ||
      !sectionFits(h->readingOffset, h->readingCount, 2, h->keyOffset, h->slotOffset) ||
      !sectionFits(h->slotOffset, h->slotCount, 4, h->readingOffset, h->fileSize)) {
    return nullptr;
  }
  lex->header_ = h;
  lex->syllables_ = base + h->syllableOffset;
  lex->entries_ = reinterpret_cast<const LexiconEntry*>(base + h->entryOffset);
  lex->keys_ = reinterpret_cast<const char32_t*>(base + h->keyOffset);
  lex->readings_ = reinterpret_cast<const uint16_t*>(base + h->readingOffset);
  const uint32_t* slots = reinterpret_cast<const uint32_t*>(base + h->slotOffset);
  // Syllables are handed out as C strings: each slot must end in NUL.
  for (uint32_t i = 0; i < h->syllableCount; ++i) {
    if (lex->syllables_[static_cast<size_t>(i) * kSyllableSlot + kSyllableSlot - 1] != '\0') return nullptr;
  }
  // Entries must stay inside their blobs, so that lookups never read past the image.
  for (uint32_t i = 0; i < h->entryCount; ++i) {
    const LexiconEntry& e = lex->entries_[i];
    if (static_cast<uint64_t>(e.keyStart) + e.keyLength > h->keyCount) return nullptr;
    if ((e.flags & kEntryWord) != 0 && static_cast<uint64_t>(e.readingStart) + e.keyLength > h->readingCount) {
      return nullptr;
    }
  }
  for (uint32_t i = 0; i < h->readingCount; ++i) {
    if (lex->readings_[i] >= h->syllableCount) return nullptr;
  }
  // The key hashes in entry order (the keys lie in that order), then the slots in theirs.
  std::vector<uint32_t> hashes(h->entryCount);
  for (uint32_t i = 0; i < h->entryCount; ++i) {
    const LexiconEntry& e = lex->entries_[i];
    hashes[i] = lexiconHash(lex->keys_ + e.keyStart, e.keyLength);
  }
  // Lookups probe until an empty slot: there must be one, and every other names an entry.
  bool anyEmpty = false;
  lex->taggedSlots_.resize(h->slotCount);
  for (uint32_t i = 0; i < h->slotCount; ++i) {
    const uint32_t slot = slots[i];
    if (slot > h->entryCount) return nullptr;
    anyEmpty = anyEmpty || slot == 0;
    lex->taggedSlots_[i] = slot == 0 ? 0 : (static_cast<uint64_t>(hashes[slot - 1]) << 32) | slot;
  }
  if (!anyEmpty) return nullptr;
  lex->characters_.assign(kDirectCharacters, 0);
  for (uint32_t i = 0; i < h->entryCount; ++i) {
    const LexiconEntry& e = lex->entries_[i];
    const uint32_t c = static_cast<uint32_t>(lex->keys_[e.keyStart]);
    // Keys are distinct, so each character has at most one entry of its own.
    if (e.keyLength == 1 && c < kDirectCharacters) lex->characters_[c] = i + 1;
  }
  return std::unique_ptr<const Lexicon>(lex.release());
}

}  // namespace glossmere
