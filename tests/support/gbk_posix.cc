// gbk("…") and the reference GBK decoding through the system's iconv.
#include "support/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tessaline {
namespace test {
namespace {

// `in` converted, or false when some of it does not convert.
bool tryConvert(const std::string& in, const char* from, const char* to, std::string* out) {
  // When iconv does not know the pair of encodings, the result is false and *out keeps its old
  // content.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Four bytes for each input byte are more than either direction needs, so iconv does not stop
  // for lack of room; the extra four give empty input a buffer too.
  out->assign(in.size() * 4 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = &(*out)[0];
  size_t outLeft = out->size();
  // iconv returns -1 on an invalid or cut-off sequence.
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  // Cuts the buffer to the bytes written; after a failure that is the text converted up to the bad
  // sequence.
  out->resize(out->size() - outLeft);
  return ok;
}

// Differs from tryConvert in ending the program on failure, so a test cannot go on with an
// incomplete expected value.
std::string convert(const std::string& in, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "iconv_open %s -> %s failed\n", from, to);
    std::abort();
  }
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = &out[0];
  size_t outLeft = out.size();
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    std::fprintf(stderr, "text has no %s encoding: %s\n", to, in.c_str());
    std::abort();
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string gbk(const std::string& utf8Text) { return convert(utf8Text, "UTF-8", "GBK"); }

std::string utf8(const std::string& gbkBytes) { return convert(gbkBytes, "GBK", "UTF-8"); }

bool referenceGbkToUtf8(const std::string& gbkBytes, std::string* utf8Text) {
  return tryConvert(gbkBytes, "GBK", "UTF-8", utf8Text);
}

bool referenceBuiltTheCodec() { return true; }

}  // namespace test
}  // namespace tessaline
