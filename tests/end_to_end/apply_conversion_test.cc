// Rule application through the built plug-in: a recording host runs whole conversions of
// small tables under each conversion kind against the scripted converter, and the tables, the
// change report and the converter's call log are checked byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/program_folder.h"

namespace tessaline {
namespace {

using test::DbfField;
using test::DbfRecord;
using test::gbk;
using test::ProgramFolder;

// The literals in this source are UTF-8 while the tables hold GBK, so records are converted field
// by field before they are written or compared.
DbfRecord toGbk(const DbfRecord& utf8) {
  DbfRecord out;
  for (const std::string& value : utf8) out.push_back(gbk(value));
  return out;
}

// Keeps the order of the log, because the tests compare the sequence of converter calls as well as
// their content.
std::vector<std::string> callsOnly(const std::vector<std::string>& log) {
  std::vector<std::string> calls;
  for (const std::string& line : log) {
    if (line.compare(0, 5, "call\t") == 0) calls.push_back(line);
  }
  return calls;
}

// The columns are mode, kind text, an empty column and the source text. Kind and source are given
// in UTF-8 and logged in GBK.
std::string call(const std::string& mode, const std::string& kind, const std::string& source) {
  return "call\t" + mode + "\t" + gbk(kind) + "\t\t" + gbk(source);
}

// Builds one expected report row for the folder A001. The output column comes before the input
// column, the reverse of the conversion's direction.
std::string line(const std::string& area, const std::string& table, const std::string& field,
                 int record, const std::string& description, const std::string& output,
                 const std::string& input) {
  return test::reportLine(area, "A001", table, field, record, gbk(description), gbk(output),
                          gbk(input));
}

// Each test gets its own program folder with one work folder, writes its table there and calls
// run() once. A second run() would leave a second report and fail the count check.
class ApplyConversionTest : public testing::Test {
 protected:
  // Runs the rules (UTF-8) of `kind` over the work folder A001 and returns the one report.
  std::string run(const std::string& kind, const std::string& rules) {
    // The conversion kind is passed to the plug-in through the rule file's name alone, for example
    // "规则-双语转换.xml"; the rules inside do not state it.
    const std::string fixed = program_.makeFixedFolder("规则-" + kind + ".xml", gbk(rules));
    // The first line of the job list is the base folder, the second the work folder below it.
    const std::string data = program_.makeDataFolder(program_.workBase() + "\nA001\n");
    const test::HostRun host = program_.compile(fixed, program_.makeFolder("variable"), data);
    EXPECT_EQ(1, host.compileResult()) << host.output;
    const std::vector<std::string> reports = program_.reportNames();
    // These checks are non-fatal because a fatal gtest assertion cannot stand in a function that
    // returns a value; the test on empty below keeps reports[0] from being read when no report was
    // written.
    EXPECT_EQ(1u, reports.size());
    return reports.empty() ? std::string() : program_.readReport(reports[0]);
  }
  std::string work(const std::string& file) const { return program_.root() + "/work/A001/" + file; }

