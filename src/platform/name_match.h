// Name tests shared by the OS layers' folder searches.
#ifndef TESSALINE_PLATFORM_NAME_MATCH_H_
#define TESSALINE_PLATFORM_NAME_MATCH_H_

#include <string>

namespace tessaline {
namespace platform {

// True when `name` ends in "." + `extension` (ASCII), ASCII letter case ignored. The bytes
// compared are always whole characters of a GBK name; a name that is not valid GBK is matched
// by its last bytes all the same.
bool hasExtension(const std::string& name, const std::string& extension);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_NAME_MATCH_H_
