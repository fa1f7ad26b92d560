#include "support/program_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

extern char** environ;

namespace tessaline {
namespace test {

namespace fs = std::filesystem;

namespace {

// The text of an escaped field of the recording host's output.
std::string unescape(const std::string& text) {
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
  const std::size_t space = rest->find(' ');
  std::string word = rest->substr(0, space);
  *rest = space == std::string::npos ? std::string() : rest->substr(space + 1);
  return word;
}

void copyExecutable(const std::string& from, const std::string& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

HostRun parseOutput(const std::string& output) {
  HostRun run;
  run.output = output;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::string rest = line;
    const std::string tag = takeWord(&rest);
    if (tag == "MSG") {
      HostMessage message;
      message.code = std::atoi(takeWord(&rest).c_str());
      message.userData = takeWord(&rest);
      message.text = unescape(rest);
      run.messages.push_back(message);
    } else if (tag == "INFO") {
      InfoAnswer info;
      info.result = std::atoi(takeWord(&rest).c_str());
      info.key = unescape(takeWord(&rest));
      info.value = unescape(rest);
      run.infos.push_back(info);
    } else if (tag == "HANDLE") {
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
  fs::create_directories(programPath());
  fs::create_directories(dictionaryFolder());
  copyExecutable(TESSALINE_RECORDING_HOST, programPath() + "/recording-host");
  copyExecutable(TESSALINE_PLUGIN_LIBRARY, programPath() + "/libtessaline.so");
  if (withConverter) {
    copyExecutable(TESSALINE_SCRIPTED_CONVERTER, programPath() + "/libGlossmereToolDLL.so");
  }
  writeIni(systemPath(dictionaryFolder()) + "\n");
}

std::string ProgramFolder::systemPath(const std::string& nativePath) { return gbk(nativePath); }

void ProgramFolder::writeIni(const std::string& bytes) const {
  root_.write("program/GlossmereDicts.ini", bytes);
}

void ProgramFolder::removeIni() const {
  std::error_code ignored;
  fs::remove(programPath() + "/GlossmereDicts.ini", ignored);
}

void ProgramFolder::writeScript(const std::string& tsv) const { root_.write("dicts/script.tsv", tsv); }

std::vector<std::string> ProgramFolder::callLog() const {
  std::vector<std::string> lines;
  std::istringstream in(readFile(dictionaryFolder() + "/calls.log"));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string ProgramFolder::makeFolder(const std::string& relative) const {
  return systemPath(root_.makeDir(relative));
}

std::string ProgramFolder::writeFile(const std::string& relative, const std::string& bytes) const {
  return systemPath(root_.write(relative, bytes));
}

std::string ProgramFolder::makeFixedFolder(const std::string& ruleFileName,
                                           const std::string& rules) const {
  root_.write("fixed/" + ruleFileName, rules);
  return systemPath(root_.file("fixed"));
}

std::string ProgramFolder::makeDataFolder(const std::string& jobList) const {
  root_.write("data/jobs.txt", jobList);
  return systemPath(root_.file("data"));
}

std::string ProgramFolder::workBase() const {
  root_.makeDir("work");
  return systemPath(root_.file("work")) + "/";
}

std::string ProgramFolder::makeWorkFolder(const std::string& name) const {
  return systemPath(root_.makeDir("work/" + name));
}

namespace {

// Runs `program` with `args` and the environment of this process (TESSALINE_TEST_CPUS set to
// `cpus` when it is positive, removed otherwise), standard output and error into the files
// given. Returns the exit status, -1 when the process did not exit normally.
int spawnAndWait(const std::string& program, const std::vector<std::string>& commands, int cpus,
                 const std::vector<std::string>& extra, const std::string& outPath,
                 const std::string& errPath) {
  std::vector<std::string> args = {program};
  args.insert(args.end(), commands.begin(), commands.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  std::vector<std::string> env;
  auto overridden = [&extra](const char* entry) {
    for (const std::string& e : extra) {
      const std::size_t name = e.find('=') + 1;
      if (std::strncmp(entry, e.c_str(), name) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "TESSALINE_TEST_CPUS=", 20) != 0 && !overridden(*e)) env.push_back(*e);
  }
  if (cpus > 0) env.push_back("TESSALINE_TEST_CPUS=" + std::to_string(cpus));
  env.insert(env.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(&entry[0]);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string nextOutputName(const std::string& root) {
  static std::atomic<int> runs{0};
  return root + "/process-" + std::to_string(runs++);
}

}  // namespace

HostRun ProgramFolder::run(const std::vector<std::string>& commands, int cpus) const {
  const std::string output = nextOutputName(root());
  const int status =
      spawnAndWait(programPath() + "/recording-host", commands, cpus, environment_, output + ".out",
                   output + ".err");
  HostRun result = parseOutput(readFile(output + ".out"));
  result.exitStatus = status;
  return result;
}

CommandResult ProgramFolder::runTessalineHost(const std::vector<std::string>& args) const {
  const std::string host = programPath() + "/tessaline-host";
  if (!fs::exists(host)) copyExecutable(TESSALINE_HOST_PROGRAM, host);
  const std::string output = nextOutputName(root());
  CommandResult result;
  result.exitStatus = spawnAndWait(host, args, 0, environment_, output + ".out", output + ".err");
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
  std::error_code error;
  for (fs::directory_iterator it(programPath() + "/Reports", error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramFolder::readReport(const std::string& name) const {
  return readFile(programPath() + "/Reports/" + name);
}

bool ProgramFolder::hasReportsFolder() const { return fs::is_directory(programPath() + "/Reports"); }

int ProgramFolder::availableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return CPU_COUNT(&set);
}

std::string scriptedConverterLibrary() { return TESSALINE_SCRIPTED_CONVERTER; }

std::string writeFaultsLibrary() { return TESSALINE_WRITE_FAULTS; }

bool parseReportName(const std::string& name, int* thread) {
  // yymmdd-HHMMSS-N.csv
  if (name.size() < 19 || name.compare(name.size() - 4, 4, ".csv") != 0) return false;
  for (std::size_t i = 0; i < 14; ++i) {
    const bool dash = i == 6 || i == 13;
    if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  const std::string number = name.substr(14, name.size() - 18);
  if (number.empty() || number[0] == '0') return false;
  for (char c : number) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  *thread = std::atoi(number.c_str());
  return true;
}

}  // namespace test
}  // namespace tessaline
