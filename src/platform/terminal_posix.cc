// The terminal on POSIX: arguments and output are UTF-8 already; whether a stream is a terminal.
#include <unistd.h>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

std::vector<std::string> programArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  return arguments;
}

void useUtf8Terminal() {}

bool isTerminal(std::FILE* stream) { return stream != nullptr && isatty(fileno(stream)) == 1; }

}  // namespace platform
}  // namespace tessaline
