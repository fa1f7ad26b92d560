// Encoding conversion for the developer tools and benchmarks, which speak UTF-8 to the terminal
// and GBK to the converter.
#ifndef GLOSSMERE_TOOLS_ICONV_TEXT_H_
#define GLOSSMERE_TOOLS_ICONV_TEXT_H_

#include <iconv.h>

#include <string>

namespace glossmere {

// `in` converted from the encoding `from` to `to`; empty when iconv knows neither or when a
// character cannot be converted (callers use that to skip texts GBK cannot hold).
inline std::string iconvText(const std::string& in, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  std::string out(in.size() * 4 + 8, '\0');
  char* ip = const_cast<char*>(in.data());
  size_t il = in.size();
  char* op = &out[0];
  size_t ol = out.size();
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "";
  out.resize(out.size() - ol);
  return out;
}

}  // namespace glossmere

#endif  // GLOSSMERE_TOOLS_ICONV_TEXT_H_
