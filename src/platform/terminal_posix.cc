// The terminal on POSIX: arguments and output are UTF-8 already.
#include "platform/platform.h"

namespace tessaline {
namespace platform {

std::vector<std::string> programArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  return arguments;
}

void useUtf8Terminal() {}

}  // namespace platform
}  // namespace tessaline
