// The TR_ keyword table: step keywords to mode codes and back, and what each mode is.
#ifndef TESSALINE_RULES_KEYWORDS_H_
#define TESSALINE_RULES_KEYWORDS_H_

#include <cstdint>
#include <string>

namespace tessaline {

// Mode codes of the step keywords.
constexpr std::int32_t kModePy = 0x40601;          // TR_PY
constexpr std::int32_t kModePyN = 0x40701;         // TR_PY_N
constexpr std::int32_t kModePyT = 0x406D8;         // TR_PY_T
constexpr std::int32_t kModePyNT = 0x407D8;        // TR_PY_N_T
constexpr std::int32_t kModeCtn = 0x40604;         // TR_CTN
constexpr std::int32_t kModeCtnN = 0x40704;        // TR_CTN_N
constexpr std::int32_t kModeCtnT = 0x40684;        // TR_CTN_T
constexpr std::int32_t kModeCtnNT = 0x40784;       // TR_CTN_N_T
constexpr std::int32_t kModeEng = 0x4065A;         // TR_ENG
constexpr std::int32_t kModeEngN = 0x4075A;        // TR_ENG_N
constexpr std::int32_t kModeCE = 0x4065E;          // TR_C_E
constexpr std::int32_t kModeCEN = 0x4075E;         // TR_C_E_N
constexpr std::int32_t kModeSpell = 0x42401;       // TR_SPELL
constexpr std::int32_t kModeSpellN = 0x42501;      // TR_SPELL_N
constexpr std::int32_t kModeCSpl = 0x42405;        // TR_C_SPL
constexpr std::int32_t kModeCSplN = 0x42505;       // TR_C_SPL_N
constexpr std::int32_t kModeAddr = 0x6065A;        // TR_ADDR
constexpr std::int32_t kModeAddrN = 0x6075A;       // TR_ADDR_N
constexpr std::int32_t kModeCAddr = 0x6065E;       // TR_C_ADDR
constexpr std::int32_t kModeCAddrN = 0x6075E;      // TR_C_ADDR_N
constexpr std::int32_t kModeComp = 0x20000000;     // TR_COMP (to traditional)
constexpr std::int32_t kModeSimp = 0x10000000;     // TR_SIMP (to simplified)
constexpr std::int32_t kModeGbk = 0x3FF00;         // TR_GBK (half to full width)
constexpr std::int32_t kModeAnsi = 0x3F;           // TR_ANSI (full to half width)
constexpr std::int32_t kModeUpper = 0x10;          // TR_UPP
constexpr std::int32_t kModeLower = 0x20;          // TR_LOW
constexpr std::int32_t kModeDirect = 0x100000;     // "TR_DIRECT   "
constexpr std::int32_t kModeCopy = 0x1000000;      // TR_COPY
constexpr std::int32_t kModeFullSpell = 0x601;     // TR_FULL_SPELL
constexpr std::int32_t kModeSegment = 0x800000;    // TR_SEG
// The converter mode of the length-ratio test: romanisation of the Chinese characters only.
constexpr std::int32_t kModeRatioTest = 0x42701;

// What a mode is, one bit each (ModeInfo::traits).
// The converter library does the work, not a local transform.
constexpr std::uint32_t kTraitConverter = 0x001;
// An English translation (TR_ENG, TR_ENG_N and their area forms): a filled target it keeps is
// logged.
constexpr std::uint32_t kTraitEnglish = 0x002;
// The converter's dictionary and translated statuses reach the record loop.
constexpr std::uint32_t kTraitStatus = 0x004;
// A result that is neither a dictionary result nor a translation is logged as a "C" line.
constexpr std::uint32_t kTraitCLine = 0x008;
// A romanisation (pinyin or Cantonese): appended, it is dropped when it covers too little of
// the name.
constexpr std::uint32_t kTraitRomanisation = 0x010;
// An address translation: appended, its bracketed notes are cut before and after.
constexpr std::uint32_t kTraitAddress = 0x020;
// English tidying writes digits as words in the spelling and dealer tables.
constexpr std::uint32_t kTraitDigitWords = 0x040;
// English tidying writes "%" and the degree sign as words.
constexpr std::uint32_t kTraitUnitWords = 0x080;
// The sea "南海" gets its fixed English name.
constexpr std::uint32_t kTraitSouthChinaSea = 0x100;

// One row of the mode table.
struct ModeInfo {
  const char* keyword;  // as a rule file writes it
  std::int32_t code;
  std::uint32_t traits;
  // The mode run instead for a record whose area flag is 1 (the Cantonese-area form), or 0.
  std::int32_t areaMode;
  // The English mode an appended address step runs for a record whose selector is "2", or 0.
  std::int32_t selectorTwoMode;

  bool has(std::uint32_t trait) const { return (traits & trait) != 0; }
};

// The row of `modeCode`; for 0 and every code not in the table, a row without traits or
// alternates. The returned row lives as long as the program.
const ModeInfo& modeInfo(std::int32_t modeCode);

// The mode code of a step keyword: the whole text must equal a keyword byte for byte.
// Returns 0 for anything else.
std::int32_t modeCodeOf(const std::string& keyword);

// The keyword of a mode code; "TR_NULL" for 0, 0x100000 and every code not in the table.
std::string keywordOf(std::int32_t modeCode);

}  // namespace tessaline

#endif  // TESSALINE_RULES_KEYWORDS_H_
