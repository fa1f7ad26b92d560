// DBF tables opened through GBK paths: GBK folders, table names in any letter case,
// the hooks' write, remove and error behaviour.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

// 地图淺: the work folder, in UTF-8 on disk and GBK in the plug-in.
const char kFolderUtf8[] = "\xE5\x9C\xB0\xE5\x9B\xBE\xE6\xB7\xBA";
const char kFolderGbk[] = "\xB5\xD8\xCD\xBC\x9C\x5C";

// Creates a table of two records with the field NAME at `nativePath`, the first record
// holding `firstName`.
void createTable(const std::string& nativePath, const char* firstName) {
  DBFHandle dbf = DBFCreate(nativePath.c_str());
  ASSERT_NE(nullptr, dbf);
  ASSERT_EQ(0, DBFAddField(dbf, "NAME", FTString, 20, 0));
  ASSERT_TRUE(DBFWriteStringAttribute(dbf, 0, 0, firstName));
  ASSERT_TRUE(DBFWriteStringAttribute(dbf, 1, 0, "second"));
  DBFClose(dbf);
}

// The first record's NAME in the table at GBK path `path`, or "<null>" when it does not
// open.
std::string firstName(const std::string& path) {
  DBFHandle dbf = openDbf(path, "rb");
  if (dbf == nullptr) return "<null>";
  std::string name = DBFReadStringAttribute(dbf, 0, 0);
  DBFClose(dbf);
  return name;
}

class DbfHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.makeDir(kFolderUtf8);
    folder_ = tmp_.path() + "\\" + kFolderGbk;
  }
  std::string native(const std::string& name) const {
    return tmp_.path() + "/" + kFolderUtf8 + "/" + name;
  }

  test::TempDir tmp_;
  std::string folder_;  // the GBK path of the work folder
};

TEST_F(DbfHooksTest, OpensTableWhateverTheCaseOfItsName) {
  createTable(native("poi.dbf"), "first");
  struct Case {
    const char* name;
    std::string table;
  };
  const Case cases[] = {
      {"upper case with extension", "\\POI.DBF"},
      {"upper case without extension", "\\POI"},
      {"mixed case", "\\Poi.dbf"},
      {"exact", "\\poi.dbf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DBFHandle dbf = openDbf(folder_ + c.table, "rb+");
    ASSERT_NE(nullptr, dbf);
    EXPECT_EQ(2, DBFGetRecordCount(dbf));
    EXPECT_EQ(0, DBFGetFieldIndex(dbf, "NAME"));
    EXPECT_STREQ("second", DBFReadStringAttribute(dbf, 1, 0));
    DBFClose(dbf);
  }
  // Opening never made a second file beside the table.
  EXPECT_NE(0, access(native("POI.DBF").c_str(), F_OK));
  EXPECT_NE(0, access(native("POI.dbf").c_str(), F_OK));
}

TEST_F(DbfHooksTest, WriteReadsBack) {
  createTable(native("poi.dbf"), "first");
  DBFHandle dbf = openDbf(folder_ + "\\POI.DBF", "rb+");
  ASSERT_NE(nullptr, dbf);
  const char kValue[] = "\xD6\xD0\x9C\x5C";  // 中淺, GBK bytes go in unchanged
  ASSERT_TRUE(DBFWriteStringAttribute(dbf, 0, 0, kValue));
  EXPECT_STREQ(kValue, DBFReadStringAttribute(dbf, 0, 0));
  DBFClose(dbf);
  EXPECT_EQ(kValue, firstName(folder_ + "\\Poi"));

  // The file on disk holds it: read again without the hooks.
  DBFHandle plain = DBFOpen(native("poi.dbf").c_str(), "rb");
  ASSERT_NE(nullptr, plain);
  EXPECT_STREQ(kValue, DBFReadStringAttribute(plain, 0, 0));
  DBFClose(plain);
}

TEST_F(DbfHooksTest, MissingTablesAndFolders) {
  createTable(native("poi.dbf"), "first");
  tmp_.makeDir(std::string(kFolderUtf8) + "/Work");
  createTable(native("Work/poi.dbf"), "in Work");
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"other table", folder_ + "\\ROAD"},
      {"longer name", folder_ + "\\POI1"},
      {"missing folder", folder_ + "\\A001\\POI"},
      {"folder in other case", folder_ + "\\WORK\\POI"},  // only the file's name is loose
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nullptr, openDbf(c.path, "rb"));
  }
  EXPECT_EQ("in Work", firstName(folder_ + "\\Work\\POI"));
}

