#include "convert/english.h"

#include <vector>

#include "convert/digit_dashes.h"
#include "rules/keywords.h"
#include "text/gbk_text.h"
#include "texts.h"

namespace tessaline {

namespace {

// A value's searches. In an ASCII value every byte starts a character, so a plain byte search
// finds the same places as the character-aware one; the tidying only ever inserts ASCII, so an
// ASCII value stays ASCII.
class Searcher {
 public:
  explicit Searcher(const std::string& value) : ascii_(isAscii(value)) {}

  bool ascii() const { return ascii_; }

  std::size_t find(const std::string& text, const std::string& pattern, std::size_t from = 0) const {
    return ascii_ ? text.find(pattern, from) : findText(text, pattern, from);
  }

  bool contains(const std::string& text, const std::string& pattern) const {
    return find(text, pattern) != std::string::npos;
  }

  // Replaces every occurrence of `pattern` in one left-to-right pass without overlap.
  void replaceAll(std::string* text, const std::string& pattern, const std::string& replacement) const {
    if (!ascii_) {
      tessaline::replaceAll(text, pattern, replacement);
      return;
    }
    std::size_t at = text->find(pattern);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text->size() + 8);
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text->find(pattern, at)) {
      out.append(*text, copied, at - copied);
      out += replacement;
      at += pattern.size();
      copied = at;
    }
    out.append(*text, copied, std::string::npos);
    text->swap(out);
  }

 private:
  static bool isAscii(const std::string& text) {
    for (unsigned char c : text) {
      if (c >= 0x80) return false;
    }
    return true;
  }

  bool ascii_;
};

// A punctuation mark with its spacing shapes (space-mark-space, space-mark, mark-space, mark),
// in the order they are replaced, and their replacement.
struct MarkRule {
  std::string mark;
  std::vector<std::string> shapes;
  std::string replacement;
};

// `shapes` names the shapes in order: 'a' space-mark-space, 'b' space-mark, 'c' mark-space,
// 'd' the mark alone.
MarkRule markRule(const std::string& mark, const char* shapes, const char* replacement) {
  MarkRule rule{mark, {}, replacement};
  for (const char* s = shapes; *s != '\0'; ++s) {
    switch (*s) {
      case 'a':
        rule.shapes.push_back(" " + mark + " ");
        break;
      case 'b':
        rule.shapes.push_back(" " + mark);
        break;
      case 'c':
        rule.shapes.push_back(mark + " ");
        break;
      default:
        rule.shapes.push_back(mark);
        break;
    }
  }
  return rule;
}

// Replaces each shape of the rule's mark, in order, by its replacement.
void replaceShapes(const Searcher& search, const MarkRule& rule, std::string* value) {
  // Every shape holds the mark at a character boundary: without the mark nothing can match.
  if (!search.contains(*value, rule.mark)) return;
  for (const std::string& shape : rule.shapes) search.replaceAll(value, shape, rule.replacement);
}

const std::vector<MarkRule>& chineseMarks() {
  static const std::vector<MarkRule> rules = {
      markRule(texts::kIdeographicComma, "abcd", ", "),
      markRule(texts::kFullWidthCloseBracket, "acbd", ") "),
      markRule(texts::kFullWidthOpenBracket, "abcd", " ("),
      markRule(texts::kOpenTitleMark, "abcd", " "),
      markRule(texts::kCloseTitleMark, "abcd", " "),
      markRule(texts::kMiddleDot, "abcd", " "),
      markRule(texts::kFullWidthComma, "abcd", ", "),
  };
  return rules;
}

const std::vector<MarkRule>& asciiMarks() {
  static const std::vector<MarkRule> rules = {
      markRule("-", "abc", "-"),  markRule("/", "abc", "/"),  markRule("\\", "abc", "\\"),
      markRule("+", "abc", "+"),  markRule("=", "abc", "="),  markRule(".", "ab", ". "),
      markRule("?", "ab", "? "),  markRule(";", "ab", "; "),  markRule(",", "ab", ", "),
      markRule("(", "ac", " ("),  markRule(")", "ab", ") "),
  };
  return rules;
}

// The marks spaced after the trims.
const std::vector<MarkRule>& lateMarks() {
  static const std::vector<MarkRule> rules = {
      markRule("!", "abc", "!"),
      markRule(",", "ab", ", "),
      markRule(":", "ab", ": "),
  };
  return rules;
}

// True when `text` ends in `suffix` at a character boundary.
bool endsWithText(const std::string& text, const std::string& suffix) {
  if (suffix.size() > text.size()) return false;
  return findLastText(text, suffix) == text.size() - suffix.size();
}

