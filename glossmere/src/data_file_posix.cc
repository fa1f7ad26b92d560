// Data files on POSIX: file names are UTF-8.
#include "data_file.h"

#include "gbk_codec.h"

namespace glossmere {

std::FILE* openDataFile(const std::string& gbkPath) {
  return std::fopen(tessaline::gbk::toUtf8(gbkPath).c_str(), "rb");
}

}  // namespace glossmere
