// Rule applications over DBF tables written by other programs and over tables with one defect
// each (tests/data/dbf, see SOURCES.md there). A table that does not fit the rule must stay
// byte for byte as it was. A converted table is converted as far as shapelib reads its records:
// records past the end of a cut or over-counted file read empty and stay as they are. It keeps
// its header as shapelib leaves it, its records' other bytes and its record count, holds no
// two-byte character cut in half, and still reads in shapelib and in a second, independent
// reader.
#include "apply/apply_rule.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/keywords.h"
#include "support/dbf_fixture.h"
#include "support/fake_converter.h"
#include "support/gbk.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;

std::string dataFile(const std::string& name) {
  const std::string self = __FILE__;
  return self.substr(0, self.rfind('/')) + "/../data/dbf/" + name;
}

// The layout of a table as its header states it, read here without shapelib.
struct Layout {
  std::size_t headerLength = 0;
  std::size_t recordLength = 0;
  std::size_t fieldOffset = 0;  // of the target field within a record; 0 when not found
  std::size_t fieldWidth = 0;
  int fieldIndex = -1;
};

unsigned byteAt(const std::string& bytes, std::size_t i) {
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameAsciiName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

Layout layoutOf(const std::string& bytes, const std::string& target) {
  Layout layout;
  layout.headerLength = byteAt(bytes, 8) | byteAt(bytes, 9) << 8;
  layout.recordLength = byteAt(bytes, 10) | byteAt(bytes, 11) << 8;
  std::size_t offset = 1;
  int index = 0;
  for (std::size_t d = 32; d + 32 <= layout.headerLength && d + 32 <= bytes.size(); d += 32) {
    if (byteAt(bytes, d) == 0x0D) break;
    std::string name = bytes.substr(d, 11);
    name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
    const std::size_t width = byteAt(bytes, d + 16);
    if (layout.fieldIndex < 0 && sameAsciiName(name, target)) {
      layout.fieldIndex = index;
      layout.fieldOffset = offset;
      layout.fieldWidth = width;
    }
    offset += width;
    ++index;
  }
  return layout;
}

// True when the bytes of `field`, taken from its first byte over its whole width, end in the
// first byte of a two-byte character (0x81 and above, which takes the next byte with it): its
// second byte was cut off by the end of the field. A value that fits and ends in a lone lead
// byte is written as it is; the blank after it pairs with it here, so only a cut is caught.
bool endsInsideACharacter(const std::string& field) {
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (static_cast<unsigned char>(field[i]) < 0x81) continue;
    if (i + 1 >= field.size()) return true;
    ++i;
  }
  return false;
}

// Reads `path` with Debian's dbfread, every value as raw bytes, and prints every record's
// values but those of field `skipField`, then the record and field counts. Sets *missing when
// the reader is not installed; *ok is false when it rejects the table.
std::string readWithDbfread(const std::string& path, int skipField, bool* missing, bool* ok) {
  *missing = false;
  *ok = false;
  if (access("/usr/bin/python3", X_OK) != 0) {
    *missing = true;
    return std::string();
  }
  const std::string command =
      "timeout 60 /usr/bin/python3 -c '\n"
      "import sys\n"
      "try:\n"
      "    import dbfread\n"
      "except ImportError:\n"
      "    sys.exit(77)\n"
      "table = dbfread.DBF(sys.argv[1], encoding=\"latin-1\", raw=True,\n"
      "                    ignore_missing_memofile=True)\n"
      "skip = int(sys.argv[2])\n"
      "count = 0\n"
      "for record in table:\n"
      "    print(repr([v for i, v in enumerate(record.values()) if i != skip]))\n"
      "    count += 1\n"
      "print(count, len(table.fields))\n"
      "' '" + path + "' " + std::to_string(skipField) + " 2>&1";
  int status = -1;
  const std::string output = test::runShell(command, &status);
  if (status == -1 || status == 77) *missing = true;
  *ok = status == 0;
  return output;
}

// The number of records shapelib reports, or -1 when it does not open the table.
int shapelibRecordCount(const std::string& path) {
  DBFHandle dbf = DBFOpen(path.c_str(), "rb");
  if (dbf == nullptr) return -1;
  const int count = DBFGetRecordCount(dbf);
  DBFClose(dbf);
  return count;
}

