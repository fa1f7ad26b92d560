// shapelib_loop TABLE SOURCE TARGET: the width kind's work on one DBF table as a plain shapelib
// program does it, with shapelib's default file I/O: every record's SOURCE read, reduced to its
// letters, upper-cased (TR_UPP), and written to TARGET. Prints the seconds taken.
#include <shapefil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "upper_letters.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s TABLE SOURCE TARGET\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  DBFHandle table = DBFOpen(argv[1], "rb+");
  if (table == nullptr) {
    std::fprintf(stderr, "%s: cannot open\n", argv[1]);
    return 1;
  }
  const int source = DBFGetFieldIndex(table, argv[2]);
  const int target = DBFGetFieldIndex(table, argv[3]);
  if (source < 0 || target < 0) {
    std::fprintf(stderr, "%s: no field %s or %s\n", argv[1], argv[2], argv[3]);
    return 1;
  }
  const int records = DBFGetRecordCount(table);
  std::string text;
  for (int r = 0; r < records; ++r) {
    const char* value = DBFReadStringAttribute(table, r, source);
    const std::size_t length = value != nullptr ? std::strlen(value) : 0;
    text.resize(length);
    text.resize(upperLetters(value, length, &text[0]));
    // As the run does: a result equal to the source is not written.
    if (text.size() == length && text.compare(0, length, value, length) == 0) continue;
    if (!DBFWriteStringAttribute(table, r, target, text.c_str())) return 1;
  }
  DBFClose(table);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.4f\n", seconds);
  return 0;
}
