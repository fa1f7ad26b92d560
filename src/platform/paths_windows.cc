// Path syntax on Windows: the system's GBK paths become UTF-16 for the W API, with "\" as the
// separator; the narrow native form is UTF-8.
#include <windows.h>

#include "text/gbk_text.h"
#include "gbk_codec.h"
#include "platform/platform.h"
#include "platform/wide_text_windows.h"

namespace tessaline {
namespace platform {

std::wstring toWidePath(const std::string& path) {
  std::string separated = path;
  for (std::size_t i = 0; i < separated.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(separated[i]))) {
      ++i;  // the second byte may be 0x5C (淺 is 9C 5C) and is no separator
    } else if (separated[i] == '/') {
      separated[i] = '\\';
    }
  }
  const std::u16string units = gbk::toUtf16(separated);
  return std::wstring(units.begin(), units.end());
}

std::string fromWide(const std::wstring& wide) {
  return gbk::fromUtf16(std::u16string(wide.begin(), wide.end()));
}

std::string wideToUtf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], size,
                      nullptr, nullptr);
  return out;
}

std::wstring utf8ToWide(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], size);
  return out;
}

// The narrow native form is UTF-8 with "\" separators: what the C runtime's wide functions and
// a UTF-8 terminal take once widened.
std::string toNativePath(const std::string& path) { return wideToUtf8(toWidePath(path)); }

std::string fromNativePath(const std::string& native) { return utf8ToGbk(native); }

std::size_t lastSeparator(const std::string& path) {
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      last = i;
    }
  }
  return last;
}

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
