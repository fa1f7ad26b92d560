/*
 * Splits a command's arguments into options and positional arguments, and converts texts between
 * the terminal's UTF-8 and the system's GBK. parseOptions and toSystemText print their own message
 * through usageError before returning false, so a caller only has to return kExitUsage.
 */
#include <algorithm>
#include <cstdio>

#include "commands.h"
#include "platform/platform.h"

namespace tessaline {
namespace host {

int usageError(const std::string& problem) {
  std::fprintf(stderr, "tessaline-host: %s\nTry 'tessaline-host --help'.\n", problem.c_str());
  return kExitUsage;
}

std::string Options::get(const std::string& name, const std::string& fallback, bool* given) const {
  for (const auto& value : values) {
    if (value.first == name) {
      if (given != nullptr) *given = true;
      return value.second;
    }
  }
  if (given != nullptr) *given = false;
  return fallback;
}

// Asks for presence, not for a value, so an option given with an empty value counts as given.
bool Options::has(const std::string& name) const {
  bool given = false;
  get(name, "", &given);
  return given;
}

bool parseOptions(const Arguments& args, const std::vector<std::string>& withValue,
                  const std::vector<std::string>& flags, bool allowPositional, Options* options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      options->values.emplace_back(arg, "");
      continue;
    }
    if (std::find(withValue.begin(), withValue.end(), arg) != withValue.end()) {
      // The next argument is taken as the value whatever it looks like: "--data --fixed" makes
      // "--fixed" the value of --data.
      if (i + 1 >= args.size()) {
        usageError(arg + " needs a value");
        return false;
      }
      if (options->has(arg)) {
        usageError(arg + " is given twice");
        return false;
      }
      options->values.emplace_back(arg, args[++i]);
      continue;
    }
    // A lone "-" passes as positional where those are allowed; anything longer that starts with
    // "-" is refused as unknown.
    if (!allowPositional || (arg.size() > 1 && arg[0] == '-')) {
      usageError("unknown argument '" + arg + "'");
      return false;
    }
    options->positional.push_back(arg);
  }
  return true;
}

// *gbk is written even when the conversion is not exact, so use it only after a true result.
bool toSystemText(const std::string& utf8, const std::string& what, std::string* gbk) {
  bool exact = true;
  *gbk = platform::utf8ToGbk(utf8, &exact);
  if (!exact) {
    usageError("the " + what + " '" + utf8 + "' has a character that GBK cannot represent");
    return false;
  }
  return true;
}

std::string shownPath(const std::string& path) { return platform::toNativePath(path); }

}  // namespace host
}  // namespace tessaline
