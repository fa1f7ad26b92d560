// The Windows layer's one crossing between the system's GBK and the W API's UTF-16.
#ifndef TESSALINE_PLATFORM_WIDE_TEXT_WINDOWS_H_
#define TESSALINE_PLATFORM_WIDE_TEXT_WINDOWS_H_

#include <string>

#include "platform/utf16_windows.h"

namespace tessaline {
namespace platform {

// The W API form of a system path: every separator ("\" or "/" that is not the second byte of
// a two-byte character) becomes "\", then GBK becomes UTF-16 (code page 936, whatever the
// system's code page). Bytes that are not GBK survive as escapes (see the codec).
std::wstring toWidePath(const std::string& path);

// The system form (GBK) of a name or path the W API returned.
std::string fromWide(const std::wstring& wide);

}  // namespace platform
}  // namespace tessaline

#endif  // TESSALINE_PLATFORM_WIDE_TEXT_WINDOWS_H_
