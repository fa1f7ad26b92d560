// Shared libraries on Windows, loaded from an exact absolute path with LoadLibraryExW.
#include <windows.h>

#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {
namespace {

bool isAbsolute(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return true;
  return path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';  // \\server\share
}

}  // namespace

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

bool SharedLibrary::open(const std::string& path) {
  if (handle_ != nullptr) {
    FreeLibrary(static_cast<HMODULE>(handle_));
    handle_ = nullptr;
  }
  // A bare or relative name would be looked for along the DLL search path (the current
  // folder included): only the library the caller named by its full path is loaded.
  const std::wstring wide = toWidePath(path);
  if (!isAbsolute(wide)) return false;
  // The library's own dependencies come from its folder and System32, never the search path.
  HMODULE module = LoadLibraryExW(wide.c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    // A system without those flags: the altered search order still starts in its folder.
    module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  handle_ = module;
  return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

std::string sharedLibraryFileName(const std::string& baseName) { return baseName + ".dll"; }

}  // namespace platform
}  // namespace tessaline
