// Files and folders reached through GBK paths: attributes, folder creation and folder search.
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

// 地图淺: a folder name with Chinese characters, the last one with the second byte 0x5C.
const char kFolderUtf8[] = "\xE5\x9C\xB0\xE5\x9B\xBE\xE6\xB7\xBA";
const char kFolderGbk[] = "\xB5\xD8\xCD\xBC\x9C\x5C";

// The TempDir path is ASCII, so its GBK form is itself; "\" joins the parts of a GBK path.
std::string gbkPath(const test::TempDir& tmp, const std::string& gbkRelative) {
  return tmp.path() + "\\" + gbkRelative;
}

std::vector<std::string> sortedNames(const std::vector<DirectoryEntry>& entries, bool directories) {
  std::vector<std::string> names;
  for (const DirectoryEntry& e : entries) {
    if (e.isDirectory == directories) names.push_back(e.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilesTest, ChineseFolderThroughGbkPath) {
  test::TempDir tmp;
  tmp.write(std::string(kFolderUtf8) + "/jobs.txt", "D:\\maps\\\r\nA001\r\n");
  std::string folder = gbkPath(tmp, kFolderGbk);

  EXPECT_TRUE(pathExists(folder));
  EXPECT_TRUE(isDirectory(folder));
  EXPECT_TRUE(pathExists(folder + "\\jobs.txt"));
  EXPECT_FALSE(isDirectory(folder + "\\jobs.txt"));
  EXPECT_FALSE(pathExists(folder + "\\none.txt"));
  EXPECT_FALSE(pathExists(gbkPath(tmp, "\xB5\xD8\xCD\xBC")));  // 地图 without 淺
  EXPECT_FALSE(pathExists(""));

  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(1, searchFolder(folder, "txt", &entries));
  EXPECT_EQ("jobs.txt", entries[0].name);

  TextReader reader;
  ASSERT_TRUE(reader.open(folder + "\\" + entries[0].name));
  std::string line;
  ASSERT_TRUE(reader.readLine(&line));
  EXPECT_EQ("D:\\maps\\", line);
}

TEST(FilesTest, CreateDirectory) {
  test::TempDir tmp;
  std::string folder = gbkPath(tmp, kFolderGbk);
  EXPECT_TRUE(createDirectory(folder));
  EXPECT_EQ(0, access((tmp.path() + "/" + kFolderUtf8).c_str(), F_OK));
  EXPECT_TRUE(isDirectory(folder));
  EXPECT_FALSE(createDirectory(folder));                        // exists already
  EXPECT_FALSE(createDirectory(gbkPath(tmp, "a\\b")));          // one level only
  EXPECT_FALSE(isDirectory(gbkPath(tmp, "a")));
}

TEST(FilesTest, SearchFolderMatchesExtensionIgnoringCase) {
  test::TempDir tmp;
  for (const char* name : {"a.txt", "B.TXT", "c.Txt", "d.txtx", "e.xml", "txt", "f_txt", ".txt"}) {
    tmp.write(name, "x");
  }
  tmp.makeDir("old.txt");
  tmp.makeDir("sub");
  ASSERT_EQ(0, symlink("sub", tmp.file("link.txt").c_str()));
  ASSERT_EQ(0, symlink("missing", tmp.file("dead.txt").c_str()));

  std::vector<DirectoryEntry> entries = {{"kept", false}};
  EXPECT_EQ(7, searchFolder(tmp.path(), "txt", &entries));
  ASSERT_EQ(8u, entries.size());
  EXPECT_EQ("kept", entries[0].name);  // appended after what was there
  entries.erase(entries.begin());
  EXPECT_EQ((std::vector<std::string>{".txt", "B.TXT", "a.txt", "c.Txt", "dead.txt"}),
            sortedNames(entries, false));
  EXPECT_EQ((std::vector<std::string>{"link.txt", "old.txt"}), sortedNames(entries, true));

  entries.clear();
  EXPECT_EQ(1, searchFolder(tmp.path(), "XML", &entries));
}

TEST(FilesTest, SearchFolderReturnsGbkNames) {
  test::TempDir tmp;
  // 规则-双语转换.xml, written in UTF-8 as any program on this system would.
  tmp.write("\xE8\xA7\x84\xE5\x88\x99-\xE5\x8F\x8C\xE8\xAF\xAD\xE8\xBD\xAC\xE6\x8D\xA2.xml", "");
  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(1, searchFolder(tmp.path(), "xml", &entries));
  EXPECT_EQ("\xB9\xE6\xD4\xF2-\xCB\xAB\xD3\xEF\xD7\xAA\xBB\xBB.xml", entries[0].name);
  EXPECT_FALSE(entries[0].isDirectory);
}

TEST(FilesTest, SearchFolderNeverListsDotEntries) {
  test::TempDir tmp;
  tmp.write("x.", "");
  std::vector<DirectoryEntry> entries;
  // An empty extension matches every name ending in ".", which "." and ".." also do.
  ASSERT_EQ(1, searchFolder(tmp.path(), "", &entries));
  EXPECT_EQ("x.", entries[0].name);
}

TEST(FilesTest, SearchFolderFailures) {
  test::TempDir tmp;
  std::vector<DirectoryEntry> entries;
  EXPECT_EQ(0, searchFolder(tmp.path(), "txt", &entries));
  EXPECT_EQ(-1, searchFolder(tmp.file("missing"), "txt", &entries));
  tmp.write("file.txt", "x");
  EXPECT_EQ(-1, searchFolder(tmp.file("file.txt"), "txt", &entries));
  EXPECT_TRUE(entries.empty());
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
