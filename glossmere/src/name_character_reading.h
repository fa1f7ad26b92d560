// The readings that single characters take inside a place name's specific part where they read
// otherwise in running text: the place-name reading of a character, and where it holds. Internal
// to the converter.
#ifndef GLOSSMERE_SRC_NAME_CHARACTER_READING_H_
#define GLOSSMERE_SRC_NAME_CHARACTER_READING_H_

namespace glossmere {

// Where a character's place-name reading holds: in any word but a word of the fixed readings, in
// a name's word or a character of its own, or only in a character the segmentation leaves alone.
enum class Scope { kInWords, kInNames, kAlone };

struct NameCharacterReading {
  char32_t character;
  const char* pinyin;  // tone-numbered
  Scope scope;
};

// The place-name reading of `c`, null for a character that reads in names as in text.
const NameCharacterReading* nameCharacterReading(char32_t c);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_NAME_CHARACTER_READING_H_
