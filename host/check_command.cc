// tessaline-host check: the rule file and, with --data, the work folders, checked before a run.
#include <cstdio>
#include <cstdlib>

#include "commands.h"
#include "data_check.h"
#include "glossmere_converter.h"
#include "host_texts.h"
#include "platform/platform.h"
#include "plugin_loader.h"
#include "rule_lint.h"
#include "rule_tables.h"
#include "rules/keywords.h"

namespace tessaline {
namespace host {
namespace {

// Name steps judged through the converter library beside the plug-in, loaded as a worker
// loads it: what the plug-in writes is this output, tidied, which changes its length little.
class ConverterProbe : public WidthProbe {
 public:
  // The members are destroyed after this body runs, so library_ still exists while unload_ is
  // called. unload_ stays null when the library never opened or lacks that function.
  ~ConverterProbe() override {
    if (unload_ != nullptr) unload_(&handle_);
  }

  // Loads the library and an engine on the dictionaries GlossmereDicts.ini names. Returns
  // false with *problem set when either fails.
  bool load(std::string* problem) {
    const std::string folder = programFolder();
    const std::string path = folder + "/" + platform::sharedLibraryFileName("GlossmereToolDLL");
    if (!library_.open(path)) {
      *problem = "the converter library " + shownPath(path) + " cannot be loaded";
      return false;
    }
    auto load = reinterpret_cast<GMRLoadGlossmereFn>(library_.symbol(GM_LOAD_NAME));
    translate_ = reinterpret_cast<GMTranslateNameFn>(library_.symbol(GM_TRANSLATE_NAME));
    unload_ = reinterpret_cast<GMUnloadGlossmereFn>(library_.symbol(GM_UNLOAD_NAME));
    // predict calls translate_ without testing it, so a probe may be handed to the data check only
    // after load has returned true.
    if (load == nullptr || translate_ == nullptr || unload_ == nullptr) {
      *problem = shownPath(path) + " lacks one of its functions";
      return false;
    }
    platform::TextReader ini;
    std::string dictionaries;
    // Only the first line of the ini file is read, and it goes to the converter as it stands.
    if (!ini.open(folder + "\\GlossmereDicts.ini") || !ini.readLine(&dictionaries)) {
      *problem = "GlossmereDicts.ini beside the program names no dictionary folder";
      return false;
    }
    handle_ = load(dictionaries.c_str());
    if (handle_ == nullptr) {
      *problem = "the converter cannot load the dictionaries of " + shownPath(dictionaries);
      return false;
    }
    return true;
  }

  // Puts the converter's text for one sample value into *output. Mode 0 is declined, which makes
  // the caller pass over that value. Needs an earlier successful load, because handle_ and
  // translate_ are used unchecked.
  bool predict(const TranslateStep& step, const std::string& source, const std::string& kind,
               std::string* output) override {
    std::int32_t mode = step.modeCode;
    if (mode == 0) return false;
    // A segment step gets an empty kind whatever kind the record holds.
    const bool segment = mode == kModeSegment;
    char* result = nullptr;
    translate_(handle_, source.c_str(), &result, mode, segment ? "" : kind.c_str(), "");
    *output = result != nullptr ? result : "";
    // Blanks do not count towards the width of a full spelling: "AB CD" from the converter is
    // judged as "ABCD", 4 bytes instead of 5. Dropping single bytes is harmless to GBK text, since
    // no second byte of a GBK character is a space.
    if (mode == kModeFullSpell) {
      std::string joined;
      for (char c : *output) {
        if (c != ' ') joined += c;
      }
      *output = joined;
    }
    return true;
  }

