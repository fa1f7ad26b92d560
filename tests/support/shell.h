// Running a shell command from a test and collecting what it prints.
#ifndef TESSALINE_TESTS_SUPPORT_SHELL_H_
#define TESSALINE_TESTS_SUPPORT_SHELL_H_

#include <string>

namespace tessaline {
namespace test {

// Runs `command` with /bin/sh and returns its standard output. *exitStatus is the command's
// exit status, 128 + the signal's number when a signal ended it (as the shell reports it),
// -1 when it could not be started, -2 when it could not be waited for.
std::string runShell(const std::string& command, int* exitStatus);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_SHELL_H_
