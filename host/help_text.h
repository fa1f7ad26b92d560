// The text of tessaline-host --help.
#ifndef TESSALINE_HOST_HELP_TEXT_H_
#define TESSALINE_HOST_HELP_TEXT_H_

namespace tessaline {
namespace host {

extern const char kHelpText[];

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_HELP_TEXT_H_
