// tessaline-host: a command-line stand-in for the desktop host. It loads the plug-in from its
// own folder, shows the module information or runs one conversion, and prints the plug-in's
// messages in the terminal's UTF-8.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tessaline_plugin.h"

namespace {

using tessaline::platform::gbkToUtf8;
using tessaline::platform::utf8ToGbk;

constexpr int kExitSuccess = 0;
constexpr int kExitRunFailed = 1;
constexpr int kExitUsage = 2;

// The plug-in's base name: libtessaline.so; tessaline.dll names Tessaline.dll on Windows, whose
// file names ignore letter case.
constexpr char kPluginName[] = "tessaline";

const char kHelp[] =
    "Usage:\n"
    "  tessaline-host info\n"
    "  tessaline-host run --fixed DIR --variable DIR --data DIR\n"
    "  tessaline-host --help\n"
    "\n"
    "Loads the conversion plug-in (libtessaline.so, on Windows Tessaline.dll) from this\n"
    "program's own folder and calls it\n"
    "the way the map-data compilation host does.\n"
    "\n"
    "info   prints every module-information key of the plug-in and its value.\n"
    "\n"
    "run    converts the name fields of the DBF tables of the work folders a job list names:\n"
    "  --fixed DIR     the fixed folder. It holds exactly one rule file with the extension\n"
    "                  .xml; the part of its name after the last '-' is the conversion kind:\n"
    "                  双语转换 (bilingual), 简繁体转换 (simplified/traditional) or\n"
    "                  全半角转换 (full-width/half-width), e.g. 规则-双语转换.xml. Its\n"
    "                  <Translate> blocks say which table fields are converted and how.\n"
    "  --variable DIR  the variable folder; it must be given but is not read.\n"
    "  --data DIR      the data folder. It holds exactly one job list, a file with the\n"
    "                  extension .txt: the first line is a base path, every further non-empty\n"
    "                  line a work folder written relative to it (base and line are joined as\n"
    "                  they are, so the base normally ends with a separator).\n"
    "  The converter's dictionary folder is the first line of GlossmereDicts.ini beside this\n"
    "  program; the converter library libGlossmereToolDLL.so (GlossmereToolDLL.dll) is loaded\n"
    "  from the plug-in's folder. Each worker thread writes a change report (tab-separated, one line per changed\n"
    "  value) into Reports/ beside this program, named <yymmdd-HHMMSS>-<thread>.csv.\n"
    "  The plug-in's messages are printed as they arrive; errors go to standard error.\n"
    "\n"
    "Arguments are UTF-8 (on Windows they come from the wide command line, whatever the\n"
    "console's code page) and are handed to the plug-in in GBK; an argument with a character\n"
    "that GBK lacks is refused before the plug-in is called.\n"
    "\n"
    "Exit status: 0 the run succeeded (or info/help was shown), 1 the plug-in reported a failed\n"
    "run or could not be loaded, 2 usage error.\n";

int usageError(const std::string& problem) {
  std::fprintf(stderr, "tessaline-host: %s\nTry 'tessaline-host --help'.\n", problem.c_str());
  return kExitUsage;
}

// The plug-in and its four functions, loaded from this program's own folder.
struct Plugin {
  tessaline::platform::SharedLibrary library;
  QZRGetInfoFn getInfo = nullptr;
  QZRGetHandleFn getHandle = nullptr;
  QZRCompileFn compile = nullptr;
  QZRDestroyFn destroy = nullptr;

