#include "platform/name_match.h"

#include "text/gbk_text.h"

namespace tessaline {
namespace platform {

bool hasExtension(const std::string& name, const std::string& extension) {
  if (name.size() < extension.size() + 1) return false;
  // A "." is never the second byte of a GBK character, and the extension after it starts a
  // character, so the end of the name decides. A name that is not valid GBK (a file named in
  // another encoding) matches as the file system sees it: by the bytes at its end.
  const std::size_t dot = name.size() - extension.size() - 1;
  if (name[dot] != '.') return false;
  return equalsIgnoringAsciiCase(name.substr(dot + 1), extension);
}

}  // namespace platform
}  // namespace tessaline