// The header of `bytes` as shapelib leaves it after a write: a copy at `path` opened for
// update, its header rewritten and closed. shapelib stores its own record count there (a top
// bit set in the count is dropped).
std::string headerAsShapelibLeavesIt(const std::string& path, const std::string& bytes,
                                     std::size_t headerLength) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return std::string();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  DBFHandle dbf = DBFOpen(path.c_str(), "rb+");
  if (dbf == nullptr) return std::string();
  DBFUpdateHeader(dbf);
  DBFClose(dbf);
  return test::readFile(path).substr(0, headerLength);
}

TranslateRule rawRule(const std::string& header, const std::string& step) {
  TranslateRule rule;
  rule.parseBody({header, step});
  return rule;
}

// One table and a rule over it. The rule's table is copied as T.DBF into the work folder and,
// when named, a second table as S.DBF.
struct Case {
  const char* name;
  const char* table;
  const char* otherTable;  // nullptr when the rule reads only T
  std::string header;      // the rule's first line
  std::string target;      // the target field of its one step
  bool converts;           // false: the folder does not fit and T must stay as it was
  int bilingualChanges;    // records whose target the bilingual run changes
  int bilingualLines;      // change lines the bilingual run logs
};

// The fake converter answers "<source>@4065A" for an English conversion, so every record with
// a source gets a longer value, cut where the field ends; a source that fills its field is
// logged and stays as it was. A record past the end of the file
// reads empty and gives no line; one the header counts but whose bytes were cut off is
// converted from a source table that reads it, and shapelib then refuses the write.
const Case kCases[] = {
    {"gbk text", "ms_gbk.dbf", nullptr, "T,,NAME", "NAME", true, 0, 1},
    {"gbk filling its field", "ms_ldid_chinese.dbf", nullptr, "T,,NAME", "NAME", true, 0, 1},
    {"big5 text", "ms_cpg_big5.dbf", nullptr, "T,,NAME", "NAME", true, 1, 1},
    {"shift-jis text", "ms_cpg_shiftjis.dbf", nullptr, "T,,NAME", "NAME", true, 1, 1},
    {"utf-8 text", "ms_utf8.dbf", nullptr, "T,,NAME", "NAME", true, 0, 1},
    {"field names with high bytes, no records", "ms_cpg_utf16.dbf", nullptr,
     "T,,\xFF\xFEN", "\xFF\xFEN", true, 0, 0},
    {"duplicate field names", "ms_duplicate_fields.dbf", nullptr, "T,,geoid", "GEOID", true, 0,
     5},
    {"number target among duplicates", "ms_duplicate_fields.dbf", nullptr, "T,,SP_ID",
     "unemployed", false, 0, 0},
    {"zero terminator, 0x1A over the last byte", "ms_POLYGON.dbf", nullptr, "T,,NAME", "NAME",
     true, 2, 2},
    {"numbers and logicals around a text field", "ms_data_corruption_error.dbf", nullptr,
     "T,,sub_c_type", "sub_c_type", true, 8, 8},
    {"number target", "ms_data_corruption_error.dbf", nullptr, "T,,sub_c_type", "dp_otype",
     false, 0, 0},
    {"trailing garbage", "ps_corrupt_too_long.dbf", nullptr, "T,,test", "test", true, 10, 10},
    {"latin-1 text", "ps_latin1.dbf", nullptr, "T,,NAME", "NAME", true, 1, 1},
    {"memo table with backlink area", "dr_memotest.dbf", nullptr, "T,,NAME", "NAME", true, 3, 3},
    {"memo target", "dr_memotest.dbf", nullptr, "T,,NAME", "MEMO", false, 0, 0},
    {"invalid date beside the target", "dr_invalid_value.dbf", nullptr, "T,,NAME", "NAME", true,
     3, 3},
    {"date target", "dr_invalid_value.dbf", nullptr, "T,,NAME", "BIRTHDATE", false, 0, 0},
    {"missing target", "ms_gbk.dbf", nullptr, "T,,NAME", "NAMEENG", false, 0, 0},
    {"deletion flags", "crafted_deleted_flags.dbf", nullptr, "T,,NAME", "NAME", true, 3, 3},
    {"descriptors after the terminator", "crafted_garbage_after_terminator.dbf", nullptr,
     "T,,NAME", "NAME", true, 2, 2},
    {"target only after the terminator", "crafted_garbage_after_terminator.dbf", nullptr,
     "T,,NAME", "JUNK", false, 0, 0},
    {"no terminator", "crafted_no_terminator_exact.dbf", nullptr, "T,,NAME", "NAME", true, 2, 2},
    {"no fields", "crafted_first_desc_is_terminator.dbf", nullptr, "T,,NAME", "NAME", false, 0,
     0},
    // A C(0) field is a character field: its lines are logged and shapelib stores nothing.
    {"C(0) target", "crafted_field_size_zero.dbf", nullptr, "T,,NAME", "Z", true, 0, 2},
    {"text beside a C(0) field", "crafted_field_size_zero.dbf", nullptr, "T,,NAME", "NAME", true,
     2, 2},
    // Records start 4 bytes into the first one; the two whole ones read blank names.
    {"header length not a multiple of 32", "crafted_hlen_not_mult32.dbf", nullptr, "T,,NAME",
     "NAME", true, 0, 0},
    // One 40-byte record is in the file; the two others read empty.
    {"record length too big", "crafted_rlen_too_big.dbf", nullptr, "T,,NAME", "NAME", true, 1,
     1},
    {"record length zero", "crafted_rlen_zero.dbf", nullptr, "T,,NAME", "NAME", false, 0, 0},
    {"more records counted than present", "crafted_nrec_gt_data.dbf", nullptr, "T,,NAME", "NAME",
     true, 2, 2},
    {"record count with its top bit set", "crafted_nrec_high_bit.dbf", nullptr, "T,,NAME",
     "NAME", true, 2, 2},
    {"truncated inside the last record", "crafted_data_truncated_midrecord.dbf", nullptr,
     "T,,NAME", "NAME", true, 2, 2},
    {"lone lead byte into its own field", "crafted_split_gbk_in_c6.dbf", nullptr, "T,,PY", "PY",
     true, 1, 2},
    {"lone lead byte into a wide field", "crafted_split_gbk_in_c6.dbf", nullptr, "T,,PY", "WIDE",
     true, 2, 2},
    {"gbk text into a short field", "crafted_split_gbk_in_c6.dbf", nullptr, "T,,NAME", "PY", true,
     4, 4},
    {"source table truncated inside its last record", "crafted_deleted_flags.dbf",
     "crafted_data_truncated_midrecord.dbf", "T,S,NAME", "NAME", true, 2, 2},
    {"source table with a record length too big", "crafted_deleted_flags.dbf",
     "crafted_rlen_too_big.dbf", "T,S,NAME", "NAME", true, 1, 1},
    {"sound source table", "crafted_deleted_flags.dbf", "crafted_no_terminator_exact.dbf",
     "T,S,NAME", "NAME", true, 2, 2},
    {"source table counting other records", "crafted_deleted_flags.dbf",
     "crafted_nrec_gt_data.dbf", "T,S,NAME", "NAME", false, 0, 0},
    // The record cut off at the end is not read, so no line claims a change it never gets.
    {"truncated table with a sound source table", "crafted_data_truncated_midrecord.dbf",
     "crafted_deleted_flags.dbf", "T,S,NAME", "NAME", true, 2, 2},
    // Counting the records that read whole ends on a read of the one cut off, and the record
    // before it, the first with a source, is then written: it keeps its own deletion flag and
    // area, never the cut record's bytes.
    {"over-counted table cut inside a record, read from its copy",
     "crafted_overcounted_cut_record.dbf", "crafted_overcounted_cut_record.dbf", "T,S,NAME",
     "NAME", true, 1, 1},
};

