#include "rules/keywords.h"

#include <cstddef>

namespace tessaline {

namespace {

struct Keyword {
  const char* text;
  std::int32_t modeCode;
};

// In the order in which step keywords are compared. Every code occurs once.
constexpr Keyword kKeywords[] = {
    {"TR_PY_N", kModePyN},
    {"TR_ENG_N", kModeEngN},
    {"TR_CTN_N", kModeCtnN},
    {"TR_PY", kModePy},
    {"TR_ENG", kModeEng},
    {"TR_CTN", kModeCtn},
    {"TR_SPELL", kModeSpell},
    {"TR_SPELL_N", kModeSpellN},
    {"TR_COMP", kModeComp},
    {"TR_SIMP", kModeSimp},
    {"TR_C_E", kModeCE},
    {"TR_C_E_N", kModeCEN},
    {"TR_C_SPL", kModeCSpl},
    {"TR_C_SPL_N", kModeCSplN},
    {"TR_GBK", kModeGbk},
    {"TR_ANSI", kModeAnsi},
    {"TR_UPP", kModeUpper},
    {"TR_LOW", kModeLower},
    // The three blanks belong to the keyword: rule files in use write it that way, and
    // "TR_DIRECT" without them is not a keyword.
    {"TR_DIRECT   ", kModeDirect},
    {"TR_ADDR_N", kModeAddrN},
    {"TR_ADDR", kModeAddr},
    {"TR_C_ADDR_N", kModeCAddrN},
    {"TR_C_ADDR", kModeCAddr},
    {"TR_PY_T", kModePyT},
    {"TR_PY_N_T", kModePyNT},
    {"TR_CTN_T", kModeCtnT},
    {"TR_CTN_N_T", kModeCtnNT},
    {"TR_COPY", kModeCopy},
    {"TR_FULL_SPELL", kModeFullSpell},
    {"TR_SEG", kModeSegment},
};

constexpr char kNullKeyword[] = "TR_NULL";

}  // namespace

std::int32_t modeCodeOf(const std::string& keyword) {
  for (const Keyword& k : kKeywords) {
    if (keyword == k.text) return k.modeCode;
  }
  return 0;
}

std::string keywordOf(std::int32_t modeCode) {
  // The record loop and the value special cases decide by a step's keyword name; the direct
  // mode has none in that direction, so those decisions treat its steps like unnamed ones.
  if (modeCode == kModeDirect) return kNullKeyword;
  for (const Keyword& k : kKeywords) {
    if (k.modeCode == modeCode) return k.text;
  }
  return kNullKeyword;
}

}  // namespace tessaline
