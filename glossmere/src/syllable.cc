/*
 * Turns pinyin syllables from tone-marked to tone-numbered spelling and back, one syllable a call,
 * with no state between calls. Reading looks each marked letter up in a table of base letters and
 * tones; writing picks the row of the letter that carries the mark and indexes it by tone. Both
 * directions use v for ü and tone 5 for no mark.
 */
#include "syllable.h"

#include "utf.h"

namespace glossmere {
namespace {

struct MarkedVowel {
  char32_t marked;
  char base;
  int tone;
};

// ü is written v internally; ê stays e (its only syllable is the interjection ê).
constexpr MarkedVowel kMarked[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1},
    {U'é', 'e', 2}, {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2},
    {U'ǐ', 'i', 3}, {U'ì', 'i', 4}, {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3},
    {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2}, {U'ǔ', 'u', 3}, {U'ù', 'u', 4},
    {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4}, {U'ü', 'v', 0},
    {U'ê', 'e', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2},
};

// Tone-marked vowels by base letter and tone 1..4 (index 0 unused).
const char32_t* markedRow(char base) {
  // Index 0 holds the unmarked letter, which is read for a v that carries no mark. The rows are
  // static so that the returned pointer outlives the call.
  static const char32_t kA[] = {U'a', U'ā', U'á', U'ǎ', U'à'};
  static const char32_t kE[] = {U'e', U'ē', U'é', U'ě', U'è'};
  static const char32_t kI[] = {U'i', U'ī', U'í', U'ǐ', U'ì'};
  static const char32_t kO[] = {U'o', U'ō', U'ó', U'ǒ', U'ò'};
  static const char32_t kU[] = {U'u', U'ū', U'ú', U'ǔ', U'ù'};
  static const char32_t kV[] = {U'ü', U'ǖ', U'ǘ', U'ǚ', U'ǜ'};
  switch (base) {
    case 'a': return kA;
    case 'e': return kE;
    case 'i': return kI;
    case 'o': return kO;
    case 'u': return kU;
    case 'v': return kV;
    default: return nullptr;
  }
}

}  // namespace

std::string markedToNumbered(const std::string& marked) {
  std::u32string text = utf8ToU32(marked);
  std::string out;
  int tone = 5;
  for (char32_t c : text) {
    if (c == 0x0304 || c == 0x0301 || c == 0x030C || c == 0x0300) {  // combining marks
      // A combining mark sets the tone and adds no letter: ê followed by U+0304 gives "e1".
      tone = c == 0x0304 ? 1 : c == 0x0301 ? 2 : c == 0x030C ? 3 : 4;
      continue;
    }
    if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
      continue;
    }
    bool found = false;
    for (const MarkedVowel& m : kMarked) {
      if (m.marked == c) {
        out.push_back(m.base);
        // Tone 0 in the table leaves the tone unchanged, so "lü" ends as "lv5".
        if (m.tone != 0) tone = m.tone;
        found = true;
        break;
      }
    }
    // One unlisted character, such as a digit or a space, rejects the whole syllable.
    if (!found) return "";
  }
  if (out.empty()) return "";
  out.push_back(static_cast<char>('0' + tone));
  return out;
}

void appendMarked(const std::string& numbered, std::string* out) {
  std::string letters = numbered;
  int tone = 5;
  if (!letters.empty() && letters.back() >= '0' && letters.back() <= '9') {
    tone = letters.back() - '0';
    letters.pop_back();
  }
  // The mark goes on a or e when present, on o of "ou", else on the last vowel.
  int markAt = -1;
  // Any other digit leaves markAt at -1, which keeps the row index below within 0 to 4.
  if (tone >= 1 && tone <= 4) {
    size_t a = letters.find('a');
    size_t e = letters.find('e');
    size_t ou = letters.find("ou");
    if (a != std::string::npos) {
      markAt = static_cast<int>(a);
    } else if (e != std::string::npos) {
      markAt = static_cast<int>(e);
    } else if (ou != std::string::npos) {
      markAt = static_cast<int>(ou);
    } else {
      // Going backwards marks the i of "gui4" and the u of "liu2".
      for (int i = static_cast<int>(letters.size()) - 1; i >= 0; --i) {
        if (markedRow(letters[i]) != nullptr) {
          markAt = i;
          break;
        }
      }
    }
  }
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    char c = letters[i];
    const char32_t* row = markedRow(c);
    // A v is replaced even without a mark: "lv4" takes index 4 for ǜ, "lv5" index 0 for ü.
    if (row != nullptr && (i == markAt || c == 'v')) {
      appendUtf8(row[i == markAt ? tone : 0], out);
    } else {
      out->push_back(c);
    }
  }
}

std::string toneless(const std::string& numbered) {
  // The empty test comes first because back() on an empty string is undefined. Only the digit
  // goes: "lv4" gives "lv", not "lü".
  if (!numbered.empty() && numbered.back() >= '0' && numbered.back() <= '9') {
    return numbered.substr(0, numbered.size() - 1);
  }
  return numbered;
}

}  // namespace glossmere