  bool load() {
    const std::string exe = tessaline::platform::executablePath();
    const std::size_t separator = tessaline::platform::lastSeparator(exe);
    const std::string folder = separator == std::string::npos ? "." : exe.substr(0, separator);
    const std::string path = folder + "/" + tessaline::platform::sharedLibraryFileName(kPluginName);
    if (!library.open(path)) {
      std::fprintf(stderr, "tessaline-host: cannot load the plug-in %s\n", gbkToUtf8(path).c_str());
      return false;
    }
    getInfo = reinterpret_cast<QZRGetInfoFn>(library.symbol("QZRGetInfo"));
    getHandle = reinterpret_cast<QZRGetHandleFn>(library.symbol("QZRGetHandle"));
    compile = reinterpret_cast<QZRCompileFn>(library.symbol("QZRCompile"));
    destroy = reinterpret_cast<QZRDestroyFn>(library.symbol("QZRDestroy"));
    if (getInfo == nullptr || getHandle == nullptr || compile == nullptr || destroy == nullptr) {
      std::fprintf(stderr, "tessaline-host: %s lacks one of its functions\n", gbkToUtf8(path).c_str());
      return false;
    }
    return true;
  }
};

// Prints `text` (GBK) as UTF-8 on `stream`, each line after the first indented by `indent`.
void printIndented(std::FILE* stream, const std::string& text, const char* indent) {
  const std::string utf8 = gbkToUtf8(text);
  for (char c : utf8) {
    std::fputc(c, stream);
    if (c == '\n') std::fputs(indent, stream);
  }
  std::fputc('\n', stream);
}

int showInfo() {
  Plugin plugin;
  if (!plugin.load()) return kExitRunFailed;
  static const char* const kKeys[] = {"MDLNAME", "VERSION", "FUNCTION", "DLLINI",
                                      "DLLSET",  "COMPSET", "DATE",     "AUTHOR"};
  for (const char* key : kKeys) {
    char keyBuffer[64];
    std::strcpy(keyBuffer, key);
    char value[1024] = "";
    if (plugin.getInfo(keyBuffer, value) != 16) {
      std::printf("%-9s (no value)\n", key);
      continue;
    }
    std::printf("%-9s ", key);
    printIndented(stdout, value, "          ");
  }
  return kExitSuccess;
}

void TESSALINE_CALL printMessage(int code, const char* text, void* /*userData*/) {
  std::string body = text != nullptr ? text : "";
  if (!body.empty() && body.back() == '\n') body.pop_back();
  if (code == 0x80000) {
    std::fflush(stdout);
    std::fputs("error: ", stderr);
    printIndented(stderr, body, "       ");
    std::fflush(stderr);
  } else if (code == 0x40000) {
    std::fputs("report columns: ", stdout);
    printIndented(stdout, body, "");
    std::fflush(stdout);
  } else {
    printIndented(stdout, body, "");
    std::fflush(stdout);
  }
}

int runConversion(int argc, char** argv) {
  const char* names[] = {"--fixed", "--variable", "--data"};
  std::string values[3];
  bool given[3] = {false, false, false};
  for (int i = 2; i < argc; ++i) {
    int which = -1;
    for (int n = 0; n < 3; ++n) {
      if (std::strcmp(argv[i], names[n]) == 0) which = n;
    }
    if (which < 0) return usageError(std::string("unknown argument '") + argv[i] + "'");
    if (i + 1 >= argc) return usageError(std::string(names[which]) + " needs a folder");
    bool exact = true;
    values[which] = utf8ToGbk(argv[++i], &exact);
    if (!exact) {
      return usageError(std::string("the folder of ") + names[which] + " '" + argv[i] +
                        "' has a character that GBK cannot represent");
    }
    given[which] = true;
  }
  for (int n = 0; n < 3; ++n) {
    if (!given[n]) return usageError(std::string("missing ") + names[n] + " DIR");
  }

  Plugin plugin;
  if (!plugin.load()) return kExitRunFailed;
  plugin.getHandle(values[0].c_str(), values[1].c_str(), nullptr, printMessage);
  const int result = plugin.compile(nullptr, values[2].c_str());
  plugin.destroy();
  std::fflush(stdout);
  return result == 1 ? kExitSuccess : kExitRunFailed;
}

}  // namespace

int main(int rawArgc, char** rawArgv) {
  tessaline::platform::useUtf8Terminal();
  // The arguments in UTF-8 on every OS (on Windows from the wide command line).
  std::vector<std::string> arguments = tessaline::platform::programArguments(rawArgc, rawArgv);
  std::vector<char*> pointers = {rawArgv[0]};
  for (std::string& argument : arguments) pointers.push_back(&argument[0]);
  const int argc = static_cast<int>(pointers.size());
  pointers.push_back(nullptr);
  char** argv = pointers.data();
  if (argc < 2) return usageError("no command given");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return kExitSuccess;
    }
  }
  const std::string command = argv[1];
  if (command == "help") {
    std::fputs(kHelp, stdout);
    return kExitSuccess;
  }
  if (command == "info") {
    if (argc != 2) return usageError("info takes no arguments");
    return showInfo();
  }
  if (command == "run") return runConversion(argc, argv);
  return usageError("unknown command '" + command + "'");
}
