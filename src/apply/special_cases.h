// Small rules for single values: when a romanised target is blanked, address brackets, fixed
// English names of three point-of-interest kinds and the English name of the South China Sea. All searches are character-aware.
#ifndef TESSALINE_APPLY_SPECIAL_CASES_H_
#define TESSALINE_APPLY_SPECIAL_CASES_H_

#include <cstdint>
#include <string>

namespace tessaline {

// True when `converted` (a romanisation with its spaces removed) is short for `source`: with
// the middle dot, full-width hyphen, title marks and ideographic spaces removed from the
// source, n = its byte length / 2, and the test holds when n > 0 and 5 * |converted| <= 3 * n.
// Such a romanisation covered too little of the name to be worth keeping.
bool lengthRatioTest(const std::string& source, const std::string& converted);

// For an address step (TR_ADDR or TR_ADDR_N as `mode`) written in append mode (`writeMode`
// TR_APN), cuts every ASCII-bracketed part out of a non-empty *value. Returns 1 when it
// applied, 0 when the step or value does not qualify (then *value is untouched).
int stripAddressBrackets(std::string* value, std::int32_t mode, int writeMode);

// For a target field named NAMEENG or NAME_ENG (letter case ignored), sets *value to the fixed
// English name of the kinds 200100, 200200 and 200300 and returns 1; otherwise returns -1 and
// leaves *value untouched.
int poiKindName(const std::string& fieldName, const std::string& kindValue, std::string* value);

// When the source is exactly "南海" and `mode` is TR_ENG_N, sets *value to "South China Sea";
// otherwise leaves it untouched.
void applySouthChinaSea(const std::string& sourceValue, std::int32_t mode, std::string* value);

}  // namespace tessaline

#endif  // TESSALINE_APPLY_SPECIAL_CASES_H_
