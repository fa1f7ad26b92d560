// Path syntax that is the same on every OS: where the separators of a GBK path are, and the GBK
// form of what the OS returns in UTF-8.
#include "platform/platform.h"
#include "platform/separators.h"
#include "text/gbk_text.h"

namespace tessaline {
namespace platform {

std::string withSeparators(const std::string& path, char separator) {
  std::string separated = path;
  for (std::size_t i = 0; i < separated.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(separated[i]))) {
      ++i;  // the second byte may be 0x5C and is no separator
    } else if (separated[i] == '\\' || separated[i] == '/') {
      separated[i] = separator;
    }
  }
  return separated;
}

// "/" stays as the OS wrote it: lastSeparator and toNativePath accept it, and a name that is
// not valid UTF-8 then still comes back to the same bytes on the way out.
std::string fromNativePath(const std::string& native) { return utf8ToGbk(native); }

std::size_t lastSeparator(const std::string& path) {
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      last = i;
    }
  }
  return last;
}

}  // namespace platform
}  // namespace tessaline
