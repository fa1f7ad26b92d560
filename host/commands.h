// The commands of tessaline-host. Each takes the arguments after the command's name (UTF-8, as
// the terminal gives them) and returns the program's exit status.
#ifndef TESSALINE_HOST_COMMANDS_H_
#define TESSALINE_HOST_COMMANDS_H_

#include <string>
#include <vector>

namespace tessaline {
namespace host {

constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;  // a failed run, findings of check, a tool that could not finish
constexpr int kExitUsage = 2;

using Arguments = std::vector<std::string>;

int infoCommand(const Arguments& args);
int runCommand(const Arguments& args);
int checkCommand(const Arguments& args);
int reviewCommand(const Arguments& args);
int splitJobsCommand(const Arguments& args);

// Prints "tessaline-host: <problem>" and the pointer to --help on standard error; returns
// kExitUsage.
int usageError(const std::string& problem);

// The options of a command: "--name value" pairs and, for the names in `flags`, "--name" alone;
// every other argument is positional. Returns false after a usage message on standard error
// when an option is unknown or lacks its value.
struct Options {
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::string> positional;
  // The value of `name`, or `fallback`; *given (when not null) tells whether it was there.
  std::string get(const std::string& name, const std::string& fallback = "",
                  bool* given = nullptr) const;
  bool has(const std::string& name) const;
};
bool parseOptions(const Arguments& args, const std::vector<std::string>& withValue,
                  const std::vector<std::string>& flags, bool allowPositional, Options* options);

// `utf8` in GBK for the plug-in and the file system. Returns false after a usage message when
// it has a character that GBK lacks; `what` names the argument.
bool toSystemText(const std::string& utf8, const std::string& what, std::string* gbk);

// A system path (GBK, "\\" separators) as the terminal shows it: the OS's own form, in UTF-8.
std::string shownPath(const std::string& path);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_COMMANDS_H_
