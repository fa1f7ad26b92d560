// The converter's mode codes and what their bits mean.
//
// Low byte, the output script: 0x01 pinyin, 0xD8 pinyin with tone marks, 0x04 Cantonese
// (jyutping; 0x05 in the spelling codes), 0x84 jyutping with tone digits, 0x5A English with a pinyin specific part, 0x5E
// English with a Cantonese specific part. Further bits: 0x100 Chinese characters only (the
// "_N" variants: Latin letters, digits and punctuation of the source are dropped), 0x200
// capitalised words, 0x2000 words written together (spelling: no spaces, no apostrophes, v for
// ü), 0x20000 address, 0x40000 syllables grouped into words by the place-name rules (without
// it every syllable is a word of its own).
#ifndef GLOSSMERE_SRC_MODE_CODE_H_
#define GLOSSMERE_SRC_MODE_CODE_H_

namespace glossmere {

constexpr int kModeSegment = 0x800000;      // words separated by single spaces, in Chinese
constexpr int kModeSimplified = 0x10000000;  // traditional to simplified (OpenCC t2s)
constexpr int kModeTraditional = 0x20000000; // simplified to traditional (OpenCC s2t)

enum class OutputScript { kPinyin, kJyutping, kEnglish };

struct ModeFlags {
  OutputScript script = OutputScript::kPinyin;
  bool tones = false;              // tone marks (pinyin) or tone digits (jyutping)
  bool cantoneseSpecific = false;  // English whose specific part is in jyutping
  bool hanOnly = false;
  bool capitals = false;
  bool joined = false;
  bool address = false;
  bool grouped = false;
};

// Fills *flags for one of the romanisation and translation codes the converter accepts and
// returns true; false for any other code (including the three codes above).
bool decodeMode(int code, ModeFlags* flags);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_MODE_CODE_H_
