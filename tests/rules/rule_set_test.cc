// Loading a run's rule set from the single rule file of the fixed folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "rules/rule_records.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;

// The GBK form of a native test path.
std::string gbkPath(const std::string& native) { return platform::utf8ToGbk(native); }

// Three elements in three states: a plain one; one with blanks before its tags and text after
// them; and one that is never closed, which must not become a rule. The XML declaration and the
// empty line lie outside the elements. The steps also differ in their last column: `TR_AW`,
// `TR_APN` or nothing.
const char kExampleFile[] =
    "<?xml version=\"1.0\" encoding=\"GBK\"?>\n"
    "<Translate>\n"
    "POI,,NAME\n"
    "TR_PY,PY_NAME,SKIP_EMP_SOU,TR_AW\n"
    "TR_ENG,EN_NAME,,TR_APN\n"
    "</Translate>\n"
    "\n"
    "  <Translate> note\n"
    "ROAD,,NAME\n"
    "TR_UPP,NAME\n"
    "  </Translate> trailing text\n"
    "<Translate>\n"
    "LINK,,NAME\n";

// The smallest useful file, with CR LF line ends where the example has plain line feeds. Tests
// that need just some valid rule file use it and recognise it by its single `TR_ANSI` step.
const char kOneRule[] = "<Translate>\r\nPOI,,NAME\r\nTR_ANSI,NAME\r\n</Translate>\r\n";

TEST(RuleSetTest, LoadsTheExampleFile) {
  test::TempDir dir;
  // Test files are created under UTF-8 names, but the loader takes and returns GBK paths, hence
  // `gbkPath` around each folder.
  dir.write("规则-双语转换.xml", kExampleFile);
  RuleSet set;
  ASSERT_EQ(1, set.loadFromFolder(gbkPath(dir.path())));
  EXPECT_EQ(gbk("双语转换"), set.conversionKind);
  // Two rules from three open tags: LINK has no close tag and is dropped. The check is fatal
  // because both rules are indexed below.
  ASSERT_EQ(2u, set.rules.size());

  const TranslateRule& poi = set.rules[0];
  EXPECT_EQ("", poi.headText);
  // The line `POI,,NAME` gives POI as the table and as the source table, and its third column as
  // the source field.
  EXPECT_EQ("POI", poi.tableName);
  EXPECT_EQ("POI", poi.sourceTable);
  EXPECT_EQ("NAME", poi.sourceField);
  EXPECT_EQ(0x7u, poi.ruleFlags);
  ASSERT_EQ(2u, poi.steps.size());
  EXPECT_EQ(0x40601, poi.steps[0].modeCode);
  EXPECT_EQ("PY_NAME", poi.steps[0].targetField);
  EXPECT_EQ(1, poi.steps[0].skipEmpSou);
  // The write mode is 0 for `TR_AW`, 1 for `TR_APN` and -1 when the column is missing, as in
  // ROAD's step below.
  EXPECT_EQ(0, poi.steps[0].writeMode);
  EXPECT_EQ(0x4065A, poi.steps[1].modeCode);
  EXPECT_EQ("EN_NAME", poi.steps[1].targetField);
  EXPECT_EQ(1, poi.steps[1].writeMode);

  const TranslateRule& road = set.rules[1];
  // The head text is what follows the open tag on its line, leading blank included; the blanks
  // before the tag are not part of it.
  EXPECT_EQ(" note", road.headText);
  EXPECT_EQ("ROAD", road.tableName);
  EXPECT_EQ(0x7u, road.ruleFlags);
  ASSERT_EQ(1u, road.steps.size());
  EXPECT_EQ(0x10, road.steps[0].modeCode);
  EXPECT_EQ("NAME", road.steps[0].targetField);
  EXPECT_EQ(-1, road.steps[0].writeMode);
}

