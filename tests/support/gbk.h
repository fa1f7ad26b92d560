// gbk("…"): the GBK bytes of a UTF-8 literal, computed with the OS's own converter (iconv on
// POSIX, code page 936 on Windows) so that expected values do not depend on the code under test.
#ifndef TESSALINE_TESTS_SUPPORT_GBK_H_
#define TESSALINE_TESTS_SUPPORT_GBK_H_

#include <string>

namespace tessaline {
namespace test {

// The GBK encoding of `utf8`; aborts the test program when the text has no GBK encoding.
std::string gbk(const std::string& utf8);

// The UTF-8 form of GBK bytes, for readable failure messages.
std::string utf8(const std::string& gbkBytes);

// The OS's own decoding of `gbkBytes`: true, with *utf8Text set, when all of it converts.
bool referenceGbkToUtf8(const std::string& gbkBytes, std::string* utf8Text);

// True where the reference decoding is the one the GBK codec's tables were generated from (the
// build machine's iconv), so that the two must agree on which codes map at all.
bool referenceBuiltTheCodec();

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_GBK_H_
