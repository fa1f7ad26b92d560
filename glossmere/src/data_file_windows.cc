// Data files on Windows: opened through the wide API, so that a dictionary folder with Chinese
// characters opens whatever the system's code page is. "/" is a separator there as well.
#include "data_file.h"

#include <stdio.h>

#include "gbk_codec.h"

namespace glossmere {

std::FILE* openDataFile(const std::string& gbkPath) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");
  const std::u16string wide = tessaline::gbk::toUtf16(gbkPath);
  return _wfopen(reinterpret_cast<const wchar_t*>(wide.c_str()), L"rb");
}

}  // namespace glossmere