// The lines of each element as a tool that points at lines sees them: the same rules, and where
// their open tag, body, close tag and the skipped lines were.
TEST(RuleSetTest, RecordsWhereEachElementsLinesWere) {
  test::TempDir dir;
  dir.write("r-x.xml",
            "<?xml?>\n"                  // 1 skipped
            "<Translate>\n"              // 2 open
            "POI,,NAME\n"                // 3 body
            "TR_PY,PY_NAME\n"            // 4 body
            "</Translate>\n"             // 5 close
            "\n"                         // 6 skipped
            "<Translate> note\n"         // 7 open
            "ROAD,,NAME\n"               // 8 body
            "<Translate>\n"              // 9 body: an open tag inside an element
            "</Translate> <Translate>\n" // 10 close, the open tag after it lost
            "TR_UPP,NAME\n"              // 11 skipped
            "<Translate>\n"              // 12 open, never closed
            "LINK,,NAME\n");             // 13 body of the dropped element
  RuleSet traced;
  RuleFileLines lines;
  ASSERT_EQ(1, traced.loadFromFolder(gbkPath(dir.path()), &lines));
  // Loaded a second time without the line record, to show that asking for it does not change how
  // many rules come out.
  RuleSet plain;
  ASSERT_EQ(1, plain.loadFromFolder(gbkPath(dir.path())));
  ASSERT_EQ(plain.rules.size(), traced.rules.size());
  EXPECT_EQ(gbkPath(dir.path()) + "\\r-x.xml", lines.path);
  ASSERT_EQ(2u, lines.elements.size());
  // Lines outside an element are booked to the element that follows them; those after the last
  // complete element go to `rest`.
  EXPECT_EQ(std::vector<int>{1}, lines.elements[0].skippedLines);
  EXPECT_EQ(2, lines.elements[0].openLine);
  EXPECT_EQ((std::vector<int>{3, 4}), lines.elements[0].bodyLines);
  EXPECT_EQ(5, lines.elements[0].closeLine);
  EXPECT_EQ(std::vector<int>{6}, lines.elements[1].skippedLines);
  EXPECT_EQ(7, lines.elements[1].openLine);
  EXPECT_EQ((std::vector<int>{8, 9}), lines.elements[1].bodyLines);
  EXPECT_EQ(10, lines.elements[1].closeLine);
  EXPECT_EQ(std::vector<int>{11}, lines.rest.skippedLines);
  EXPECT_EQ(12, lines.rest.openLine);
  EXPECT_EQ(std::vector<int>{13}, lines.rest.bodyLines);
  // Lines count from 1, so 0 stands for a close tag that was not found.
  EXPECT_EQ(0, lines.rest.closeLine);
  EXPECT_EQ(13, lines.rest.linesRead);
}

