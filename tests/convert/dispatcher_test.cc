/*
 * Runs single values through the mode dispatcher against a scripted converter and checks which
 * converter call goes out, what text comes back and which status is reported. The tests fill a
 * step and its bound values, take a slot from a fake converter, and afterwards read the calls the
 * fake recorded. convertByMode is checked for the choice of mode and its direct status,
 * convertValue for splitting at bars, cutting address brackets and narrowing the status. Scripted
 * answers have to be set before the conversion, and each table row gets its own fake so that its
 * call list holds that row's calls alone.
 */
#include "convert/dispatcher.h"

#include <gtest/gtest.h>

#include "rules/keywords.h"
#include "support/fake_converter.h"
#include "support/gbk.h"

namespace tessaline {
namespace {

using test::ConverterCall;
using test::FakeConverter;
using test::gbk;

// The source is the text to convert and the kind goes along to the converter; the selector and
// area flag only steer which mode is called.
BoundValues bound(const std::string& source, const std::string& kind, const std::string& selector,
                  int areaFlag) {
  BoundValues values;
  values.source = source;
  values.kind = kind;
  values.selector = selector;
  values.areaFlag = areaFlag;
  return values;
}

// Sets the step's own mode code, but the dispatcher also takes the mode as a separate argument.
// Most tests pass the same value for both; PassModeDecidesOverTheStepsCode makes them differ.
TranslateStep makeStep(int mode, int writeMode = kWriteModeNone, bool splRcd = false) {
  TranslateStep step;
  step.modeCode = mode;
  step.writeMode = writeMode;
  step.splRcd = splRcd ? 1 : 0;
  return step;
}

// Two choices are made in turn. In append mode an ADDR or ADDR_N step with selector "2" becomes
// ENG or ENG_N; then an area flag of 1 moves the mode to its area form. ADDR with append, selector
// "2" and area flag 1 thus goes to kModeEng and ends at kModeCE. Both tests are exact: "2 " with a
// blank, or an area flag of -1 or 2, changes nothing.
TEST(DispatcherTest, AlternateModesReachTheConverter) {
  struct Case {
    const char* name;
    int mode;
    int writeMode;
    const char* selector;
    int areaFlag;
    int called;
  };
  const Case cases[] = {
      {"ENG", kModeEng, kWriteModeNone, "", 0, kModeEng},
      {"ENG in area", kModeEng, kWriteModeNone, "", 1, kModeCE},
      {"ENG area -1", kModeEng, kWriteModeNone, "", -1, kModeEng},
      {"ENG area 2", kModeEng, kWriteModeNone, "", 2, kModeEng},
      {"ENG_N in area", kModeEngN, kWriteModeNone, "", 1, kModeCEN},
      {"SPELL in area", kModeSpell, kWriteModeNone, "", 1, kModeCSpl},
      {"SPELL_N in area", kModeSpellN, kWriteModeNone, "", 1, kModeCSplN},
      {"SPELL_N", kModeSpellN, kWriteModeNone, "", 0, kModeSpellN},
      {"ADDR", kModeAddr, kWriteModeNone, "2", 0, kModeAddr},
      {"ADDR in area", kModeAddr, kWriteModeNone, "", 1, kModeCAddr},
      {"ADDR append selector 2", kModeAddr, kWriteModeAppend, "2", 0, kModeEng},
      {"ADDR append selector 2 in area", kModeAddr, kWriteModeAppend, "2", 1, kModeCE},
      {"ADDR append selector 2 with a blank", kModeAddr, kWriteModeAppend, "2 ", 0, kModeAddr},
      {"ADDR overwrite selector 2", kModeAddr, kWriteModeOverwrite, "2", 1, kModeCAddr},
      {"ADDR_N append selector 2", kModeAddrN, kWriteModeAppend, "2", 0, kModeEngN},
      {"ADDR_N append selector 2 in area", kModeAddrN, kWriteModeAppend, "2", 1, kModeCEN},
      {"ADDR_N in area", kModeAddrN, kWriteModeAppend, "1", 1, kModeCAddrN},
      {"PY keeps its code", kModePy, kWriteModeNone, "", 1, kModePy},
      {"CTN_N_T keeps its code", kModeCtnNT, kWriteModeNone, "", 1, kModeCtnNT},
      {"C_E keeps its code", kModeCE, kWriteModeNone, "", 1, kModeCE},
      {"C_ADDR keeps its code", kModeCAddr, kWriteModeAppend, "2", 1, kModeCAddr},
      {"COMP", kModeComp, kWriteModeNone, "", 1, kModeComp},
      {"SIMP", kModeSimp, kWriteModeNone, "", 0, kModeSimp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    const ConverterSlot slot = fake.slot();
    std::string output = "untouched";
    bool produced = false;
    convertByMode(makeStep(c.mode, c.writeMode), c.mode, bound("x", "K1", c.selector, c.areaFlag),
                  slot, &output, &produced);
    EXPECT_TRUE(produced);
    // Comparing the whole list also catches a second, unwanted call, and shows that the kind and
    // source arrive unaltered whichever mode is chosen.
    const std::vector<ConverterCall> expected = {{c.called, "K1", "", "x"}};
    EXPECT_EQ(expected, fake.calls());
    // The expected text is built from the called mode, not the step's, so an answer to the wrong
    // mode would not match.
    EXPECT_EQ(test::defaultAnswer("x", c.called), output);
  }
}

TEST(DispatcherTest, LocalTransforms) {
  struct Case {
    const char* name;
    int mode;
    std::string source;
    std::string output;
    int result;
  };
  // Upper and lower keep letters only, so the blank, the digit and the Chinese character of "Ab
  // c1北" are gone from "ABC". Full to half drops the characters that have no half-width form,
  // while half to full keeps them.
  const Case cases[] = {
      {"upper", kModeUpper, gbk("Ab c1北"), "ABC", 3},
      {"lower", kModeLower, "Ab C1", "abc", 3},
      {"full to half", kModeAnsi, gbk("ＡＢ　１北京"), "AB 1", 4},
      {"half to full", kModeGbk, gbk("A 北"), gbk("Ａ　北"), 6},
      {"copy", kModeCopy, gbk("北京"), gbk("北京"), 1},
      {"direct", kModeDirect, gbk("北京"), gbk("北京"), 0x100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    std::string output = "untouched";
    bool produced = false;
    EXPECT_EQ(c.result, convertByMode(makeStep(c.mode), c.mode, bound(c.source, "K", "", 0),
                                      fake.slot(), &output, &produced));
    EXPECT_TRUE(produced);
    EXPECT_EQ(c.output, output) << test::utf8(output);
    EXPECT_TRUE(fake.calls().empty());
  }
}

// With no conversion to run, convertByMode reports -1 and clears the produced flag, while
// convertValue turns the same case into 0. A caller of convertValue cannot tell this from a
// conversion whose status was dropped.
TEST(DispatcherTest, ModesWithoutOutputLeaveItUntouched) {
  struct Case {
    const char* name;
    int mode;
    bool loaded;
  };
  const Case cases[] = {
      {"code 0", 0, true},
      {"unknown code", 0x12345, true},
      {"ratio-test code is not a step mode", kModeRatioTest, true},
      {"code 0 without a handle", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    std::string output = "un touched";
    // Starts as true so that the check below proves the flag is cleared, not merely left alone.
    bool produced = true;
    EXPECT_EQ(-1, convertByMode(makeStep(c.mode), c.mode, bound("x", "K", "", 0),
                                fake.slot(c.loaded), &output, &produced));
    EXPECT_FALSE(produced);
    EXPECT_EQ("un touched", output);
    EXPECT_TRUE(fake.calls().empty());
    output = "un touched";
    EXPECT_EQ(0, convertValue(makeStep(c.mode), c.mode, bound("x", "K", "", 0), fake.slot(c.loaded),
                              &output));
    EXPECT_EQ("un touched", output);
  }
}

// Full spelling has the blanks taken out of the converter's answer, yet the status 8 comes back as
// given. Segmentation keeps its blanks, because they are what separates the words.
TEST(DispatcherTest, FullSpellingAndSegmentation) {
  FakeConverter fake;
  fake.answer(kModeFullSpell, "x", 8, "Bei Jing Shi");
  fake.answer(kModeSegment, "x", 5, "a b");
  std::string output;
  EXPECT_EQ(8, convertByMode(makeStep(kModeFullSpell), kModeFullSpell, bound("x", "K", "", 0),
                             fake.slot(), &output));
  EXPECT_EQ("BeiJingShi", output);
  EXPECT_EQ(5, convertByMode(makeStep(kModeSegment), kModeSegment, bound("x", "K", "", 0),
                             fake.slot(), &output));
  EXPECT_EQ("a b", output);
  // The segmentation call carries an empty kind although "K" was bound; the full spelling call
  // passes it on.
  const std::vector<ConverterCall> expected = {{kModeFullSpell, "K", "", "x"},
                                               {kModeSegment, "", "", "x"}};
  EXPECT_EQ(expected, fake.calls());
}

// convertValue lets through just two statuses, 8 and 0x200000, and only for the English and
// address modes; the rest become 0. The status is compared as a whole, not bit by bit: 8 |
// 0x200000 is 0x200008, which matches neither and gives 0.
TEST(DispatcherTest, ConvertValueStatuses) {
  struct Case {
    const char* name;
    int mode;
    int converterStatus;
    int result;
  };
  const Case cases[] = {
      {"ENG 8", kModeEng, 8, 8},
      {"ENG 0x200000", kModeEng, 0x200000, 0x200000},
      {"ENG other", kModeEng, 9, 0},
      {"ENG 8 with other bits", kModeEng, 8 | 0x200000, 0},
      {"C_E_N 8", kModeCEN, 8, 8},
      {"ADDR_N 0x200000", kModeAddrN, 0x200000, 0x200000},
      {"C_ADDR 8", kModeCAddr, 8, 8},
      {"PY 8 is not passed on", kModePy, 8, 0},
      {"SPELL 8 is not passed on", kModeSpell, 8, 0},
      {"COMP 8 is not passed on", kModeComp, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    fake.answer(FakeConverter::kAnyMode, FakeConverter::kAny, c.converterStatus, "r");
    std::string output;
    EXPECT_EQ(c.result,
              convertValue(makeStep(c.mode), c.mode, bound("x", "", "", 0), fake.slot(), &output));
    EXPECT_EQ("r", output);
  }
  // The status is told apart by the step's own code: TR_ADDR run as TR_ENG still reports.
  FakeConverter fake;
  // Only a call in kModeEng is scripted to answer 8, so getting 8 back from an address step also
  // proves that the alternate was taken.
  fake.answer(kModeEng, "x", 8, "r");
  std::string output;
  EXPECT_EQ(8, convertValue(makeStep(kModeAddr, kWriteModeAppend), kModeAddr,
                            bound("x", "", "2", 0), fake.slot(), &output));
  std::string direct;
  // The 0x100000 that convertByMode returns for a direct copy is not one of the statuses let
  // through, so it ends as 0.
  EXPECT_EQ(0, convertValue(makeStep(kModeDirect), kModeDirect, bound("x", "", "", 0), fake.slot(),
                            &direct));
  EXPECT_EQ("x", direct);
}

// A step that converts in passes names each pass's mode; the step's own code is not consulted.
TEST(DispatcherTest, PassModeDecidesOverTheStepsCode) {
  FakeConverter fake;
  fake.answer(FakeConverter::kAnyMode, FakeConverter::kAny, 8, "r");
  // The step's own code is kModeComp, which reports no status. The 8 expected from the address
  // pass can therefore only come from the mode argument.
  const TranslateStep step = makeStep(kModeComp, kWriteModeAppend);
  std::string simplified;
  // The fake answers 8 here as well, but a simplifying pass does not report it. Area flag 1 leaves
  // this mode unchanged too.
  EXPECT_EQ(0, convertValue(step, kModeSimp, bound("x", "K", "", 1), fake.slot(), &simplified));
  std::string english;
  // Run as an address pass, the step takes the address alternates and reports its status.
  EXPECT_EQ(8, convertValue(step, kModeAddr, bound("x", "K", "2", 1), fake.slot(), &english));
  const std::vector<ConverterCall> expected = {{kModeSimp, "K", "", "x"}, {kModeCE, "K", "", "x"}};
  EXPECT_EQ(expected, fake.calls());
  EXPECT_EQ(kModeComp, step.modeCode);
}

// With splRcd set, the value is cut at full-width bars, each piece is converted by its own call,
// and the answers are joined with an ASCII "|". An empty piece between two bars is still
// converted, which keeps the later pieces in position, but a trailing bar adds none. An empty
// value makes no call and still clears the output.
TEST(DispatcherTest, MultiValues) {
  struct Case {
    const char* name;
    int mode;
    std::string source;
    std::vector<std::string> pieces;  // what the converter receives, in order
    std::string output;
  };
  const Case cases[] = {
      {"two bars", kModePy, gbk("北京｜｜上海"), {gbk("北京"), "", gbk("上海")},
       test::defaultAnswer(gbk("北京"), kModePy) + "|" + test::defaultAnswer("", kModePy) + "|" +
           test::defaultAnswer(gbk("上海"), kModePy)},
      {"trailing bar", kModePy, gbk("北京｜"), {gbk("北京")},
       test::defaultAnswer(gbk("北京"), kModePy)},
      {"no bar", kModePy, gbk("北京"), {gbk("北京")}, test::defaultAnswer(gbk("北京"), kModePy)},
      {"empty value", kModePy, "", {}, ""},
      {"ASCII bar is no separator", kModePy, "A|B", {"A|B"}, test::defaultAnswer("A|B", kModePy)},
      // A3 FC inside "\xA3\xA3\xFC" starts on a second byte: not a bar.
      {"bar bytes across characters", kModePy, "\xA3\xA3\xFC\x41", {"\xA3\xA3\xFC\x41"},
       test::defaultAnswer("\xA3\xA3\xFC\x41", kModePy)},
      {"no bracket cut", kModeAddr, gbk("路（东）"), {gbk("路（东）")},
       test::defaultAnswer(gbk("路（东）"), kModeAddr)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    std::string output = "untouched";
    // Append mode is used for every row so that the bracket row means something: without splRcd
    // the same address would lose its brackets, as AddressBracketsInAppendMode shows.
    convertValue(makeStep(c.mode, kWriteModeAppend, true), c.mode, bound(c.source, "K", "", 0),
                 fake.slot(), &output);
    std::vector<std::string> received;
    for (const ConverterCall& call : fake.calls()) received.push_back(call.source);
    EXPECT_EQ(c.pieces, received);
    EXPECT_EQ(c.output, output) << test::utf8(output);
  }
}

// The pieces' statuses are merged into one. The result is 8 only when both pieces gave 8;
// otherwise a single 8 or 0x200000 is enough for 0x200000, and with neither it is 0. So 8 and 0
// give 0x200000, while 1 and 3 give 0. Modes that report no status for a single value report none
// here either.
TEST(DispatcherTest, MultiValueStatuses) {
  struct Case {
    const char* name;
    int mode;
    int statusA;
    int statusB;
    int result;
  };
  const Case cases[] = {
      {"all dictionary", kModeEng, 8, 8, 8},
      {"one dictionary", kModeEng, 8, 0, 0x200000},
      {"one translated", kModeEng, 0, 0x200000, 0x200000},
      {"dictionary and translated", kModeAddr, 8, 0x200000, 0x200000},
      {"neither", kModeEng, 1, 3, 0},
      {"not an English mode", kModePy, 8, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    // The answers are keyed by piece, so "a|b" below also proves that the pieces went out
    // separately and were joined in their order.
    fake.answer(FakeConverter::kAnyMode, "A", c.statusA, "a");
    fake.answer(FakeConverter::kAnyMode, "B", c.statusB, "b");
    std::string output;
    EXPECT_EQ(c.result, convertValue(makeStep(c.mode, kWriteModeNone, true), c.mode,
                                     bound(gbk("A｜B"), "", "", 0), fake.slot(), &output));
    EXPECT_EQ("a|b", output);
  }
}

// Before an ADDR or ADDR_N step in append mode calls the converter, a full-width bracket pair is
// removed with its contents and the text on both sides is joined. A closing bracket ahead of the
// first opening one leaves the whole value as it is, even if a proper pair follows.
TEST(DispatcherTest, AddressBracketsInAppendMode) {
  struct Case {
    const char* name;
    int mode;
    int writeMode;
    const char* selector;
    int areaFlag;
    std::string source;
    int calledMode;
    std::string received;
  };
  // The cut follows the mode asked for, not the one called: with selector "2" in an area the call
  // goes out as kModeCE and the brackets are still gone, whereas a step that is C_ADDR from the
  // start keeps them.
  const Case cases[] = {
      {"cut", kModeAddr, kWriteModeAppend, "", 0, gbk("中山路（东门）"), kModeAddr, gbk("中山路")},
      {"cut in the middle", kModeAddrN, kWriteModeAppend, "", 0, gbk("中山路（东门）88号"),
       kModeAddrN, gbk("中山路88号")},
      {"overwrite mode keeps brackets", kModeAddr, kWriteModeOverwrite, "", 0,
       gbk("中山路（东门）"), kModeAddr, gbk("中山路（东门）")},
      {"closing bracket first", kModeAddr, kWriteModeAppend, "", 0, gbk("路）东（门）"), kModeAddr,
       gbk("路）东（门）")},
      {"selector 2 in area still cut", kModeAddr, kWriteModeAppend, "2", 1, gbk("中山路（东门）"),
       kModeCE, gbk("中山路")},
      {"C_ADDR is not cut", kModeCAddr, kWriteModeAppend, "", 0, gbk("中山路（东门）"), kModeCAddr,
       gbk("中山路（东门）")},
      {"ASCII brackets are not cut", kModeAddr, kWriteModeAppend, "", 0, "Road(East)", kModeAddr,
       "Road(East)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fake;
    std::string output;
    convertValue(makeStep(c.mode, c.writeMode), c.mode,
                 bound(c.source, "K", c.selector, c.areaFlag), fake.slot(), &output);
    const std::vector<ConverterCall> expected = {{c.calledMode, "K", "", c.received}};
    EXPECT_EQ(expected, fake.calls());
  }
}

// The ratio test has its own entry point, because convertByMode refuses its mode code. It sends no
// kind and returns the converter's status unfiltered, here 3.
TEST(DispatcherTest, RatioTestCall) {
  FakeConverter fake;
  fake.answer(kModeRatioTest, FakeConverter::kAny, 3, "bei jing");
  std::string output;
  EXPECT_EQ(3, convertForRatioTest(gbk("北京"), fake.slot(), &output));
  EXPECT_EQ("bei jing", output);
  const std::vector<ConverterCall> expected = {{kModeRatioTest, "", "", gbk("北京")}};
  EXPECT_EQ(expected, fake.calls());

  // A null handle is passed on: the library's answer (the fake's -1 and empty text) comes back.
  std::string answered = "u";
  EXPECT_EQ(-1, convertForRatioTest("x", fake.slot(false), &answered));
  EXPECT_EQ("", answered);
}

// A kind that loads no engine still calls the library, with a null handle, for every converter
// mode; only a missing library leaves the output untouched.
TEST(DispatcherTest, ConverterModesPassANullHandleToTheLibrary) {
  for (const int mode : {kModePy, kModeFullSpell, kModeSegment, kModeComp}) {
    SCOPED_TRACE(mode);
    FakeConverter fake;
    std::string output = "un touched";
    bool produced = false;
    // Both halves of this loop return -1, so the status does not show whether the library was
    // reached. The produced flag does: it is true here, where the library's empty answer replaces
    // the output.
    EXPECT_EQ(-1, convertByMode(makeStep(mode), mode, bound("x", "K", "", 0), fake.slot(false),
                                &output, &produced));
    EXPECT_TRUE(produced);
    EXPECT_EQ("", output);

    // A slot built by default has no library at all, unlike the fake's slot, which only lacks the
    // handle.
    ConverterSlot noLibrary;
    output = "un touched";
    EXPECT_EQ(-1, convertByMode(makeStep(mode), mode, bound("x", "K", "", 0), noLibrary, &output,
                                &produced));
    // The flag was left true by the call before, so this shows that it is cleared when nothing is
    // produced.
    EXPECT_FALSE(produced);
    EXPECT_EQ("un touched", output);
  }
}

}  // namespace
}  // namespace tessaline
