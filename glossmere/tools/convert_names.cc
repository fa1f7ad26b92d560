// A developer's look at the converter: converts UTF-8 names from standard input, one a line,
// and prints status and result (UTF-8) for each.
//
// usage: glossmere_convert DICT_DIR MODE [KIND] < names.txt      MODE in hex (0x40601) or decimal

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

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
  int mode = static_cast<int>(std::strtol(argv[2], nullptr, 0));
  std::string kind = argc > 3 ? argv[3] : "";
  glossmere::NameConverter converter(data);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string gbk = iconvText(line, "UTF-8", "GBK");
    int status = converter.translate(gbk.c_str(), mode, kind.c_str());
    std::printf("%s\t%#x\t%s\n", line.c_str(), status, iconvText(converter.result(), "GBK", "UTF-8").c_str());
  }
  return 0;
}
