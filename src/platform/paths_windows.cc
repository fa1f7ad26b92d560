// Path syntax on Windows: the system's GBK paths become UTF-16 for the W API, with "\" as the
// separator; the narrow native form is UTF-8.
#include <windows.h>

#include "gbk_codec.h"
#include "platform/platform.h"
#include "platform/separators.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {

std::wstring toWidePath(const std::string& path) {
  const std::u16string units = gbk::toUtf16(withSeparators(path, '\\'));
  return std::wstring(units.begin(), units.end());
}

std::string fromWide(const std::wstring& wide) {
  return gbk::fromUtf16(std::u16string(wide.begin(), wide.end()));
}

// The narrow native form is UTF-8 with "\" separators: what the C runtime's wide functions and
// a UTF-8 terminal take once widened.
std::string toNativePath(const std::string& path) { return wideToUtf8(toWidePath(path)); }

std::string absolutePath(const std::string& path) {
  // "\\server\share", "\folder" and "D:..." are kept as they are.
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return path;
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    return path;
  }
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return path;
  std::wstring cwd(size, L'\0');
  const DWORD length = GetCurrentDirectoryW(size, &cwd[0]);
  if (length == 0 || length >= size) return path;
  cwd.resize(length);
  std::string folder = fromWide(cwd);
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();  // "C:\"
  return folder + "\\" + path;
}

bool canonicalPath(const std::string& path, std::string* canonical) {
  if (path.empty()) return false;
  // Opening with backup semantics reaches folders too; the final name follows links and
  // junctions and spells every component as the disk does, whatever case the caller used.
  HANDLE handle = CreateFileW(toWidePath(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, &name[0], static_cast<DWORD>(name.size()), 0);
  if (length >= name.size()) {
    name.resize(length + 1);
    length = GetFinalPathNameByHandleW(handle, &name[0], static_cast<DWORD>(name.size()), 0);
  }
  CloseHandle(handle);
  if (length == 0 || length >= name.size()) return false;
  name.resize(length);
  // "\\?\C:\maps" and "\\?\UNC\server\share" back to their everyday forms.
  if (name.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
    name = L"\\" + name.substr(7);
  } else if (name.compare(0, 4, L"\\\\?\\") == 0) {
    name = name.substr(4);
  }
  while (name.size() > 3 && name.back() == L'\\') name.pop_back();
  *canonical = fromWide(name);
  return true;
}

}  // namespace platform
}  // namespace tessaline
