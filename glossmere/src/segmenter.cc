#include "segmenter.h"

namespace glossmere {
namespace {

// The weight of a character that the lexicon does not know: below any real word, so that known
// words always win, but finite, so that the path goes on.
constexpr float kUnknownLogProb = -30.0f;

// The keys of up to this many characters at every position are asked for ahead.
constexpr uint32_t kAheadLength = 3;

// The lookups of a text land all over the lexicon's table, and each would wait for its own read
// of memory. Asking first for what every position's keys read first (the character slot and the
// filter line), then for the slots of the short keys the filter lets through, lets those reads
// overlap.
void prefetchShortKeys(const Lexicon& lexicon, const char32_t* text, size_t length, uint32_t maxLen) {
  const uint32_t longest = maxLen < kAheadLength ? maxLen : kAheadLength;
  for (size_t i = 0; i < length; ++i) lexicon.prefetchProbes(text + i, longest > 1 && i + 1 < length ? 2 : 1);
  for (size_t i = 0; i + 1 < length; ++i) {
    uint64_t hash = Lexicon::hashAppend(Lexicon::kHashStart, text[i]);
    for (uint32_t len = 2; len <= longest && i + len <= length; ++len) {
      hash = Lexicon::hashAppend(hash, text[i + len - 1]);
      if (lexicon.mayHold(text + i, len, hash)) lexicon.prefetchSlot(hash);
    }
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
  prefetchShortKeys(lexicon, text, length, maxLen);
  for (size_t i = length; i-- > 0;) {
    float best = kUnknownLogProb + scratch->score[i + 1];
    uint32_t bestNext = static_cast<uint32_t>(i + 1);
    const Lexicon::Slot* bestEntry = nullptr;
    uint64_t hash = Lexicon::kHashStart;
    for (uint32_t len = 1; len <= maxLen && i + len <= length; ++len) {
      hash = Lexicon::hashAppend(hash, text[i + len - 1]);
      const Lexicon::Slot* e = lexicon.lookup(text + i, len, hash);
      if (e == nullptr) break;
      if ((e->entry.flags & kEntryWord) != 0) {
        float s = e->entry.logProb + scratch->score[i + len];
        if (bestEntry == nullptr || s > best) {
          best = s;
          bestNext = static_cast<uint32_t>(i + len);
          bestEntry = e;
          lexicon.prefetchReading(*e);
        }
      }
      if ((e->entry.flags & kEntryPrefix) == 0) break;
    }
    scratch->score[i] = best;
    scratch->next[i] = bestNext;
    scratch->choice[i] = bestEntry;
  }
  const size_t at = syllables->size();
  syllables->resize(at + length);
  wordStarts->resize(at + length);
  uint16_t* const outSyllables = syllables->data() + at;
  uint8_t* const outStarts = wordStarts->data() + at;
  size_t i = 0;
  while (i < length) {
    const Lexicon::Slot* e = scratch->choice[i];
    size_t end = scratch->next[i];
    const uint16_t* r = e != nullptr ? lexicon.reading(*e) : nullptr;
    for (size_t k = i; k < end; ++k) {
      outSyllables[k] = r != nullptr ? r[k - i] : kNoSyllable;
      outStarts[k] = k == i ? 1 : 0;
    }
    i = end;
  }
}

}  // namespace glossmere