struct Kind {
  const char* utf8Name;
  std::string step;  // with "%" for the target field
  bool loaded;
};

std::string stepFor(const Kind& kind, const std::string& target) {
  std::string step = kind.step;
  step.replace(step.find('%'), 1, target);
  return step;
}

// Half to full width doubles every one-byte character and keeps a lone lead byte at the end, so
// values outgrow their field; the upper-case filter keeps ASCII letters only.
const Kind kKinds[] = {
    {"全半角转换", "TR_GBK,%", false},
    {"全半角转换", "TR_UPP,%", false},
    {"双语转换", "TR_ENG,%,,TR_AW", true},
};

int lineCount(const std::string& report) {
  int lines = 0;
  for (char c : report) lines += c == '\n';
  return lines;
}

// Checks a converted table against the bytes it had before: every byte outside the target
// field of the `readable` records shapelib reads (the whole records of the file, at most as
// many as it counts) as it was, no written value with a cut character, and the bytes after
// them as they were. Returns the number of records whose target field changed.
int checkConverted(const std::string& before, const std::string& after, const Layout& layout,
                   std::size_t counted) {
  const std::size_t whole = (before.size() - layout.headerLength) / layout.recordLength;
  const std::size_t records = whole < counted ? whole : counted;
  const std::size_t end = layout.headerLength + records * layout.recordLength;
  int changed = 0;
  for (std::size_t r = 0; r < records; ++r) {
    SCOPED_TRACE("record " + std::to_string(r));
    const std::size_t start = layout.headerLength + r * layout.recordLength;
    const std::size_t field = start + layout.fieldOffset;
    EXPECT_EQ(before.substr(start, layout.fieldOffset), after.substr(start, layout.fieldOffset));
    const std::size_t rest = field + layout.fieldWidth;
    EXPECT_EQ(before.substr(rest, start + layout.recordLength - rest),
              after.substr(rest, start + layout.recordLength - rest));
    const std::string written = after.substr(field, layout.fieldWidth);
    if (written != before.substr(field, layout.fieldWidth)) {
      ++changed;
      EXPECT_FALSE(endsInsideACharacter(written)) << written;
    }
  }
  // Bytes after the last record read stay: a part of a record cut off, or bytes past the
  // records. Only when the file holds every record counted may shapelib put its end-of-file
  // mark 0x1A after the last one it wrote, over the first byte there or appended.
  const std::string tailBefore = before.substr(end);
  const std::string tailAfter = after.substr(end);
  if (tailAfter != tailBefore) {
    EXPECT_GE(whole, counted) << "bytes past the records read were written";
    std::string marked = tailBefore.empty() ? std::string("\x1A") : tailBefore;
    marked[0] = '\x1A';
    EXPECT_EQ(marked, tailAfter);
  }
  return changed;
}

