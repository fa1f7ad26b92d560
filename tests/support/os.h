// The OS part of the test support (os_posix.cc, os_windows.cc): temporary folders, starting a
// program and waiting for it, the processors a process may use, and file names of programs and
// libraries. Native paths are UTF-8 with "/" separators on every OS.
#ifndef TESSALINE_TESTS_SUPPORT_OS_H_
#define TESSALINE_TESTS_SUPPORT_OS_H_

#include <string>
#include <vector>

namespace tessaline {
namespace test {

// Creates a new, empty folder under the OS's temporary folder and returns its absolute native
// path; aborts the test program when it cannot.
std::string makeTemporaryFolder();

// Runs `program` with `args` and this process's environment (TESSALINE_TEST_CPUS set to `cpus`
// when it is positive, removed otherwise), standard input empty, standard output and error
// into the native files given. `args` are bytes handed over as they are: on Windows, where a
// command line is UTF-16, GBK arguments (`gbkArguments`) go through the GBK codec, whose
// escapes bring every byte back, and others are taken as UTF-8. Returns the exit status, -1
// when the process did not exit normally or could not be started.
int spawnAndWait(const std::string& program, const std::vector<std::string>& args, bool gbkArguments,
                 int cpus, const std::string& outPath, const std::string& errPath);

// The number of processors this process may run on.
int processorsOfThisProcess();

// Makes `link` a symbolic link to `target`, which need not exist (a dangling link is a file
// that is listed but that no one can open). Native paths; false when it cannot be made.
bool makeDanglingLink(const std::string& target, const std::string& link);

// Puts the native `folder` first on the path the OS's loader searches for libraries by bare
// name (LD_LIBRARY_PATH, PATH on Windows), for this process and the programs it starts.
void prependToLibrarySearchPath(const std::string& folder);

// File names on this OS: the program `base` ("recording-host", ".exe" on Windows), the plug-in
// and the converter library.
std::string programFileName(const std::string& base);
std::string pluginLibraryFileName();
std::string converterLibraryFileName();

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_OS_H_