TEST_F(DbfHooksTest, SeveralCandidatesTakeTheFirstInByteOrder) {
  createTable(native("poi.dbf"), "lower");
  createTable(native("Poi.DBF"), "mixed");
  createTable(native("POI.dbf"), "upper");
  EXPECT_EQ("upper", firstName(folder_ + "\\pOI"));   // "POI.dbf" < "Poi.DBF" < "poi.dbf"
  EXPECT_EQ("lower", firstName(folder_ + "\\poi"));   // the exact name wins
  EXPECT_EQ("mixed", firstName(folder_ + "\\Poi.DBF"));  // tried as Poi.dbf, then Poi.DBF
}

TEST_F(DbfHooksTest, CreateAndWriteModesUseTheExactName) {
  createTable(native("poi.dbf"), "first");
  const SAHooks* hooks = dbfHooks();
  SAFile file = hooks->FOpen((folder_ + "\\POI.DBF").c_str(), "wb");
  ASSERT_NE(nullptr, file);
  char byte = 'x';
  EXPECT_EQ(1u, hooks->FWrite(&byte, 1, 1, file));
  EXPECT_EQ(1u, hooks->FTell(file));
  EXPECT_EQ(0, hooks->FClose(file));
  EXPECT_EQ("x", test::readFile(native("POI.DBF")));
  EXPECT_EQ("first", firstName(folder_ + "\\poi.dbf"));

  EXPECT_EQ(0, hooks->Remove((folder_ + "\\POI.DBF").c_str()));
  EXPECT_NE(0, access(native("POI.DBF").c_str(), F_OK));
  EXPECT_NE(0, hooks->Remove((folder_ + "\\POI.DBF").c_str()));
  EXPECT_EQ(0, access(native("poi.dbf").c_str(), F_OK));  // never removed loosely
}

TEST_F(DbfHooksTest, SeekAndRead) {
  tmp_.write(std::string(kFolderUtf8) + "/data.bin", "0123456789");
  const SAHooks* hooks = dbfHooks();
  SAFile file = hooks->FOpen((folder_ + "\\DATA.BIN").c_str(), "rb");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(0u, hooks->FSeek(file, 4, SEEK_SET));
  char buffer[3] = {};
  EXPECT_EQ(3u, hooks->FRead(buffer, 1, 3, file));
  EXPECT_EQ("456", std::string(buffer, 3));
  EXPECT_EQ(7u, hooks->FTell(file));
  EXPECT_EQ(0, hooks->FFlush(file));
  EXPECT_EQ(0, hooks->FClose(file));
  EXPECT_DOUBLE_EQ(12.5, hooks->Atof("12.5"));
}

