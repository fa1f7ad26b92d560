// A program folder of its own with the built host, plug-in and converter, and the example data
// laid out for one conversion kind as scripts/example.sh lays it out:
//   <root>/program    tessaline-host, libtessaline.so, libGlossmereToolDLL.so, GlossmereDicts.ini
//   <root>/fixed      规则-<kind>.xml (GBK)
//   <root>/variable   empty
//   <root>/data       jobs.txt: <root>/work/, then the work folders
//   <root>/work/GZ001, BJ001   the example tables
// Paths here are native (UTF-8).
#ifndef TESSALINE_TESTS_HOST_EXAMPLE_RUN_H_
#define TESSALINE_TESTS_HOST_EXAMPLE_RUN_H_

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tessaline {
namespace test {

struct HostResult {
  int exitStatus = -1;
  std::string out;  // standard output; on a terminal, everything the terminal showed
  std::string err;  // standard error (empty on a terminal)
};

class ExampleRun {
 public:
  // `kind` is the conversion kind in UTF-8; `extraJobs` are job list lines after GZ001 and BJ001.
  explicit ExampleRun(const std::string& kind, const std::vector<std::string>& extraJobs = {});

  const std::string& root() const { return root_.path(); }
  std::string program() const { return root() + "/program"; }
  std::string fixed() const { return root() + "/fixed"; }
  std::string variable() const { return root() + "/variable"; }
  std::string data() const { return root() + "/data"; }
  std::string work(const std::string& unit) const { return root() + "/work/" + unit; }
  std::string ruleFile() const { return fixed() + "/规则-" + kind_ + ".xml"; }

  // Replaces the job list with the base <root>/work/ and `lines` (UTF-8, written in GBK).
  void writeJobs(const std::vector<std::string>& lines) const;
  // Writes `file` (a path below the root) with `bytes`.
  std::string write(const std::string& file, const std::string& bytes) const { return root_.write(file, bytes); }
  // Creates the folder `folder` (a path below the root).
  std::string makeDir(const std::string& folder) const { return root_.makeDir(folder); }

  // Runs the program folder's tessaline-host with `args` in the root folder; with `terminal`
  // under a pseudo-terminal (both streams then arrive in `out`).
  HostResult host(const std::vector<std::string>& args, bool terminal = false) const;
  // "run --fixed F --variable V --data D" followed by `extra`.
  HostResult run(const std::vector<std::string>& extra = {}, bool terminal = false) const;

  // The report files in <program>/Reports, sorted.
  std::vector<std::string> reports() const;

 private:
  TempDir root_;
  std::string kind_;
};

// `text` as one word of /bin/sh.
std::string shellQuoted(const std::string& text);

// The lines (CR LF removed) of the GBK file `path`, in UTF-8.
std::vector<std::string> utf8Lines(const std::string& path);

// The description column of every line of the reports, counted.
struct CodeCounts {
  std::vector<std::pair<std::string, int>> counts;  // in first-seen order
  int total = 0;
  int of(const std::string& code) const;
};
CodeCounts countCodes(const std::vector<std::string>& reports);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_HOST_EXAMPLE_RUN_H_
