// GBK paths at the POSIX boundary: GBK to UTF-8 with "/" separators, the absolute form of
// relative paths and the canonical form of existing ones.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

TEST(PathsTest, ToNativePath) {
  struct Case {
    const char* name;
    std::string path;
    std::string native;
  };
  const Case cases[] = {
      {"separators", "D:\\maps\\A001\\", "D:/maps/A001/"},
      {"slash kept", "/tmp/a\\b", "/tmp/a/b"},
      {"9C 5C is a character", "\\tmp\\\x9C\x5C\\POI", "/tmp/\xE6\xB7\xBA/POI"},               // 淺
      {"81 5C is a character", "\\m\\\xB1\xED\x81\x5C\\x", "/m/\xE8\xA1\xA8\xE4\xB9\x97/x"},  // 表乗
      {"5C after two characters", "\x9C\x5C\x9C\x5C\\a", "\xE6\xB7\xBA\xE6\xB7\xBA/a"},
      {"unmapped character keeps its 5C", "\xFF\x5C\\a", "\xFF\x5C/a"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.native, toNativePath(c.path));
  }
}

TEST(PathsTest, FromNativePath) {
  EXPECT_EQ("/tmp/\xB5\xD8\xCD\xBC\x9C\x5C/a", fromNativePath("/tmp/\xE5\x9C\xB0\xE5\x9B\xBE\xE6\xB7\xBA/a"));
  EXPECT_EQ("/tmp/\xFF" "a", fromNativePath("/tmp/\xFF" "a"));  // not UTF-8: kept
}

TEST(PathsTest, AbsolutePath) {
  test::TempDir tmp;
  std::string folder = tmp.makeDir("\xE7\x9B\xAE\xE5\xBD\x95\xE6\xB7\xBA");  // 目录淺
  char resolved[PATH_MAX];
  ASSERT_NE(nullptr, realpath(tmp.path().c_str(), resolved));
  char previous[PATH_MAX];
  ASSERT_NE(nullptr, getcwd(previous, sizeof(previous)));
  ASSERT_EQ(0, chdir(folder.c_str()));

  EXPECT_EQ(std::string(resolved) + "/\xC4\xBF\xC2\xBC\x9C\x5C\\A001\\POI", absolutePath("A001\\POI"));
  EXPECT_EQ("\\maps\\A001", absolutePath("\\maps\\A001"));
  EXPECT_EQ("/maps\\A001", absolutePath("/maps\\A001"));

  ASSERT_EQ(0, chdir(previous));
}

// Different spellings of one existing folder share one canonical form, given in GBK; a path
// where nothing exists has none.
TEST(PathsTest, CanonicalPath) {
  test::TempDir tmp;
  tmp.makeDir("\xE7\x9B\xAE\xE5\xBD\x95\xE6\xB7\xBA/A001");  // 目录淺/A001
  char resolved[PATH_MAX];
  ASSERT_NE(nullptr, realpath(tmp.path().c_str(), resolved));
  const std::string base = utf8ToGbk(tmp.path());
  const std::string expected = std::string(resolved) + "/\xC4\xBF\xC2\xBC\x9C\x5C/A001";

  for (const char* spelling : {"\\\xC4\xBF\xC2\xBC\x9C\x5C\\A001",
                               "\\\xC4\xBF\xC2\xBC\x9C\x5C\\.\\A001\\",
                               "\\\xC4\xBF\xC2\xBC\x9C\x5C\\A001\\..\\A001"}) {
    SCOPED_TRACE(spelling);
    std::string canonical;
    ASSERT_TRUE(canonicalPath(base + spelling, &canonical));
    EXPECT_EQ(expected, canonical);
  }

  std::string untouched = "kept";
  EXPECT_FALSE(canonicalPath(base + "\\missing", &untouched));
  EXPECT_EQ("kept", untouched);
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
