// Fuzzes the job list reader with arbitrary bytes as the data folder's job list. Besides
// crashes and sanitizer reports, a run aborts when the list is not the base path (the first
// line) joined to each further non-empty line in file order, an entry holds a byte its line
// lacks (a zero byte above all), two entries of the same text are both handed out, the first
// entry naming a path where nothing exists is not handed out, the queue
// hands out other than the waiting entries once each in list order, or reading the same file
// again into the list hands out anything more: every folder is already named.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "gbk_checks.h"
#include "run/job_list.h"

namespace tessaline {
namespace {

constexpr char kTarget[] = "job_list_fuzz";

// The data folder of the whole fuzzing run, removed at exit.
struct DataFolder {
  DataFolder() {
    char pattern[] = "/tmp/job_list_fuzz.XXXXXX";
    if (mkdtemp(pattern) == nullptr) fuzz::fail(kTarget, "cannot make a temporary folder");
    path = pattern;
    file = path + "/jobs.txt";
  }
  ~DataFolder() {
    unlink(file.c_str());
    rmdir(path.c_str());
  }
  std::string path;
  std::string file;
};

// The lines of a text file as a reader gives them: split at "\n", which is dropped with one
// "\r" before it; a last line without "\n" keeps everything.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace
}  // namespace tessaline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaline;
  static DataFolder folder;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::FILE* file = std::fopen(folder.file.c_str(), "wb");
  if (file == nullptr || std::fwrite(input.data(), 1, input.size(), file) != input.size() ||
      std::fclose(file) != 0) {
    fuzz::fail(kTarget, "cannot write the job list");
  }

  JobList list;
  if (list.build(folder.path) != 0) fuzz::fail(kTarget, "the job list was not read");
  const std::vector<std::string> lines = linesOf(input);
  std::vector<std::string> expected;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) expected.push_back(lines[0] + lines[i]);
  }
  if (list.size() != expected.size()) fuzz::fail(kTarget, "wrong number of entries");

  // What the queue hands out: entries in list order, each as base + line, no text twice.
  const std::size_t waiting = list.waitingCount();
  std::vector<bool> handedOut(expected.size(), false);
  std::set<std::string> handedTexts;
  std::string workFolder;
  std::size_t index = 0;
  std::size_t count = 0;
  bool first = true;
  std::size_t previous = 0;
  while (list.takeNextJob(&workFolder, &index)) {
    if (index >= expected.size() || (!first && index <= previous)) {
      fuzz::fail(kTarget, "the queue does not hand out entries in list order");
    }
    if (workFolder != expected[index]) fuzz::fail(kTarget, "an entry is not base + line");
    if (!handedTexts.insert(workFolder).second) fuzz::fail(kTarget, "one folder is handed out twice");
    handedOut[index] = true;
    previous = index;
    first = false;
    ++count;
  }
  if (count != waiting) fuzz::fail(kTarget, "the queue handed out other than the waiting entries");

  // The first entry of each text is handed out, unless something exists at its path: then an
  // earlier entry may name the same folder written otherwise. (Only ASCII paths are looked up
  // here, as the file system sees GBK paths converted, with "/" for "\".)
  std::set<std::string> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!seen.insert(expected[i]).second || handedOut[i]) continue;
    bool ascii = expected[i].find('\0') == std::string::npos;
    for (char c : expected[i]) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string native = expected[i];
    for (char& c : native) c = c == '\\' ? '/' : c;  // paths are written with "\"
    struct stat info;
    if (ascii && stat(native.c_str(), &info) != 0) {
      fuzz::fail(kTarget, "a folder named first is not handed out");
    }
  }

  if (list.build(folder.path) != 0) fuzz::fail(kTarget, "the job list was not read again");
  if (list.size() != 2 * expected.size()) fuzz::fail(kTarget, "wrong number of entries again");
  if (list.waitingCount() != 0 || list.takeNextJob(&workFolder, &index)) {
    fuzz::fail(kTarget, "a folder read a second time was handed out");
  }
  return 0;
}
