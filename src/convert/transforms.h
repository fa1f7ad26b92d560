// Local text operations on GBK byte strings: the width and case transforms and the removal of
// bracketed parts. No state; each transform rewrites its text in place and returns the new
// length, or writes into a buffer the caller keeps. No transform ever writes a zero byte.
#ifndef TESSALINE_CONVERT_TRANSFORMS_H_
#define TESSALINE_CONVERT_TRANSFORMS_H_

#include <cstddef>
#include <string>

namespace tessaline {

// Option bits of upperFilter and lowerFilter: keep digits, printable characters, white space.
constexpr int kFilterDigits = 0x100;
constexpr int kFilterPrintable = 0x200;
constexpr int kFilterWhiteSpace = 0x40000;

// Full-width to half-width: the 0xA3 row becomes ASCII, the ideographic space a space; other
// two-byte characters are kept with `keepOthers`, dropped without it. 0x80 is a one-byte
// character here. A lone lead byte at the end is kept with `keepOthers`, dropped without it.
int fullToHalfWidth(std::string* text, bool keepOthers);

// Half-width to full-width: every one-byte character below 0x80 is widened (a space to 0xA1
// 0xA1, others to 0xA3 and byte + 0x80); 0x80, two-byte characters and a lone final lead byte
// stay unchanged.
int halfToFullWidth(std::string* text);

// Keeps ASCII letters, upper-cased; digits, printable characters and white space only with
// their filter bit; drops two-byte characters (a lone final lead byte too).
int upperFilter(std::string* text, int filterBits);

// Keeps ASCII letters, lower-cased; otherwise as upperFilter.
int lowerFilter(std::string* text, int filterBits);

// The four transforms above from `length` bytes at `text` into *out, whose contents they replace
// (its storage is reused, so a caller that keeps *out allocates nothing per value). `text` must
// not lie inside *out.
void fullToHalfWidth(const char* text, std::size_t length, bool keepOthers, std::string* out);
void halfToFullWidth(const char* text, std::size_t length, std::string* out);
void upperFilter(const char* text, std::size_t length, int filterBits, std::string* out);
void lowerFilter(const char* text, std::size_t length, int filterBits, std::string* out);

// While the first `opening` comes before the first `closing` of the text, cuts from that
// opening bracket to the end of that closing bracket (`closingWidth` bytes: 2 skips a
// two-byte bracket, anything else one byte). Returns the number of parts removed.
int removeBracketedParts(std::string* text, const std::string& opening, const std::string& closing,
                         int closingWidth);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_TRANSFORMS_H_
