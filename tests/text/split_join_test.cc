// Splitting and joining GBK texts at a separator.
#include "text/split_join.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gbk.h"

namespace tessaline {
namespace {

using test::gbk;
using Pieces = std::vector<std::string>;

// A separator at the very end closes the last piece and does not open another: "," gives one empty
// piece and ",a,,b," gives four, not five. Empty text gives none, even when empty pieces are kept.
TEST(SplitTextTest, CutsAtEverySeparatorOnACharacterBoundary) {
  struct Case { const char* name; std::string text; std::string separator; bool keepEmpty; Pieces pieces; };
  const Case cases[] = {
      {"empty pieces kept", ",a,,b,", ",", true, {"", "a", "", "b"}},
      {"empty pieces dropped", ",a,,b,", ",", false, {"a", "b"}},
      {"empty text", "", ",", true, {}},
      {"single trailing comma adds nothing", "TR_UPP,NAME,", ",", true, {"TR_UPP", "NAME"}},
      {"two trailing commas add one empty piece", "TR_UPP,NAME,,", ",", true, {"TR_UPP", "NAME", ""}},
      {"only a comma", ",", ",", true, {""}},
      {"blanks are kept", " a , b", ",", true, {" a ", " b"}},
      {"full-width comma is no separator", gbk("TR_PY，PY_NAME"), ",", true, {gbk("TR_PY，PY_NAME")}},
      {"second byte 7C is no bar", "\x81\x7C|b", "|", true, {"\x81\x7C", "b"}},
      {"two-byte separator", gbk("甲｜乙｜｜丙"), gbk("｜"), true, {gbk("甲"), gbk("乙"), "", gbk("丙")}},
      {"two-byte separator across characters", "\xB0\xA3\xFC\xA1", "\xA3\xFC", true, {"\xB0\xA3\xFC\xA1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old content must be gone afterwards, even when the text yields no pieces.
    Pieces pieces = {"left over"};
    EXPECT_EQ(static_cast<int>(c.pieces.size()), splitText(c.text, &pieces, c.separator, c.keepEmpty));
    EXPECT_EQ(c.pieces, pieces);
  }
}

// The separator goes before each later piece that is written, whatever the first one holds, so an
// empty first piece leaves a leading "|" even when empty pieces are dropped.
TEST(JoinTextTest, FirstPieceAlwaysStartsTheOutput) {
  struct Case { const char* name; Pieces pieces; bool keepEmpty; std::string output; };
  const Case cases[] = {
      {"empty pieces kept", {"a", "", "b"}, true, "a||b"},
      {"empty pieces dropped", {"a", "", "b"}, false, "a|b"},
      {"empty first piece still joined", {"", "b"}, false, "|b"},
      {"one piece", {"a"}, true, "a"},
      {"no pieces", {}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string output = "left over";
    // The returned count is that of the pieces passed in, dropped ones included: "a", "" and "b"
    // return 3 although the output is "a|b".
    EXPECT_EQ(static_cast<int>(c.pieces.size()), joinText(&output, c.pieces, "|", c.keepEmpty));
    EXPECT_EQ(c.output, output);
  }
}

}  // namespace
}  // namespace tessaline
