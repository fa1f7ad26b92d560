// recording-host: a host for tests. It loads the plug-in (libtessaline.so, Tessaline.dll) from
// its own folder and carries out
// its arguments as commands, in order, printing one line per event on standard output:
//   info KEY              QZRGetInfo with KEY ("-" for the empty key); the value buffer starts
//                         as "UNTOUCHED".      -> INFO <result> <key buffer> <value buffer>
//   handle FIXED VARIABLE QZRGetHandle with the bytes given, user data 0x1001 for the first
//                         handle command, 0x1002 for the second ...
//                                              -> HANDLE <returned pointer> <text it leads to>
//   handle-null           QZRGetHandle with null folders, null user data and a null callback
//   compile DATA          QZRCompile           -> COMPILE <result>
//   compile-null          QZRCompile with a null data folder
//   destroy               QZRDestroy           -> DESTROY
// Every callback prints MSG <code in decimal> <user data> <text>. Texts are raw bytes, with "\"
// written as "\\" and a line feed as "\n". With TESSALINE_TEST_CPUS=N in the environment the
// process first restricts itself to N of the processors it may run on (exit 3 when it has
// fewer), so that tests choose the processor count the plug-in sees. With "--plugin-folder DIR"
// as its first two arguments it loads the plug-in from the native folder DIR instead of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/fake_os.h"
#include "tessaline_plugin.h"

namespace {

std::string escape(const char* text) {
  std::string out;
  if (text == nullptr) return "(null)";
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\\') {
      out += "\\\\";
    } else if (*p == '\n') {
      out += "\\n";
    } else {
      out += *p;
    }
  }
  return out;
}

void TESSALINE_CALL record(int code, const char* text, void* userData) {
  std::printf("MSG %d %#lx %s\n", code, static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(userData)),
              escape(text).c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int rawArgc, char** rawArgv) {
  using namespace tessaline::fake;
  useBinaryStandardOutput();
  if (const char* cpus = std::getenv("TESSALINE_TEST_CPUS")) {
    if (!restrictProcessors(std::atoi(cpus))) {
      std::printf("CPUS-UNAVAILABLE %s\n", cpus);
      return 3;
    }
  }
  // The commands as the test's bytes, the plug-in's GBK paths among them.
  std::vector<std::string> arguments = programArguments(rawArgc, rawArgv);
  std::vector<char*> argv = {rawArgv[0]};
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  const int argc = static_cast<int>(argv.size());
  std::string pluginFolder = ownFolder();
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--plugin-folder") == 0) {
    pluginFolder = argv[2];
    first = 3;
  }
  const std::string libraryPath = pluginFolder + "/" + pluginFileName();
  std::string error;
  void* library = loadLibrary(libraryPath, &error);
  if (library == nullptr) {
    std::printf("LOAD-FAILED %s\n", error.c_str());
    return 4;
  }
  auto getInfo = reinterpret_cast<QZRGetInfoFn>(librarySymbol(library, "QZRGetInfo"));
  auto getHandle = reinterpret_cast<QZRGetHandleFn>(librarySymbol(library, "QZRGetHandle"));
  auto compile = reinterpret_cast<QZRCompileFn>(librarySymbol(library, "QZRCompile"));
  auto destroy = reinterpret_cast<QZRDestroyFn>(librarySymbol(library, "QZRDestroy"));
  if (getInfo == nullptr || getHandle == nullptr || compile == nullptr || destroy == nullptr) {
    std::printf("SYMBOL-MISSING\n");
    return 4;
  }

  unsigned long handleCalls = 0;
  for (int i = first; i < argc; ++i) {
    const std::string command = argv[i];
    const bool hasArg = i + 1 < argc;
    if (command == "info" && hasArg) {
      char key[256];
      char value[1024];
      std::snprintf(key, sizeof(key), "%s", std::strcmp(argv[i + 1], "-") == 0 ? "" : argv[i + 1]);
      std::strcpy(value, "UNTOUCHED");
      ++i;
      const int result = getInfo(key, value);
      std::printf("INFO %d %s %s\n", result, escape(key).c_str(), escape(value).c_str());
    } else if (command == "handle" && i + 2 < argc) {
      void* userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x1001 + handleCalls++));
      void* cell = getHandle(argv[i + 1], argv[i + 2], userData, record);
      i += 2;
      std::printf("HANDLE %p %s\n", cell, escape(cell != nullptr ? *static_cast<const char**>(cell) : nullptr).c_str());
    } else if (command == "handle-null") {
      void* cell = getHandle(nullptr, nullptr, nullptr, nullptr);
      std::printf("HANDLE %p %s\n", cell, escape(cell != nullptr ? *static_cast<const char**>(cell) : nullptr).c_str());
    } else if (command == "compile" && hasArg) {
      const int result = compile(reinterpret_cast<void*>(0x5EED), argv[++i]);
      std::printf("COMPILE %d\n", result);
    } else if (command == "compile-null") {
      std::printf("COMPILE %d\n", compile(nullptr, nullptr));
    } else if (command == "destroy") {
      destroy();
      std::printf("DESTROY\n");
    } else {
      std::printf("BAD-COMMAND %s\n", command.c_str());
      return 2;
    }
    std::fflush(stdout);
  }
  unloadLibrary(library);
  return 0;
}
