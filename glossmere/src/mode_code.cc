#include "mode_code.h"

namespace glossmere {

bool decodeMode(int code, ModeFlags* flags) {
  switch (code) {
    case 0x40601: case 0x40701: case 0x406D8: case 0x407D8:  // pinyin, Chinese only, toned, both
    case 0x40604: case 0x40704: case 0x40684: case 0x40784:  // jyutping, the same four
    case 0x4065A: case 0x4075A: case 0x4065E: case 0x4075E:  // English, Chinese only; Cantonese specific
    case 0x42401: case 0x42501: case 0x42405: case 0x42505:  // spelling in pinyin and jyutping
    case 0x6065A: case 0x6075A: case 0x6065E: case 0x6075E:  // addresses
    case 0x601:                                              // every syllable apart
    case 0x42701:                                            // Chinese characters only, capitalised, together
      break;
    default:
      return false;
  }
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