TEST(MalformedTablesTest, TablesAreConvertedAsShapelibReadsThemOrLeftAsTheyWere) {
  for (const Case& c : kCases) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(c.name) + " / " + kind.step);
      test::RuleBench bench;
      test::FakeConverter fake;
      const std::string work = bench.makeWorkFolder("A001");
      const std::string original = test::readFile(dataFile(c.table));
      ASSERT_FALSE(original.empty()) << dataFile(c.table);
      const std::string path = bench.dir().write("A001/T.DBF", original);
      std::string other;
      if (c.otherTable != nullptr) {
        other = test::readFile(dataFile(c.otherTable));
        ASSERT_FALSE(other.empty()) << dataFile(c.otherTable);
        bench.dir().write("A001/S.DBF", other);
      }
      const Layout layout = layoutOf(original, c.target);
      const int countBefore = shapelibRecordCount(path);
      bool missing = false;
      bool readBefore = false;
      const std::string viewBefore =
          c.converts ? readWithDbfread(path, layout.fieldIndex, &missing, &readBefore) : "";

      TranslateRule rule = rawRule(c.header, stepFor(kind, c.target));
      ConverterSlot slot = fake.slot(kind.loaded);
      applyRule(&rule, work, slot, gbk(kind.utf8Name), &bench.report());
      const std::string after = test::readFile(path);
      const std::string report = bench.reportText();
      if (c.otherTable != nullptr) {
        EXPECT_TRUE(test::readFile(bench.file("A001", "S.DBF")) == other)
            << "a table opened for reading was changed";
      }

      if (!c.converts) {
        EXPECT_TRUE(after == original) << "a table that does not fit was changed";
        EXPECT_EQ("", report);
        continue;
      }
      ASSERT_GT(layout.recordLength, 0u);
      ASSERT_GT(countBefore, -1);
      ASSERT_GE(rule.steps[0].targetFieldIndex, 0);
      ASSERT_EQ(layout.fieldIndex, rule.steps[0].targetFieldIndex);
      EXPECT_EQ(countBefore, shapelibRecordCount(path));
      const std::string header = after.substr(0, layout.headerLength);
      if (header != original.substr(0, layout.headerLength)) {
        EXPECT_TRUE(header == headerAsShapelibLeavesIt(bench.dir().path() + "/copy.dbf",
                                                       original, layout.headerLength))
            << "the header changed otherwise than shapelib rewrites it";
      }
      const int changed =
          checkConverted(original, after, layout, static_cast<std::size_t>(countBefore));
      if (kind.loaded) {
        EXPECT_EQ(c.bilingualChanges, changed);
        EXPECT_EQ(c.bilingualLines, lineCount(report));
      }
      if (!missing && readBefore) {
        bool readAfter = false;
        EXPECT_EQ(viewBefore, readWithDbfread(path, layout.fieldIndex, &missing, &readAfter));
        EXPECT_TRUE(readAfter);
      }
    }
  }
}

