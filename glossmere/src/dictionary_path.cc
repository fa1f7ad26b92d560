#include "dictionary_path.h"

#include <cstring>

#include "gbk_characters.h"

namespace glossmere {

int dictionaryFolderFromGbk(const char* gbkPath, std::string* folder) {
  const size_t length = std::strlen(gbkPath);
  const GbkCodec& gbk = *GbkCodec::instance();
  folder->clear();
  size_t i = 0;
  while (i < length) {
    const unsigned char b = static_cast<unsigned char>(gbkPath[i]);
    if (b < 0x80) {
      folder->push_back(b == '\\' ? '/' : static_cast<char>(b));
      ++i;
      continue;
    }
    // A character of two bytes is taken whole, so its second byte is never read as "\".
    const std::u32string c = gbk.decode(gbkPath + i, i + 1 < length ? 2 : 1);
    if (c.size() != 1 || c[0] == 0xFFFD) return -1;
    folder->append(gbkPath + i, 2);
    i += 2;
  }
  while (folder->size() > 1 && folder->back() == '/') folder->pop_back();
  return 0;
}

}  // namespace glossmere
