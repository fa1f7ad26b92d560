// The tidying's fast paths (values left alone after one byte scan, byte searches in ASCII
// values) against the plain tidying of english_reference.h, on generated values built from
// the pieces each rule reacts to, and on the values next to each fast-path condition.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "convert/english.h"
#include "english_reference.h"
#include "rules/keywords.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::gbk;

struct Context {
  const char* table;
  const char* keyword;
};

// Tables and keywords that switch the digit words and the percent and degree words on and off.
const std::vector<Context>& contexts() {
  static const std::vector<Context> all = {
      {"POI.DBF", "TR_PY"},       {"POI.DBF", "TR_ENG"},     {"POI.DBF", "TR_ENG_N"},
      {"POI.DBF", "TR_CTN"},      {"SPELL.DBF", "TR_ENG"},   {"roadspell.dbf", "TR_ADDR"},
      {"DealerData.dbf", "TR_C_ADDR"}, {"SPELL.DBF", "TR_PY"}, {"POI.DBF", "TR_C_E"},
      {"\x81SPELL.DBF", "TR_ENG"}, {"POI.DBF", "TR_C_E_N"},
  };
  return all;
}

void expectSameAsReference(const Context& c, const std::string& input) {
  std::string expected = input;
  test::english_reference::normalizeEnglish(c.table, modeCodeOf(c.keyword), &expected);
  std::string actual = input;
  ASSERT_EQ(0, normalizeEnglish(c.table, modeCodeOf(c.keyword), &actual));
  ASSERT_EQ(expected, actual) << c.table << " " << c.keyword << " input [" << test::utf8(input) << "]";
}

TEST(EnglishFastPathTest, GeneratedValuesMatchThePlainTidying) {
  // Words and spaces mostly, as romanised and translated names are, with every mark, digit,
  // Chinese punctuation mark, two-byte character (9C 5C ends in a backslash byte; B0 A1 A2 A1
  // holds the bytes of a mark across two characters) and end character the rules react to.
  const std::vector<std::string> pieces = {
      "Zhongshan", "Road", "Lu", "a", "Xi'an", " ", " ", " ", "  ", "-", "/", "\\", "+", "=", ".",
      "?", ";", ",", "(", ")", "!", ":", "&", "*", "<", ">", "%", "1", "25", "0", "#", "_", "\"",
      gbk("、"), gbk("（"), gbk("）"), gbk("《"), gbk("》"), gbk("·"), gbk("，"), gbk("°"),
      gbk("北京"), "\x9C\x5C", gbk("啊ⅰ"),
  };
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 9);
  std::uniform_int_distribution<int> plainOnly(0, 2);
  const std::vector<Context>& all = contexts();
  for (int n = 0; n < 60000; ++n) {
    std::string value;
    const int count = length(random);
    // A third of the values take only words and single spaces: the fast path's own ground.
    const bool plain = plainOnly(random) == 0;
    for (int k = 0; k < count; ++k) {
      value += plain ? pieces[piece(random) % 5] : pieces[piece(random)];
    }
    for (const Context& c : all) expectSameAsReference(c, value);
  }
}

TEST(EnglishFastPathTest, ValuesNextToEachFastPathCondition) {
  // Each value differs by one byte from one that the byte scan leaves alone.
  const std::vector<std::string> values = {
      "Zhongshan Lu", " Zhongshan Lu", "Zhongshan Lu ", "Zhongshan  Lu", ",Zhongshan", "Zhongshan,",
      "-Zhongshan", "Zhongshan-", "Zhongshan -Lu", "Zhongshan- Lu", "Zhongshan-Lu", "No 5",
      "Hotel 50%", "A&B", "A*B", "A<B", "A>B", "A .B", "A. B", "A (B)", "A( B", "A) B", "A ! B",
      "A :B", "A/ B", "A \\B", "Xi'an Lu", "A_B #1", "A", "5", "%",
      gbk("北京 Lu"), gbk("Lu、"), gbk("38°"), "\x9C\x5C B",
  };
  for (const Context& c : contexts()) {
    for (const std::string& value : values) expectSameAsReference(c, value);
  }
}

}  // namespace
}  // namespace tessaline
