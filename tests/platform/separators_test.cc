// Separators in GBK paths, found and replaced character by character on every OS: a second byte
// 0x5C (淺 is 9C 5C, 乗 is 81 5C) is never one.
#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "platform/separators.h"

namespace tessaline {
namespace platform {
namespace {

// Positions are byte offsets, not character counts. In the case "9C 5C at the end" the bytes are
// A, 5C, 9C, 5C: the 5C at offset 1 is a separator, the one at offset 3 completes a character, so
// the answer is 1.
TEST(SeparatorsTest, LastSeparator) {
  struct Case {
    const char* name;
    std::string path;
    std::size_t position;
  };
  const std::size_t npos = std::string::npos;
  const Case cases[] = {
      {"backslash", "D:\\maps\\A001", 7},
      {"trailing backslash", "D:\\maps\\", 7},
      {"slash counts", "a\\b/c", 3},
      {"backslash after slash", "a/b\\c", 3},
      {"9C 5C at the end", "A\\\x9C\x5C", 1},
      {"81 5C only", "\x81\x5C", npos},
      {"5C second bytes in a row", "\x9C\x5C\x9C\x5C\x81\x5C", npos},
      {"separator after 5C second byte", "\x9C\x5C\\x", 2},
      {"none", "POI", npos},
      {"empty", "", npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.position, lastSeparator(c.path));
  }
}

// Each path is converted in both directions, and existing separators of either kind become the
// requested one. Two cases mark the edges of pairing: a lead byte 9C at the very end has no
// partner and is copied as it is, while 0x80 is not a lead byte, so the 5C after it is a separator
// and gets replaced.
TEST(SeparatorsTest, WithSeparators) {
  struct Case {
    const char* name;
    std::string path;
    std::string slashed;      // with separator '/'
    std::string backslashed;  // with separator '\\'
  };
  const Case cases[] = {
      {"both kinds", "D:\\maps/A001\\POI", "D:/maps/A001/POI", "D:\\maps\\A001\\POI"},
      {"9C 5C and 81 5C stay", "\x9C\x5C\\\x81\x5C/a", "\x9C\x5C/\x81\x5C/a", "\x9C\x5C\\\x81\x5C\\a"},
      {"5C second bytes in a row", "\x9C\x5C\x9C\x5C\\a", "\x9C\x5C\x9C\x5C/a", "\x9C\x5C\x9C\x5C\\a"},
      {"lead byte cut off at the end", "a\\\x9C", "a/\x9C", "a\\\x9C"},
      {"ASCII after a one-byte 0x80", "\x80\\a", "\x80/a", "\x80\\a"},
      {"none", "POI", "POI", "POI"},
      {"empty", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.slashed, withSeparators(c.path, '/'));
    EXPECT_EQ(c.backslashed, withSeparators(c.path, '\\'));
  }
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
