// gbk("…") and the reference GBK decoding through the OS's code page 936.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "support/gbk.h"

namespace tessaline {
namespace test {
namespace {

constexpr UINT kGbk = 936;

// Converts in two calls, one to learn the size and one to fill the buffer. MB_ERR_INVALID_CHARS
// makes malformed input fail; without it, replacement characters would slip in.
bool toWide(const std::string& in, UINT codePage, std::wstring* out) {
  out->clear();
  // Windows treats a length of zero as an error, so empty text is answered before the call.
  if (in.empty()) return true;
  const int size = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()),
                                       nullptr, 0);
  if (size <= 0) return false;
  out->assign(static_cast<std::size_t>(size), L'\0');
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()), &(*out)[0],
                             size) == size;
}

bool fromWide(const std::wstring& in, UINT codePage, std::string* out) {
  out->clear();
  if (in.empty()) return true;
  BOOL lossy = FALSE;
  // Windows rejects the flag pointer for UTF-8, so it is passed only for other code pages; for
  // UTF-8 lossy stays FALSE.
  BOOL* lossyFlag = codePage == CP_UTF8 ? nullptr : &lossy;
  const int size = WideCharToMultiByte(codePage, 0, in.data(), static_cast<int>(in.size()), nullptr, 0,
                                       nullptr, lossyFlag);
  if (size <= 0) return false;
  out->assign(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, in.data(), static_cast<int>(in.size()), &(*out)[0], size, nullptr,
                      lossyFlag);
  // A character missing from the code page is written as a default character and sets lossy, so a
  // result with substitutes counts as failed.
  return lossy == FALSE;
}

// Goes through UTF-16, as Windows offers no direct conversion between two code pages.
std::string convert(const std::string& in, UINT from, UINT to) {
  std::wstring wide;
  std::string out;
  if (!toWide(in, from, &wide) || !fromWide(wide, to, &out)) {
    std::fprintf(stderr, "text has no encoding in code page %u: %s\n", to, in.c_str());
    std::abort();
  }
  return out;
}

}  // namespace

std::string gbk(const std::string& utf8Text) { return convert(utf8Text, CP_UTF8, kGbk); }

std::string utf8(const std::string& gbkBytes) { return convert(gbkBytes, kGbk, CP_UTF8); }

bool referenceGbkToUtf8(const std::string& gbkBytes, std::string* utf8Text) {
  std::wstring wide;
  return toWide(gbkBytes, kGbk, &wide) && fromWide(wide, CP_UTF8, utf8Text);
}

bool referenceBuiltTheCodec() { return false; }

}  // namespace test
}  // namespace tessaline
