// The local text operations: the width and case transforms and the removal of bracketed parts,
// on GBK bytes.
#include "convert/transforms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/gbk.h"
#include "support/letters_alone.h"

namespace tessaline {
namespace {

using test::gbk;

// A transform's result is its text's new length, and no transform writes a zero byte.
void expectTransformed(int length, const std::string& text, const std::string& expected) {
  EXPECT_EQ(expected, text);
  EXPECT_EQ(static_cast<int>(text.size()), length);
  EXPECT_EQ(std::string::npos, text.find('\0'));
}

TEST(FullToHalfWidthTest, NarrowsTheFullWidthRowAndTheIdeographicSpace) {
  struct Case { const char* name; std::string text; bool keepOthers; std::string result; };
  const Case cases[] = {
      {"letters and digits", gbk("ＡＢｚ１２"), false, "ABz12"},
      {"full-width punctuation of the A3 row", gbk("（！＠）") + "\xA3\xFE", false, "(!@)~"},
      {"ideographic space", gbk("Ａ　Ｂ"), false, "A B"},
      {"Chinese characters dropped", gbk("中Ａ国"), false, "A"},
      {"Chinese characters kept", gbk("中Ａ国"), true, gbk("中") + "A" + gbk("国")},
      {"A1 row punctuation dropped", gbk("、·"), false, ""},
      {"A1 row punctuation kept", gbk("、·"), true, gbk("、·")},
      {"ascii unchanged", "Ab 1-\x7F", false, "Ab 1-\x7F"},
      // 0x80 is one character here, so the 0xA3 after it starts the next character.
      {"0x80 is a one-byte character", "\x80\xA3\xC1", false, "\x80" "A"},
      {"lone lead byte dropped", "A\xB0", false, "A"},
      {"lone lead byte kept", "A\xB0", true, "A\xB0"},
      {"lone A3 dropped", "A\xA3", false, "A"},
      {"lone A3 kept, never 0x80", "A\xA3", true, "A\xA3"},
      {"lone A1 kept", "A\xA1", true, "A\xA1"},
      {"A3 80 would become a zero byte: dropped", "a\xA3\x80" "b", false, "ab"},
      {"A3 80 kept as it is", "a\xA3\x80" "b", true, "a\xA3\x80" "b"},
      // A second byte below 0x80 would become a lead byte that joins the next character.
      {"A3 with an ASCII second byte dropped", "\xA3\x41x\xA3\x7E", false, "x"},
      {"A3 with an ASCII second byte kept", "\xA3\x41x\xA3\x7E", true, "\xA3\x41x\xA3\x7E"},
      {"empty", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    expectTransformed(fullToHalfWidth(&text, c.keepOthers), text, c.result);
  }
}

TEST(HalfToFullWidthTest, WidensEveryOneByteCharacter) {
  struct Case { const char* name; std::string text; std::string result; };
  const Case cases[] = {
      {"letters, digits and a space", "Ab 1", gbk("Ａｂ　１")},
      {"Chinese characters unchanged", gbk("中") + "a", gbk("中ａ")},
      {"control characters widened", "\t\x7F", "\xA3\x89\xA3\xFF"},
      // 0x80 is a one-byte character, so the character after it stays whole.
      {"0x80 kept, the next byte widened", "\x80" "A", "\x80\xA3\xC1"},
      {"0x80 before a two-byte character", "\x80\xA3" "x)", "\x80\xA3" "x\xA3\xA9"},
      {"second byte 5C stays", "\x9C\x5C\\", "\x9C\x5C\xA3\xDC"},
      {"lone lead byte kept as it is", "a\xB0", "\xA3\xE1\xB0"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    expectTransformed(halfToFullWidth(&text), text, c.result);
  }
}

TEST(CaseFilterTest, KeepsLettersInOneCaseAndWhatTheBitsAllow) {
  struct Case { const char* name; bool upper; std::string text; int bits; std::string result; };
  const Case cases[] = {
      {"upper: letters alone, run together", true, "Main St 12-b", 0, "MAINSTB"},
      {"lower: letters alone, run together", false, "Main St 12-b", 0, "mainstb"},
      {"digits bit", true, "a1 b", kFilterDigits, "A1B"},
      {"printable bit keeps digits too", true, "a1 -b", kFilterPrintable, "A1 -B"},
      {"white-space bit", false, "A\tB C\n", kFilterWhiteSpace, "a\tb c\n"},
      {"control characters never kept", true, "a\x01" "b", kFilterPrintable | kFilterWhiteSpace, "AB"},
      {"Chinese characters dropped", true, gbk("中a国"), kFilterPrintable, "A"},
      {"second byte 61 is no letter", true, "\x81\x61" "b", 0, "B"},
      {"second byte 7C dropped with its lead", false, "\x81\x7C" "B", kFilterPrintable, "b"},
      {"0x80 starts a two-byte character", true, "\x80\x61" "b", 0, "B"},
      {"lone lead byte dropped", true, "a\xB0", 0, "A"},
      {"lone lead byte dropped, lower", false, "A\xA3", 0, "a"},
      // Runs of eight ASCII bytes are taken at once: characters across and after them.
      {"a two-byte character across eight-byte runs", true, "abcdefg\x81\x61hijklmnopq", 0,
       "ABCDEFGHIJKLMNOPQ"},
      {"long runs, lower", false, "ABCDEFGHIJKLMNOPqrs-TUV", 0, "abcdefghijklmnopqrstuv"},
      {"longer than a short value", true, std::string(300, 'x') + "1Y", 0, std::string(300, 'X') + "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    int length = c.upper ? upperFilter(&text, c.bits) : lowerFilter(&text, c.bits);
    expectTransformed(length, text, c.result);
  }
}

using test::lettersAlone;

TEST(CaseFilterTest, LettersAloneAgreeWithTheFilterByteByByte) {
  // Runs of eight or sixteen ASCII bytes are cut at once: every position of one or more
  // non-letters in a run, the bytes next to the letters' ranges, and two-byte characters in
  // between; every other text ASCII alone, so that long runs of it come up.
  const std::string alphabet = std::string("aAzZmM @[`{\x7F'-09\x81\x61\x80\xFE") + '\0';
  const std::size_t asciiCount = alphabet.find('\x81');
  std::mt19937 random(9);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 40, ' ');
    const std::size_t letters = round % 2 == 0 ? alphabet.size() : asciiCount;
    for (char& c : text) c = alphabet[random() % letters];
    for (bool upper : {true, false}) {
      std::string filtered = text;
      const int length = upper ? upperFilter(&filtered, 0) : lowerFilter(&filtered, 0);
      const std::string expected = lettersAlone(text, upper);
      ASSERT_EQ(expected, filtered) << (upper ? "upper of \"" : "lower of \"") << text << "\"";
      ASSERT_EQ(static_cast<int>(expected.size()), length);
    }
  }
}

// A value of letters whose last sixteen bytes hold a cut keeps almost all of its bytes, so the
// stores of its last run of bytes reach past its length: on the stack buffer's size and past
// it (a heap buffer), with the cut at each place of the last sixteen bytes.
TEST(CaseFilterTest, LettersAloneAtTheEndOfALongValue) {
  for (std::size_t length : {248u, 255u, 256u, 257u, 300u}) {
    for (std::size_t cut = 0; cut < 16; ++cut) {
      std::string text(length, 'k');
      text[length - 16 + cut] = '-';
      for (bool upper : {true, false}) {
        std::string filtered = text;
        const int got = upper ? upperFilter(&filtered, 0) : lowerFilter(&filtered, 0);
        const std::string expected = lettersAlone(text, upper);
        ASSERT_EQ(expected, filtered) << length << " bytes, cut at " << cut;
        ASSERT_EQ(static_cast<int>(expected.size()), got);
      }
    }
  }
}

TEST(RemoveBracketedPartsTest, CutsFromFirstOpeningToFirstClosing) {
  struct Case { const char* name; std::string text; std::string opening; std::string closing; int width; std::string result; int count; };
  const std::string open = gbk("（");
  const std::string close = gbk("）");
  const Case cases[] = {
      {"nested full-width pair", gbk("a（b（c）d）e"), open, close, 2, gbk("ad）e"), 1},
      {"two parts", gbk("甲（一）乙（二）丙"), open, close, 2, gbk("甲乙丙"), 2},
      {"closing before opening", gbk("a）b（c）"), open, close, 2, gbk("a）b（c）"), 0},
      {"ascii pair", "a(b)c(d)e", "(", ")", 1, "ace", 2},
      {"ascii closing first", "a)b(c)", "(", ")", 1, "a)b(c)", 0},
      {"no closing", "a(b", "(", ")", 1, "a(b", 0},
      {"whole text", "(x)", "(", ")", 1, "", 1},
      {"opening on a second byte", "\xB0\xA3\xA8\xA1x" + close, open, close, 2, "\xB0\xA3\xA8\xA1x" + close, 0},
      // A width other than 2 skips one byte of the two-byte closing bracket.
      {"width 1 on a two-byte bracket", gbk("a（b）c"), open, close, 1, "a\xA9" "c", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    EXPECT_EQ(c.count, removeBracketedParts(&text, c.opening, c.closing, c.width));
    EXPECT_EQ(c.result, text);
  }
}

}  // namespace
}  // namespace tessaline
