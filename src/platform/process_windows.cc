// Facts about the running process on Windows: its executable, the module behind an address,
// the processors it may use, and the local time.
#include <windows.h>

#include <ctime>
#include <vector>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {
namespace {

// The full file name of `module` (null: the executable), or empty.
std::string moduleFileName(HMODULE module) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, &name[0], static_cast<DWORD>(name.size()));
    if (length == 0) return std::string();
    if (length < name.size()) {
      name.resize(length);
      return fromWide(name);
    }
    if (name.size() >= 32768) return std::string();
    name.resize(name.size() * 2);  // cut off: try again with more room
  }
}

int bitCount(ULONG_PTR mask) {
  int count = 0;
  for (; mask != 0; mask &= mask - 1) ++count;
  return count;
}

}  // namespace

std::string executablePath() { return moduleFileName(nullptr); }

std::string modulePathOf(const void* address) {
  HMODULE module = nullptr;
  if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCWSTR>(address), &module) == 0) {
    return std::string();
  }
  return moduleFileName(module);
}

int processorCount() {
  // The affinity mask, not the machine's processor count: a process confined to some
  // processors runs best with that many workers. The mask covers the process's own processor
  // group; a process that spans several groups may use every active processor of the others.
  DWORD_PTR processMask = 0;
  DWORD_PTR systemMask = 0;
  int count = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) != 0) {
    count = bitCount(processMask);
  }
  USHORT groups[64];
  USHORT groupCount = 64;
  if (GetProcessGroupAffinity(GetCurrentProcess(), &groupCount, groups) != 0 && groupCount > 1) {
    GROUP_AFFINITY current;
    const bool known = GetThreadGroupAffinity(GetCurrentThread(), &current) != 0;
    for (USHORT g = 0; g < groupCount; ++g) {
      if (known && groups[g] == current.Group) continue;
      count += static_cast<int>(GetActiveProcessorCount(groups[g]));
    }
  }
  if (count > 0) return count;
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? static_cast<int>(info.dwNumberOfProcessors) : 1;
}

std::string localTime(const char* format) {
  if (format == nullptr || format[0] == '\0') return std::string();
  const std::time_t now = std::time(nullptr);
  struct tm parts;
  if (localtime_s(&parts, &now) != 0) return std::string();
  for (std::size_t size = 64; size <= 64 * 1024; size *= 4) {
    std::vector<wchar_t> buffer(size);
    const std::wstring wideFormat = utf8ToWide(gbkToUtf8(format));
    const std::size_t n = std::wcsftime(buffer.data(), buffer.size(), wideFormat.c_str(), &parts);
    if (n > 0) return fromWide(std::wstring(buffer.data(), n));
  }
  return std::string();
}

}  // namespace platform
}  // namespace tessaline