 private:
  platform::SharedLibrary library_;
  GMTranslateNameFn translate_ = nullptr;
  GMUnloadGlossmereFn unload_ = nullptr;
  void* handle_ = nullptr;
};

// Names at most five folders but counts them all: none gives "0 work folders", one gives "1 work
// folder: A", and seven give the count 7, five names and ", ...".
std::string foldersText(const std::vector<std::string>& folders) {
  std::string text = std::to_string(folders.size()) +
                     (folders.size() == 1 ? " work folder" : " work folders");
  if (folders.empty()) return text;
  text += ": ";
  for (std::size_t i = 0; i < folders.size() && i < 5; ++i) text += (i > 0 ? ", " : "") + folders[i];
  if (folders.size() > 5) text += ", ...";
  return text;
}

}  // namespace

// Checks the options first, then the rule file, then the data folder if one is given. Problems
// with the rules or data are printed on standard output and counted, and a count above zero
// becomes kExitFailed; wrong arguments end in kExitUsage before anything is loaded.
int checkCommand(const Arguments& args) {
  Options options;
  if (!parseOptions(args, {"--fixed", "--data", "--sample"}, {}, false, &options)) return kExitUsage;
  if (!options.has("--fixed")) return usageError("check needs --fixed DIR");
  std::string fixed, data;
  // Without --data an empty text is converted here; whether the data folder is checked depends on
  // has("--data") further down.
  if (!toSystemText(options.get("--fixed"), "folder of --fixed", &fixed) ||
      !toSystemText(options.get("--data"), "folder of --data", &data)) {
    return kExitUsage;
  }
  DataCheckOptions dataOptions;
  if (options.has("--sample")) {
    char* end = nullptr;
    const std::string text = options.get("--sample");
    const long sample = std::strtol(text.c_str(), &end, 10);
    // Refuses text without digits, trailing characters as in "12x", and numbers outside 0 to
    // 100000000. A number too large for long is clamped by strtol and so fails the range test too,
    // and the upper bound makes the cast to int lossless. Zero is accepted and samples no records.
    if (end == text.c_str() || *end != '\0' || sample < 0 || sample > 100000000) {
      return usageError("--sample needs a number of records");
    }
    dataOptions.sampleRecords = static_cast<int>(sample);
  }

  RuleSet rules;
  std::string problem;
  // Rules that cannot be loaded count as a single finding and end the check, since everything
  // below needs them.
  if (loadRules(fixed, &rules, &problem) != 0) {
    std::printf("%s (%s)\n1 finding\n", problem.c_str(), shownPath(fixed).c_str());
    return kExitFailed;
  }
  // The folder is read a second time to learn which line each rule came from. The lint and the
  // data check both work on this traced set; the first set only tells whether loading succeeds.
  RuleSet traced;
  RuleFileLines where;
  traced.loadFromFolder(fixed, &where);
  int findings = 0;
  const std::vector<LineFinding> lines = lintRuleFile(traced, where);
  std::printf("rule file %s (conversion kind %s, %zu rules)\n", shownPath(where.path).c_str(),
              platform::gbkToUtf8(traced.conversionKind).c_str(), traced.rules.size());
  for (const LineFinding& finding : lines) {
    // A finding without a line of its own has a line number of zero or less and is printed without
    // one.
    if (finding.line > 0) {
      std::printf("  line %d: %s\n", finding.line, finding.text.c_str());
    } else {
      std::printf("  %s\n", finding.text.c_str());
    }
  }
  findings += static_cast<int>(lines.size());

  if (options.has("--data")) {
    JobListFile jobs;
    const int read = readJobList(data, &jobs);
    if (read != 0) {
      std::printf("data folder %s: %s\n", shownPath(data).c_str(), jobListProblem(read));
      ++findings;
    } else {
      std::printf("data folder %s (job list %s, %zu work folders)\n", shownPath(data).c_str(),
                  shownPath(jobs.filePath).c_str(), jobs.folders.size());
      // dataOptions keeps a bare pointer to the probe, so the probe has to live in this block
      // until checkData has returned.
      ConverterProbe probe;
      const std::string kind = platform::gbkToUtf8(traced.conversionKind);
      // The converter is loaded for these two kinds only. The rule file's kind is GBK and the
      // constants are UTF-8, hence the conversion before comparing.
      if (kind == texts::kKindBilingual || kind == texts::kKindSimpTrad) {
        std::string why;
        if (probe.load(&why)) {
          dataOptions.probe = &probe;
        } else {
          // A converter that fails to load gives a note, not a finding, so the exit status is
          // unaffected. The probe stays null and the steps that need it go unmeasured.
          std::printf("  note: the widths of the name steps are not checked: %s\n", why.c_str());
        }
      }
      for (const DataFinding& finding : checkData(traced, jobs, dataOptions)) {
        std::printf("  %s (%s)\n", finding.text.c_str(), foldersText(finding.folders).c_str());
        ++findings;
      }
    }
  }
  std::printf("%d finding%s\n", findings, findings == 1 ? "" : "s");
  return findings == 0 ? kExitSuccess : kExitFailed;
}

}  // namespace host
}  // namespace tessaline
