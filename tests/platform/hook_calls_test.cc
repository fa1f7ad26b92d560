// The DBF hooks called as shapelib calls them, in either of its hook signatures (1.5: no user
// data, mutable write buffer; 1.6: user data, const buffer) and with its SAOffset, which is
// only 32 bits wide where long is: backward moves arrive as two's complements of that width.
#include <cstdio>
#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

// FOpen and Remove with whatever extra arguments this shapelib's signature has (null user data).
template <typename... UserData>
SAFile callOpen(SAFile (*open)(const char*, const char*, UserData...), const std::string& path,
                const char* mode) {
  return open(path.c_str(), mode, UserData()...);
}

template <typename... UserData>
int callRemove(int (*remove)(const char*, UserData...), const std::string& path) {
  return remove(path.c_str(), UserData()...);
}

// -n as shapelib hands it over: the unsigned SAOffset of that two's complement.
SAOffset back(unsigned n) { return static_cast<SAOffset>(0) - n; }

TEST(HookCallsTest, SeeksInShapelibsOffsetType) {
  test::TempDir dir;
  const std::string path = test::gbk(dir.write("表.dbf", "0123456789"));
  const SAHooks& hooks = *dbfHooks();
  SAFile file = callOpen(hooks.FOpen, path, "rb+");
  ASSERT_NE(nullptr, file);
  struct Case {
    const char* name;
    SAOffset offset;
    int whence;
    SAOffset result;
    SAOffset position;  // where FTell is afterwards
  };
  const Case cases[] = {
      {"from the start", 4, SEEK_SET, 0, 4},
      {"backward from the end", back(3), SEEK_END, 0, 7},
      {"backward from here", back(5), SEEK_CUR, 0, 2},
      {"forward from here", 6, SEEK_CUR, 0, 8},
      {"to the end", 0, SEEK_END, 0, 10},
      {"past the end is allowed", 5, SEEK_END, 0, 15},
      {"before the start fails and stays", back(20), SEEK_END, back(1), 15},
      {"before the start from here", back(16), SEEK_CUR, back(1), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, hooks.FSeek(file, c.offset, c.whence));
    EXPECT_EQ(c.position, hooks.FTell(file));
  }
  char byte = 0;
  ASSERT_EQ(0, hooks.FSeek(file, back(1), SEEK_END));
  EXPECT_EQ(1u, hooks.FRead(&byte, 1, 1, file));
  EXPECT_EQ('9', byte);
  EXPECT_EQ(0u, hooks.FRead(&byte, 1, 1, file));  // at the end
  EXPECT_EQ(0, hooks.FClose(file));
}

TEST(HookCallsTest, WholeItemsAreReadAndWrittenAndRemoveDeletes) {
  test::TempDir dir;
  const std::string native = dir.write("乗.dbf", "abcdefghij");
  const std::string path = test::gbk(native);
  const SAHooks& hooks = *dbfHooks();
  SAFile file = callOpen(hooks.FOpen, path, "rb+");
  ASSERT_NE(nullptr, file);
  char record[] = "XYZ";  // 1.5's hook takes a mutable buffer
  ASSERT_EQ(0, hooks.FSeek(file, 8, SEEK_SET));
  EXPECT_EQ(1u, hooks.FWrite(record, 3, 1, file));  // grows the file by one byte
  ASSERT_EQ(0, hooks.FSeek(file, 0, SEEK_SET));
  char items[8] = {0};
  EXPECT_EQ(2u, hooks.FRead(items, 4, 2, file));
  EXPECT_EQ("abcdefgh", std::string(items, 8));
  EXPECT_EQ(0u, hooks.FRead(items, 4, 1, file));  // only three bytes left: no whole item
  EXPECT_EQ(0, hooks.FFlush(file));
  EXPECT_EQ(0, hooks.FClose(file));
  EXPECT_EQ("abcdefghXYZ", test::readFile(native));
  EXPECT_EQ(nullptr, callOpen(hooks.FOpen, path + "-missing", "rb"));
  EXPECT_EQ(0, callRemove(hooks.Remove, path));
  EXPECT_EQ(nullptr, callOpen(hooks.FOpen, path, "rb"));
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