  // Must stay above workFolder_, whose initialiser uses it: members are initialised in the order
  // of their declaration.
  ProgramFolder program_;
  std::string workFolder_ = program_.makeWorkFolder("A001");
};

// Three records cover an ordinary name, a public telephone whose English comes partly from the
// plug-in, and an empty name whose target fields must keep their content.
TEST_F(ApplyConversionTest, BilingualRun) {
  ASSERT_TRUE(test::writeDbf(work("POI.DBF"),
                             {{"NAME", 40}, {"KIND", 10}, {"AREA", 2, 'N'}, {"PY", 60},
                              {"ENG", 60}, {"NAMEENG", 60}},
                             {toGbk({"北京饭店", "1000", "0", "", "", "Old  Name"}),
                              toGbk({"公用电话", "200200", "1", "old", "", ""}),
                              toGbk({"", "1000", "0", "keep", "keep", "keep"})}));
  // A script line holds mode, kind, source, a number and the answer, with * matching anything.
  // Mode 40601 has no line, so the pinyin field receives the default answer, the source followed
  // by "@40601".
  program_.writeScript(gbk("42701\t*\t北京饭店\t0\tbei jing fan dian\n"
                           "42701\t*\t公用电话\t0\tgy\n"
                           "4065A\t1000\t北京饭店\t8\tBeijing  Hotel\n"
                           "4065E\t*\t公用电话\t0\tGongyong Dianhua\n"));
  // The first rule line names the table, the source field NAME and the fields KIND and AREA; the
  // following lines each fill one target field.
  const std::string report = run("双语转换",
                                 "<Translate>\n"
                                 "POI,,NAME,,KIND,,,,AREA\n"
                                 "TR_PY,PY,,TR_APN\n"
                                 "TR_ENG,ENG,,TR_AW\n"
                                 "TR_ENG,NAMEENG,SKIP_REA_TAR,TR_AW\n"
                                 "</Translate>\n");

  // Rows follow the records and, within a record, the rule lines. The first column is the record's
  // AREA value. The pinyin changes leave no row, though PY is written in both records.
  EXPECT_EQ(line("0", "POI", "ENG", 0, "B", "Beijing Hotel", "北京饭店") +
                line("0", "POI", "NAMEENG", 0, "A->B", "Beijing Hotel", "北京饭店") +
                line("1", "POI", "ENG", 1, "C", "Gongyong Dianhua", "公用电话") +
                line("1", "POI", "NAMEENG", 1, "C", "Public Phone", "公用电话"),
            report)
      << test::utf8(report);
  const std::vector<DbfRecord> records = test::readDbf(work("POI.DBF"));
  ASSERT_EQ(3u, records.size());
  // The double space of the scripted "Beijing  Hotel" is gone, so the answer was tidied before it
  // was stored.
  EXPECT_EQ(toGbk({"北京饭店", "1000", "0", "北京饭店@40601", "Beijing Hotel", "Beijing Hotel"}),
            records[0]);
  // "Public Phone" occurs in no script line, so it comes from the plug-in itself, although the
  // converter was still called for that field. The old PY value is cleared without a 40601 call.
  EXPECT_EQ(toGbk({"公用电话", "200200", "1", "", "Gongyong Dianhua", "Public Phone"}), records[1]);
  EXPECT_EQ(toGbk({"", "1000", "0", "keep", "keep", "keep"}), records[2]);
  // A record starts with one 42701 call without the kind text. Both TR_ENG lines then call the
  // converter, even with the same source, and the record with the empty name causes no call.
  const std::vector<std::string> calls = {
      call("42701", "", "北京饭店"),         call("40601", "1000", "北京饭店"),
      call("4065A", "1000", "北京饭店"),     call("4065A", "1000", "北京饭店"),
      call("42701", "", "公用电话"),         call("4065E", "200200", "公用电话"),
      call("4065E", "200200", "公用电话"),
  };
  EXPECT_EQ(calls, callsOnly(program_.callLog()));
}

TEST_F(ApplyConversionTest, SimplifiedTraditionalRun) {
  // One source is simplified and the other traditional, so in each record one of the two target
  // fields ends up equal to the source.
  ASSERT_TRUE(test::writeDbf(work("ROAD.DBF"), {{"NAME", 40}, {"TRAD", 40}, {"SIMP", 40}},
                             {toGbk({"广州大道", "", "old"}), toGbk({"廣州大道", "", ""})}));
  program_.writeScript(gbk("10000000\t*\t*\t0\t广州大道\n"
                           "20000000\t*\t广州大道\t0\t廣州大道\n"));
  const std::string report = run("简繁体转换",
                                 "<Translate>\n"
                                 "road,,NAME\n"
                                 "TR_COMP,TRAD\n"
                                 "TR_SIMP,SIMP\n"
                                 "</Translate>\n");
  // A row appears just where the stored text differs from NAME: record 0 for TRAD, record 1 for
  // SIMP. The overwritten "old" in SIMP is not reported, as its new text equals the source. The
  // table is spelled as in the rule, "road".
  EXPECT_EQ("-1\tA001\troad\tTRAD\t0\t" + gbk("简2繁\t廣州大道\t广州大道") + "\r\n" +
                "-1\tA001\troad\tSIMP\t1\t" + gbk("繁2简\t广州大道\t廣州大道") + "\r\n",
            report)
      << test::utf8(report);
  EXPECT_EQ((std::vector<DbfRecord>{toGbk({"广州大道", "廣州大道", "广州大道"}),
                                    toGbk({"廣州大道", "廣州大道", "广州大道"})}),
            test::readDbf(work("ROAD.DBF")));
  // Each record costs four calls, two for each rule line.
  const std::vector<std::string> calls = {
      call("20000000", "", "广州大道"), call("10000000", "", "广州大道"),
      call("20000000", "", "广州大道"), call("10000000", "", "广州大道"),
      call("20000000", "", "廣州大道"), call("10000000", "", "廣州大道"),
      call("20000000", "", "广州大道"), call("10000000", "", "廣州大道"),
  };
  EXPECT_EQ(calls, callsOnly(program_.callLog()));
}

TEST_F(ApplyConversionTest, WidthRunOnATableNamedInOtherLetterCase) {
  // The file name is in lower case while the rule says ROAD, so the table must be found without
  // regard to letter case. The trailing 号 has no half-width form.
  ASSERT_TRUE(test::writeDbf(work("road.dbf"), {{"NAME", 40}, {"HALF", 40}, {"UPPER", 40}},
                             {toGbk({"ＺＨＯＮＧＳＨＡＮ　Ｒｏａｄ１号", "", "old"}),
                              toGbk({"Beijing Road", "old", "old"})}));
  // TR_PY writes into NAME, the source field itself. It stands last, and the rows of all three
  // steps still show the original text as their input.
  const std::string report = run("全半角转换",
                                 "<Translate>\n"
                                 "ROAD,,NAME\n"
                                 "TR_ANSI,HALF\n"
                                 "TR_UPP,UPPER\n"
                                 "TR_PY,NAME\n"
                                 "</Translate>\n");
  // An empty result is reported as 为空 while the table gets an empty field. UPPER is empty for
  // record 0 because the case filter drops two-byte characters, full-width letters included.
  // Record 1 has no HALF row: narrowing leaves "Beijing Road" as it is, and the field keeps "old".
  EXPECT_EQ(line("-1", "ROAD", "HALF", 0, "全半角转换", "ZHONGSHAN Road1",
                 "ＺＨＯＮＧＳＨＡＮ　Ｒｏａｄ１号") +
                line("-1", "ROAD", "UPPER", 0, "全半角转换", "为空",
                     "ＺＨＯＮＧＳＨＡＮ　Ｒｏａｄ１号") +
                line("-1", "ROAD", "NAME", 0, "全半角转换", "为空",
                     "ＺＨＯＮＧＳＨＡＮ　Ｒｏａｄ１号") +
                line("-1", "ROAD", "UPPER", 1, "全半角转换", "BEIJINGROAD", "Beijing Road") +
                line("-1", "ROAD", "NAME", 1, "全半角转换", "为空", "Beijing Road"),
            report)
      << test::utf8(report);
  // The width kind loads no engine: TR_PY calls the converter with a null handle, for which
  // the scripted converter answers the empty text, and that answer is logged and written.
  EXPECT_EQ((std::vector<DbfRecord>{toGbk({"", "ZHONGSHAN Road1", ""}),
                                    toGbk({"", "old", "BEIJINGROAD"})}),
            test::readDbf(work("road.dbf")));
  // Calls with a null handle are recorded apart from the call log, so the log stays empty although
  // TR_PY asked the converter twice.
  EXPECT_TRUE(callsOnly(program_.callLog()).empty());
  // Without the kind text: a width step converts the source alone.
  EXPECT_EQ((std::vector<std::string>{call("40601", "", "ＺＨＯＮＧＳＨＡＮ　Ｒｏａｄ１号"),
                                      call("40601", "", "Beijing Road")}),
            program_.nullHandleCalls());
}

// A value that holds line breaks goes into the table as it is; in the report every line feed,
// those inside values too, is written as CR LF.
TEST_F(ApplyConversionTest, LineFeedsInValuesReachTheReportAsCarriageReturnLineFeed) {
  // Already GBK, so the record below is built from it directly and does not pass through toGbk.
  const std::string source = gbk("Ａ\nＢ\r\nＣ");
  ASSERT_TRUE(test::writeDbf(work("ROAD.DBF"), {{"NAME", 40}, {"HALF", 40}}, {{source, ""}}));
  const std::string report = run("全半角转换",
                                 "<Translate>\n"
                                 "ROAD,,NAME\n"
                                 "TR_ANSI,HALF\n"
                                 "</Translate>\n");
  // A line feed after a carriage return gains another one: "B\r\nC" in the value becomes
  // "B\r\r\nC" in the report, in both the output and the input column.
  EXPECT_EQ("-1\tA001\tROAD\tHALF\t0\t" + gbk("全半角转换") + "\tA\r\nB\r\r\nC\t" +
                gbk("Ａ\r\nＢ\r\r\nＣ") + "\r\n",
            report)
      << test::utf8(report);
  EXPECT_EQ((std::vector<DbfRecord>{{source, "A\nB\r\nC"}}), test::readDbf(work("ROAD.DBF")));
}

}  // namespace
}  // namespace tessaline
