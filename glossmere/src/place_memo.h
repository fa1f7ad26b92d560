// A converter handle's memory of the established names it looked up in the name it converts now.
// The rules ask for the same piece of a name again and again (a branch rule, the term splitting
// and the English of the parts all ask whether 中国银行 is established), and the steps of a record
// ask again for the same name in each mode; each piece is looked up in the glossary once.
//
// Exact: an answer is given back only for the same piece (start and length) of the same text;
// forget() is called whenever the text or its written form changes, which makes every answer
// kept before it unknown at once. Bounded: pieces that start in the first kMaxBegin characters and
// are at most kMaxLength long are kept, in a fixed table; longer names are looked up each time.
#ifndef GLOSSMERE_SRC_PLACE_MEMO_H_
#define GLOSSMERE_SRC_PLACE_MEMO_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "glossary.h"

namespace glossmere {

class PlaceMemo {
 public:
  struct Answer {
    const std::string* english = nullptr;  // null: not established
    NameArea area = NameArea::kAnywhere;
  };

  static constexpr size_t kMaxBegin = 32;
  static constexpr size_t kMaxLength = 31;

  // The answer kept for text[begin, begin + length), or null.
  const Answer* find(size_t begin, size_t length) const {
    if (begin >= kMaxBegin || length > kMaxLength) return nullptr;
    const Entry& e = entries_[begin][length];
    return e.generation == generation_ ? &e.answer : nullptr;
  }

  // Keeps `answer` for text[begin, begin + length) (nothing for a piece out of bounds).
  void keep(size_t begin, size_t length, const Answer& answer) {
    if (begin >= kMaxBegin || length > kMaxLength) return;
    Entry& e = entries_[begin][length];
    e.answer = answer;
    e.generation = generation_;
  }

  // Makes every kept answer unknown.
  void forget() {
    if (++generation_ != 0) return;
    // The counter went round: entries of an old generation could look current again.
    for (auto& row : entries_) {
      for (Entry& e : row) e.generation = 0;
    }
    generation_ = 1;
  }

 private:
  struct Entry {
    Answer answer;
    uint32_t generation = 0;  // never the current one before keep()
  };
  uint32_t generation_ = 1;
  Entry entries_[kMaxBegin][kMaxLength + 1];
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_PLACE_MEMO_H_
