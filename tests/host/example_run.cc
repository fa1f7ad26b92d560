/*
 * Sets up a separate program folder with example data for the host tests, runs the built host in
 * it through the shell, and reads back what the run left. The constructor lays out binaries, rule
 * file, work tables and job list under one root, and the other methods derive their paths from
 * that root. A test may alter those files before it calls run() or host(), which hand back exit
 * status and output. Report paths go from reports() to countCodes(), which reads them through
 * utf8Lines().
 */
#include "example_run.h"

#include <algorithm>
#include <filesystem>

#include "support/gbk.h"
#include "support/shell.h"

namespace tessaline {
namespace test {

namespace fs = std::filesystem;

// Nothing can be escaped inside single quotes, so a quote in the text ends the word, adds \' and
// opens it again: a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ExampleRun::ExampleRun(const std::string& kind, const std::vector<std::string>& extraJobs)
    : kind_(kind) {
  root_.makeDir("program");
  for (const char* file : {"tessaline-host", "libtessaline.so", "libGlossmereToolDLL.so",
                           "GlossmereDicts.ini"}) {
    // Copies, not links: the host finds its folder, and the plug-in its converter, by the path
    // of their own files.
    fs::copy_file(std::string(TESSALINE_BIN_DIR) + "/" + file, program() + "/" + file);
  }
  root_.makeDir("variable");
  root_.write("fixed/规则-" + kind + ".xml",
              gbk(readFile(std::string(TESSALINE_EXAMPLES_DIR) + "/rules/规则-" + kind + ".xml")));
  for (const char* unit : {"GZ001", "BJ001"}) {
    root_.makeDir(std::string("work/") + unit);
    int status = -1;
    runShell(shellQuoted(TESSALINE_MAKE_EXAMPLE_TABLES) + " " +
                 shellQuoted(std::string(TESSALINE_EXAMPLES_DIR) + "/data/" + unit) + " " +
                 shellQuoted(work(unit)) + " > /dev/null",
             &status);
  }
  std::vector<std::string> jobs = {"GZ001", "BJ001"};
  jobs.insert(jobs.end(), extraJobs.begin(), extraJobs.end());
  writeJobs(jobs);
}

void ExampleRun::writeJobs(const std::vector<std::string>& lines) const {
  std::string text = root() + "/work/\n";
  for (const std::string& line : lines) text += line + "\n";
  root_.write("data/jobs.txt", gbk(text));
}

HostResult ExampleRun::host(const std::vector<std::string>& args, bool terminal) const {
  std::string command = shellQuoted(program() + "/tessaline-host");
  for (const std::string& arg : args) command += " " + shellQuoted(arg);
  HostResult result;
  const std::string errFile = root() + "/.stderr";
  if (terminal) {
    // The command is quoted a second time because script -c takes it as one argument; -e passes on
    // the host's exit status, and the typescript goes to /dev/null.
    command = "cd " + shellQuoted(root()) + " && script -qec " + shellQuoted(command) +
              " /dev/null < /dev/null";
    result.out = runShell(command, &result.exitStatus);
  } else {
    command = "cd " + shellQuoted(root()) + " && " + command + " 2> " + shellQuoted(errFile);
    result.out = runShell(command, &result.exitStatus);
    result.err = readFile(errFile);
  }
  return result;
}

HostResult ExampleRun::run(const std::vector<std::string>& extra, bool terminal) const {
  std::vector<std::string> args = {"run", "--fixed", fixed(), "--variable", variable(), "--data",
                                   data()};
  args.insert(args.end(), extra.begin(), extra.end());
  return host(args, terminal);
}

std::vector<std::string> ExampleRun::reports() const {
  std::vector<std::string> found;
  const fs::path folder = program() + "/Reports";
  // A missing folder counts as no reports, so a test can also ask after a run that wrote none.
  if (!fs::exists(folder)) return found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().string());
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> utf8Lines(const std::string& path) {
  const std::string bytes = readFile(path);
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Splitting before decoding works because no GBK trail byte equals a line feed. A final line end
  // adds no empty line: "a\r\nb\r\n" gives a and b.
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(utf8(line));
    from = end + 1;
  }
  return lines;
}

int CodeCounts::of(const std::string& code) const {
  for (const auto& count : counts) {
    if (count.first == code) return count.second;
  }
  return 0;
}

CodeCounts countCodes(const std::vector<std::string>& reports) {
  CodeCounts counts;
  for (const std::string& report : reports) {
    for (const std::string& line : utf8Lines(report)) {
      std::vector<std::string> columns;
      std::size_t from = 0;
      // Collects the seven columns that end in a tab; the text after the seventh tab is not
      // needed. A line with fewer tabs is skipped below and does not enter the total.
      for (int i = 0; i < 7; ++i) {
        const std::size_t tab = line.find('\t', from);
        if (tab == std::string::npos) break;
        columns.push_back(line.substr(from, tab - from));
        from = tab + 1;
      }
      if (columns.size() != 7) continue;
      ++counts.total;
      auto found = std::find_if(counts.counts.begin(), counts.counts.end(),
                                [&](const auto& c) { return c.first == columns[5]; });
      if (found == counts.counts.end()) {
        counts.counts.emplace_back(columns[5], 1);
      } else {
        ++found->second;
      }
    }
  }
  return counts;
}

}  // namespace test
}  // namespace tessaline
