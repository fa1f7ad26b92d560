// UTF-16 as the W API has it: to and from UTF-8, and the wide command line. Header-only, so the
// test doubles, which stay free of the core, cross to the W API with the same code as the OS
// layer.
#ifndef TESSALINE_PLATFORM_UTF16_WINDOWS_H_
#define TESSALINE_PLATFORM_UTF16_WINDOWS_H_

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace tessaline {
namespace platform {

// UTF-16 to UTF-8 and back, for the terminal and the command line. Empty when the system
// cannot convert.
inline std::string wideToUtf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], size,
                      nullptr, nullptr);
  return out;
}

inline std::wstring utf8ToWide(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], size);
  return out;
}

// The program's arguments after its name, from the wide command line (argv is not used, so
// that they arrive whatever the console's code page). Empty when the line cannot be split.
inline std::vector<std::wstring> wideProgramArguments() {
  std::vector<std::wstring> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.emplace_back(wide[i]);
  LocalFree(wide);
  return arguments;
}

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_UTF16_WINDOWS_H_
