// Readers of the Cantonese dictionary sources: rime dictionary YAML, the rime word-frequency
// essay, Unihan kCantonese readings and the curated place-name readings table.

#ifndef GLOSSMERE_CANTONESE_CANTONESE_SOURCES_H_
#define GLOSSMERE_CANTONESE_CANTONESE_SOURCES_H_

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace glossmere {
namespace canto {

// One line of the body of a rime dictionary: text, code (space-separated syllables, possibly
// empty for vocabulary-only tables) and the weight column as written ("5%", "300" or empty).
struct RimeEntry {
  std::u32string text;
  std::string code;
  std::string weight;
};

// Appends to *entries every entry below the "..." line that ends the YAML header of `path`, in
// file order; comment lines and blank lines are skipped. Returns 0 on success, -1 when the file
// cannot be read or has no header end.
int readRimeDict(const std::string& path, std::vector<RimeEntry>* entries);

// Word frequencies of the rime essay (text<TAB>count per line), keyed by text. Returns 0 on
// success, -1 when the file cannot be read.
int readEssay(const std::string& path, std::unordered_map<std::u32string, uint32_t>* frequencies);

// The kCantonese readings of every character in the bzip2-compressed Unihan_Readings.txt at
// `path`, in the order Unihan lists them. Returns 0 on success, -1 when the file cannot be read
// or decompressed.
int readUnihanCantonese(const std::string& path, std::map<char32_t, std::vector<std::string>>* readings);

// One row of the curated readings table: a name and one syllable per character.
struct CuratedReading {
  std::u32string name;
  std::vector<std::string> syllables;
};

// Reads name<TAB>jyutping rows ('#' comment lines and blank lines ignored) from `path` into
// *rows; rows whose syllable count differs from the character count, or whose syllables are not
// jyutping with a tone digit, are reported on stderr and skipped. Returns 0 when read, 1 when the
// file does not exist (no rows), -1 when it exists but cannot be read.
int readCuratedReadings(const std::string& path, std::vector<CuratedReading>* rows);

// True when `syllable` has the shape of a toneful jyutping syllable: lowercase letters and one
// final tone digit 1 to 6.
bool isJyutpingSyllable(const std::string& syllable);

// Splits `text` at single spaces, dropping empty pieces.
std::vector<std::string> splitSyllables(const std::string& text);

}  // namespace canto
}  // namespace glossmere

#endif  // GLOSSMERE_CANTONESE_CANTONESE_SOURCES_H_
