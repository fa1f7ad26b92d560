/*
 * Backs the test doubles with Win32 calls, turning text at the border: UTF-8 paths become wide
 * strings for the system, and wide arguments become GBK bytes for the caller. No state is kept
 * between calls; a library handle stays usable until it is unloaded.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "fakes/fake_os.h"
#include "gbk_codec.h"
#include "platform/utf16_windows.h"

namespace tessaline {
namespace fake {
std::vector<std::string> programArguments(int, char**) {
  std::vector<std::string> arguments;
  for (const std::wstring& argument : platform::wideProgramArguments()) {
    // wchar_t is 16 bits on Windows, so each unit copies unchanged into the char16_t string.
    arguments.push_back(gbk::fromUtf16(std::u16string(argument.begin(), argument.end())));
  }
  return arguments;
}

void useBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

bool restrictProcessors(int count) {
  DWORD_PTR processMask = 0;
  DWORD_PTR systemMask = 0;
  if (count < 1 || GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) == 0) return false;
  DWORD_PTR chosen = 0;
  int taken = 0;
  for (int cpu = 0; cpu < static_cast<int>(sizeof(DWORD_PTR) * 8) && taken < count; ++cpu) {
    // The cast comes before the shift because a plain int could not hold bits 32 to 63 of a 64-bit
    // mask.
    const DWORD_PTR bit = static_cast<DWORD_PTR>(1) << cpu;
    if ((processMask & bit) != 0) {
      chosen |= bit;
      ++taken;
    }
  }
  // With too few processors the && stops before the affinity is changed.
  return taken == count && SetProcessAffinityMask(GetCurrentProcess(), chosen) != 0;
}

std::string ownFolder() {
  wchar_t path[32768];
  const DWORD length = GetModuleFileNameW(nullptr, path, 32768);
  // A length equal to the buffer size means the path was cut off, so it counts as failure too.
  if (length == 0 || length >= 32768) return ".";
  std::wstring exe(path, length);
  return platform::wideToUtf8(exe.substr(0, exe.find_last_of(L"\\/")));
}

std::string pluginFileName() { return "Tessaline.dll"; }

void* loadLibrary(const std::string& path, std::string* error) {
  // The altered search path looks for the plug-in's own dependencies in its folder instead of the
  // host program's.
  HMODULE library =
      LoadLibraryExW(platform::utf8ToWide(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) *error = "LoadLibraryExW error " + std::to_string(GetLastError());
  return library;
}

void* librarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void unloadLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

bool readNativeFile(const std::string& path, std::string* bytes) {
  std::FILE* file = _wfopen(platform::utf8ToWide(path).c_str(), L"rb");
  if (file == nullptr) return false;
  // The loop below appends, so whatever the caller's string held must go first.
  bytes->clear();
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, n);
  std::fclose(file);
  return true;
}

void appendNativeFile(const std::string& path, const std::string& line) {
  // FILE_APPEND_DATA without FILE_WRITE_DATA puts each write at the end of the file, and sharing
  // write access lets parallel writers hold it open together.
  HANDLE file = CreateFileW(platform::utf8ToWide(path).c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace fake
}  // namespace tessaline
