// A program folder made for one test, and a recording host run inside it: the built plug-in is
// loaded through its exports by a separate process, as a real host loads it.
//
//   ProgramFolder program;                      // recording-host, libtessaline.so, converter
//   program.writeScript("*\t*\t*\t8\tRESULT\n");  // the scripted converter's answers
//   std::string fixed = program.makeFixedFolder("规则-双语转换.xml", rules);
//   std::string data = program.makeDataFolder(program.workBase() + "\nA001\n");
//   program.makeWorkFolder("A001");
//   HostRun run = program.compile(fixed, program.makeFolder("variable"), data);
//   EXPECT_EQ(1, run.compileResult());
//
// Paths that the plug-in sees ("GBK paths") are GBK; paths that the test's own file
// operations use ("native paths") are UTF-8. Names given to the helpers are UTF-8.
#ifndef TESSALINE_TESTS_SUPPORT_PROGRAM_FOLDER_H_
#define TESSALINE_TESTS_SUPPORT_PROGRAM_FOLDER_H_

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tessaline_plugin.h"

namespace tessaline {
namespace test {

// Message codes as the host receives them.
constexpr int kHostProgress = TESSALINE_MESSAGE_PROGRESS;
constexpr int kHostHeader = TESSALINE_MESSAGE_HEADER;
constexpr int kHostError = TESSALINE_MESSAGE_ERROR;

// One callback the plug-in made.
struct HostMessage {
  int code = 0;
  std::string userData;  // as printed, e.g. "0x1001"; "0" for null
  std::string text;      // the GBK bytes of the text
};

// One QZRGetInfo call: its result and both buffers after the call.
struct InfoAnswer {
  int result = 0;
  std::string key;
  std::string value;
};

// What one recording-host process printed, parsed; every list in the order of events.
struct HostRun {
  int exitStatus = -1;            // the process's exit status; -1 when it did not exit normally
  std::string output;             // standard output as it came
  std::vector<HostMessage> messages;
  std::vector<InfoAnswer> infos;
  std::vector<std::string> handles;      // the pointers QZRGetHandle returned, as printed
  std::vector<std::string> handleTexts;  // the text each returned cell leads to
  std::vector<int> compileResults;

  // The last QZRCompile result, or -1 when there was none.
  int compileResult() const { return compileResults.empty() ? -1 : compileResults.back(); }
  // The texts of the messages with `code`, in arrival order.
  std::vector<std::string> textsWithCode(int code) const;
  // The codes of all messages, in arrival order.
  std::vector<int> codes() const;
};

// What a tessaline-host process printed.
struct CommandResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;      // standard output (UTF-8)
  std::string err;      // standard error (UTF-8)
};

class ProgramFolder {
 public:
  // Makes the folders: <root>/program with copies of recording-host and libtessaline.so (and,
  // when `withConverter`, of the scripted libGlossmereToolDLL.so), and GlossmereDicts.ini whose
  // first line is the dictionary folder <root>/dicts, created empty. Everything is removed when
  // the object is destroyed.
  explicit ProgramFolder(bool withConverter = true);
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Native paths of the temporary root, the program folder and the dictionary folder.
  const std::string& root() const { return root_.path(); }
  std::string programPath() const { return root() + "/program"; }
  std::string dictionaryFolder() const { return root() + "/dicts"; }

  // The GBK form of a native path.
  static std::string gbkPath(const std::string& nativePath);

  // Replaces GlossmereDicts.ini with `bytes`, or removes it.
  void writeIni(const std::string& bytes) const;
  void removeIni() const;

  // Writes the scripted converter's answers (dictionary folder's script.tsv); without a script
  // the converter rejects the dictionary folder and every load fails.
  void writeScript(const std::string& tsv) const;
  // The lines of the converter's calls.log (without their "\n"), oldest first.
  std::vector<std::string> callLog() const;
  // The lines of the converter's null-unloads.log in the program folder: one "unload\t0" per
  // GMUnloadGlossmere call on a slot that held null.
  std::vector<std::string> nullUnloads() const;
  // The lines of the converter's null-calls.log in the program folder: the "call" line of every
  // GMTranslateName call with a null handle.
  std::vector<std::string> nullHandleCalls() const;

  // Creates the folder <root>/<relative> and its parents; returns its GBK path.
  std::string makeFolder(const std::string& relative) const;
  // Writes `bytes` to <root>/<relative>, creating folders; returns its GBK path.
  std::string writeFile(const std::string& relative, const std::string& bytes) const;

  // Creates <root>/fixed holding one rule file `ruleFileName` with `rules` (GBK bytes);
  // returns the folder's GBK path.
  std::string makeFixedFolder(const std::string& ruleFileName, const std::string& rules) const;
  // Creates <root>/data holding the job list jobs.txt with `jobList` (GBK bytes); returns the
  // folder's GBK path.
  std::string makeDataFolder(const std::string& jobList) const;
  // The GBK path of <root>/work/, with its trailing separator: the base path line of a job
  // list whose entries are made with makeWorkFolder.
  std::string workBase() const;
  // Creates <root>/work/<name>; returns its GBK path.
  std::string makeWorkFolder(const std::string& name) const;

  // Runs recording-host in the program folder with `commands` as its arguments (GBK bytes
  // passed as they are; see tests/fakes/recording_host.cc). With `cpus` > 0 the host restricts
  // itself to that many processors first.
  HostRun run(const std::vector<std::string>& commands, int cpus = 0) const;
  // run({"handle", fixed, variable, "compile", data}, cpus).
  HostRun compile(const std::string& fixed, const std::string& variable, const std::string& data,
                  int cpus = 0) const;

  // Copies the built tessaline-host into the program folder (once) and runs it there with
  // `args`, which are passed as they are (the host expects UTF-8).
  CommandResult runTessalineHost(const std::vector<std::string>& args) const;

  // The file names in <program>/Reports, sorted; empty when the folder does not exist.
  std::vector<std::string> reportNames() const;
  // The bytes of report `name`.
  std::string readReport(const std::string& name) const;
  // True when <program>/Reports exists.
  bool hasReportsFolder() const;

  // The number of processors this test process may run on.
  static int availableProcessors();

 private:
  TempDir root_;
};

// Native path of the built scripted converter library, for tests that load it in-process.
std::string scriptedConverterLibrary();

// Native path of the built plug-in, for tests that read the file itself.
std::string builtPluginLibrary();

// True when `name` has the form of a report name: yymmdd-HHMMSS-<thread>.csv; sets *thread.
bool parseReportName(const std::string& name, int* thread);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_PROGRAM_FOLDER_H_
