// Decoding UTF-8 into the converter's UTF-32 texts, alone and appended to a text being built.
#include <gtest/gtest.h>

#include <string>

#include "utf.h"

namespace glossmere {
namespace {

TEST(UtfTest, DecodesAloneAndAppendedAlike) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u32string want;
  };
  const Case cases[] = {
      {"ascii", "West Lake", U"West Lake"},
      {"two, three and four bytes", "\xC3\xBC湖\xF0\xA0\xAE\xB6", U"ü湖𠮶"},
      {"a stray continuation byte", "a\x80z", U"a\uFFFDz"},
      {"a lead byte without its continuation", "\xE6\xB9z", U"\uFFFD\uFFFDz"},
      {"a lead byte at the end", "ab\xE6", U"ab\uFFFD"},
      {"empty", "", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, utf8ToU32(c.utf8));
    std::u32string built = U"中山 ";
    appendDecodedUtf8(c.utf8, &built);
    EXPECT_EQ(U"中山 " + c.want, built);
  }
}

}  // namespace
}  // namespace glossmere
