// Runs whose disk fails them: a host with libwrite_faults.so preloaded makes the writes of one
// table or of the reports fail, and the run's result, its messages, the tables and the reports
// are checked together. Whatever fails, every record is as it was or fully converted, every
// converted record has its change line, and the failure is told to the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/program_folder.h"
#include "support/upper_case_work.h"

namespace tessaline {
namespace {

using test::gbk;
using test::HostRun;
using test::kHostError;
using test::ProgramFolder;

// 20,000 81-byte records after a 97-byte header: 1.6 MB, more than one window of the table I/O,
// which writes its first 12,944 records before it reads further.
constexpr int kRecords = 20000;
constexpr long long kHeader = 97;
constexpr long long kRecord = 81;

enum class Expect { kConverted, kPartly, kUntouched };

struct Case {
  const char* name;
  const char* fault;
  const char* file;       // the files concerned, in the native path
  long long after;        // bytes written before the fault
  bool reportsFolderIsAFile;
  Expect a001;            // what becomes of A001's table (A002's is always converted)
  bool tableMessage;      // "<A001>\POI写入失败" is sent
  bool reportMessage;     // "<report>写入失败" is sent
};

const Case kCases[] = {
    {"no fault", "", "", 0, false, Expect::kConverted, false, false},
    // The first write carries the first records up to one whose change crosses a page
    // boundary (record 49 or later): far more than one record.
    {"table full at its first write", "enospc", "/A001/POI.dbf", kHeader + kRecord, false,
     Expect::kUntouched, true, false},
    {"table full after 15,000 records", "enospc", "/A001/POI.dbf", kHeader + 15000 * kRecord,
     false, Expect::kPartly, true, false},
    {"table I/O error after 15,000 records", "eio", "/A001/POI.dbf", kHeader + 15000 * kRecord,
     false, Expect::kPartly, true, false},
    {"short write in the middle of record 500", "short", "/A001/POI.dbf",
     kHeader + 500 * kRecord + kRecord / 2, false, Expect::kPartly, true, false},
    {"read-only table", "readonly", "/A001/POI.dbf", 0, false, Expect::kUntouched, true, false},
    {"report disk full", "short", "/program/Reports/", 100000, false, Expect::kConverted, false,
     true},
    {"reports folder is a file", "", "", 0, true, Expect::kConverted, false, true},
    {"read-only program folder", "readonly", "/program/Reports", 0, false, Expect::kConverted,
     false, true},
};

// The environment that preloads the fault into the hosts started while it lives.
class FaultEnvironment {
 public:
  explicit FaultEnvironment(const Case& c) {
    if (c.fault[0] == '\0') return;
    setenv("LD_PRELOAD", TESSALINE_WRITE_FAULTS, 1);
    // A sanitizer runtime wants to come first in a process; the fault library needs none.
    const char* asan = std::getenv("ASAN_OPTIONS");
    savedAsan_ = asan != nullptr ? asan : "";
    hadAsan_ = asan != nullptr;
    setenv("ASAN_OPTIONS", (savedAsan_ + ":verify_asan_link_order=0").c_str(), 1);
    setenv("TESSALINE_FAULT", c.fault, 1);
    setenv("TESSALINE_FAULT_FILE", c.file, 1);
    setenv("TESSALINE_FAULT_AFTER", std::to_string(c.after).c_str(), 1);
    set_ = true;
  }
  ~FaultEnvironment() {
    if (!set_) return;
    for (const char* name : {"LD_PRELOAD", "TESSALINE_FAULT", "TESSALINE_FAULT_FILE",
                             "TESSALINE_FAULT_AFTER"}) {
      unsetenv(name);
    }
    if (hadAsan_) {
      setenv("ASAN_OPTIONS", savedAsan_.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
  }
  FaultEnvironment(const FaultEnvironment&) = delete;
  FaultEnvironment& operator=(const FaultEnvironment&) = delete;

 private:
  bool set_ = false;
  bool hadAsan_ = false;
  std::string savedAsan_;
};

TEST(WriteFaultsTest, FailuresAreToldAndTablesAndReportsAgree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ProgramFolder program;
    const std::string fixed = program.makeFixedFolder("规则-全半角转换.xml", test::kUpperCaseRule);
    const std::string variable = program.makeFolder("variable");
    const std::string data = program.makeDataFolder(program.workBase() + "\nA001\nA002\n");
    program.makeWorkFolder("A001");
    program.makeWorkFolder("A002");
    ASSERT_TRUE(test::writeUpperCaseTable(program.root() + "/work/A001", kRecords));
    ASSERT_TRUE(test::writeUpperCaseTable(program.root() + "/work/A002", kRecords));
    if (c.reportsFolderIsAFile) program.writeFile("program/Reports", "not a folder");
    // The host inherits the fault through the environment; this process is not affected.
    const FaultEnvironment environment(c);

    // One worker: two folders on any machine with two or more processors.
    const HostRun run = program.compile(fixed, variable, data);
    const bool fails = c.tableMessage || c.reportMessage;
    EXPECT_EQ(fails ? 2 : 1, run.compileResult()) << run.output;

    const std::vector<std::string> errors = run.textsWithCode(kHostError);
    std::vector<std::string> expected;
    if (c.tableMessage) expected.push_back(program.workBase() + "A001\\POI" + gbk("写入失败\n"));
    ASSERT_EQ(expected.size() + (c.reportMessage ? 1 : 0), errors.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], errors[i]);
    if (c.reportMessage) {
      const std::string& text = errors.back();
      const std::string start = ProgramFolder::gbkPath(program.programPath()) + "\\Reports\\";
      const std::string end = "-1.csv" + gbk("写入失败\n");
      EXPECT_EQ(start, text.substr(0, start.size())) << text;
      ASSERT_GE(text.size(), end.size());
      EXPECT_EQ(end, text.substr(text.size() - end.size())) << text;
    }

    std::vector<std::string> reports;
    if (!c.reportsFolderIsAFile) {
      for (const std::string& name : program.reportNames()) reports.push_back(program.readReport(name));
    }
    const test::ReportLines lines = test::readReportLines(reports);
    EXPECT_EQ(0, lines.cutLines);
    EXPECT_EQ(0, lines.malformedLines);

    const test::TableAudit a001 =
        test::auditUpperCaseTable(program.root() + "/work/A001", kRecords, "A001", lines);
    const test::TableAudit a002 =
        test::auditUpperCaseTable(program.root() + "/work/A002", kRecords, "A002", lines);
    for (const test::TableAudit* audit : {&a001, &a002}) {
      EXPECT_TRUE(audit->valid);
      EXPECT_EQ(0, audit->tornRecords);
    }
    EXPECT_EQ(kRecords, a002.newRecords);
    switch (c.a001) {
      case Expect::kConverted:
        EXPECT_EQ(kRecords, a001.newRecords);
        break;
      case Expect::kPartly:
        EXPECT_GT(a001.newRecords, 0);
        EXPECT_GT(a001.oldRecords, 0);
        break;
      case Expect::kUntouched:
        EXPECT_EQ(kRecords, a001.oldRecords);
        break;
    }
    if (!c.reportMessage) {
      // The report is the audit: no converted record without its line.
      EXPECT_EQ(0, a001.unreported);
      EXPECT_EQ(0, a002.unreported);
    } else if (!reports.empty()) {
      // What the report holds is whole lines, and each names a converted record.
      EXPECT_GT(lines.lines, 0);
      EXPECT_LT(lines.lines, 2 * kRecords);
    }
  }
}

TEST(WriteFaultsTest, AReadOnlyTableTheRuleDoesNotFitIsNoFailure) {
  ProgramFolder program;
  const std::string fixed = program.makeFixedFolder("规则-全半角转换.xml", test::kUpperCaseRule);
  const std::string variable = program.makeFolder("variable");
  const std::string data = program.makeDataFolder(program.workBase() + "\nA001\n");
  program.makeWorkFolder("A001");
  // No UP field: the rule passes this folder by, writable or not.
  ASSERT_TRUE(test::writeDbf(program.root() + "/work/A001/POI.DBF", {{"NAME", 40}}, {{"poi"}}));
  const Case readOnly = {"", "readonly", "/A001/POI.", 0, false, Expect::kUntouched, false, false};
  const FaultEnvironment environment(readOnly);
  const HostRun run = program.compile(fixed, variable, data);
  EXPECT_EQ(1, run.compileResult());
  EXPECT_TRUE(run.textsWithCode(kHostError).empty());
}

}  // namespace
}  // namespace tessaline
