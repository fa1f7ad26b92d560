// gbk("…"): the GBK bytes of a UTF-8 literal, computed with iconv so that expected values do
// not depend on the code under test.
#ifndef TESSALINE_TESTS_SUPPORT_GBK_H_
#define TESSALINE_TESTS_SUPPORT_GBK_H_

#include <string>

namespace tessaline {
namespace test {

// The GBK encoding of `utf8`; aborts the test program when the text has no GBK encoding.
std::string gbk(const std::string& utf8);

// The UTF-8 form of GBK bytes, for readable failure messages.
std::string utf8(const std::string& gbkBytes);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_GBK_H_
