// Name tests shared by the OS layers' folder searches.
#ifndef TESSALINE_PLATFORM_NAME_MATCH_H_
#define TESSALINE_PLATFORM_NAME_MATCH_H_

#include <string>

namespace tessaline {
namespace platform {

// True when the GBK `name` ends in "." + `extension`, ASCII letter case ignored. The "." must
// start a character, and a second byte of a two-byte character is never folded.
bool hasExtension(const std::string& name, const std::string& extension);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_NAME_MATCH_H_
