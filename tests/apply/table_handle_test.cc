// Tables whose header claims more records than the file holds: only the records that are there
// are read, at once, and the header is left as it is. Fields read and written in the records'
// bytes give what shapelib gives.
#include "apply/table_handle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "apply/apply_rule.h"
#include "support/dbf_fixture.h"
#include "support/fake_converter.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;

// Writes the little-endian `count` into the record count of the table file's header.
void claimRecords(const test::TempDir& dir, const std::string& relative, std::uint32_t count) {
  std::string bytes = test::readFile(dir.file(relative));
  ASSERT_GE(bytes.size(), 8u);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
  dir.write(relative, bytes);
}

TEST(TableHandleTest, RecordsBeyondTheFileAreNotCounted) {
  struct Case {
    const char* name;
    std::uint32_t claimed;
    int cut;  // bytes cut from the end of the file
    int readable;
  };
  const Case cases[] = {
      {"as claimed", 3, 0, 3},
      {"last record cut in half", 3, 6, 2},
      {"fifty million claimed", 50000000, 0, 3},
      {"the largest count claimed", 0x7FFFFFFF, 0, 3},
      {"claimed but none there", 0x7FFFFFFF, 3 * 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    // 11-byte records (deletion flag and NAME C(10)); shapelib writes an end-of-file byte.
    ASSERT_TRUE(test::writeDbf(dir.file("POI.DBF"), {{"NAME", 10}}, {{"a"}, {"b"}, {"c"}}));
    claimRecords(dir, "POI.DBF", c.claimed);
    std::string bytes = test::readFile(dir.file("POI.DBF"));
    dir.write("POI.DBF", bytes.substr(0, bytes.size() - 1 - c.cut));
    TableHandle table;
    ASSERT_TRUE(table.open(gbk(dir.path()) + "\\POI", "rb"));
    EXPECT_EQ(static_cast<int>(c.claimed), table.recordCount());
    EXPECT_EQ(c.readable, table.readableRecordCount());
  }
}

TEST(TableHandleTest, AHeaderClaimingTooManyRecordsConvertsTheRecordsThere) {
  test::RuleBench bench;
  const std::string work = bench.makeWorkFolder("A001");
  ASSERT_TRUE(test::writeDbf(bench.file("A001", "POI.DBF"), {{"NAME", 10}, {"UP", 10}},
                             {{"a"}, {"b"}, {"c"}}));
  claimRecords(bench.dir(), "A001/POI.DBF", 0x7FFFFFFF);
  const std::string header = test::readFile(bench.file("A001", "POI.DBF")).substr(0, 12);
  TranslateRule rule = test::makeRule({"POI,,NAME,,,,,,", "TR_UPP,UP"});
  test::FakeConverter fake;
  ConverterSlot slot = fake.slot(false);
  bool failed = true;
  applyRule(&rule, work, slot, gbk("全半角转换"), &bench.report(), &failed);
  EXPECT_FALSE(failed);
  const std::string after = test::readFile(bench.file("A001", "POI.DBF"));
  // The count and the header's and records' lengths are as they were; the date may be today's.
  EXPECT_EQ(header.substr(4), after.substr(4, 8));
  const std::string text = bench.reportText();
  EXPECT_EQ(3, std::count(text.begin(), text.end(), '\n')) << text;
}

// The field bytes each case stores in NAME C(20) (padded with blanks), AREA N(4); the loop over
// the records' bytes must read them as shapelib does and write what shapelib would write.
TEST(TableHandleTest, FieldsInTheRecordBytesReadAndWriteAsShapelibDoes) {
  struct Case {
    const char* name;
    std::string nameBytes;  // up to 20 bytes
    std::string areaBytes;  // 4 bytes
    std::string written;    // then written into UP C(4)
  };
  const Case cases[] = {
      {"plain", "abc     ", "   1", "ABC"},
      {"leading and trailing blanks", "  a b   ", "  -3", ""},
      {"a zero byte ends the value", std::string("ab\0cd   ", 8), std::string("1\0 2", 4),
       std::string("X\0Y", 3)},
      {"all blank", "        ", "    ", "    "},
      {"two-byte characters, cut at a character boundary", gbk("北京东路"), "12ab", gbk("北京")+"x"},
      {"longer than the field", "abcdefgh", "9999", "ABCDEFGH"},
      {"a lone lead byte at the end", "abc\xB1    ", "+5  ", "abc\xB1"},
      {"a zero byte after a word of blanks", std::string("ab         \0cd", 14), "0012", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    // Three records, so that the last record's end-of-file mark is written too.
    ASSERT_TRUE(test::writeDbf(dir.file("POI.DBF"), {{"NAME", 20}, {"AREA", 4, 'N'}, {"UP", 4}},
                               {{"x"}, {"y"}, {"z"}}));
    std::string bytes = test::readFile(dir.file("POI.DBF"));
    const std::size_t header = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const std::size_t record = 1 + 20 + 4 + 4;
    std::string nameBytes = c.nameBytes;
    nameBytes.resize(20, ' ');
    // Both records 1 and 2 carry the case's bytes; the file loses its end-of-file mark.
    for (int r : {1, 2}) {
      bytes.replace(header + r * record + 1, 20, nameBytes);
      bytes.replace(header + r * record + 21, 4, c.areaBytes);
    }
    bytes.resize(header + 3 * record);
    dir.write("POI.DBF", bytes);
    dir.write("BY.DBF", bytes);

    TableHandle direct;
    TableHandle shapelib;
    ASSERT_TRUE(direct.open(gbk(dir.path()) + "\\POI", "rb+"));
    ASSERT_TRUE(shapelib.open(gbk(dir.path()) + "\\BY", "rb+"));
    FieldSpan name, area, up;
    ASSERT_TRUE(direct.fieldSpan(0, &name));
    ASSERT_TRUE(direct.fieldSpan(1, &area));
    ASSERT_TRUE(direct.fieldSpan(2, &up));
    EXPECT_FALSE(direct.fieldSpan(3, &up));
    for (int r : {1, 2}) {
      const char* bytesThere = direct.recordBytes(r);
      ASSERT_NE(nullptr, bytesThere);
      std::string text;
      TableHandle::fieldText(bytesThere, name, &text);
      EXPECT_EQ(shapelib.readString(r, 0), text);
      EXPECT_EQ(shapelib.readInteger(r, 1), TableHandle::fieldInteger(bytesThere, area));
      EXPECT_TRUE(direct.writeField(r, up, c.written));
      EXPECT_TRUE(shapelib.writeString(r, 2, c.written));
    }
    EXPECT_EQ(nullptr, direct.recordBytes(3));
    EXPECT_EQ(0, direct.close());
    EXPECT_EQ(0, shapelib.close());
    EXPECT_EQ(test::readFile(dir.file("BY.DBF")), test::readFile(dir.file("POI.DBF")));
  }
}

}  // namespace
}  // namespace tessaline
