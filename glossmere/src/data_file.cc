#include "data_file.h"

#include <cstring>

namespace glossmere {
namespace {

// The size of the open file `f` as seeking tells it, or 0 when it does not; `f` is left at its
// start. Only a hint for the buffer: special files tell no size or a wrong one.
bool sizeHint(std::FILE* f, size_t* hint) {
  *hint = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long end = std::ftell(f);
    if (end > 0) *hint = static_cast<size_t>(end);
  }
  return std::fseek(f, 0, SEEK_SET) == 0 || *hint == 0;
}

// Reads the open file `f` to its end into *data, growing it by whole pieces, and sets *size
// to the bytes read. Reads in pieces rather than trust a size from seeking: a special file
// gives what it holds (the size it tells only reserves the buffer, so that the pieces of a
// large file are not copied again as it grows). Every piece but the last is whole, so each
// starts on a word.
template <typename Words>
bool readToEnd(std::FILE* f, Words* data, uint64_t* size) {
  using Word = typename Words::value_type;
  constexpr size_t kPieceBytes = 1 << 18;
  static_assert(kPieceBytes % sizeof(Word) == 0, "pieces hold whole words");
  *size = 0;
  size_t hint = 0;
  if (!sizeHint(f, &hint)) return false;
  if (hint > 0) data->reserve((hint / kPieceBytes + 1) * (kPieceBytes / sizeof(Word)));
  while (true) {
    const size_t have = data->size();
    data->resize(have + kPieceBytes / sizeof(Word));
    const size_t got = std::fread(data->data() + have, 1, kPieceBytes, f);
    *size += got;
    if (got < kPieceBytes) return std::ferror(f) == 0;
  }
}

template <typename Words>
int readWords(const std::string& gbkPath, Words* words, uint64_t* byteSize) {
  using Word = typename Words::value_type;
  words->clear();
  *byteSize = 0;
  std::FILE* f = openDataFile(gbkPath);
  if (f == nullptr) return -1;
  Words data;
  uint64_t size = 0;
  const bool ok = readToEnd(f, &data, &size);
  std::fclose(f);
  if (!ok) return -1;
  data.resize((size + sizeof(Word) - 1) / sizeof(Word));
  const uint64_t padding = data.size() * sizeof(Word) - size;
  if (padding > 0) std::memset(reinterpret_cast<unsigned char*>(data.data()) + size, 0, padding);
  words->swap(data);
  *byteSize = size;
  return 0;
}

}  // namespace

bool canOpenDataFile(const std::string& gbkPath) {
  std::FILE* f = openDataFile(gbkPath);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

int readDataFile(const std::string& gbkPath, std::string* bytes) {
  bytes->clear();
  std::FILE* f = openDataFile(gbkPath);
  if (f == nullptr) return -1;
  std::string out;
  size_t hint = 0;
  if (!sizeHint(f, &hint)) {
    std::fclose(f);
    return -1;
  }
  out.reserve(hint);
  char buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), f)) > 0) out.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return -1;
  bytes->swap(out);
  return 0;
}

int readDataFile(const std::string& gbkPath, std::vector<uint32_t>* words, uint64_t* byteSize) {
  return readWords(gbkPath, words, byteSize);
}

int readDataFile(const std::string& gbkPath, std::vector<uint64_t>* words, uint64_t* byteSize) {
  return readWords(gbkPath, words, byteSize);
}

int readDataFile(const std::string& gbkPath, LargeTable<uint64_t>* words, uint64_t* byteSize) {
  return readWords(gbkPath, words, byteSize);
}

}  // namespace glossmere
