/*
 * Builds a program folder on disk, runs host programs in it and turns their output into values
 * that tests can compare. The constructor copies the host and the libraries and writes an ini that
 * names the dictionary folder; tests then add scripts, rules, job lists and work folders before
 * they start a run. Each run writes to its own pair of output files, and the recording host's
 * lines are sorted by their leading tag. Files are opened here by native path, while the folder
 * and file paths handed to tests for the host are GBK.
 */
#include "support/program_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/gbk.h"
#include "support/os.h"

namespace tessaline {
namespace test {

namespace fs = std::filesystem;

namespace {

// The text of an escaped field of the recording host's output.
std::string unescape(const std::string& text) {
  // A backslash and an n become a newline; before another character the backslash is dropped and
  // the character kept. Two backslashes and an n therefore give a backslash and an n. A single
  // backslash at the very end stays.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits off the first space-separated word of *rest.
std::string takeWord(std::string* rest) {
  // Without a space the whole text is the word and *rest becomes empty. "MSG 5 7 hi" gives "MSG"
  // and leaves "5 7 hi"; two spaces in a row would give an empty word.
  const std::size_t space = rest->find(' ');
  std::string word = rest->substr(0, space);
  *rest = space == std::string::npos ? std::string() : rest->substr(space + 1);
  return word;
}

// An existing target is overwritten and its permissions are replaced, not extended. No error code
// is passed, so a failure throws.
void copyExecutable(const std::string& from, const std::string& to) {
  fs::copy_file(fs::u8path(from), fs::u8path(to), fs::copy_options::overwrite_existing);
  fs::permissions(fs::u8path(to), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Lines with an unknown tag are skipped but remain in run.output. The exit status is not known
// here; run fills it in.
HostRun parseOutput(const std::string& output) {
  HostRun run;
  run.output = output;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::string rest = line;
    const std::string tag = takeWord(&rest);
    if (tag == "MSG") {
      // The text comes last because it may contain spaces: "MSG 12 7 two words" gives code 12,
      // user data "7" and the text "two words".
      HostMessage message;
      message.code = std::atoi(takeWord(&rest).c_str());
      message.userData = takeWord(&rest);
      message.text = unescape(rest);
      run.messages.push_back(message);
    } else if (tag == "INFO") {
      InfoAnswer info;
      info.result = std::atoi(takeWord(&rest).c_str());
      // The key is a single word, so it is split off before it is unescaped; just the value may
      // contain plain spaces.
      info.key = unescape(takeWord(&rest));
      info.value = unescape(rest);
      run.infos.push_back(info);
    } else if (tag == "HANDLE") {
      // Both lists grow together, so a handle and its text share an index.
      run.handles.push_back(takeWord(&rest));
      run.handleTexts.push_back(unescape(rest));
    } else if (tag == "COMPILE") {
      run.compileResults.push_back(std::atoi(rest.c_str()));
    }
  }
  return run;
}

}  // namespace

std::vector<std::string> HostRun::textsWithCode(int code) const {
  std::vector<std::string> texts;
  for (const HostMessage& message : messages) {
    if (message.code == code) texts.push_back(message.text);
  }
  return texts;
}

std::vector<int> HostRun::codes() const {
  std::vector<int> result;
  for (const HostMessage& message : messages) result.push_back(message.code);
  return result;
}

ProgramFolder::ProgramFolder(bool withConverter) {
  fs::create_directories(fs::u8path(programPath()));
  fs::create_directories(fs::u8path(dictionaryFolder()));
  copyExecutable(TESSALINE_RECORDING_HOST, programPath() + "/" + programFileName("recording-host"));
  copyExecutable(TESSALINE_PLUGIN_LIBRARY, programPath() + "/" + pluginLibraryFileName());
  if (withConverter) {
    copyExecutable(TESSALINE_SCRIPTED_CONVERTER, programPath() + "/" + converterLibraryFileName());
  }
  // The ini holds the dictionary folder as GBK bytes, followed by a newline.
  writeIni(gbkPath(dictionaryFolder()) + "\n");
}

std::string ProgramFolder::gbkPath(const std::string& nativePath) { return gbk(nativePath); }

void ProgramFolder::writeIni(const std::string& bytes) const {
  root_.write("program/GlossmereDicts.ini", bytes);
}

void ProgramFolder::removeIni() const {
  // The error is not looked at, so removing an ini that is already gone does no harm.
  std::error_code ignored;
  fs::remove(fs::u8path(programPath() + "/GlossmereDicts.ini"), ignored);
}

void ProgramFolder::writeScript(const std::string& tsv) const { root_.write("dicts/script.tsv", tsv); }

std::vector<std::string> ProgramFolder::callLog() const {
  std::vector<std::string> lines;
  std::istringstream in(readFile(dictionaryFolder() + "/calls.log"));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> ProgramFolder::nullUnloads() const {
  return linesOf(readFile(programPath() + "/null-unloads.log"));
}

std::vector<std::string> ProgramFolder::nullHandleCalls() const {
  return linesOf(readFile(programPath() + "/null-calls.log"));
}

std::string ProgramFolder::makeFolder(const std::string& relative) const {
  return gbkPath(root_.makeDir(relative));
}

std::string ProgramFolder::writeFile(const std::string& relative, const std::string& bytes) const {
  return gbkPath(root_.write(relative, bytes));
}

std::string ProgramFolder::makeFixedFolder(const std::string& ruleFileName,
                                           const std::string& rules) const {
  // Rule files given in several calls gather in the one folder "fixed"; the path returned is that
  // folder's, not the file's.
  root_.write("fixed/" + ruleFileName, rules);
  return gbkPath(root_.file("fixed"));
}

std::string ProgramFolder::makeDataFolder(const std::string& jobList) const {
  root_.write("data/jobs.txt", jobList);
  return gbkPath(root_.file("data"));
}

std::string ProgramFolder::workBase() const {
  root_.makeDir("work");
  // The slash at the end lets a work folder's name be appended directly.
  return gbkPath(root_.file("work")) + "/";
}

std::string ProgramFolder::makeWorkFolder(const std::string& name) const {
  return gbkPath(root_.makeDir("work/" + name));
}

namespace {

std::string nextOutputName(const std::string& root) {
  // One counter serves all program folders in the process, and being atomic it gives runs on
  // different threads different names: process-0, process-1 and so on.
  static std::atomic<int> runs{0};
  return root + "/process-" + std::to_string(runs++);
}

}  // namespace

HostRun ProgramFolder::run(const std::vector<std::string>& commands, int cpus) const {
  const std::string output = nextOutputName(root());
  // The true marks the commands as GBK bytes, which matters on Windows, where they must become
  // UTF-16.
  const int status =
      spawnAndWait(programPath() + "/" + programFileName("recording-host"), commands, true, cpus,
                   output + ".out", output + ".err");
  // Only standard output is parsed; what the host wrote to standard error stays in the .err file.
  HostRun result = parseOutput(readFile(output + ".out"));
  result.exitStatus = status;
  return result;
}

CommandResult ProgramFolder::runTessalineHost(const std::vector<std::string>& args) const {
  const std::string host = programPath() + "/" + programFileName("tessaline-host");
  // The program is copied on the first call, and later calls in the same folder reuse it.
  if (!fs::exists(fs::u8path(host))) copyExecutable(TESSALINE_HOST_PROGRAM, host);
  const std::string output = nextOutputName(root());
  CommandResult result;
  // Here the arguments are UTF-8, and a processor count of 0 removes the processor variable from
  // the child's environment.
  result.exitStatus = spawnAndWait(host, args, false, 0, output + ".out", output + ".err");
  result.out = readFile(output + ".out");
  result.err = readFile(output + ".err");
  return result;
}

HostRun ProgramFolder::compile(const std::string& fixed, const std::string& variable,
                               const std::string& data, int cpus) const {
  return run({"handle", fixed, variable, "compile", data}, cpus);
}

std::vector<std::string> ProgramFolder::reportNames() const {
  std::vector<std::string> names;
  // With an error code the iterator does not throw, so a missing Reports folder gives an empty
  // list.
  std::error_code error;
  for (fs::directory_iterator it(fs::u8path(programPath() + "/Reports"), error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().u8string());
  }
  // The order of a directory listing is unspecified, so the names are sorted. This is text order:
  // at the same time of day, thread 10 comes before thread 2.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramFolder::readReport(const std::string& name) const {
  return readFile(programPath() + "/Reports/" + name);
}

bool ProgramFolder::hasReportsFolder() const {
  return fs::is_directory(fs::u8path(programPath() + "/Reports"));
}

int ProgramFolder::availableProcessors() { return processorsOfThisProcess(); }

std::string scriptedConverterLibrary() { return TESSALINE_SCRIPTED_CONVERTER; }

std::string builtPluginLibrary() { return TESSALINE_PLUGIN_LIBRARY; }

// The shortest name that passes has 14 characters up to the second dash, one digit and ".csv", 19
// in all. *thread is written only when the whole name fits.
bool parseReportName(const std::string& name, int* thread) {
  // yymmdd-HHMMSS-N.csv
  if (name.size() < 19 || name.compare(name.size() - 4, 4, ".csv") != 0) return false;
  for (std::size_t i = 0; i < 14; ++i) {
    const bool dash = i == 6 || i == 13;
    if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  // 14 characters before the number and 4 after it make the 18 subtracted: a name of 20 characters
  // leaves two digits.
  const std::string number = name.substr(14, name.size() - 18);
  // A leading zero is refused, so neither "0" nor "01" passes and the lowest thread number is 1.
  if (number.empty() || number[0] == '0') return false;
  for (char c : number) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  *thread = std::atoi(number.c_str());
  return true;
}

}  // namespace test
}  // namespace tessaline
