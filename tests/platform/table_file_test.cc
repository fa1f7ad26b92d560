// The table files behind the DBF hooks keep a window of the file in memory: whatever mix of
// reads and writes shapelib makes through them must leave exactly the bytes that plain stdio
// leaves, and every read must see the writes before it.
#include <cstdio>
#include <string>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

// 51-byte records: the table is larger than the hooks' 1 MiB window, and records cross pages.
constexpr int kRecords = 25000;

// A table larger than the hooks' window: kRecords records of NAME C(40) and CODE C(10).
void createTable(const std::string& nativePath) {
  DBFHandle dbf = DBFCreate(nativePath.c_str());
  ASSERT_NE(nullptr, dbf);
  ASSERT_EQ(0, DBFAddField(dbf, "NAME", FTString, 40, 0));
  ASSERT_EQ(1, DBFAddField(dbf, "CODE", FTString, 10, 0));
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_TRUE(DBFWriteStringAttribute(dbf, i, 0, ("name " + std::to_string(i)).c_str()));
    ASSERT_TRUE(DBFWriteStringAttribute(dbf, i, 1, std::to_string(i * 7).c_str()));
  }
  DBFClose(dbf);
}

// The same edits through either handle: every third record rewritten, each read back at once,
// and a read far ahead between two writes. Returns what the reads saw.
std::string edit(DBFHandle dbf) {
  std::string seen;
  for (int i = 0; i < kRecords; i += 3) {
    const std::string value = "renamed " + std::to_string(i);
    EXPECT_TRUE(DBFWriteStringAttribute(dbf, i, 0, value.c_str()));
    seen += DBFReadStringAttribute(dbf, (i * 997) % kRecords, 1);
    seen += "|";
    seen += DBFReadStringAttribute(dbf, i, 0);
    seen += "\n";
  }
  return seen;
}

TEST(TableFileTest, ReadsAndWritesMatchPlainStdio) {
  test::TempDir tmp;
  const std::string ours = tmp.file("ours.dbf");
  const std::string plain = tmp.file("plain.dbf");
  createTable(ours);
  createTable(plain);

  DBFHandle oursHandle = openDbf(ours, "rb+");
  DBFHandle plainHandle = DBFOpen(plain.c_str(), "rb+");
  ASSERT_NE(nullptr, oursHandle);
  ASSERT_NE(nullptr, plainHandle);
  const std::string oursSeen = edit(oursHandle);
  const std::string plainSeen = edit(plainHandle);
  EXPECT_EQ(plainSeen, oursSeen);
  // Once shapelib flushes, the file holds every write, before the handle closes.
  DBFUpdateHeader(oursHandle);
  DBFUpdateHeader(plainHandle);
  EXPECT_TRUE(test::readFile(plain) == test::readFile(ours)) << "the files differ after a flush";
  DBFClose(oursHandle);
  DBFClose(plainHandle);

  // The header's date is today's in both; everything else must match byte for byte.
  const std::string a = test::readFile(ours);
  const std::string b = test::readFile(plain);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_TRUE(a == b) << "the files differ";

  DBFHandle reread = openDbf(ours, "rb");
  ASSERT_NE(nullptr, reread);
  EXPECT_STREQ("renamed 24999", DBFReadStringAttribute(reread, 24999, 0));
  EXPECT_STREQ("name 24998", DBFReadStringAttribute(reread, 24998, 0));
  DBFClose(reread);
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
