// The Windows OS layer: GBK paths through the W API whatever the code page (second bytes 0x5C
// included), exact-path library loading, the affinity mask, the module behind an address, the
// exclusive report file, and tables opened through the hooks.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/program_folder.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace platform {
namespace {

namespace fs = std::filesystem;
using test::gbk;

// The system path (GBK, "\") of a native path (UTF-8, "/").
std::string systemPath(const std::string& native) {
  // Converting before replacing is safe with a plain byte loop: a GBK second byte is 0x40 or
  // higher, so the byte 0x2F is a real slash wherever it appears. The same loop looking for 0x5C
  // would damage characters such as 9C 5C.
  std::string path = gbk(native);
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

TEST(WindowsPlatformTest, GbkNamesWithBackslashSecondBytesReachTheDisk) {
  test::TempDir dir;
  const char* const names[] = {"淺", "乗\\", "地图数据"};  // 9C 5C, 81 5C, plain
  for (const char* utf8 : names) {
    SCOPED_TRACE(utf8);
    std::string name = utf8;
    // The name is still UTF-8 here, where a 5C byte can only be a backslash, so removing the last
    // byte cannot cut a character in half.
    if (name.back() == '\\') name.pop_back();
    const std::string folder = systemPath(dir.path()) + "\\" + gbk(name);
    ASSERT_TRUE(createDirectory(folder));
    EXPECT_TRUE(isDirectory(folder));
    // Asks the standard library with the UTF-8 name, so a folder created under a wrongly converted
    // name is not confirmed by the same conversion.
    EXPECT_TRUE(fs::is_directory(fs::u8path(dir.path() + "/" + name)));  // one folder, named whole
    EXPECT_TRUE(pathExists(folder + "\\"));
  }
  dir.write("淺/POI.dbf", "x");
  std::vector<DirectoryEntry> entries;
  // The extension is given as "DBF" and the file is "POI.dbf", so case must not matter. The entry
  // holds the bare file name, without the folder.
  ASSERT_EQ(1, searchFolder(systemPath(dir.path()) + "\\" + gbk("淺"), "DBF", &entries));
  EXPECT_EQ("POI.dbf", entries[0].name);
  entries.clear();
  EXPECT_EQ(0, searchFolder(systemPath(dir.path()), "", &entries));  // no name ends in "."
  // A folder that cannot be searched gives -1, kept apart from the 0 of a folder where nothing
  // fits.
  EXPECT_EQ(-1, searchFolder(systemPath(dir.path()) + "\\missing", "dbf", &entries));
}

TEST(WindowsPlatformTest, LibrariesLoadFromAnExactPathOnly) {
  std::string converter = test::scriptedConverterLibrary();
  for (char& c : converter) {
    if (c == '/') c = '\\';
  }
  SharedLibrary library;
  ASSERT_TRUE(library.open(gbk(converter)));
  EXPECT_NE(nullptr, library.symbol("GMTranslateName"));
  EXPECT_EQ(nullptr, library.symbol("QZRCompile"));
  SharedLibrary bare;
  EXPECT_FALSE(bare.open("GlossmereToolDLL.dll"));     // the search path is never used
  EXPECT_FALSE(bare.open(".\\GlossmereToolDLL.dll"));  // nor the current folder
  // kernel32.dll is already loaded in the process, so a lookup by bare name would succeed; the
  // refusal shows that the name alone is not enough.
  EXPECT_FALSE(bare.open("kernel32.dll"));
  EXPECT_EQ("GlossmereToolDLL.dll", sharedLibraryFileName("GlossmereToolDLL"));
}

TEST(WindowsPlatformTest, ProcessorCountIsTheAffinityMask) {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  ASSERT_NE(0, GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
  int expected = 0;
  // Each round clears the lowest set bit, so the loop runs once per allowed processor: 1011
  // becomes 1010, then 1000, then 0, which counts 3.
  for (DWORD_PTR mask = process; mask != 0; mask &= mask - 1) ++expected;
  EXPECT_EQ(expected, processorCount());
  if (expected > 1) {
    // Keeps only the lowest allowed processor. For a mask of 1100, process & (process - 1) is
    // 1000, and removing that leaves 0100.
    ASSERT_NE(0, SetProcessAffinityMask(GetCurrentProcess(), process & ~(process & (process - 1)) ));
    EXPECT_EQ(1, processorCount());
    // The mask applies to the whole process and would outlast this test. The check before it is an
    // EXPECT, so the mask is restored even when that check fails.
    SetProcessAffinityMask(GetCurrentProcess(), process);
  }
}

TEST(WindowsPlatformTest, ModuleAndExecutablePaths) {
  const std::string exe = executablePath();
  // Guards the substr below, whose start would wrap around for a path shorter than four
  // characters.
  ASSERT_GT(exe.size(), 4u);
  EXPECT_EQ(".exe", exe.substr(exe.size() - 4));
  EXPECT_EQ(exe, modulePathOf(reinterpret_cast<const void*>(&executablePath)));
  EXPECT_NE(std::string::npos, lastSeparator(exe));
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const std::string kernelPath = modulePathOf(reinterpret_cast<const void*>(GetProcAddress(kernel, "GetTickCount")));
  EXPECT_NE(std::string::npos, kernelPath.find("kernel32")) << kernelPath;
  // Six digits, a hyphen and six digits make 13 characters.
  EXPECT_EQ(13u, localTime("%y%m%d-%H%M%S").size());
}

TEST(WindowsPlatformTest, ReportFileIsNeverSharedAndWrittenAsGiven) {
  test::TempDir dir;
  const std::string path = systemPath(dir.path()) + "\\" + gbk("报告.csv");
  TextAppender first;
  // create() returns 0 for a new file, 1 when the name is already taken and -1 when the file
  // cannot be created, as in the missing folder below.
  ASSERT_EQ(0, first.create(path));
  TextAppender second;
  EXPECT_EQ(1, second.create(path));  // taken, also while the first is open
  EXPECT_FALSE(second.isOpen());
  EXPECT_TRUE(first.append("a\tb\r\n"));
  EXPECT_TRUE(first.append("c\r\n"));
  first.close();
  EXPECT_EQ(1, second.create(path));  // and after it was closed
  EXPECT_EQ(-1, second.create(systemPath(dir.path()) + "\\missing\\r.csv"));
  // A file written in text mode would hold an extra CR before each LF, so the bytes on disk are
  // compared exactly.
  EXPECT_EQ("a\tb\r\nc\r\n", test::readFile(dir.path() + "/报告.csv"));
  TextReader reader;
  ASSERT_TRUE(reader.open(path));
  std::string line;
  ASSERT_TRUE(reader.readLine(&line));
  EXPECT_EQ("a\tb", line);
}

TEST(WindowsPlatformTest, TablesOpenThroughTheHooksOnGbkPaths) {
  test::TempDir dir;
  dir.makeDir("淺");
  ASSERT_TRUE(test::writeDbf(dir.path() + "/淺/POI.DBF", {{"NAME", 20}}, {{gbk("中文")}, {"b"}}));
  // The path has no extension and is in lower case, while the file is POI.DBF; opening it must
  // still find that file.
  const std::string table = systemPath(dir.path()) + "\\" + gbk("淺") + "\\poi";
  DBFHandle dbf = openDbf(table, "rb+");
  ASSERT_NE(nullptr, dbf);
  EXPECT_EQ(2, DBFGetRecordCount(dbf));
  EXPECT_EQ(gbk("中文"), DBFReadStringAttribute(dbf, 0, 0));
  EXPECT_TRUE(DBFWriteStringAttribute(dbf, 1, 0, gbk("乗").c_str()));
  // The close comes before the file is read again, because shapelib may hold the changed record in
  // memory until then.
  DBFClose(dbf);
  EXPECT_EQ(gbk("乗"), test::readDbfColumn(dir.path() + "/淺/POI.DBF", "NAME")[1]);
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
