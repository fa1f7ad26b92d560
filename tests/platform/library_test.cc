// Shared libraries loaded from exact paths only.
#include <filesystem>
#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

TEST(SharedLibraryTest, FileName) {
  EXPECT_EQ("libGlossmereToolDLL.so", sharedLibraryFileName("GlossmereToolDLL"));
}

TEST(SharedLibraryTest, LoadsFromAGbkPath) {
  // A copy of a library the test program uses anyway, in a folder named 库淺.
  std::string original = toNativePath(modulePathOf(reinterpret_cast<const void*>(&DBFOpen)));
  ASSERT_FALSE(original.empty());
  test::TempDir tmp;
  tmp.makeDir("\xE5\xBA\x93\xE6\xB7\xBA");
  std::filesystem::copy_file(original, tmp.file("\xE5\xBA\x93\xE6\xB7\xBA/libcopy.so"));

  SharedLibrary library;
  ASSERT_TRUE(library.open(tmp.path() + "\\\xBF\xE2\x9C\x5C\\libcopy.so"));
  EXPECT_TRUE(library.isOpen());
  EXPECT_NE(nullptr, library.symbol("DBFOpen"));
  EXPECT_EQ(nullptr, library.symbol("NoSuchFunction"));
}

TEST(SharedLibraryTest, RefusesWhatIsNotAnExactPath) {
  std::string original = modulePathOf(reinterpret_cast<const void*>(&DBFOpen));
  std::string fileName = original.substr(lastSeparator(original) + 1);
  test::TempDir tmp;
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      // The loader would find this one through its search path.
      {"bare name", fileName},
      {"missing file", tmp.path() + "\\" + sharedLibraryFileName("GlossmereToolDLL")},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedLibrary library;
    EXPECT_FALSE(library.open(c.path));
    EXPECT_FALSE(library.isOpen());
    EXPECT_EQ(nullptr, library.symbol("DBFOpen"));
  }
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