// A value longer than its field is cut to the field width at a character boundary; one that
// fits is written as it is, a lone lead byte or blanks at its end included. The converter's
// answers are scripted byte for byte.
TEST(MalformedTablesTest, ValuesAreCutOnlyAtACharacterBoundary) {
  struct WriteCase {
    const char* name;
    std::string answer;
    int width;
    std::string stored;
  };
  const WriteCase cases[] = {
      {"cut after a lead byte and a blank", "abc\xE1 xyz", 5, "abc\xE1 "},
      {"lone lead byte at the end", "ab\xB1", 10, "ab\xB1       "},
      {"lone lead byte filling the field", "abc\xB1", 4, "abc\xB1"},
      {"lead byte before trailing blanks", "ab \xE1  ", 10, "ab \xE1      "},
      {"cut inside a character", "ab\xB1\xB1", 3, "ab "},
      {"cut before a lone lead byte", "abc\xB1", 3, "abc"},
      {"whole characters fill the field", "\xB1\xB1\xB1\xB1", 4, "\xB1\xB1\xB1\xB1"},
      {"second byte in the ASCII range", "a\x81\x7C\x9C\x5C", 5, "a\x81\x7C\x9C\x5C"},
      {"cut before a character with an ASCII second byte", "ab\x81\x7C" "c", 3, "ab "},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::RuleBench bench;
    test::FakeConverter fake;
    const std::string work = bench.makeWorkFolder("A001");
    const std::string path = bench.file("A001", "T.DBF");
    ASSERT_TRUE(test::writeDbf(path, {{"NAME", 10}, {"ENG", c.width}}, {{"src", ""}}));
    fake.answer(kModeEng, "src", 0, c.answer);
    TranslateRule rule = rawRule("T,,NAME", "TR_ENG,ENG,,TR_AW");
    ConverterSlot slot = fake.slot();
    applyRule(&rule, work, slot, gbk("双语转换"), &bench.report());
    EXPECT_EQ(c.stored, test::rawDbfValue(path, 0, "ENG"));
  }
}

// Tables whose file ends before the records their header counts are converted as far as their
// records read: a record past the end reads empty, gives no line and stays as it was, and the
// record count stays as shapelib reads it. Each table holds the names 北京, abc and a blank
// one; the upper-case filter keeps the ASCII letters.
TEST(MalformedTablesTest, ShortTablesAreConvertedAsFarAsTheirRecordsRead) {
  struct ShortCase {
    const char* name;
    const char* table;
    int records;                     // as shapelib counts them
    std::vector<std::string> names;  // the first records' NAME after the run; the rest empty
    std::vector<int> lines;          // records with a change line
  };
  const ShortCase cases[] = {
      {"truncated inside the last record", "crafted_data_truncated_midrecord.dbf", 3,
       {"", "ABC", ""}, {0, 1}},
      {"more records counted than present", "crafted_nrec_gt_data.dbf", 1000, {"", "ABC", ""},
       {0, 1}},
      {"record count with its top bit set", "crafted_nrec_high_bit.dbf", 3, {"", "ABC", ""},
       {0, 1}},
      {"record length too big", "crafted_rlen_too_big.dbf", 3, {"", "", ""}, {0}},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::RuleBench bench;
    test::FakeConverter fake;
    const std::string work = bench.makeWorkFolder("A001");
    const std::string original = test::readFile(dataFile(c.table));
    ASSERT_FALSE(original.empty()) << dataFile(c.table);
    const std::string path = bench.dir().write("A001/T.DBF", original);
    TranslateRule rule = rawRule("T,,NAME,,,,,,AREA", "TR_UPP,NAME");
    ConverterSlot slot = fake.slot(false);
    applyRule(&rule, work, slot, gbk("全半角转换"), &bench.report());

    std::vector<std::string> expected = c.names;
    expected.resize(static_cast<std::size_t>(c.records));
    EXPECT_EQ(expected, test::readDbfColumn(path, "NAME"));
    const std::string input[] = {gbk("北京"), "abc"};
    const std::string output[] = {gbk("为空"), "ABC"};
    std::string lines;
    for (int r : c.lines) {
      lines += test::reportLine(std::to_string(r + 1), "A001", "T", "NAME", r,
                                gbk("全半角转换"), output[r], input[r]);
    }
    EXPECT_EQ(lines, bench.reportText());
    // The file does not grow: nothing is written past the records it holds.
    EXPECT_EQ(original.size(), test::readFile(path).size());
  }
}

}  // namespace
}  // namespace tessaline
