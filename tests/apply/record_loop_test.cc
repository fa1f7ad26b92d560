// The record loop through applyRule on small POI tables, with a scripted in-process converter:
// every branch of the name-step decision, the width steps and their change lines.
#include <gtest/gtest.h>

#include "apply/apply_rule.h"
#include "rules/keywords.h"
#include "support/dbf_fixture.h"
#include "support/fake_converter.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::ConverterCall;
using test::DbfField;
using test::DbfRecord;
using test::FakeConverter;
using test::gbk;

const std::string kBilingual = "双语转换";
const std::string kSimpTrad = "简繁体转换";
const std::string kWidth = "全半角转换";

// NAME, KIND, SEL, AREA, then the four target fields.
const std::vector<DbfField> kPoiFields = {
    {"NAME", 40}, {"KIND", 10}, {"SEL", 4},      {"AREA", 4, 'N'},
    {"PY", 60},   {"ENG", 60},  {"NAMEENG", 60}, {"SHORT", 5},
};
// Index of PY in kPoiFields. runCase cuts the record here, so the four fields a rule reads must
// stay in front of the four it writes.
constexpr int kFirstTarget = 4;
// After the table come pairs of table and field for source, kind, selector and area. An empty
// table name means POI itself, so one file holds all a case needs.
const char kHeader[] = "POI,,NAME,,KIND,,SEL,,AREA";

// An answer of the fake converter for one mode and source text, where the source * stands for any
// text. A call with no answer prepared returns the source with @ and the mode code in hex, such as
// 北京饭店@40601, which makes an unscripted conversion visible in the target.
struct Script {
  int mode;
  std::string source;
  // On the conversion path of an English step, 8 leads to a B line, 0x200000 to a B2 line and
  // another value to a C line.
  int status;
  std::string result;
};

// One expected report line. The description holds the letter of the decision for names, the
// direction for simplified and traditional text, and the conversion kind itself for width steps.
struct Line {
  std::string field;
  std::string description;
  // Not necessarily what the table holds: C and A lines show the text before normalization, and an
  // empty width result is shown as 为空.
  std::string output;
};

struct Call {
  int mode;
  std::string kind;
  std::string source;
};

struct Case {
  const char* name;
  std::string kind;
  std::vector<std::string> steps;
  DbfRecord record;  // UTF-8, in kPoiFields order
  std::vector<Script> script;
  DbfRecord targets;  // PY, ENG, NAMEENG, SHORT afterwards
  std::vector<Line> lines;
  std::vector<Call> calls;
  // False hands applyRule a slot with no engine loaded. Conversions then do not reach the fake's
  // call list, so such a case expects no calls.
  bool loaded = true;
};

DbfRecord toGbk(const DbfRecord& utf8) {
  DbfRecord out;
  for (const std::string& value : utf8) out.push_back(gbk(value));
  return out;
}

