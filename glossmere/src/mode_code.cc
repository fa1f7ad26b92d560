#include "mode_code.h"

namespace glossmere {

bool decodeMode(int code, ModeFlags* flags) {
  static const int kAccepted[] = {
      0x40601, 0x40701, 0x406D8, 0x407D8,  // pinyin, Chinese only, toned, both
      0x40604, 0x40704, 0x40684, 0x40784,  // jyutping, the same four
      0x4065A, 0x4075A, 0x4065E, 0x4075E,  // English, Chinese only; Cantonese specific
      0x42401, 0x42501, 0x42405, 0x42505,  // spelling in pinyin and jyutping
      0x6065A, 0x6075A, 0x6065E, 0x6075E,  // addresses
      0x601,                               // every syllable apart
      0x42701,                             // Chinese characters only, capitalised, together
  };
  bool known = false;
  for (int c : kAccepted) known = known || c == code;
  if (!known) return false;
  ModeFlags f;
  switch (code & 0xFF) {
    case 0x01: f.script = OutputScript::kPinyin; break;
    case 0xD8: f.script = OutputScript::kPinyin; f.tones = true; break;
    case 0x04: f.script = OutputScript::kJyutping; break;
    case 0x84: f.script = OutputScript::kJyutping; f.tones = true; break;
    case 0x05: f.script = OutputScript::kJyutping; break;  // spellings: Cantonese bit over pinyin
    case 0x5A: f.script = OutputScript::kEnglish; break;
    case 0x5E: f.script = OutputScript::kEnglish; f.cantoneseSpecific = true; break;
    default: return false;
  }
  f.hanOnly = (code & 0x100) != 0;
  f.capitals = (code & 0x200) != 0;
  f.joined = (code & 0x2000) != 0;
  f.address = (code & 0x20000) != 0;
  f.grouped = (code & 0x40000) != 0;
  *flags = f;
  return true;
}

}  // namespace glossmere
