// The English tidying written plainly, every rule applied to every value in turn with
// character-aware searches: the oracle against which the tidying's fast paths are checked.
#ifndef TESSALINE_TESTS_CONVERT_ENGLISH_REFERENCE_H_
#define TESSALINE_TESTS_CONVERT_ENGLISH_REFERENCE_H_

#include <cstdint>
#include <string>

#include "convert/digit_dashes.h"
#include "rules/keywords.h"
#include "text/gbk_text.h"
#include "texts.h"

namespace tessaline {
namespace test {
namespace english_reference {

// The spacing shapes of a punctuation mark: space-mark-space, space-mark, mark-space, mark.
enum Shape { kBoth = 'a', kBefore = 'b', kAfter = 'c', kAlone = 'd' };

inline std::string shaped(const std::string& mark, char shape) {
  switch (shape) {
    case kBoth:
      return " " + mark + " ";
    case kBefore:
      return " " + mark;
    case kAfter:
      return mark + " ";
    default:
      return mark;
  }
}

// Replaces each shape of `mark`, in the order `shapes` lists them, by `replacement`.
inline void replaceShapes(std::string* value, const std::string& mark, const char* shapes,
                   const std::string& replacement) {
  // Every shape holds the mark at a character boundary: without the mark nothing can match.
  if (findText(*value, mark) == std::string::npos) return;
  for (const char* s = shapes; *s != '\0'; ++s) {
    replaceAll(value, shaped(mark, *s), replacement);
  }
}

// True when `text` ends in `suffix` at a character boundary.
inline bool endsWithText(const std::string& text, const std::string& suffix) {
  if (suffix.size() > text.size()) return false;
  return findLastText(text, suffix) == text.size() - suffix.size();
}

// Removes the runs of the one-byte character `c` at both ends. The end is found by walking
// whole characters, so a second byte is never taken for `c`.
inline void trimRuns(std::string* value, char c) {
  std::size_t begin = 0;
  while (begin < value->size() && (*value)[begin] == c) ++begin;
  std::size_t end = begin;
  for (std::size_t i = begin; i < value->size();) {
    const std::size_t width = isLeadByte(static_cast<unsigned char>((*value)[i])) ? 2 : 1;
    if ((*value)[i] != c) end = i + width;
    i += width;
  }
  if (end > value->size()) end = value->size();
  *value = value->substr(begin, end - begin);
}

inline int normalizeEnglish(const std::string& tableName, std::int32_t mode, std::string* value) {
  const ModeInfo& info = modeInfo(mode);
  const std::string upperTable = asciiUpper(tableName);
  const bool digitWords =
      (endsWithText(upperTable, "SPELL.DBF") || upperTable == "DEALERDATA.DBF") &&
      info.has(kTraitDigitWords);
  if (digitWords) {
    static const char* const kDigitWords[] = {" Zero ", " One ", " Two ",   " Three ", " Four ",
                                              " Five ", " Six ", " Seven ", " Eight ", " Nine "};
    for (int d = 0; d < 10; ++d) {
      replaceAll(value, std::string(1, static_cast<char>('0' + d)), kDigitWords[d]);
    }
  }

  struct MarkRule {
    const char* mark;
    const char* shapes;
    const char* replacement;
  };
  static const MarkRule kChineseMarks[] = {
      {texts::kIdeographicComma, "abcd", ", "},
      {texts::kFullWidthCloseBracket, "acbd", ") "},
      {texts::kFullWidthOpenBracket, "abcd", " ("},
      {texts::kOpenTitleMark, "abcd", " "},
      {texts::kCloseTitleMark, "abcd", " "},
      {texts::kMiddleDot, "abcd", " "},
      {texts::kFullWidthComma, "abcd", ", "},
  };
  for (const MarkRule& rule : kChineseMarks) {
    replaceShapes(value, rule.mark, rule.shapes, rule.replacement);
  }

  tightenDigitDashes(value);

  static const MarkRule kAsciiMarks[] = {
      {"-", "abc", "-"},  {"/", "abc", "/"},  {"\\", "abc", "\\"}, {"+", "abc", "+"},
      {"=", "abc", "="},  {".", "ab", ". "},  {"?", "ab", "? "},   {";", "ab", "; "},
      {",", "ab", ", "},  {"(", "ac", " ("}, {")", "ab", ") "},
  };
  for (const MarkRule& rule : kAsciiMarks) {
    replaceShapes(value, rule.mark, rule.shapes, rule.replacement);
  }

  if (info.has(kTraitUnitWords)) {
    replaceAll(value, "%", " Percent ");
    replaceAll(value, texts::kDegreeSign, " Degrees ");
  }

  trimRuns(value, ' ');
  trimRuns(value, ',');
  trimRuns(value, '-');

  replaceAll(value, "&", " & ");
  replaceShapes(value, "!", "abc", "!");
  replaceShapes(value, ",", "ab", ", ");
  replaceShapes(value, ":", "ab", ": ");
  replaceAll(value, "*", " ");
  replaceAll(value, "<", " ");
  replaceAll(value, ">", " ");

  while (containsText(*value, "  ")) replaceAll(value, "  ", " ");
  trimRuns(value, ' ');
  return 0;
}

}  // namespace english_reference
}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_CONVERT_ENGLISH_REFERENCE_H_