TEST_F(DbfHooksTest, ARecordCutOffByTheEndOfTheFileIsNotRead) {
  tmp_.write(std::string(kFolderUtf8) + "/data.bin", "0123456789");
  const SAHooks* hooks = dbfHooks();
  SAFile file = hooks->FOpen((folder_ + "\\DATA.BIN").c_str(), "rb");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(0u, hooks->FSeek(file, 4, SEEK_SET));
  char buffer[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
  EXPECT_EQ(1u, hooks->FRead(buffer, 4, 2, file));  // six bytes left: one whole item
  EXPECT_EQ("4567----", std::string(buffer, 8));
  EXPECT_EQ(8u, hooks->FTell(file));
  EXPECT_EQ(0u, hooks->FRead(buffer, 4, 1, file));
  EXPECT_EQ("4567----", std::string(buffer, 8));
  EXPECT_EQ(0, hooks->FClose(file));

  // Through shapelib: after a failed read of the cut record, a change of the record read
  // before it writes that record's own bytes back, none of the cut one's.
  const std::string path = native("poi.dbf");
  DBFHandle created = DBFCreate(path.c_str());
  ASSERT_NE(nullptr, created);
  ASSERT_EQ(0, DBFAddField(created, "NAME", FTString, 10, 0));
  ASSERT_EQ(1, DBFAddField(created, "KEEP", FTString, 4, 0));
  const char* const names[] = {"first", "second", "third"};
  for (int r = 0; r < 3; ++r) {
    ASSERT_TRUE(DBFWriteStringAttribute(created, r, 0, names[r]));
    ASSERT_TRUE(DBFWriteStringAttribute(created, r, 1, "k"));
  }
  DBFClose(created);
  const std::string whole = test::readFile(path);
  const std::size_t recordStart = whole.size() - 1 - 15;  // the third record, before the mark
  tmp_.write(std::string(kFolderUtf8) + "/poi.dbf", whole.substr(0, recordStart + 8));
  DBFHandle dbf = openDbf(folder_ + "\\poi.dbf", "rb+");
  ASSERT_NE(nullptr, dbf);
  EXPECT_STREQ("second", DBFReadStringAttribute(dbf, 1, 0));
  EXPECT_EQ(nullptr, DBFReadTuple(dbf, 2));
  EXPECT_TRUE(DBFWriteStringAttribute(dbf, 1, 1, "new"));
  DBFClose(dbf);
  DBFHandle plain = DBFOpen(path.c_str(), "rb");
  ASSERT_NE(nullptr, plain);
  EXPECT_STREQ("first", DBFReadStringAttribute(plain, 0, 0));
  EXPECT_STREQ("second", DBFReadStringAttribute(plain, 1, 0));
  EXPECT_STREQ("new", DBFReadStringAttribute(plain, 1, 1));
  DBFClose(plain);
}

std::string gRecordedError;
void recordError(const char* message) { gRecordedError += message; }

TEST_F(DbfHooksTest, ErrorsAreSilent) {
  createTable(native("poi.dbf"), "first");
  // Cut the second record off: reading it makes shapelib report a failed read.
  std::string bytes = test::readFile(native("poi.dbf"));
  ASSERT_EQ(0, truncate(native("poi.dbf").c_str(), static_cast<off_t>(bytes.size() - 15)));

  SAHooks recording = *dbfHooks();
  recording.Error = recordError;
  DBFHandle dbf = DBFOpenLL((folder_ + "\\POI").c_str(), "rb", &recording);
  ASSERT_NE(nullptr, dbf);
  EXPECT_EQ(nullptr, DBFReadStringAttribute(dbf, 1, 0));
  DBFClose(dbf);
  ASSERT_FALSE(gRecordedError.empty());  // the fixture does reach the error hook

  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  dbf = openDbf(folder_ + "\\POI", "rb");
  ASSERT_NE(nullptr, dbf);
  EXPECT_EQ(nullptr, DBFReadStringAttribute(dbf, 1, 0));
  DBFClose(dbf);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

// What the write barrier saw: how often it ran, and the first record's NAME on disk each time.
struct BarrierLog {
  std::string nativePath;
  std::vector<std::string> namesOnDisk;
};

void logBarrier(void* context) {
  BarrierLog* log = static_cast<BarrierLog*>(context);
  DBFHandle plain = DBFOpen(log->nativePath.c_str(), "rb");  // stdio, not the hooks
  log->namesOnDisk.push_back(plain != nullptr ? DBFReadStringAttribute(plain, 0, 0) : "<null>");
  if (plain != nullptr) DBFClose(plain);
}

TEST_F(DbfHooksTest, WritesAreHeldAndGoOutAfterTheBarrier) {
  createTable(native("poi.dbf"), "first");
  BarrierLog log{native("poi.dbf"), {}};
  DbfTable table;
  {
    WriteBarrierScope barrier(logBarrier, &log);
    ASSERT_TRUE(table.open(folder_ + "\\POI", "rb+"));
    ASSERT_TRUE(DBFWriteStringAttribute(table.handle(), 0, 0, "renamed"));
    // Moving on hands record 0 to the hooks, which hold it.
    EXPECT_STREQ("second", DBFReadStringAttribute(table.handle(), 1, 0));
    EXPECT_STREQ("renamed", DBFReadStringAttribute(table.handle(), 0, 0));
    EXPECT_EQ("first", firstName(folder_ + "\\POI"));
    EXPECT_TRUE(log.namesOnDisk.empty());
    EXPECT_EQ(0, table.close());
  }
  // The barrier ran once, before the record reached the file.
  EXPECT_EQ(std::vector<std::string>{"first"}, log.namesOnDisk);
  EXPECT_EQ("renamed", firstName(folder_ + "\\POI"));
  EXPECT_FALSE(table.writeFailed());
}

TEST_F(DbfHooksTest, APaddedWriteHoldsWhatThePaddedBytesWould) {
  struct Case {
    const char* name;
    const char* old;   // the first record's NAME C(20) before
    std::string text;  // written padded to the field's width
  };
  const Case cases[] = {
      {"blank to a value", "", "AB"},
      {"the same value", "AB", "AB"},
      {"a shorter value", "ABCDEF", "AB"},
      {"only the padding differs", "ABx", "AB"},
      {"only the value differs", "AB", "AC"},
      {"a longer value", "AB", "ABCDEFGHIJ"},
      {"to empty", "ABCD", ""},
      {"the whole width", "", "ABCDEFGHIJKLMNOPQRST"},
      {"the last byte", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSX"},
  };
  constexpr std::int64_t kName = 32 + 32 + 1 + 1;  // header, one field, its end, deletion flag
  constexpr std::size_t kWidth = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    createTable(native("plain.dbf"), c.old);
    createTable(native("padded.dbf"), c.old);
    std::string expected = test::readFile(native("plain.dbf"));
    const std::string padded = c.text + std::string(kWidth - c.text.size(), ' ');
    expected.replace(kName, kWidth, padded);
    DbfTable plain;
    DbfTable table;
    ASSERT_TRUE(plain.open(folder_ + "\\PLAIN", "rb+"));
    ASSERT_TRUE(table.open(folder_ + "\\PADDED", "rb+"));
    EXPECT_TRUE(plain.writeBytes(kName, padded.data(), kWidth));
    EXPECT_TRUE(table.writePadded(kName, c.text.data(), c.text.size(), kWidth));
    const char* held = table.bytesAt(kName, kWidth);
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(padded, std::string(held, kWidth));
    EXPECT_EQ(0, plain.close());
    EXPECT_EQ(0, table.close());
    EXPECT_EQ(expected, test::readFile(native("padded.dbf")));
    EXPECT_EQ(expected, test::readFile(native("plain.dbf")));
  }
  // Past the end of the file: its last three bytes and five new ones.
  createTable(native("padded.dbf"), "first");
  std::string expected = test::readFile(native("padded.dbf"));
  const std::int64_t at = static_cast<std::int64_t>(expected.size()) - 3;
  expected.replace(static_cast<std::size_t>(at), 3, "XY      ");
  DbfTable table;
  ASSERT_TRUE(table.open(folder_ + "\\PADDED", "rb+"));
  EXPECT_TRUE(table.writePadded(at, "XY", 2, 8));
  EXPECT_FALSE(table.writePadded(at, "XYZ", 3, 2));  // a value longer than its field
  EXPECT_EQ(0, table.close());
  EXPECT_EQ(expected, test::readFile(native("padded.dbf")));
}

// In a child process whose files may not grow past `limit` bytes: opens the table at `path`,
// appends `records` records and closes it. Exits with 0 when close reported the failure, 1
// when it reported success, 2 when the table did not open.
int appendPastSizeLimit(const std::string& path, rlim_t limit, int records) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    struct rlimit rl = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    DbfTable table;
    if (!table.open(path, "rb+")) _exit(2);
    const int first = DBFGetRecordCount(table.handle());
    for (int i = 0; i < records; ++i) DBFWriteStringAttribute(table.handle(), first + i, 0, "more");
    _exit(table.close() == -1 && !table.writeFailed() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(DbfHooksTest, AFailedWriteIsToldAndTheHeaderStaysAsItWas) {
  createTable(native("poi.dbf"), "first");
  const std::string before = test::readFile(native("poi.dbf"));
  // The appended records need far more room than the file may take.
  EXPECT_EQ(0, appendPastSizeLimit(folder_ + "\\POI", before.size() + 100, 500));
  // The record count goes last, so it was never written: the table still has its two records.
  DBFHandle plain = DBFOpen(native("poi.dbf").c_str(), "rb");
  ASSERT_NE(nullptr, plain);
  EXPECT_EQ(2, DBFGetRecordCount(plain));
  EXPECT_STREQ("first", DBFReadStringAttribute(plain, 0, 0));
  EXPECT_STREQ("second", DBFReadStringAttribute(plain, 1, 0));
  DBFClose(plain);
  EXPECT_EQ(before.substr(0, 32), test::readFile(native("poi.dbf")).substr(0, 32));
  // With room, the same appends go through.
  EXPECT_EQ(1, appendPastSizeLimit(folder_ + "\\POI", RLIM_INFINITY, 500));
}

TEST_F(DbfHooksTest, FifosAndFoldersAreNeverOpenedAsTables) {
  ASSERT_EQ(0, mkfifo(native("fifo.dbf").c_str(), 0666));
  tmp_.makeDir(std::string(kFolderUtf8) + "/folder.dbf");
  // Opening a FIFO for reading would wait for a writer that never comes.
  EXPECT_EQ("<null>", firstName(folder_ + "\\fifo"));
  EXPECT_EQ("<null>", firstName(folder_ + "\\FIFO"));
  EXPECT_EQ("<null>", firstName(folder_ + "\\folder"));
  DbfTable table;
  EXPECT_FALSE(table.open(folder_ + "\\fifo", "rb+"));
}

TEST_F(DbfHooksTest, AListingScopeScansAFolderOnce) {
  createTable(native("poi.dbf"), "first");
  {
    FolderListingScope scope;
    EXPECT_EQ("first", firstName(folder_ + "\\POI"));
    // Made after the folder was listed: this scope does not see it.
    createTable(native("road.dbf"), "road");
    EXPECT_EQ("<null>", firstName(folder_ + "\\ROAD"));
    EXPECT_EQ("<null>", firstName(folder_ + "\\road"));
    EXPECT_EQ("first", firstName(folder_ + "\\poi"));
  }
  EXPECT_EQ("road", firstName(folder_ + "\\ROAD"));
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
