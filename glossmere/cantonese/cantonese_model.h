// How the dictionary build chooses one reading per character and per word from the rime
// dictionaries, the corpus frequencies and Unihan.

#ifndef GLOSSMERE_CANTONESE_CANTONESE_MODEL_H_
#define GLOSSMERE_CANTONESE_CANTONESE_MODEL_H_

#include <map>
#include <string>
#include <vector>

namespace glossmere {
namespace canto {

// A reading of a character as the rime character table gives it, with its weight: 1 for a row
// without weight (the reading the table holds usual), the fraction for "5%", a small positive
// value for "0%" (listed, but rare).
struct WeightedReading {
  std::string syllable;
  double weight;
};

// What the sources say about one character.
struct CharEvidence {
  std::vector<WeightedReading> dict;   // from the rime character table, in file order
  std::vector<std::string> unihan;     // kCantonese, in Unihan's order
  bool inCorpus = false;               // the rime essay counts it as a word of its own
  std::map<std::string, double> inWords;  // syllable -> corpus-weighted uses inside rime words
};

// Returns the weight that a rime weight column stands for: 1 for an empty column, the
// fraction for a percentage ("5%" is 0.05, "0%" is 0.001), and `integer / maxInteger` for a
// plain count when the character's rows carry counts (maxInteger > 0).
double rimeWeight(const std::string& column, double maxInteger);

// The score of `syllable` as a reading of the character: higher is more likely.
//   - the log of its rime weight (0.01 when the rime table does not list it);
//   - when `spoken` is true, a bonus when it is the vernacular form of a listed literary
//     reading of the same character (seng4 beside sing4, zaang1 beside zang1, haak1 beside
//     hak1): a character said as a word of its own, and the colloquial words that carry one,
//     take the vernacular reading; inside compounds the literary one stays (清遠 cing1);
//   - a bonus when the character is outside the rime corpus and Unihan lists the reading:
//     for characters that rime only lists, without usage behind the order of its rows, the
//     reading the reference dictionaries agree on is the safer choice.
double scoreReading(const CharEvidence& c, const std::string& syllable, bool spoken);

// The reading a character takes outside any word: the best-scoring candidate among the rime
// readings (and the Unihan ones, for characters outside the corpus), ties going to the first in
// alphabetical order; `isolated` (no Han neighbour: the character is a word of its own) is the
// `spoken` of scoreReading. Without rime readings: the reading most used in rime words, else
// the first Unihan reading. Empty when there is no reading at all.
std::string chooseCharReading(const CharEvidence& c, bool isolated);

// For a word that the rime word table lists with several readings, the index of the one whose
// syllables score best as spoken readings of their characters (ties: the first): the tables list
// a colloquial word's vernacular reading beside the literary one (成日 seng4 jat6). `evidence` maps a
// character to its evidence; characters without evidence count as unlikely readings.
size_t chooseWordReading(const std::u32string& word, const std::vector<std::vector<std::string>>& readings,
                         const std::map<char32_t, CharEvidence>& evidence);

}  // namespace canto
}  // namespace glossmere

#endif  // GLOSSMERE_CANTONESE_CANTONESE_MODEL_H_
