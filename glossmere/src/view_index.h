// A read-mostly index from Chinese texts to small integers, for the curated tables, looked up by
// views into a name, so that a lookup neither copies nor allocates. The keys' texts are copied
// into one block beside the slots: a lookup that finds its key compares it there, not in the
// table rows scattered over the heap. It also knows the lengths of the keys that end in each
// character, so that a search for the keys ending at a place of a name asks only for lengths
// that exist. Most lookups ask for a text that is no key (the pieces of a name the rules try); a
// bit per hash place, eight for each slot, answers most of those from a few KiB that stay in the
// processor's cache, before the slots (which do not) are read.
#ifndef GLOSSMERE_SRC_VIEW_INDEX_H_
#define GLOSSMERE_SRC_VIEW_INDEX_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "large_table.h"

namespace glossmere {

class ViewIndex {
 public:
  // Adds `key` with `value` and returns true; false, keeping the earlier value, when the key is
  // there already.
  bool add(std::u32string_view key, uint32_t value) {
    if (key.empty() || find(key) != nullptr) return false;
    if (2 * (count_ + 1) > slots_.size()) grow();
    const uint64_t hash = hashOf(key);
    const uint32_t offset = static_cast<uint32_t>(texts_.size());
    texts_.insert(texts_.end(), key.begin(), key.end());
    place(Slot{static_cast<uint32_t>(hash), value, offset, static_cast<uint32_t>(key.size())});
    mark(hash);
    ++count_;
    lengths_[lengthsPlace(key.back())] |= lengthBit(key.size());
    return true;
  }

  // The value of `key`, or null.
  const uint32_t* find(std::u32string_view key) const {
    if (count_ == 0 || key.empty()) return nullptr;
    // The hash filter alone turns away most texts that are no key; asking the length masks
    // first as well would cost a lookup one more read of the cache.
    const uint64_t hash = hashOf(key);
    if (!marked(hash)) return nullptr;
    const uint32_t tag = static_cast<uint32_t>(hash);
    for (size_t at = static_cast<size_t>(hash >> shift_);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[at];
      if (s.length == 0) return nullptr;
      if (s.tag == tag && s.length == key.size() && keyOf(s) == key) return &s.value;
    }
  }

  // Whether some key of `length` characters may end in `c` (true for every length of 32 and
  // more): a quick test before a lookup.
  bool mayEndWith(char32_t c, size_t length) const {
    return (lengths_[lengthsPlace(c)] & lengthBit(length)) != 0;
  }

  // The lengths of the keys that may end in `c` as bits (bit n: length n; bit 31: 31 and more).
  uint32_t lengthsEndingWith(char32_t c) const { return lengths_[lengthsPlace(c)]; }

  size_t size() const { return count_; }

 private:
  struct Slot {
    uint32_t tag = 0;  // low bits of the key's hash, compared before the key's text is read
    uint32_t value = 0;
    uint32_t offset = 0;  // the key's text: texts_[offset, offset + length)
    uint32_t length = 0;  // 0 for an empty slot
  };
  std::u32string_view keyOf(const Slot& s) const { return std::u32string_view(texts_.data() + s.offset, s.length); }

  static uint64_t hashOf(std::u32string_view key) {
    uint64_t h = 0;
    for (char32_t c : key) h = (h + static_cast<uint32_t>(c) + 1) * 0x9E3779B97F4A7C15ull;
    return h;
  }
  size_t home(std::u32string_view key) const { return static_cast<size_t>(hashOf(key) >> shift_); }
  // Characters share the length masks by a hash of their own: a shared mask only makes the
  // test let more through, never fewer.
  static size_t lengthsPlace(char32_t c) { return (static_cast<uint32_t>(c) * 0x9E3779B1u) >> (32 - kLengthBits); }
  static uint32_t lengthBit(size_t length) { return length >= 31 ? 0x80000000u : 1u << length; }

  void place(const Slot& slot) {
    size_t at = home(keyOf(slot));
    while (slots_[at].length != 0) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = slot;
  }
  void grow() {
    LargeTable<Slot> old;
    old.swap(slots_);
    const size_t size = old.empty() ? 16 : 2 * old.size();
    slots_.assign(size, Slot{});
    shift_ = 64;
    for (size_t s = size; s > 1; s /= 2) --shift_;
    // kFilterBitsPerSlot bits a slot: the filter's place is the slot's home and three bits more.
    filter_.assign(size * kFilterBitsPerSlot / 64, 0);
    filterShift_ = shift_ - kFilterShiftLess;
    for (const Slot& s : old) {
      if (s.length == 0) continue;
      place(s);
      mark(hashOf(keyOf(s)));
    }
  }

  // The filter: a set bit for the hash place of every key (a bit shared by several keys, and a
  // bit of a text that is no key, only lets a lookup through to the slots).
  void mark(uint64_t hash) {
    const size_t bit = static_cast<size_t>(hash >> filterShift_);
    filter_[bit / 64] |= uint64_t{1} << (bit % 64);
  }
  bool marked(uint64_t hash) const {
    const size_t bit = static_cast<size_t>(hash >> filterShift_);
    return (filter_[bit / 64] >> (bit % 64) & 1) != 0;
  }

  static constexpr unsigned kLengthBits = 12;
  static constexpr unsigned kFilterShiftLess = 3;
  static constexpr size_t kFilterBitsPerSlot = size_t{1} << kFilterShiftLess;
  LargeTable<Slot> slots_;  // large pages once it is large: the probes land all over it
  unsigned shift_ = 64;
  std::vector<char32_t> texts_;  // the keys' texts, one after another
  std::vector<uint64_t> filter_;  // kFilterBitsPerSlot bits a slot, by the top bits of the hash
  unsigned filterShift_ = 64;
  size_t count_ = 0;
  std::vector<uint32_t> lengths_ = std::vector<uint32_t>(size_t{1} << kLengthBits, 0);
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_VIEW_INDEX_H_
