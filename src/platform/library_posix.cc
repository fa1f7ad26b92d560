// Shared libraries on POSIX, loaded from an exact path with dlopen.
#include <dlfcn.h>

#include "platform/platform.h"

namespace tessaline {
namespace platform {

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

bool SharedLibrary::open(const std::string& path) {
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
  // dlopen searches LD_LIBRARY_PATH and the system folders for a bare name; a path with a
  // folder part is taken as it is, so only the library the caller named can be loaded.
  if (lastSeparator(path) == std::string::npos) return false;
  handle_ = dlopen(toNativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return dlsym(handle_, name);
}

std::string sharedLibraryFileName(const std::string& baseName) { return "lib" + baseName + ".so"; }

}  // namespace platform
}  // namespace tessaline
