// The terminal on Windows: arguments from the wide command line, output as UTF-8.
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {
namespace {

UINT gOutputCodePage = 0;

void restoreOutputCodePage() {
  if (gOutputCodePage != 0) SetConsoleOutputCP(gOutputCodePage);
}

}  // namespace

std::vector<std::string> programArguments(int, char**) {
  std::vector<std::string> arguments;
  for (const std::wstring& argument : wideProgramArguments()) {
    arguments.push_back(wideToUtf8(argument));
  }
  return arguments;
}

void useUtf8Terminal() {
  const UINT current = GetConsoleOutputCP();
  if (current == 0 || current == CP_UTF8) return;  // no console, or UTF-8 already
  if (SetConsoleOutputCP(CP_UTF8) != 0) {
    gOutputCodePage = current;
    std::atexit(restoreOutputCodePage);
  }
}

bool isTerminal(std::FILE* stream) {
  if (stream == nullptr) return false;
  DWORD mode = 0;
  return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

}  // namespace platform
}  // namespace tessaline
