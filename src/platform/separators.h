// Path separators in GBK paths, shared by the OS layers' path conversions.
#ifndef TESSALINE_PLATFORM_SEPARATORS_H_
#define TESSALINE_PLATFORM_SEPARATORS_H_

#include <string>

namespace tessaline {
namespace platform {

// `path` with every separator, a "\" or "/" that is not the second byte of a two-byte GBK
// character (淺 is 9C 5C), replaced by `separator`.
std::string withSeparators(const std::string& path, char separator);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_SEPARATORS_H_