TEST(RuleSetTest, ConversionKindComesFromTheWholePath) {
  struct Case { const char* name; std::string subfolder; std::string file; std::string kind; };
  // The kind is the part of the whole path between its last dash and its last dot. `a-b.c-d.xml`
  // gives `d`, while `x-y\rules.xml`, with no dash in the file name, gives `y\rules`. In GBK the
  // second byte of 淺 equals a backslash, so the path must be handled by characters, not by bytes.
  const Case cases[] = {
      {"after the last dash", "", "规则-简繁体转换.xml", gbk("简繁体转换")},
      {"last dash and last dot", "", "a-b.c-d.xml", "d"},
      {"upper-case extension", "", "RULES-K.XML", "K"},
      {"no dash in the name: the folder's", "x-y", "rules.xml", "y\\rules"},
      {"dash in folder and name", "x-y", "r-全半角转换.xml", gbk("全半角转换")},
      {"folder with a 5C second byte", "淺", "规则-全半角转换.xml", gbk("全半角转换")},
      {"no dash in the name under 淺-水", "淺-水", "rules.xml", gbk("水") + "\\rules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string folder = c.subfolder.empty() ? dir.path() : dir.file(c.subfolder);
    dir.write(c.subfolder.empty() ? c.file : c.subfolder + "/" + c.file, kOneRule);
    RuleSet set;
    ASSERT_EQ(1, set.loadFromFolder(gbkPath(folder)));
    EXPECT_EQ(c.kind, set.conversionKind) << test::utf8(set.conversionKind);
    ASSERT_EQ(1u, set.rules.size());
    ASSERT_EQ(1u, set.rules[0].steps.size());
    // The step's code shows that the file was really opened and read, not just that its name was
    // taken apart.
    EXPECT_EQ(0x3F, set.rules[0].steps[0].modeCode);
  }
}

// A temporary folder whose path holds no "-" at all; removed with its content.
class DashlessDir {
 public:
  // `mkdtemp` replaces the X characters in place, so it needs a writable string. If it fails,
  // `path_` stays empty, which the test checks before going on.
  DashlessDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessalineXXXXXX").string();
    if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
  }
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  ~DashlessDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(RuleSetTest, NoDashAnywhereGivesThePathWithoutExtension) {
  DashlessDir dir;
  ASSERT_FALSE(dir.path().empty());
  // A system temporary folder can have a dash in its own path; the kind would then begin after
  // that dash, and the expectation below would not hold.
  if (dir.path().find('-') != std::string::npos) GTEST_SKIP() << "temporary folder has a dash";
  {
    std::FILE* f = std::fopen((dir.path() + "/rules.xml").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs(kOneRule, f);
    // Closing flushes the buffered text, which has to be on disk before the loader reads the file.
    std::fclose(f);
  }
  RuleSet set;
  ASSERT_EQ(1, set.loadFromFolder(gbkPath(dir.path())));
  EXPECT_EQ(gbkPath(dir.path()) + "\\rules", set.conversionKind);
}

TEST(RuleSetTest, SubfolderWithTheExtensionDoesNotCount) {
  test::TempDir dir;
  // Counted as a rule file, this folder would make two candidates, and the load would give -1.
  dir.makeDir("x.xml");
  dir.write("rules-k.xml", kOneRule);
  RuleSet set;
  EXPECT_EQ(1, set.loadFromFolder(gbkPath(dir.path())));
  EXPECT_EQ("k", set.conversionKind);
  EXPECT_EQ(1u, set.rules.size());
}

TEST(RuleSetTest, FileWithoutElementsLoadsNoRules) {
  test::TempDir dir;
  dir.write("rules-k.xml", "<?xml version=\"1.0\"?>\n<Rules>\nPOI,,NAME\n</Rules>\n");
  RuleSet set;
  // A file without a `Translate` element is still a successful load: the kind is set and the rule
  // list is empty.
  EXPECT_EQ(1, set.loadFromFolder(gbkPath(dir.path())));
  EXPECT_EQ("k", set.conversionKind);
  EXPECT_TRUE(set.rules.empty());
}

TEST(RuleSetTest, NoSingleReadableRuleFileLeavesTheSetUntouched) {
  // `prepare` is a plain function pointer, so the lambdas capture nothing and get the folder as an
  // argument. An empty `relativeFolder` means the temporary folder itself.
  struct Case { const char* name; void (*prepare)(const test::TempDir& dir); std::string relativeFolder; };
  const Case cases[] = {
      {"no rule file", [](const test::TempDir& dir) { dir.write("rules.txt", kOneRule); }, ""},
      {"two rule files",
       [](const test::TempDir& dir) {
         dir.write("a-k.xml", kOneRule);
         dir.write("b-k.xml", kOneRule);
       },
       ""},
      {"only a folder with the extension", [](const test::TempDir& dir) { dir.makeDir("x.xml"); }, ""},
      {"missing folder", [](const test::TempDir&) {}, "missing"},
      {"rule file that cannot be opened",
       [](const test::TempDir& dir) {
         // A link to nowhere shows up in the folder listing under a matching name, but opening it
         // fails.
         ASSERT_EQ(0, symlink(dir.file("nowhere").c_str(), dir.file("rules-x.xml").c_str()));
       },
       ""},
      // Opened for reading, a FIFO without a writer would hold the run forever.
      {"rule file that is a FIFO",
       [](const test::TempDir& dir) { ASSERT_EQ(0, mkfifo(dir.file("rules-x.xml").c_str(), 0666)); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.prepare(dir);
    RuleSet set;
    // Filled in beforehand, so that a load which clears the set before it fails would be noticed.
    set.conversionKind = "before";
    set.rules.emplace_back();
    set.rules[0].tableName = "KEEP";
    EXPECT_EQ(-1, set.loadFromFolder(gbkPath(c.relativeFolder.empty() ? dir.path() : dir.file(c.relativeFolder))));
    EXPECT_EQ("before", set.conversionKind);
    ASSERT_EQ(1u, set.rules.size());
    EXPECT_EQ("KEEP", set.rules[0].tableName);
  }
}

TEST(RuleSetTest, UnreadableRuleFileEndsTheRun) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
  test::TempDir dir;
  const std::string path = dir.write("rules-x.xml", kOneRule);
  // With no permission bits the file is still found as the single rule file, so the load fails at
  // opening it and not at the search.
  ASSERT_EQ(0, chmod(path.c_str(), 0));
  RuleSet set;
  EXPECT_EQ(-1, set.loadFromFolder(gbkPath(dir.path())));
  // A kind taken from the file name must not remain in the set when the file itself could not be
  // read.
  EXPECT_EQ("", set.conversionKind);
  EXPECT_TRUE(set.rules.empty());
}

}  // namespace
}  // namespace tessaline
