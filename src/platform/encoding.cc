// The system's GBK and UTF-8, converted by the table-driven GBK codec on every OS.
#include "gbk_codec.h"
#include "platform/platform.h"

namespace tessaline {
namespace platform {

std::string gbkToUtf8(const std::string& gbk) { return gbk::toUtf8(gbk); }

std::string utf8ToGbk(const std::string& utf8, bool* exact) { return gbk::fromUtf8(utf8, exact); }

}  // namespace platform
}  // namespace tessaline
