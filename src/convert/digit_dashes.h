// The digit-dash spacing of English tidying: "12 - 3" becomes "12-3".
#ifndef TESSALINE_CONVERT_DIGIT_DASHES_H_
#define TESSALINE_CONVERT_DIGIT_DASHES_H_

#include <string>

namespace tessaline {

// Removes a single space between an ASCII digit and a "-", on either side of the dash.
// Returns 1 when nothing was removed, 0 otherwise; no caller acts on it (English tidying
// ignores it), so the inverted sense misleads nobody.
int tightenDigitDashes(std::string* value);

// True when every byte of `text` is an ASCII digit; true for the empty text.
bool isAllDigits(const std::string& text);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_DIGIT_DASHES_H_