// Removes the runs of the one-byte character `c` at both ends. The end is found by walking
// whole characters, so a second byte is never taken for `c`.
void trimRuns(std::string* value, char c) {
  std::size_t begin = 0;
  while (begin < value->size() && (*value)[begin] == c) ++begin;
  std::size_t end = begin;
  for (std::size_t i = begin; i < value->size();) {
    const std::size_t width = isLeadByte(static_cast<unsigned char>((*value)[i])) ? 2 : 1;
    if ((*value)[i] != c) end = i + width;
    i += width;
  }
  if (end > value->size()) end = value->size();
  if (begin == 0 && end == value->size()) return;
  value->erase(end);
  value->erase(0, begin);
}

// The marks whose spacing the tidying changes; a space next to one of them may go or move.
bool isSpacedMark(unsigned char c) {
  switch (c) {
    case '-': case '/': case '\\': case '+': case '=': case '.': case '?':
    case ';': case ',': case '(': case ')': case '!': case ':':
      return true;
    default:
      return false;
  }
}

// True when the tidying leaves `value` as it is: an ASCII value without a byte that is always
// replaced ("&", "*", "<", ">", and digits, "%" where those become words), without a space
// next to another space or to a spaced mark, and without a space, comma or hyphen at either end.
// Any other value takes the full tidying.
bool nothingToTidy(const std::string& value, bool mayHaveDigitWords, bool unitWords) {
  const std::size_t n = value.size();
  if (n == 0) return true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
  const auto atEnd = [](unsigned char c) { return c == ' ' || c == ',' || c == '-'; };
  if (atEnd(bytes[0]) || atEnd(bytes[n - 1])) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = bytes[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
    if (c >= 0x80 || c == '&' || c == '*' || c == '<' || c == '>') return false;
    if (c >= '0' && c <= '9') {
      if (mayHaveDigitWords) return false;
    } else if (c == '%') {
      if (unitWords) return false;
    } else if (c == ' ') {
      // Not at either end (checked above), so both neighbours exist.
      const unsigned char before = bytes[i - 1];
      const unsigned char after = bytes[i + 1];
      if (before == ' ' || after == ' ' || isSpacedMark(before) || isSpacedMark(after)) return false;
    }
  }
  return true;
}

// True when the table is a spelling or dealer table, whose digits become words.
bool isDigitWordTable(const std::string& tableName) {
  const std::string upperTable = asciiUpper(tableName);
  return endsWithText(upperTable, "SPELL.DBF") || upperTable == "DEALERDATA.DBF";
}

}  // namespace

int normalizeEnglish(const std::string& tableName, std::int32_t mode, std::string* value) {
  const ModeInfo& info = modeInfo(mode);
  const bool unitWords = info.has(kTraitUnitWords);
  // The mode decides first, so that most calls never look at the table name.
  const bool mayHaveDigitWords = info.has(kTraitDigitWords);
  if (nothingToTidy(*value, mayHaveDigitWords, unitWords)) return 0;

  const Searcher search(*value);
  if (mayHaveDigitWords && isDigitWordTable(tableName)) {
    static const char* const kDigitWords[] = {" Zero ", " One ", " Two ",   " Three ", " Four ",
                                              " Five ", " Six ", " Seven ", " Eight ", " Nine "};
    for (int d = 0; d < 10; ++d) {
      search.replaceAll(value, std::string(1, static_cast<char>('0' + d)), kDigitWords[d]);
    }
  }

  // The Chinese marks are two-byte characters: an ASCII value holds none of them.
  if (!search.ascii()) {
    for (const MarkRule& rule : chineseMarks()) replaceShapes(search, rule, value);
  }

  tightenDigitDashes(value);

  for (const MarkRule& rule : asciiMarks()) replaceShapes(search, rule, value);

  if (unitWords) {
    search.replaceAll(value, "%", " Percent ");
    if (!search.ascii()) search.replaceAll(value, texts::kDegreeSign, " Degrees ");
  }

  trimRuns(value, ' ');
  trimRuns(value, ',');
  trimRuns(value, '-');

  search.replaceAll(value, "&", " & ");
  for (const MarkRule& rule : lateMarks()) replaceShapes(search, rule, value);
  search.replaceAll(value, "*", " ");
  search.replaceAll(value, "<", " ");
  search.replaceAll(value, ">", " ");

  while (search.contains(*value, "  ")) search.replaceAll(value, "  ", " ");
  trimRuns(value, ' ');
  return 0;
}

}  // namespace tessaline
