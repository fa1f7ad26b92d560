#include "dictionary_path.h"

#include <cstring>

#include "gbk_codec.h"
#include "utf.h"

namespace glossmere {

int dictionaryFolderFromGbk(const char* gbkPath, std::string* utf8Path) {
  const GbkCodec* gbk = GbkCodec::instance();
  if (gbk == nullptr) return -1;
  std::u32string text = gbk->decode(gbkPath, std::strlen(gbkPath));
  utf8Path->clear();
  for (char32_t c : text) {
    if (c == 0xFFFD) return -1;
    // The decoder already consumed a 0x5C trail byte inside its character, so every '\' left
    // here is a separator.
    appendUtf8(c == '\\' ? U'/' : c, utf8Path);
  }
  while (utf8Path->size() > 1 && utf8Path->back() == '/') utf8Path->pop_back();
  return 0;
}

}  // namespace glossmere
