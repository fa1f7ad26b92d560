#include "platform/name_match.h"

#include "text/gbk_text.h"

namespace tessaline {
namespace platform {

bool hasExtension(const std::string& name, const std::string& extension) {
  if (name.size() < extension.size() + 1) return false;
  std::size_t dot = name.size() - extension.size() - 1;
  std::size_t i = 0;
  while (i < dot) i += isLeadByte(static_cast<unsigned char>(name[i])) ? 2 : 1;
  if (i != dot || name[dot] != '.') return false;
  return equalsIgnoringAsciiCase(name.substr(dot + 1), extension);
}

}  // namespace platform
}  // namespace tessaline
