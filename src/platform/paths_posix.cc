// Path syntax on POSIX: a GBK path's "\" separators become "/" and its GBK the filesystem's
// UTF-8 in the native path; absolute and canonical paths from the current directory and
// realpath.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/separators.h"

namespace tessaline {
namespace platform {

std::string toNativePath(const std::string& path) { return gbkToUtf8(withSeparators(path, '/')); }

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
