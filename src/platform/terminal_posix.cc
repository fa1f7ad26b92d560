// Whether a stream is a terminal, on POSIX.
#include <unistd.h>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

bool isTerminal(std::FILE* stream) { return stream != nullptr && isatty(fileno(stream)) == 1; }

}  // namespace platform
}  // namespace tessaline
