#include "script/data_file.h"

#include <cstdio>

namespace glossmere {

int readDataFile(const std::string& path, std::vector<uint32_t>* words, uint64_t* byteSize) {
  words->clear();
  *byteSize = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return -1;
  std::vector<uint32_t> data;
  uint64_t size = 0;
  bool ok = true;
  // Read in pieces rather than trust a size from seeking: a special file gives what it holds.
  // Every piece but the last is whole, so each starts on a word.
  constexpr size_t kPieceWords = 1 << 16;
  while (true) {
    size_t have = data.size();
    data.resize(have + kPieceWords);
    size_t got = std::fread(data.data() + have, 1, kPieceWords * 4, f);
    size += got;
    if (got < kPieceWords * 4) {
      ok = std::ferror(f) == 0;
      break;
    }
  }
  std::fclose(f);
  if (!ok) return -1;
  data.resize((size + 3) / 4);
  if (size % 4 != 0) {
    unsigned char* tail = reinterpret_cast<unsigned char*>(data.data()) + size;
    for (uint64_t k = size; k % 4 != 0; ++k) *tail++ = 0;
  }
  words->swap(data);
  *byteSize = size;
  return 0;
}

}  // namespace glossmere
