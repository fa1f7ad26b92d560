/*
 * Keeps the answers found for one name in a fixed array of eight entries. A lookup with another
 * name drops them all, and an insertion adopts its name before it fills an entry.
 */
#include "run_memory.h"

namespace glossmere {

bool RunMemory::sameName(const Name& name) const {
  return named_ && name.text == text_ && name.scriptSource == scriptSource_ && name.wordStarts == wordStarts_;
}

void RunMemory::takeName(const Name& name) {
  text_ = name.text;
  scriptSource_ = name.scriptSource;
  wordStarts_ = name.wordStarts;
  named_ = true;
  used_ = 0;
  next_ = 0;
}

RunMemory::Entry* RunMemory::find(const Name& name, const Question& q) {
  if (!sameName(name)) {
    named_ = false;
    used_ = 0;
    return nullptr;
  }
  for (size_t k = 0; k < used_; ++k) {
    Entry& e = entries_[k];
    if (e.begin == q.begin && e.end == q.end && e.filter == q.filter && e.cantoneseArea == q.cantoneseArea &&
        e.segmented == name.segmented && e.readingsBefore == q.readings) {
      return &e;
    }
  }
  return nullptr;
}

RunMemory::Entry* RunMemory::add(const Name& name, const Question& q) {
  if (name.text.size() > kLongestName) return nullptr;
  if (!sameName(name)) takeName(name);
  Entry* e;
  if (used_ < kEntries) {
    e = &entries_[used_++];
  } else {
    // Once all eight are used they are overwritten in turn, oldest first, so a pointer handed out
    // earlier may come to hold another question.
    e = &entries_[next_];
    next_ = (next_ + 1) % kEntries;
  }
  e->begin = q.begin;
  e->end = q.end;
  e->filter = q.filter;
  e->cantoneseArea = q.cantoneseArea;
  e->segmented = name.segmented;
  e->readingsBefore = q.readings;
  e->parts.clear();
  // The old readingsAfter stays in a reused entry; clearing this flag marks it as not valid.
  e->readingsKnown = false;
  return e;
}

}  // namespace glossmere
