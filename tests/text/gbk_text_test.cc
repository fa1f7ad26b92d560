// The character-aware helpers never match on the second byte of a two-byte character: 9C 5C
// ends in "\" and 81 7C ends in "|".
#include "text/gbk_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaline {
namespace {

constexpr std::size_t npos = std::string::npos;

// The search start is inclusive, and an empty pattern matches there, even at the end of the text.
// In B0 A1 B0 A1 the bytes A1 B0 occur at offset 1, but they straddle two characters, so the
// result is npos.
TEST(GbkTextTest, FindTextStartsOnlyAtCharacterBoundaries) {
  struct Case { const char* name; std::string text; std::string pattern; std::size_t from; std::size_t at; };
  // Some literals are split in two because a hex escape takes every hex digit after it: "\x5C"
  // followed directly by "a" would read as one escape.
  const Case cases[] = {
      {"second byte 5C is no backslash", "\x9C\x5C" "a\\b", "\\", 0, 3},
      {"second byte 7C is no bar", "\x81\x7C" "|", "|", 0, 2},
      {"only a second byte matches", "x\x9C\x5C", "\\", 0, npos},
      {"pattern across two characters", "\xB0\xA1\xB0\xA1", "\xA1\xB0", 0, npos},
      {"two-byte pattern after from", "a\xB0\xA1" "b\xB0\xA1", "\xB0\xA1", 3, 4},
      {"from skips earlier matches", "a,b,c", ",", 2, 3},
      {"empty pattern matches at from", "abc", "", 1, 1},
      {"empty pattern at the end", "abc", "", 3, 3},
      {"lone lead byte at the end", "a\x81", "\x81", 0, 1},
      {"pattern longer than text", "ab", "abc", 0, npos},
      {"from past the end", "ab", "b", 5, npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.at, findText(c.text, c.pattern, c.from));
  }
}

// In the first case a plain byte search from the end would stop at offset 4, the second byte of 9C
// 5C; the real backslash is at 1.
TEST(GbkTextTest, FindLastTextSkipsSecondBytes) {
  struct Case { const char* name; std::string text; std::string pattern; std::size_t at; };
  const Case cases[] = {
      {"backslash before a 9C 5C character", "a\\b\x9C\x5C", "\\", 1},
      {"only a second byte", "\x9C\x5C", "\\", npos},
      {"last of several", "a-b-c", "-", 3},
      {"none", "abc", "-", npos},
      {"two-byte pattern", "\xB0\xA1x\xB0\xA1", "\xB0\xA1", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.at, findLastText(c.text, c.pattern));
  }
}

// The scan goes left to right and resumes after the inserted text, so "aa" with "a" replaced by
// "aa" ends as "aaaa" after two replacements. An empty pattern replaces nothing here, although
// findText does match it.
TEST(GbkTextTest, ReplaceAllLeavesSecondBytesAlone) {
  struct Case { const char* name; std::string text; std::string pattern; std::string replacement; std::string result; int count; };
  const Case cases[] = {
      {"9C 5C is not a separator", "\x9C\x5C\\x\\", "\\", "/", "\x9C\x5C/x/", 2},
      {"81 7C is not a bar", "\x81\x7C|", "|", "\xA3\xFC", "\x81\x7C\xA3\xFC", 1},
      {"inserted text is not searched again", "aa", "a", "aa", "aaaa", 2},
      {"no overlap", "aaa", "aa", "b", "ba", 1},
      {"nothing found", "abc", "x", "y", "abc", 0},
      {"empty pattern", "abc", "", "y", "abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // replaceAll edits its argument in place, and the cases are const.
    std::string text = c.text;
    EXPECT_EQ(c.count, replaceAll(&text, c.pattern, c.replacement));
    EXPECT_EQ(c.result, text);
  }
}

// 81 61 and 81 41 differ only as "a" and "A" do, yet they are different characters, so folding
// byte by byte would wrongly make them equal.
TEST(GbkTextTest, CaseFoldingTouchesAsciiLettersOnly) {
  struct Case { const char* name; std::string a; std::string b; bool equal; };
  const Case cases[] = {
      {"ascii case", "poi.dbf", "POI.DBF", true},
      {"different letters", "POI", "POJ", false},
      {"different lengths", "POI", "POI ", false},
      {"second byte 61 is no letter", "\x81\x61", "\x81\x41", false},
      {"same two-byte characters", "\xB5\xC0" "a", "\xB5\xC0" "A", true},
      {"different two-byte characters", "\xB5\xC0", "\xB5\xC1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.equal, equalsIgnoringAsciiCase(c.a, c.b));
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(c.equal, equalsIgnoringAsciiCase(c.b, c.a));
  }
  EXPECT_EQ("A\x81\x61" "B", asciiUpper("a\x81\x61" "b"));
}

// The result is the longest length within the limit that ends on a whole character: a limit of 3
// on "ab" and B0 A1 gives 2. A lone lead byte at the end is left out even when it fits, so "a" and
// B0 give 1.
TEST(GbkTextTest, CharacterBoundaryPrefixNeverSplitsACharacter) {
  struct Case { const char* name; std::string text; std::size_t maxBytes; std::size_t length; };
  const Case cases[] = {
      {"cut inside a character", "ab\xB0\xA1", 3, 2},
      {"cut after a character", "ab\xB0\xA1", 4, 4},
      {"limit past the end", "ab", 10, 2},
      {"lone lead byte at the end", "a\xB0", 5, 1},
      {"zero limit", "ab", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.length, characterBoundaryPrefix(c.text, c.maxBytes));
  }
}

}  // namespace
}  // namespace tessaline
