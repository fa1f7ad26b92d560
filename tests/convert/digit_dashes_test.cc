// The digit-dash spacing of English tidying.
#include "convert/digit_dashes.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaline {
namespace {

// The two sides of a dash are judged apart: a blank goes only when a digit stands directly beyond
// it. "A - 5" therefore loses the blank after the dash and keeps the one before, and in "1  - 2"
// the outer blank shields the inner one. Result 0 means the value changed, 1 that it did not.
TEST(DigitDashesTest, TightenDigitDashes) {
  struct Case {
    const char* name;
    std::string value;
    std::string expected;
    int result;
  };
  const Case cases[] = {
      {"both sides", "12 - 34", "12-34", 0},
      {"letter before", "A - 5", "A -5", 0},
      {"letter after", "5 - B", "5- B", 0},
      {"two spaces before", "1  - 2", "1  -2", 0},
      {"first dash changed, second kept", "1 -A 5", "1-A 5", 0},
      {"no dash", "No 5 Road", "No 5 Road", 1},
      {"nothing to remove", "A-B", "A-B", 1},
      {"dash at the start", "- 5", "-5", 0},
      {"several dashes", "1 - 2 - 3", "1-2-3", 0},
      {"space at the very end", "5 -", "5-", 0},
      // 0xA3 0xAD is the full-width hyphen, not an ASCII dash.
      {"full-width hyphen", "1 \xA3\xAD 2", "1 \xA3\xAD 2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string value = c.value;
    EXPECT_EQ(c.result, tightenDigitDashes(&value));
    EXPECT_EQ(c.expected, value);
  }
}

// Empty text passes as all digits, so a caller that needs a number must test for emptiness too.
TEST(DigitDashesTest, IsAllDigits) {
  EXPECT_TRUE(isAllDigits(""));
  EXPECT_TRUE(isAllDigits("0123456789"));
  EXPECT_FALSE(isAllDigits("12a"));
  EXPECT_FALSE(isAllDigits(" 1"));
  EXPECT_FALSE(isAllDigits("\xA3\xB1"));  // full-width 1
}

}  // namespace
}  // namespace tessaline