// Runs the steps over a one-record table and compares the target fields, the whole report, the
// converter calls and the rule's mode codes. A failed ASSERT leaves only this function, so the
// caller's loop goes on with the next case.
void runCase(const Case& c) {
  SCOPED_TRACE(c.name);
  test::RuleBench bench;
  FakeConverter fake;
  for (const Script& s : c.script) fake.answer(s.mode, gbk(s.source), s.status, gbk(s.result));
  const std::string work = bench.makeWorkFolder("A001");
  const std::string table = bench.file("A001", "POI.DBF");
  ASSERT_TRUE(test::writeDbf(table, kPoiFields, {toGbk(c.record)}));

  std::vector<std::string> body = {kHeader};
  body.insert(body.end(), c.steps.begin(), c.steps.end());
  TranslateRule rule = test::makeRule(body);
  // Copied before applyRule runs, because TR_COMP changes modeCode in the rule while it works.
  const std::vector<std::int32_t> modes = [&] {
    std::vector<std::int32_t> m;
    for (const TranslateStep& step : rule.steps) m.push_back(step.modeCode);
    return m;
  }();
  ConverterSlot slot = fake.slot(c.loaded);
  // The return value is the rule's flags even when the kind is unknown and nothing is converted,
  // so it says nothing about changed records.
  EXPECT_EQ(rule.ruleFlags, applyRule(&rule, work, slot, gbk(c.kind), &bench.report()));

  const std::vector<DbfRecord> records = test::readDbf(table);
  ASSERT_EQ(1u, records.size());
  const DbfRecord targets(records[0].begin() + kFirstTarget, records[0].end());
  EXPECT_EQ(toGbk(c.targets), targets) << test::utf8(targets[0]) << " | " << test::utf8(targets[1])
                                       << " | " << test::utf8(targets[2]);

  // An empty AREA is reported as 0, while a filled one appears as given: 3 stays 3.
  const std::string area = c.record[3].empty() ? "0" : c.record[3];
  std::string expected;
  // The joined lines must equal the whole report, so an extra line fails too. Each carries NAME as
  // stored: 中山路（东门） keeps its brackets here although the converter was given 中山路.
  for (const Line& line : c.lines) {
    expected += test::reportLine(area, "A001", "POI", line.field, 0, gbk(line.description),
                                 gbk(line.output), gbk(c.record[0]));
  }
  const std::string report = bench.reportText();
  EXPECT_EQ(expected, report) << test::utf8(report);

  std::vector<ConverterCall> calls;
  for (const Call& call : c.calls) calls.push_back({call.mode, gbk(call.kind), "", gbk(call.source)});
  EXPECT_EQ(calls, fake.calls());

  // The two passes of TR_COMP borrow the step's mode code and give it back.
  for (std::size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(modes[i], rule.steps[i].modeCode);
}

// Covers steps whose target is empty or may be overwritten. The result is normalized before it is
// written: Zhongshan Road ,5 becomes Zhongshan Road, 5. B and B2 lines show the normalized text, C
// lines the text before it. TR_PY is normalized too but reports nothing.
TEST(RecordLoopTest, ConversionPath) {
  // The fixed name of a kind replaces a result only when that did not come with status 8: for kind
  // 200200 in NAMEENG, Public Phone is put in, but a dictionary answer Telephone Booth stays. For
  // 南海 with kind 200100, South China Sea is applied last and wins.
  const Case cases[] = {
      {"dictionary result: B line after normalization",
       kBilingual,
       {"TR_ENG,ENG,,TR_AW"},
       {"北京饭店", "1000", "", "", "", "", "", ""},
       {{kModeEng, "北京饭店", 8, "Beijing  Hotel，"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "B", "Beijing Hotel"}},
       {{kModeEng, "1000", "北京饭店"}}},
      {"translated result: B2 line",
       kSimpTrad,
       {"TR_ENG_N,ENG,,TR_AW"},
       {"北京饭店", "1000", "", "3", "", "old", "", ""},
       {{kModeEngN, "北京饭店", 0x200000, "Beijing Fandian（Hotel）"}},
       {"", "Beijing Fandian (Hotel)", "", ""},
       {{"ENG", "B2", "Beijing Fandian (Hotel)"}},
       {{kModeEngN, "1000", "北京饭店"}}},
      {"other status: C line shows the value before normalization",
       kBilingual,
       {"TR_ENG,ENG"},
       {"北京饭店北门", "", "", "", "", "", "", ""},
       {{kModeEng, "*", 5, "Hotel、North"}},
       {"", "Hotel, North", "", ""},
       {{"ENG", "C", "Hotel、North"}},
       {{kModeEng, "", "北京饭店北门"}}},
      {"point-of-interest kind in NAMEENG",
       kBilingual,
       {"TR_ENG,NAMEENG,,TR_AW"},
       {"公用电话", "200200", "", "", "", "", "", ""},
       {},
       {"", "", "Public Phone", ""},
       {{"NAMEENG", "C", "Public Phone"}},
       {{kModeEng, "200200", "公用电话"}}},
      {"point-of-interest kind needs the English field",
       kBilingual,
       {"TR_ENG,ENG,,TR_AW"},
       {"公用电话", "200100", "", "", "", "", "", ""},
       {},
       {"", "公用电话@4065A", "", ""},
       {{"ENG", "C", "公用电话@4065A"}},
       {{kModeEng, "200100", "公用电话"}}},
      {"South China Sea",
       kBilingual,
       {"TR_ENG_N,ENG,,TR_AW"},
       {"南海", "", "", "", "", "", "", ""},
       {},
       {"", "South China Sea", "", ""},
       {{"ENG", "C", "South China Sea"}},
       {{kModeEngN, "", "南海"}}},
      {"address mode gets a C line",
       kBilingual,
       {"TR_ADDR,ENG,,TR_AW"},
       {"中山路", "", "", "", "", "", "", ""},
       {{kModeAddr, "中山路", 0, "Zhongshan Road ,5"}},
       {"", "Zhongshan Road, 5", "", ""},
       {{"ENG", "C", "Zhongshan Road ,5"}},
       {{kModeAddr, "", "中山路"}}},
      {"C_ADDR is no C-line mode",
       kBilingual,
       {"TR_C_ADDR,ENG,,TR_AW"},
       {"中山路", "", "", "", "", "", "", ""},
       {{kModeCAddr, "中山路", 0, "Zhongshan Road ,5"}},
       {"", "Zhongshan Road, 5", "", ""},
       {},
       {{kModeCAddr, "", "中山路"}}},
      {"any other mode: normalized, written, no line, status ignored",
       kBilingual,
       {"TR_PY,PY,,TR_AW"},
       {"北京", "", "", "", "old", "", "", ""},
       {{kModePy, "北京", 8, " Bei  Jing "}},
       {"Bei Jing", "", "", ""},
       {},
       {{kModePy, "", "北京"}}},
      {"area flag 1 takes the alternate mode",
       kBilingual,
       {"TR_ENG,ENG,,TR_AW"},
       {"北京饭店", "", "", "1", "", "", "", ""},
       {{kModeCE, "北京饭店", 8, "Beijing Hotel"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "B", "Beijing Hotel"}},
       {{kModeCE, "", "北京饭店"}}},
      {"a dictionary result is no place for the point-of-interest name",
       kBilingual,
       {"TR_ENG,NAMEENG,,TR_AW"},
       {"公用电话", "200200", "", "", "", "", "", ""},
       {{kModeEng, "公用电话", 8, "Telephone Booth"}},
       {"", "", "Telephone Booth", ""},
       {{"NAMEENG", "B", "Telephone Booth"}},
       {{kModeEng, "200200", "公用电话"}}},
      {"South China Sea comes after the point-of-interest name",
       kBilingual,
       {"TR_ENG_N,NAMEENG,,TR_AW"},
       {"南海", "200100", "", "", "", "", "", ""},
       {},
       {"", "", "South China Sea", ""},
       {{"NAMEENG", "C", "South China Sea"}},
       {{kModeEngN, "200100", "南海"}}},
      {"selector 2 turns an appended address into English",
       kBilingual,
       {"TR_ADDR,ENG,SKIP_REA_TAR,TR_APN"},
       {"中山路（东门）", "", "2", "", "", "", "", ""},
       {{kModeEng, "中山路", 8, "Zhongshan Road"}},
       {"", "Zhongshan Road", "", ""},
       {{"ENG", "B", "Zhongshan Road"}},
       {{kModeEng, "", "中山路"}}},
  };
  // The call lists show the mode that was really used. AREA 1 turns kModeEng into kModeCE.
  // Selector 2 turns an appended TR_ADDR into kModeEng when the target is empty; over a filled
  // target in ExistingTargetPath the same step keeps kModeAddr.
  for (const Case& c : cases) runCase(c);
}

// Romanisation steps with TR_APN first ask for kModeRatioTest, with an empty kind, and blank the
// target without a report line when the answer is too short. 北京饭店 has 4 characters and b j counts
// as 2 without its blank: 2 / 4 = 0.5 is within 0.6, so old is cleared. A longer answer leads to a
// second call that carries the kind.
TEST(RecordLoopTest, BlankingTest) {
  const Case cases[] = {
      {"short romanisation blanks an appended pinyin target",
       kBilingual,
       {"TR_PY,PY,,TR_APN"},
       {"北京饭店", "K", "", "", "old", "", "", ""},
       {{kModeRatioTest, "北京饭店", 0, "b j"}},
       {"", "", "", ""},
       {},
       {{kModeRatioTest, "", "北京饭店"}}},
      {"long enough romanisation goes on converting",
       kBilingual,
       {"TR_CTN,PY,,TR_APN"},
       {"北京饭店", "K", "", "", "old", "", "", ""},
       {{kModeRatioTest, "北京饭店", 0, "bak ging fan dim"}},
       {"北京饭店@40604", "", "", ""},
       {},
       {{kModeRatioTest, "", "北京饭店"}, {kModeCtn, "K", "北京饭店"}}},
      {"TR_PY_N_T contains TR_PY",
       kBilingual,
       {"TR_PY_N_T,PY,,TR_APN"},
       {"ABCDEF", "", "", "", "old", "", "", ""},
       {{kModeRatioTest, "*", 0, ""}},
       {"", "", "", ""},
       {},
       {{kModeRatioTest, "", "ABCDEF"}}},
      {"overwrite mode makes no test",
       kBilingual,
       {"TR_PY,PY,,TR_AW"},
       {"北京饭店", "", "", "", "old", "", "", ""},
       {{kModeRatioTest, "*", 0, ""}},
       {"北京饭店@40601", "", "", ""},
       {},
       {{kModePy, "", "北京饭店"}}},
      {"English mode makes no test",
       kBilingual,
       {"TR_ENG,ENG,,TR_APN"},
       {"北京饭店", "", "", "", "", "old", "", ""},
       {{kModeEng, "*", 8, "Beijing Hotel"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "B", "Beijing Hotel"}},
       {{kModeEng, "", "北京饭店"}}},
  };
  for (const Case& c : cases) runCase(c);
}

// With SKIP_REA_TAR and a filled target the converter is still asked, because its status decides
// whether the target stays. Status 8 replaces it for TR_ADDR and gives A->B; 0x200000 keeps an
// English target with an A line. TR_PY keeps its target even with status 8.
TEST(RecordLoopTest, ExistingTargetPath) {
  // A kept target can still change: Beijing  Hotel is tidied to one blank while the A line shows
  // both, and Zhongshan Road(East) loses its bracket part under TR_ADDR with TR_APN. A replacing
  // result is stripped as well.
  const Case cases[] = {
      {"dictionary result replaces the target: A->B, empty selector",
       kBilingual,
       {"TR_ADDR,ENG,SKIP_REA_TAR,TR_APN"},
       {"中山路（东门）", "K", "2", "", "", "Zhongshan Road (Dong)", "", ""},
       {{kModeAddr, "中山路", 8, "Zhongshan Lu(East)"}},
       {"", "Zhongshan Lu", "", ""},
       {{"ENG", "A->B", "Zhongshan Lu"}},
       {{kModeAddr, "K", "中山路"}}},
      {"English target kept: A line with the target as it was, tidied target",
       kSimpTrad,
       {"TR_ENG,ENG,SKIP_REA_TAR,TR_AW"},
       {"北京饭店", "", "", "2", "", "Beijing  Hotel", "", ""},
       {{kModeEng, "北京饭店", 0x200000, "Beijing Fandian"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "A", "Beijing  Hotel"}},
       {{kModeEng, "", "北京饭店"}}},
      {"kept target needing no tidying",
       kBilingual,
       {"TR_C_E_N,ENG,SKIP_REA_TAR"},
       {"北京饭店", "", "", "", "", "Beijing Hotel", "", ""},
       {},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "A", "Beijing Hotel"}},
       {{kModeCEN, "", "北京饭店"}}},
      {"address target loses its brackets silently when no dictionary result comes",
       kBilingual,
       {"TR_ADDR,ENG,SKIP_REA_TAR,TR_APN"},
       {"中山路（东门）", "K", "", "", "", "Zhongshan Road(East)", "", ""},
       {{kModeAddr, "中山路", 0x200000, "Zhongshan Lu"}},
       {"", "Zhongshan Road", "", ""},
       {},
       {{kModeAddr, "K", "中山路"}}},
      {"non-English target kept silently",
       kBilingual,
       {"TR_PY,PY,SKIP_REA_TAR,TR_AW"},
       {"北京", "", "", "", "bei jing", "", "", ""},
       {{kModePy, "北京", 8, "Bei Jing"}},
       {"bei jing", "", "", ""},
       {},
       {{kModePy, "", "北京"}}},
      {"empty target takes the conversion path",
       kBilingual,
       {"TR_ENG,ENG,SKIP_REA_TAR,TR_AW"},
       {"北京饭店", "", "", "", "", "", "", ""},
       {{kModeEng, "北京饭店", 0x200000, "Beijing Hotel"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "B2", "Beijing Hotel"}},
       {{kModeEng, "", "北京饭店"}}},
      {"without SKIP_REA_TAR a target is converted over",
       kBilingual,
       {"TR_ENG,ENG,,TR_AW"},
       {"北京饭店", "", "", "", "", "Old", "", ""},
       {{kModeEng, "北京饭店", 8, "Beijing Hotel"}},
       {"", "Beijing Hotel", "", ""},
       {{"ENG", "B", "Beijing Hotel"}},
       {{kModeEng, "", "北京饭店"}}},
  };
  for (const Case& c : cases) runCase(c);
}

