// tessaline-host info: every module-information key of the plug-in and its value.
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "plugin_loader.h"

namespace tessaline {
namespace host {

// A key without a value is reported in its row and does not change the exit status.
int infoCommand(const Arguments& args) {
  if (!args.empty()) return usageError("info takes no arguments");
  Plugin plugin;
  if (!plugin.load()) return kExitFailed;
  static const char* const kKeys[] = {"MDLNAME", "VERSION", "FUNCTION", "DLLINI",
                                      "DLLSET",  "COMPSET", "DATE",     "AUTHOR"};
  for (const char* key : kKeys) {
    // The plug-in is given a writable copy of the key; the longest key, 8 characters, fits easily.
    char keyBuffer[64];
    std::strcpy(keyBuffer, key);
    char value[1024] = "";
    if (plugin.getInfo(keyBuffer, value) != TESSALINE_INFO_VALUE) {
      std::printf("%-9s (no value)\n", key);
      continue;
    }
    std::printf("%-9s ", key);
    const std::string utf8 = platform::gbkToUtf8(value);
    for (char c : utf8) {
      std::fputc(c, stdout);
      // Ten spaces match the key column, 9 characters padded plus one blank, so further lines of a
      // value stand under its first.
      if (c == '\n') std::fputs("          ", stdout);
    }
    std::fputc('\n', stdout);
  }
  return kExitSuccess;
}

}  // namespace host
}  // namespace tessaline
