// Pinyin syllable spellings: tone-numbered ASCII ("lv4") as stored in the lexicon, tone-marked
// letters ("lǜ") as printed for the toned modes and as Unihan writes them.
#ifndef GLOSSMERE_SRC_SYLLABLE_H_
#define GLOSSMERE_SRC_SYLLABLE_H_

#include <string>

namespace glossmere {

// Converts a tone-marked UTF-8 syllable ("zhōng", "lǘ", "ê̄") to tone-numbered ASCII with v for ü
// ("zhong1", "lv2"); unmarked syllables get tone 5. Returns "" for text that is not pinyin.
std::string markedToNumbered(const std::string& marked);

// Appends to *out (UTF-8) the syllable `numbered` ("lv4") with its tone mark on the vowel that
// carries it ("lǜ"); tone 5 or no digit gives the bare letters, v printed as ü.
void appendMarked(const std::string& numbered, std::string* out);

// The syllable without its tone digit ("zhong1" -> "zhong").
std::string toneless(const std::string& numbered);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_SYLLABLE_H_
