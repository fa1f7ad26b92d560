// Fuzzes the GBK transforms of the width and case steps and the removal of bracketed parts. The
// first input byte picks the options, the rest is the text; its zero bytes are taken out, as a
// value read from a table never holds one. Besides crashes and sanitizer reports, a run aborts
// when a transform writes a zero byte, makes a two-byte character that was not in the text
// (other than the full-width characters it writes itself), returns other than the new length,
// or changes its own result when run on it again (and the case filters without filter bits when
// they keep other than the text's letters, read a character at a time): narrowing and the case filters leave only
// one-byte characters, widening only two-byte ones, and the bracket removal stops only when no
// part is left to cut.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "convert/transforms.h"
#include "gbk_checks.h"
#include "support/letters_alone.h"

namespace tessaline {
namespace {

constexpr char kTarget[] = "transforms_fuzz";

// The full-width characters widening writes: the ideographic space and the 0xA3 row.
const std::set<std::string>& widenedCharacters() {
  static const std::set<std::string> characters = [] {
    std::set<std::string> made = {"\xA1\xA1"};
    for (int c = 0; c < 0x80; ++c) made.insert(std::string{'\xA3', static_cast<char>(c + 0x80)});
    return made;
  }();
  return characters;
}

void checkLength(int length, const std::string& text) {
  if (length != static_cast<int>(text.size())) fuzz::fail(kTarget, "result is not the new length");
}

// Runs `transform` on `in`, checks the result, then runs it on its own result, which must stay.
template <typename Transform>
void checkTransform(const std::string& in, Transform transform,
                    const std::set<std::string>& made = {}) {
  std::string out = in;
  checkLength(transform(&out), out);
  fuzz::checkNoZeroByte(kTarget, out);
  fuzz::checkNoCharacterMade(kTarget, in, out, made);
  std::string again = out;
  checkLength(transform(&again), again);
  if (again != out) fuzz::fail(kTarget, "a second run changed the result");
}

struct Brackets {
  const char* opening;
  const char* closing;
  int closingWidth;
};

// The pairs the system cuts: full-width brackets from addresses, ASCII ones from names. Each
// is cut with its closing bracket's own width; a narrower width would cut a two-byte bracket
// in half by design.
const Brackets kBrackets[] = {
    {"\xA3\xA8", "\xA3\xA9", 2},  // （ ）
    {"(", ")", 1},
};

using test::lettersAlone;

}  // namespace
}  // namespace tessaline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaline;
  if (size == 0) return 0;
  const unsigned options = data[0];
  const std::string text = fuzz::textWithoutZeroBytes(data, size, 1);

  const bool keepOthers = (options & 1) != 0;
  checkTransform(text, [&](std::string* t) { return fullToHalfWidth(t, keepOthers); });
  checkTransform(text, [](std::string* t) { return halfToFullWidth(t); },
                 widenedCharacters());
  const int filterBits = ((options & 2) != 0 ? kFilterDigits : 0) |
                         ((options & 4) != 0 ? kFilterPrintable : 0) |
                         ((options & 8) != 0 ? kFilterWhiteSpace : 0);
  checkTransform(text, [&](std::string* t) { return upperFilter(t, filterBits); });
  checkTransform(text, [&](std::string* t) { return lowerFilter(t, filterBits); });
  if (filterBits == 0) {
    for (bool upper : {true, false}) {
      std::string letters = text;
      upper ? upperFilter(&letters, 0) : lowerFilter(&letters, 0);
      if (letters != lettersAlone(text, upper)) fuzz::fail(kTarget, "the letters kept are not the text's");
    }
  }

  const Brackets& brackets = kBrackets[(options >> 4) % 2];
  std::string cut = text;
  const int parts = removeBracketedParts(&cut, brackets.opening, brackets.closing,
                                         brackets.closingWidth);
  if (parts < 0 || (parts == 0) != (cut == text)) fuzz::fail(kTarget, "wrong count of parts cut");
  if (cut.size() > text.size()) fuzz::fail(kTarget, "cutting made the text longer");
  fuzz::checkNoCharacterMade(kTarget, text, cut);
  if (removeBracketedParts(&cut, brackets.opening, brackets.closing, brackets.closingWidth) != 0) {
    fuzz::fail(kTarget, "a second cut found more to remove");
  }
  return 0;
}
