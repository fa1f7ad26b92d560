#include "rules/keywords.h"

#include <cstddef>

namespace tessaline {

namespace {

constexpr std::uint32_t kNameStep = kTraitConverter;
constexpr std::uint32_t kRomanisation = kTraitConverter | kTraitRomanisation;
constexpr std::uint32_t kEnglish = kTraitConverter | kTraitEnglish | kTraitStatus | kTraitCLine |
                                   kTraitUnitWords;
constexpr std::uint32_t kAddress = kTraitConverter | kTraitStatus | kTraitCLine | kTraitAddress;
constexpr std::uint32_t kLocal = 0;

// In the order in which step keywords are compared. Every code occurs once.
constexpr ModeInfo kModes[] = {
    {"TR_PY_N", kModePyN, kRomanisation, 0, 0},
    {"TR_ENG_N", kModeEngN, kEnglish | kTraitSouthChinaSea, kModeCEN, 0},
    {"TR_CTN_N", kModeCtnN, kRomanisation, 0, 0},
    {"TR_PY", kModePy, kRomanisation, 0, 0},
    {"TR_ENG", kModeEng, kEnglish | kTraitDigitWords, kModeCE, 0},
    {"TR_CTN", kModeCtn, kRomanisation, 0, 0},
    {"TR_SPELL", kModeSpell, kNameStep, kModeCSpl, 0},
    {"TR_SPELL_N", kModeSpellN, kNameStep, kModeCSplN, 0},
    {"TR_COMP", kModeComp, kNameStep, 0, 0},
    {"TR_SIMP", kModeSimp, kNameStep, 0, 0},
    {"TR_C_E", kModeCE, kEnglish, 0, 0},
    {"TR_C_E_N", kModeCEN, kEnglish, 0, 0},
    {"TR_C_SPL", kModeCSpl, kNameStep, 0, 0},
    {"TR_C_SPL_N", kModeCSplN, kNameStep, 0, 0},
    {"TR_GBK", kModeGbk, kLocal, 0, 0},
    {"TR_ANSI", kModeAnsi, kLocal, 0, 0},
    {"TR_UPP", kModeUpper, kLocal, 0, 0},
    {"TR_LOW", kModeLower, kLocal, 0, 0},
    // The three blanks belong to the keyword: rule files in use write it that way, and
    // "TR_DIRECT" without them is not a keyword.
    {"TR_DIRECT   ", kModeDirect, kLocal, 0, 0},
    {"TR_ADDR_N", kModeAddrN, kAddress, kModeCAddrN, kModeEngN},
    {"TR_ADDR", kModeAddr, kAddress | kTraitDigitWords, kModeCAddr, kModeEng},
    // The Cantonese-area address forms report their status but are neither logged as "C"
    // lines nor cut at brackets.
    {"TR_C_ADDR_N", kModeCAddrN, kTraitConverter | kTraitStatus, 0, 0},
    {"TR_C_ADDR", kModeCAddr, kTraitConverter | kTraitStatus | kTraitDigitWords, 0, 0},
    {"TR_PY_T", kModePyT, kRomanisation, 0, 0},
    {"TR_PY_N_T", kModePyNT, kRomanisation, 0, 0},
    {"TR_CTN_T", kModeCtnT, kRomanisation, 0, 0},
    {"TR_CTN_N_T", kModeCtnNT, kRomanisation, 0, 0},
    {"TR_COPY", kModeCopy, kLocal, 0, 0},
    {"TR_FULL_SPELL", kModeFullSpell, kTraitConverter, 0, 0},
    {"TR_SEG", kModeSegment, kTraitConverter, 0, 0},
};

constexpr ModeInfo kNoMode = {"", 0, 0, 0, 0};

constexpr char kNullKeyword[] = "TR_NULL";

}  // namespace

std::int32_t modeCodeOf(const std::string& keyword) {
  for (const ModeInfo& m : kModes) {
    if (keyword == m.keyword) return m.code;
  }
  return 0;
}

std::string keywordOf(std::int32_t modeCode) {
  // The direct mode is read from rule files but has no name in this direction: its steps are
  // named TR_NULL like those of an unknown code.
  if (modeCode == kModeDirect) return kNullKeyword;
  for (const ModeInfo& m : kModes) {
    if (m.code == modeCode) return m.keyword;
  }
  return kNullKeyword;
}

const ModeInfo& modeInfo(std::int32_t modeCode) {
  for (const ModeInfo& m : kModes) {
    if (m.code == modeCode) return m;
  }
  return kNoMode;
}

}  // namespace tessaline
