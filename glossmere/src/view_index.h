// A read-mostly index from Chinese texts to small integers, for the curated tables: keys are views
// into texts that outlive the index, looked up by views into a name, so that a lookup neither
// copies nor allocates. It also knows the lengths of the keys that end in each character, so
// that a search for the keys ending at a place of a name asks only for lengths that exist.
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
  // there already. The text that `key` views must outlive the index.
  bool add(std::u32string_view key, uint32_t value) {
    if (key.empty() || find(key) != nullptr) return false;
    if (2 * (count_ + 1) > slots_.size()) grow();
    place(Slot{key, value, static_cast<uint32_t>(hashOf(key))});
    ++count_;
    lengths_[lengthsPlace(key.back())] |= lengthBit(key.size());
    return true;
  }

  // The value of `key`, or null.
  const uint32_t* find(std::u32string_view key) const {
    if (count_ == 0 || key.empty()) return nullptr;
    if ((lengths_[lengthsPlace(key.back())] & lengthBit(key.size())) == 0) return nullptr;
    const uint64_t hash = hashOf(key);
    const uint32_t tag = static_cast<uint32_t>(hash);
    for (size_t at = static_cast<size_t>(hash >> shift_);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[at];
      if (s.key.data() == nullptr) return nullptr;
      if (s.tag == tag && s.key == key) return &s.value;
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
    std::u32string_view key;  // data() null for an empty slot
    uint32_t value = 0;
    uint32_t tag = 0;  // low bits of the key's hash, compared before the key's text is read
  };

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
    size_t at = home(slot.key);
    while (slots_[at].key.data() != nullptr) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = slot;
  }
  void grow() {
    LargeTable<Slot> old;
    old.swap(slots_);
    const size_t size = old.empty() ? 16 : 2 * old.size();
    slots_.assign(size, Slot{});
    shift_ = 64;
    for (size_t s = size; s > 1; s /= 2) --shift_;
    for (const Slot& s : old) {
      if (s.key.data() != nullptr) place(s);
    }
  }

  static constexpr unsigned kLengthBits = 12;
  LargeTable<Slot> slots_;  // large pages once it is large: the probes land all over it
  unsigned shift_ = 64;
  size_t count_ = 0;
  std::vector<uint32_t> lengths_ = std::vector<uint32_t>(size_t{1} << kLengthBits, 0);
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_VIEW_INDEX_H_
