#include "segmenter.h"

namespace glossmere {
namespace {

// The weight of a character that the lexicon does not know: below any real word, so that known
// words always win, but finite, so that the path goes on.
constexpr float kUnknownLogProb = -30.0f;

// The keys of up to this many characters at every position are asked for ahead.
constexpr uint32_t kAheadLength = 3;

// The lookups of a text land all over the lexicon's table, and each would wait for its own read
// of memory. Asking first for what every position's short keys read (the character slots and the
// filter words), then for the slots of the keys the filter lets through, lets those reads overlap.
void prefetchShortKeys(const Lexicon& lexicon, const char32_t* text, size_t length, uint32_t maxLen,
                       std::vector<uint64_t>* ahead) {
  ahead->clear();
  const uint32_t longest = maxLen < kAheadLength ? maxLen : kAheadLength;
  for (size_t i = 0; i < length; ++i) {
    uint64_t hash = Lexicon::kHashStart;
    for (uint32_t len = 1; len <= longest && i + len <= length; ++len) {
      hash = Lexicon::hashAppend(hash, text[i + len - 1]);
      lexicon.prefetchProbe(text + i, len, hash);
      if (len > 1) ahead->push_back(hash);
    }
  }
  for (uint64_t hash : *ahead) {
    if (lexicon.mayHold(hash)) lexicon.prefetchSlot(hash);
  }
}

}  // namespace

void segment(const Lexicon& lexicon, const char32_t* text, size_t length, SegmentScratch* scratch,
             std::vector<uint16_t>* syllables, std::vector<uint8_t>* wordStarts, uint32_t maxWordLength) {
  scratch->score.assign(length + 1, 0.0f);
  scratch->next.assign(length + 1, 0);
  scratch->choice.assign(length + 1, nullptr);
  uint32_t maxLen = lexicon.maxKeyLength();
  if (maxWordLength > 0 && maxWordLength < maxLen) maxLen = maxWordLength;
  prefetchShortKeys(lexicon, text, length, maxLen, &scratch->ahead);
  for (size_t i = length; i-- > 0;) {
    float best = kUnknownLogProb + scratch->score[i + 1];
    uint32_t bestNext = static_cast<uint32_t>(i + 1);
    const Lexicon::Slot* bestEntry = nullptr;
    uint64_t hash = Lexicon::kHashStart;
    for (uint32_t len = 1; len <= maxLen && i + len <= length; ++len) {
      hash = Lexicon::hashAppend(hash, text[i + len - 1]);
      const Lexicon::Slot* e = lexicon.lookup(text + i, len, hash);
      if (e == nullptr) break;
      if ((e->flags & kEntryWord) != 0) {
        float s = e->logProb + scratch->score[i + len];
        if (bestEntry == nullptr || s > best) {
          best = s;
          bestNext = static_cast<uint32_t>(i + len);
          bestEntry = e;
          lexicon.prefetchReading(*e);
        }
      }
      if ((e->flags & kEntryPrefix) == 0) break;
    }
    scratch->score[i] = best;
    scratch->next[i] = bestNext;
    scratch->choice[i] = bestEntry;
  }
  size_t i = 0;
  while (i < length) {
    const Lexicon::Slot* e = scratch->choice[i];
    size_t end = scratch->next[i];
    const uint16_t* r = e != nullptr ? lexicon.reading(*e) : nullptr;
    for (size_t k = i; k < end; ++k) {
      syllables->push_back(r != nullptr ? r[k - i] : kNoSyllable);
      wordStarts->push_back(k == i ? 1 : 0);
    }
    i = end;
  }
}

}  // namespace glossmere
