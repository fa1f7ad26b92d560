// The folder search behind the rule file and the job list, on real folders.
#include "platform/list_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using Paths = std::vector<std::string>;
using test::gbk;

// The GBK form of a native test path.
std::string gbkPath(const std::string& native) { return platform::utf8ToGbk(native); }

// Takes the list by value and sorts the copy, so the comparison below does not depend on the order
// in which the folder was listed.
Paths sorted(Paths paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(ListFilesTest, AppendsFilesOfTheExtensionOnly) {
  test::TempDir dir;
  // The near misses show what counts as the extension: "axml" has no dot, "d.xml.bak" ends in
  // another extension and "e.xmlx" in a longer one. "B.XML" matches despite its case, and ".xml"
  // matches although nothing stands before the dot.
  for (const char* name : {"a.xml", "B.XML", "c.txt", "axml", "d.xml.bak", "e.xmlx", ".xml"}) {
    dir.write(name, "x");
  }
  // A folder whose name fits the extension must not be listed.
  dir.makeDir("sub.xml");
  Paths paths = {"kept"};
  ASSERT_EQ(0, platform::listFiles(gbkPath(dir.path()), "xml", &paths));
  // Both paths[0] and the range from begin() + 1 need at least one entry, so an empty list has to
  // stop the test here.
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ("kept", paths[0]);
  const std::string folder = gbkPath(dir.path());
  EXPECT_EQ(sorted({folder + "\\.xml", folder + "\\B.XML", folder + "\\a.xml"}),
            sorted(Paths(paths.begin() + 1, paths.end())));
}

TEST(ListFilesTest, MatchesThatAreAllFoldersStillCountAsASearch) {
  test::TempDir dir;
  // The only name that fits "txt" belongs to a folder. The search then returns 0 and appends
  // nothing, unlike a search where no name fits, which returns -1.
  dir.makeDir("old.txt");
  dir.write("jobs.dat", "x");
  Paths paths = {"kept"};
  EXPECT_EQ(0, platform::listFiles(gbkPath(dir.path()), "txt", &paths));
  EXPECT_EQ(Paths{"kept"}, paths);
}

TEST(ListFilesTest, NothingMatchedIsAFailure) {
  struct Case { const char* name; std::string relativeFolder; };
  const Case cases[] = {
      {"no match", "empty"},
      {"missing folder", "missing"},
      {"a file, not a folder", "file.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    // "empty" means empty of XML files: the folder exists and holds a file, but none that fits.
    dir.makeDir("empty");
    dir.write("empty/rules.txt", "x");
    dir.write("file.xml", "x");
    Paths paths = {"kept"};
    EXPECT_EQ(-1, platform::listFiles(gbkPath(dir.file(c.relativeFolder)), "xml", &paths));
    // A failed search must leave the caller's list as it was.
    EXPECT_EQ(Paths{"kept"}, paths);
  }
}

TEST(ListFilesTest, FolderWithBackslashSecondBytes) {
  test::TempDir dir;
  // 淺 is 9C 5C and 乗 is 81 5C in GBK: neither second byte separates anything.
  dir.write("淺乗/名称.xml", "x");
  const std::string folder = gbkPath(dir.file("淺乗"));
  // Makes sure the converted path really holds the 5C second bytes; without them the search below
  // would pass and prove nothing.
  ASSERT_NE(std::string::npos, folder.find("\x9C\x5C\x81\x5C"));
  Paths paths;
  ASSERT_EQ(0, platform::listFiles(folder, "xml", &paths));
  EXPECT_EQ(Paths{folder + "\\" + gbk("名称.xml")}, paths);
}

TEST(ListFilesTest, FolderIsUsedAsGiven) {
  test::TempDir dir;
  dir.write("a.xml", "x");
  // The added separator stays and the search puts its own after it, so the expected path holds two
  // backslashes in a row.
  const std::string folder = gbkPath(dir.path()) + "\\";
  Paths paths;
  ASSERT_EQ(0, platform::listFiles(folder, "xml", &paths));
  EXPECT_EQ(Paths{folder + "\\a.xml"}, paths);
}

// Changes the current directory for one test and changes it back.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& native) {
    char buffer[4096];
    // If getcwd fails, saved_ stays empty and the destructor does not try to go back.
    if (getcwd(buffer, sizeof buffer) != nullptr) saved_ = buffer;
    ok_ = chdir(native.c_str()) == 0;
  }
  ~CurrentDirectory() {
    if (!saved_.empty() && chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
  }
  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_ = false;
};

TEST(ListFilesTest, RelativeFolderGivesAbsolutePaths) {
  test::TempDir dir;
  dir.write("sub/a.xml", "x");
  // Declared after dir and therefore destroyed before it, so the process has left the temporary
  // folder by the time dir goes away.
  CurrentDirectory cwd(dir.path());
  ASSERT_TRUE(cwd.ok());
  char buffer[4096];
  // The expected path comes from getcwd and not from dir.path(), because the two may spell the
  // folder differently, for example when a symbolic link is on the way.
  ASSERT_NE(nullptr, getcwd(buffer, sizeof buffer));
  Paths paths;
  ASSERT_EQ(0, platform::listFiles("sub", "xml", &paths));
  EXPECT_EQ(Paths{gbkPath(buffer) + "\\sub\\a.xml"}, paths);
}

}  // namespace
}  // namespace tessaline
