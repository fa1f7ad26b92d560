// tessaline-host: a command-line stand-in for the desktop host. It loads the plug-in from its
// own folder and runs it, and carries the tools a map team needs around a run. This file only
// picks the command; each lives in a file of its own.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "help_text.h"
#include "platform/platform.h"

int main(int rawArgc, char** rawArgv) {
  using namespace tessaline::host;
  tessaline::platform::useUtf8Terminal();
  // The arguments in UTF-8 on every OS (on Windows from the wide command line, whatever the
  // console's code page).
  std::vector<std::string> arguments = tessaline::platform::programArguments(rawArgc, rawArgv);
  std::vector<char*> pointers = {rawArgv[0]};
  for (std::string& argument : arguments) pointers.push_back(&argument[0]);
  const int argc = static_cast<int>(pointers.size());
  pointers.push_back(nullptr);
  char** argv = pointers.data();
  if (argc < 2) return usageError("no command given");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelpText, stdout);
      return kExitSuccess;
    }
  }
  const std::string command = argv[1];
  const Arguments args(argv + 2, argv + argc);
  if (command == "help") {
    std::fputs(kHelpText, stdout);
    return kExitSuccess;
  }
  if (command == "info") return infoCommand(args);
  if (command == "run") return runCommand(args);
  if (command == "check") return checkCommand(args);
  if (command == "review") return reviewCommand(args);
  if (command == "split-jobs") return splitJobsCommand(args);
  return usageError("unknown command '" + command + "'");
}
