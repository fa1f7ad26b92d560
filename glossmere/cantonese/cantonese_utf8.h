// UTF-8 to and from UTF-32 for the Cantonese module, its dictionary build and its tools.

#ifndef GLOSSMERE_CANTONESE_CANTONESE_UTF8_H_
#define GLOSSMERE_CANTONESE_CANTONESE_UTF8_H_

#include <string>

namespace glossmere {
namespace canto {

// Returns `text` decoded from UTF-8. A malformed or truncated sequence becomes U+FFFD, so
// a bad byte in a source file costs one character, not the whole line.
std::u32string decodeUtf8(const std::string& text);

// Returns `text` encoded as UTF-8; code points above U+10FFFF and surrogates become U+FFFD.
std::string encodeUtf8(const std::u32string& text);

}  // namespace canto
}  // namespace glossmere

#endif  // GLOSSMERE_CANTONESE_CANTONESE_UTF8_H_
