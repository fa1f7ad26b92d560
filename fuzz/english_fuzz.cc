// Fuzzes the tidying of English-style names. The first input byte picks the rule's table (one
// that writes digits as words or one that does not) and the step's mode, the rest is the
// value; its zero bytes are taken out, as a value never holds one. Besides crashes and
// sanitizer reports, a run aborts when the tidied value holds a zero byte or a two-byte
// character that was not in the value (tidying only removes Chinese marks and writes ASCII),
// starts or ends with a space, or still holds two spaces in a row. Tidying twice is not
// checked: the ends are trimmed of spaces, then commas, then hyphens, once, so "-,x" becomes
// ",x" and only a second pass takes the comma.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/english.h"
#include "gbk_checks.h"
#include "rules/keywords.h"

namespace tessaline {
namespace {

constexpr char kTarget[] = "english_fuzz";

const char* const kTables[] = {"ROAD.DBF", "PoiSpell.dbf", "DEALERDATA.DBF", "dealerdata.dbf.bak"};

const std::int32_t kModes[] = {kModeEng,  kModeEngN,  kModeCE,     kModeCEN,   kModeAddr,
                               kModeAddrN, kModeCAddr, kModeCAddrN, kModeSpell, kModePy,
                               kModeCtn,  kModeComp,  kModeUpper,  0,          0x12345};

}  // namespace
}  // namespace tessaline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaline;
  if (size == 0) return 0;
  const unsigned options = data[0];
  const std::string value = fuzz::textWithoutZeroBytes(data, size, 1);
  const std::string table = kTables[options % 4];
  const std::int32_t mode = kModes[(options / 4) % (sizeof kModes / sizeof kModes[0])];

  std::string out = value;
  if (normalizeEnglish(table, mode, &out) != 0) fuzz::fail(kTarget, "result is not 0");
  fuzz::checkNoZeroByte(kTarget, out);
  fuzz::checkNoCharacterMade(kTarget, value, out);
  // The last byte may be the second byte of a character: only a space of its own counts.
  if (!out.empty() && (out.front() == ' ' || findLastText(out, " ") == out.size() - 1)) {
    fuzz::fail(kTarget, "the value starts or ends with a space");
  }
  if (containsText(out, "  ")) fuzz::fail(kTarget, "two spaces in a row were left");
  return 0;
}
