// The OS part of the test doubles (the recording host and the scripted converter), which stay
// free of the core: arguments, processors, libraries and files, on POSIX and on Windows.
// Native paths are UTF-8.
#ifndef TESSALINE_TESTS_FAKES_FAKE_OS_H_
#define TESSALINE_TESTS_FAKES_FAKE_OS_H_

#include <string>
#include <vector>

namespace tessaline {
namespace fake {

// The program's arguments after its name as the bytes the test passed (GBK): argv on POSIX,
// the wide command line read back through the GBK codec on Windows.
std::vector<std::string> programArguments(int argc, char** argv);

// Makes standard output write its bytes as they are (no "\n" to "\r\n" on Windows).
void useBinaryStandardOutput();

// Restricts this process to `count` of the processors it may run on. False when it has fewer.
bool restrictProcessors(int count);

// The folder of this program's executable, native.
std::string ownFolder();

// The plug-in's file name on this OS: libtessaline.so, Tessaline.dll.
std::string pluginFileName();

// A library loaded from the native path `path`, or null with *error set.
void* loadLibrary(const std::string& path, std::string* error);
void* librarySymbol(void* library, const char* name);
void unloadLibrary(void* library);

// The whole file at the native path `path`: false when it cannot be read.
bool readNativeFile(const std::string& path, std::string* bytes);

// Appends `line` to the native file `path` in one write, so that the lines of parallel
// writers never interleave.
void appendNativeFile(const std::string& path, const std::string& line);

}  // namespace fake
}  // namespace tessaline

#endif  // TESSALINE_TESTS_FAKES_FAKE_OS_H_
