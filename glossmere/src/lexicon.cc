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

// The slot of entry `e` (keyLength above 0). A key that does not fit in the slot (longer, or
// with a code point above U+FFFF, or holding U+0000) is compared in the key blob.
Lexicon::Slot slotOf(const LexiconEntry& e, const char32_t* key, uint64_t hash) {
  Lexicon::Slot s{};
  s.tag = static_cast<uint32_t>(hash);
  s.entry = e;
  bool fits = e.keyLength <= sizeof s.key / sizeof s.key[0];
  for (uint32_t i = 0; fits && i < e.keyLength; ++i) {
    fits = static_cast<uint32_t>(key[i]) - 1 < 0xFFFF;
    if (fits) s.key[i] = static_cast<char16_t>(key[i]);
  }
  if (!fits) std::memset(s.key, 0, sizeof s.key);
  return s;
}

}  // namespace

// Keys are distinct (the data build writes each once); were one listed twice, its first entry
// would be the one found. An entry of no characters names no word and is left out.
void Lexicon::buildSlots() {
  const uint32_t count = header_->entryCount;
  size_t size = 2;
  unsigned bits = 1;
  while (size < count + count / 2 + 1) {
    size *= 2;
    ++bits;
  }
  slots_.assign(size, Slot{});
  slotShift_ = 64 - bits;
  slotMask_ = size - 1;
  characters_.assign(kDirectCharacters, Slot{});
  filter_.assign((size_t{1} << kFilterLineBits) * kFilterLineWords + kFilterLineWords, 0);
  uint64_t* lines = filter_.data();
  while (reinterpret_cast<uintptr_t>(lines) % 64 != 0) ++lines;
  filterLines_ = lines;
  // The hashes first, so that the insertions can ask for the slots some keys ahead: the writes
  // land all over the table, and waiting for each in turn is most of the build.
  std::vector<uint64_t> hashes(count);
  for (uint32_t i = 0; i < count; ++i) {
    const LexiconEntry& e = entries_[i];
    uint64_t hash = kHashStart;
    for (uint32_t k = 0; k < e.keyLength; ++k) hash = hashAppend(hash, keys_[e.keyStart + k]);
    hashes[i] = hash;
  }
  constexpr uint32_t kAhead = 16;
  for (uint32_t i = 0; i < count; ++i) {
    if (i + kAhead < count) prefetchSlot(hashes[i + kAhead]);
    const LexiconEntry& e = entries_[i];
    if (e.keyLength == 0) continue;
    const char32_t* key = keys_ + e.keyStart;
    const uint64_t hash = hashes[i];
    if (e.keyLength == 1 && static_cast<uint32_t>(key[0]) < kDirectCharacters) {
      Slot& direct = characters_[key[0]];
      if (direct.entry.keyLength == 0) direct = slotOf(e, key, hash);
      continue;
    }
    size_t at = static_cast<size_t>(hash >> slotShift_);
    bool known = false;
    while (slots_[at].entry.keyLength != 0 && !known) {
      known = slots_[at].tag == static_cast<uint32_t>(hash) && keyEquals(slots_[at], key, e.keyLength);
      at = (at + 1) & slotMask_;
    }
    if (known) continue;
    slots_[at] = slotOf(e, key, hash);
    uint64_t* line = lines + filterLineOf(key, e.keyLength) * kFilterLineWords;
    const unsigned a = firstFilterBit(hash), b = secondFilterBit(hash);
    line[a / 64] |= uint64_t{1} << (a % 64);
    line[b / 64] |= uint64_t{1} << (b % 64);
  }
}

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
  // The file's slots are checked as written (lookups go through a table of the loader's own):
  // there must be an empty one, and every other names an entry.
  bool anyEmpty = false;
  for (uint32_t i = 0; i < h->slotCount; ++i) {
    if (slots[i] > h->entryCount) return nullptr;
    anyEmpty = anyEmpty || slots[i] == 0;
  }
  if (!anyEmpty) return nullptr;
  lex->buildSlots();
  return std::unique_ptr<const Lexicon>(lex.release());
}

}  // namespace glossmere
