#include "lexicon.h"

#include <cstdio>
#include <cstring>

namespace glossmere {

std::unique_ptr<const Lexicon> Lexicon::load(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return nullptr;
  std::unique_ptr<Lexicon> lex(new Lexicon());
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= static_cast<long>(sizeof(LexiconHeader)) && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    lex->image_.resize((static_cast<size_t>(size) + 7) / 8);
    ok = std::fread(lex->image_.data(), 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
  }
  std::fclose(f);
  if (!ok) return nullptr;
  const char* base = reinterpret_cast<const char*>(lex->image_.data());
  const LexiconHeader* h = reinterpret_cast<const LexiconHeader*>(base);
  if (std::memcmp(h->magic, kLexiconMagic, sizeof h->magic) != 0) return nullptr;
  if (h->fileSize != static_cast<uint64_t>(size) || h->slotCount == 0 || (h->slotCount & (h->slotCount - 1)) != 0) {
    return nullptr;
  }
  if (h->slotOffset + static_cast<uint64_t>(h->slotCount) * 4 > h->fileSize ||
      h->entryOffset + static_cast<uint64_t>(h->entryCount) * sizeof(LexiconEntry) > h->keyOffset ||
      h->keyOffset + static_cast<uint64_t>(h->keyCount) * 4 > h->readingOffset ||
      h->readingOffset + static_cast<uint64_t>(h->readingCount) * 2 > h->slotOffset) {
    return nullptr;
  }
  lex->header_ = h;
  lex->syllables_ = base + h->syllableOffset;
  lex->entries_ = reinterpret_cast<const LexiconEntry*>(base + h->entryOffset);
  lex->keys_ = reinterpret_cast<const char32_t*>(base + h->keyOffset);
  lex->readings_ = reinterpret_cast<const uint16_t*>(base + h->readingOffset);
  const uint32_t* slots = reinterpret_cast<const uint32_t*>(base + h->slotOffset);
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
  // Every probe must end at an empty slot, and every slot must name an entry or none.
  bool anyEmpty = false;
  lex->taggedSlots_.resize(h->slotCount);
  for (uint32_t i = 0; i < h->slotCount; ++i) {
    const uint32_t slot = slots[i];
    if (slot > h->entryCount) return nullptr;
    anyEmpty = anyEmpty || slot == 0;
    lex->taggedSlots_[i] = slot == 0 ? 0 : (static_cast<uint64_t>(hashes[slot - 1]) << 32) | slot;
  }
  if (!anyEmpty) return nullptr;
  return std::unique_ptr<const Lexicon>(lex.release());
}

}  // namespace glossmere