// A line appears when the result differs from the source, whatever the old target was, and status
// 8 makes no B line here. The value is written in both cases, so old is replaced by 广州 even when
// nothing was converted.
TEST(RecordLoopTest, SimplifiedAndTraditional) {
  // TR_COMP makes three calls: one in its own mode whose answer is not used, one to simplified,
  // and one that turns the simplified text into traditional. 廣州 therefore goes through 广州 and
  // back, equals its source and gets no line.
  const Case cases[] = {
      {"to simplified, changed: 繁2简",
       kSimpTrad,
       {"TR_SIMP,PY"},
       {"廣州", "K", "", "", "old", "", "", ""},
       {{kModeSimp, "廣州", 0, "广州"}},
       {"广州", "", "", ""},
       {{"PY", "繁2简", "广州"}},
       {{kModeSimp, "K", "廣州"}}},
      {"to simplified, unchanged: written without a line",
       kSimpTrad,
       {"TR_SIMP,PY"},
       {"广州", "K", "", "", "old", "", "", ""},
       {{kModeSimp, "广州", 8, "广州"}},
       {"广州", "", "", ""},
       {},
       {{kModeSimp, "K", "广州"}}},
      {"to traditional in two passes: 简2繁",
       kSimpTrad,
       {"TR_COMP,PY"},
       {"广州", "K", "2", "1", "old", "", "", ""},
       {{kModeSimp, "广州", 0, "广州"}, {kModeComp, "广州", 0, "廣州"}},
       {"廣州", "", "", ""},
       {{"PY", "简2繁", "廣州"}},
       {{kModeComp, "K", "广州"}, {kModeSimp, "K", "广州"}, {kModeComp, "K", "广州"}}},
      {"the second pass converts the first one's result",
       kBilingual,
       {"TR_COMP,PY"},
       {"廣州", "", "", "", "", "", "", ""},
       {{kModeSimp, "廣州", 0, "广州"}, {kModeComp, "广州", 0, "廣州"}},
       {"廣州", "", "", ""},
       {},
       {{kModeComp, "", "廣州"}, {kModeSimp, "", "廣州"}, {kModeComp, "", "广州"}}},
  };
  for (const Case& c : cases) runCase(c);
}

