// Path syntax on POSIX: a GBK path's "\" separators become "/" and its GBK the filesystem's
// UTF-8 in the native path.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"
#include "text/gbk_text.h"

namespace tessaline {
namespace platform {

std::string toNativePath(const std::string& path) {
  std::string slashed = path;
  for (std::size_t i = 0; i < slashed.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(slashed[i]))) {
      ++i;  // the second byte may be 0x5C (淺 is 9C 5C) and is no separator
    } else if (slashed[i] == '\\') {
      slashed[i] = '/';
    }
  }
  return gbkToUtf8(slashed);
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

std::string absolutePath(const std::string& path) {
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return path;
  std::string cwd(256, '\0');
  while (getcwd(&cwd[0], cwd.size()) == nullptr) {
    // No current directory to name (removed, or not readable): the path is kept as given.
    if (errno != ERANGE) return path;
    cwd.resize(cwd.size() * 2);
  }
  cwd.resize(cwd.find('\0'));
  return fromNativePath(cwd) + "\\" + path;
}

bool canonicalPath(const std::string& path, std::string* canonical) {
  char* resolved = realpath(toNativePath(path).c_str(), nullptr);
  if (resolved == nullptr) return false;
  *canonical = fromNativePath(resolved);
  std::free(resolved);
  return true;
}

}  // namespace platform
}  // namespace tessaline
