// physical_limit TABLE SOURCE TARGET: the width kind's work on one DBF table at the speed of
// the machine: the records are read in 1 MiB positioned reads, the SOURCE field of each is
// reduced to its letters, upper-cased (TR_UPP), into the TARGET field, and the same bytes go back in 1 MiB positioned writes.
// Prints the seconds taken. No change report, no rules: the bound any real run stays above.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "upper_letters.h"

namespace {

struct Field {
  std::size_t offset = 0;
  std::size_t width = 0;
};

// The offset and width of field `name` within a record, from the descriptors after the header.
bool findField(const std::vector<unsigned char>& header, const std::string& name, Field* field) {
  std::size_t offset = 1;  // the deletion flag
  for (std::size_t d = 32; d + 32 <= header.size() && header[d] != 0x0D; d += 32) {
    const std::size_t width = header[d + 16];
    if (std::strncmp(reinterpret_cast<const char*>(&header[d]), name.c_str(), 11) == 0) {
      field->offset = offset;
      field->width = width;
      return true;
    }
    offset += width;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s TABLE SOURCE TARGET\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const int fd = open(argv[1], O_RDWR);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  unsigned char fixed[32];
  if (pread(fd, fixed, 32, 0) != 32) return 1;
  uint32_t records;
  uint16_t headerLength, recordLength;
  std::memcpy(&records, fixed + 4, 4);
  std::memcpy(&headerLength, fixed + 8, 2);
  std::memcpy(&recordLength, fixed + 10, 2);
  std::vector<unsigned char> header(headerLength);
  if (pread(fd, header.data(), headerLength, 0) != headerLength) return 1;
  Field source, target;
  if (!findField(header, argv[2], &source) || !findField(header, argv[3], &target)) {
    std::fprintf(stderr, "%s: no field %s or %s\n", argv[1], argv[2], argv[3]);
    return 1;
  }
  const std::size_t perChunk = (1u << 20) / recordLength;
  std::vector<char> chunk(perChunk * recordLength);
  std::vector<char> text(source.width);
  for (uint32_t first = 0; first < records; first += perChunk) {
    const std::size_t count = std::min<std::size_t>(perChunk, records - first);
    const std::size_t bytes = count * recordLength;
    const off_t at = headerLength + static_cast<off_t>(first) * recordLength;
    if (pread(fd, chunk.data(), bytes, at) != static_cast<ssize_t>(bytes)) return 1;
    for (std::size_t r = 0; r < count; ++r) {
      char* record = chunk.data() + r * recordLength;
      std::size_t length = source.width;
      while (length > 0 && record[source.offset + length - 1] == ' ') --length;
      const std::size_t letters = upperLetters(record + source.offset, length, text.data());
      // As the run does: a result equal to the source is not written.
      if (letters == length && std::memcmp(text.data(), record + source.offset, length) == 0) continue;
      length = letters < target.width ? letters : target.width;
      std::memcpy(record + target.offset, text.data(), length);
      std::memset(record + target.offset + length, ' ', target.width - length);
    }
    if (pwrite(fd, chunk.data(), bytes, at) != static_cast<ssize_t>(bytes)) return 1;
  }
  if (close(fd) != 0) return 1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.4f\n", seconds);
  return 0;
}
