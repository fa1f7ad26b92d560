#include "segmenter.h"

namespace glossmere {
namespace {

// The weight of a character that the lexicon does not know: below any real word, so that known
// words always win, but finite, so that the path goes on.
constexpr float kUnknownLogProb = -30.0f;

}  // namespace

void segment(const Lexicon& lexicon, const char32_t* text, size_t length, SegmentScratch* scratch,
             std::vector<uint16_t>* syllables, std::vector<uint8_t>* wordStarts, uint32_t maxWordLength) {
  scratch->score.assign(length + 1, 0.0f);
  scratch->next.assign(length + 1, 0);
  scratch->choice.assign(length + 1, nullptr);
  uint32_t maxLen = lexicon.maxKeyLength();
  if (maxWordLength > 0 && maxWordLength < maxLen) maxLen = maxWordLength;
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
