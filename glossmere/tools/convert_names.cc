// A developer's look at the converter: converts UTF-8 names from standard input, one a line,
// and prints status and result (UTF-8) for each. With several modes (0x40601,0x4065A) each name
// is converted by each mode in turn on the one converter, as the steps of a record are, and each
// conversion prints a line of its own with its mode before the status.
//
// usage: glossmere_convert DICT_DIR MODE[,MODE...] [KIND] < names.txt      MODE in hex (0x40601) or decimal

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "gbk_codec.h"
#include "iconv_text.h"
#include "name_converter.h"
#include "shared_data.h"

using glossmere::iconvText;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DICT_DIR MODE [KIND] < names.txt\n", argv[0]);
    return 2;
  }
  // The converter takes its folder in GBK, as the plug-in passes it; the command line is UTF-8.
  std::shared_ptr<const glossmere::SharedData> data =
      glossmere::loadSharedData(tessaline::gbk::fromUtf8(argv[1]));
  if (data == nullptr) {
    std::fprintf(stderr, "cannot load the dictionaries of %s\n", argv[1]);
    return 1;
  }
  std::vector<int> modes;
  for (const char* p = argv[2]; *p != '\0';) {
    char* end = nullptr;
    modes.push_back(static_cast<int>(std::strtol(p, &end, 0)));
    if (end == p) {
      std::fprintf(stderr, "bad mode list %s\n", argv[2]);
      return 2;
    }
    p = *end == ',' ? end + 1 : end;
  }
  std::string kind = argc > 3 ? argv[3] : "";
  glossmere::NameConverter converter(data);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string gbk = iconvText(line, "UTF-8", "GBK");
    for (int mode : modes) {
      int status = converter.translate(gbk.c_str(), mode, kind.c_str());
      std::string result = iconvText(converter.result(), "GBK", "UTF-8");
      if (modes.size() == 1) {
        std::printf("%s\t%#x\t%s\n", line.c_str(), status, result.c_str());
      } else {
        std::printf("%s\t%#x\t%#x\t%s\n", line.c_str(), mode, status, result.c_str());
      }
    }
  }
  return 0;
}