// These steps compare output with source before they write. An equal output leaves the target at
// old, unlike TR_SIMP, which writes it anyway; a different one is written and reported, even when
// empty, as for 北京 under TR_UPP.
TEST(RecordLoopTest, WidthSteps) {
  // SHORT comes after three other steps so that a leftover AB would show: TR_UPP on ＡＢ gives an
  // empty text. TR_XYZ and TR_DIRECT produce no output at all, which differs from an empty one,
  // and leave e and n standing.
  const Case cases[] = {
      {"full to half width",
       kWidth,
       {"TR_ANSI,PY"},
       {"ＡＢＣ１２", "K", "", "7", "old", "", "", ""},
       {},
       {"ABC12", "", "", ""},
       {{"PY", "全半角转换", "ABC12"}},
       {}},
      {"empty output is logged as 为空 and written",
       kWidth,
       {"TR_UPP,PY"},
       {"北京", "", "", "", "old", "", "", ""},
       {},
       {"", "", "", ""},
       {{"PY", "全半角转换", "为空"}},
       {}},
      {"output equal to the source: nothing",
       kWidth,
       {"TR_UPP,PY,SKIP_REA_TAR"},
       {"ABC", "", "", "", "old", "", "", ""},
       {},
       {"old", "", "", ""},
       {},
       {}},
      {"half to full width and lower case",
       kWidth,
       {"TR_GBK,PY", "TR_LOW,ENG"},
       {"A1 b", "", "", "", "", "", "", ""},
       {},
       {"Ａ１　ｂ", "ab", "", ""},
       {{"PY", "全半角转换", "Ａ１　ｂ"}, {"ENG", "全半角转换", "ab"}},
       {}},
      {"modes without output write nothing and carry nothing over",
       kWidth,
       {"TR_ANSI,PY", "TR_XYZ,ENG", "TR_DIRECT,NAMEENG", "TR_UPP,SHORT"},
       {"ＡＢ", "", "", "", "", "e", "n", "s"},
       {},
       {"AB", "e", "n", ""},
       {{"PY", "全半角转换", "AB"}, {"SHORT", "全半角转换", "为空"}},
       {},
       false},
      // The width kind loads no engine, so a converter mode calls the library with a null
      // handle and takes its answer like any other: here the empty text.
      {"converter mode with the width kind's null handle: the library's answer is written",
       kWidth,
       {"TR_PY,ENG", "TR_FULL_SPELL,NAMEENG"},
       {"北京", "", "", "", "", "e", "n", ""},
       {},
       {"", "", "", ""},
       {{"ENG", "全半角转换", "为空"}, {"NAMEENG", "全半角转换", "为空"}},
       {},
       false},
  };
  for (const Case& c : cases) runCase(c);
}

// The slot is loaded, yet no call, write or report line may result.
TEST(RecordLoopTest, OtherConversionKindChangesNothing) {
  const Case cases[] = {
      {"unknown kind",
       "其他转换",
       {"TR_PY,PY", "TR_UPP,ENG"},
       {"北京", "", "", "", "old", "e", "", ""},
       {},
       {"old", "e", "", ""},
       {},
       {}},
      {"kind in other letters",
       "双语转换 ",
       {"TR_PY,PY"},
       {"北京", "", "", "", "old", "", "", ""},
       {},
       {"old", "", "", ""},
       {},
       {}},
  };
  for (const Case& c : cases) runCase(c);
}

}  // namespace
}  // namespace tessaline
