// Word segmentation and readings of a run of Chinese characters: the most probable path through
// the graph of lexicon words (each word weighted by its log frequency), which also fixes the
// reading of every character from the word that covers it.
#ifndef GLOSSMERE_SRC_SEGMENTER_H_
#define GLOSSMERE_SRC_SEGMENTER_H_

#include <cstdint>
#include <vector>

#include "lexicon.h"

namespace glossmere {

constexpr uint16_t kNoSyllable = 0xFFFF;

// Reusable buffers of one converter handle, so that a conversion allocates nothing once warm.
struct SegmentScratch {
  std::vector<float> score;
  std::vector<uint32_t> next;
  std::vector<const Lexicon::Slot*> choice;
};

// Segments text[0..length) and appends, for every character, its syllable id (kNoSyllable when
// the lexicon has no reading for it) to *syllables and 1 or 0 to *wordStarts (1 where a word
// begins). With `maxWordLength` above 0, no word of more characters is taken (a long compound
// that the lexicon lists whole is then cut into the words it is made of). Thread-safe for
// distinct scratch buffers.
void segment(const Lexicon& lexicon, const char32_t* text, size_t length, SegmentScratch* scratch,
             std::vector<uint16_t>* syllables, std::vector<uint8_t>* wordStarts, uint32_t maxWordLength = 0);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_SEGMENTER_H_
