// Prints the converter's figures against their targets: polyphones in general text, Cantonese
// words, OpenCC regression cases, speed, load time and memory. The converter is loaded as the plug-in loads it (the shared library and its three
// functions); the polyphone and Cantonese figures read the engine's parts directly.
//
// usage: glossmere_bench [EVAL_DIR [DICT_DIR]]     failures go to glossmere_bench_failures.txt
// EVAL_DIR defaults to the folder configured as GLOSSMERE_EVAL_DIR; a set whose files are not in
// it is reported as skipped. The speed figures convert the name parts of bench/bench-names.txt
// (every specific with every POI and road generic). GLOSSMERE_BENCH_LIBRARY in the environment
// names another converter library to load (to compare two builds on the same figures).
#include <dlfcn.h>
#include <opencc/SimpleConverter.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "chinese_script.h"
#include "glossmere_converter.h"
#include "segmenter.h"
#include "shared_data.h"
#include "syllable.h"
#include "tools/iconv_text.h"
#include "utf.h"

#ifndef GLOSSMERE_BENCH_LIBRARY
#define GLOSSMERE_BENCH_LIBRARY "libGlossmereToolDLL.so"
#endif
#ifndef GLOSSMERE_BENCH_DICTS
#define GLOSSMERE_BENCH_DICTS "dicts"
#endif
#ifndef GLOSSMERE_BENCH_EVAL
#define GLOSSMERE_BENCH_EVAL ""
#endif
#ifndef GLOSSMERE_BENCH_NAMES
#define GLOSSMERE_BENCH_NAMES "bench-names.txt"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// How many failures of the polyphone set go to the failure file (GLOSSMERE_BENCH_ALL=1: all).
const int kShownFailures = std::getenv("GLOSSMERE_BENCH_ALL") != nullptr ? 1 << 30 : 40;

using glossmere::iconvText;
// benchOpencc takes an empty result to mean that the text has no GBK form.
std::string toGbk(const std::string& utf8) { return iconvText(utf8, "UTF-8", "GBK"); }
std::string fromGbk(const std::string& gbk) { return iconvText(gbk, "GBK", "UTF-8"); }

// Empty cells inside a line are kept, but a trailing separator adds no cell: "a", TAB, "b", TAB
// gives two. An empty line gives none, so callers check the size first or, as in readSpeedNames,
// skip empty lines before taking cell 0.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(line);
  while (std::getline(in, cur, sep)) out.push_back(cur);
  return out;
}

long rssKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The label is 6 characters long; atol skips the blanks after it and stops at the unit. A
    // system without this file or line gives -1.
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The caller decides `met`; `target` is only printed text. A changed threshold therefore has to be
// changed in both arguments of the call.
void figure(const char* name, double value, const char* unit, const char* target, bool met) {
  std::printf("%-58s %12.3f %-10s target %-12s %s\n", name, value, unit, target, met ? "MET" : "MISSED");
}

// Filled by main from the loaded library, which stays open until the program ends, so the pointers
// stay valid for every bench function.
struct Api {
  GMRLoadGlossmereFn load = nullptr;
  GMTranslateNameFn translate = nullptr;
  GMUnloadGlossmereFn unload = nullptr;
};

// One conversion with UTF-8 on both sides and GBK in between, as the converter takes it. The
// result is copied into the returned string and its pointer is neither kept nor freed here. A null
// result comes back as empty text, and `status` may be null when the caller does not need the
// code.
std::string convert(const Api& api, void* h, const std::string& utf8, int mode, const char* kind, int* status) {
  char* result = nullptr;
  std::string gbk = toGbk(utf8);
  int s = api.translate(h, gbk.c_str(), &result, mode, kind, "");
  if (status != nullptr) *status = s;
  return fromGbk(result == nullptr ? "" : result);
}

// --- general-text polyphones -----------------------------------------------------------------
void benchPolyphones(const glossmere::SharedData& data, const std::string& eval, FILE* failures) {
  std::ifstream sent(eval + "/cpp_polyphone/dev.sent");
  std::ifstream lb(eval + "/cpp_polyphone/dev.lb");
  if (!sent || !lb) {
    std::printf("general-text polyphones: skipped (no %s/cpp_polyphone/dev.sent and dev.lb)\n", eval.c_str());
    return;
  }
  std::string s, l;
  int total = 0, ok = 0, shown = 0;
  glossmere::SegmentScratch scratch;
  std::vector<uint16_t> syl;
  std::vector<uint8_t> starts;
  // The data file sets this mark before and after the one character whose reading is scored.
  const std::u32string mark = U"\u2581";
  // Sentence and label belong together by line number alone, so both files advance even when the
  // sentence is then skipped for want of a mark.
  while (std::getline(sent, s) && std::getline(lb, l)) {
    std::u32string text = glossmere::utf8ToU32(s);
    size_t a = text.find(mark);
    if (a == std::u32string::npos) continue;
    // Once the first mark is gone, `a` is the index of the scored character itself. With marks at
    // 1 and 3, the first erase moves the second mark to 2; erasing that one leaves the character
    // at 1.
    text.erase(a, 1);
    size_t b = text.find(mark, a);
    if (b != std::u32string::npos) text.erase(b, 1);
    // Readings come from the run of Chinese characters around the marked one, as the
    // converter reads a name.
    size_t begin = a, end = a + 1;
    while (begin > 0 && glossmere::isHan(text[begin - 1])) --begin;
    while (end < text.size() && glossmere::isHan(text[end])) ++end;
    // The vectors and the scratch serve all sentences; the vectors are emptied each time so that
    // entry 0 belongs to the first character of this run.
    syl.clear();
    starts.clear();
    glossmere::segment(*data.lexicon, text.data() + begin, end - begin, &scratch, &syl, &starts);
    // There is one syllable per character of the run, so the index counts from the run's start: a
    // character at 7 in a run that begins at 5 is entry 2.
    uint16_t id = syl[a - begin];
    // A character without a reading becomes empty text and so fails against its label, yet still
    // counts in the total.
    std::string got = id == glossmere::kNoSyllable ? "" : glossmere::toneless(data.lexicon->syllable(id));
    std::string want = glossmere::toneless(l);
    size_t colon = want.find("u:");  // the labels write ü as u:, the lexicon as v
    // Two characters give way to one: "lu:e" becomes "lve".
    if (colon != std::string::npos) want.replace(colon, 2, "v");
    ++total;
    if (got == want) {
      ++ok;
    } else if (shown < kShownFailures) {
      // The cap limits only the lines written to the file; ok and total still cover every
      // sentence.
      ++shown;
      std::fprintf(failures, "poly\t%s\tgot %s\twant %s\n", s.c_str(), got.c_str(), want.c_str());
    }
  }
  figure("general-text polyphones, toneless syllable", 100.0 * ok / total, "%", ">= 95.5 %", 100.0 * ok / total >= 95.5);
  std::printf("  (%d sentences)\n", total);
}

// --- Cantonese words -------------------------------------------------------------------------
void benchCantonese(const glossmere::SharedData& data, const std::string& eval, FILE* failures) {
  if (data.cantonese == nullptr) {
    std::printf("Cantonese words: the Cantonese dictionary did not load\n");
    return;
  }
  std::ifstream in(eval + "/hkcancor/words_dev.tsv");
  if (!in) {
    std::printf("Cantonese words: skipped (no %s/hkcancor/words_dev.tsv)\n", eval.c_str());
    return;
  }
  std::string line;
  double total = 0, ok = 0;
  int shown = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = split(line, '\t');
    if (f.size() < 4) continue;
    // The weight of the word: 30 occurrences right and 10 wrong make 75 %, however many different
    // words they are.
    double count = std::atof(f[3].c_str());
    std::vector<std::string> r = data.cantonese->romanise(glossmere::utf8ToU32(f[0]));
    std::string got;
    for (const std::string& x : r) got += (got.empty() ? "" : " ") + x;
    total += count;
    if (got == f[1]) {
      ok += count;
    } else if (shown < 40) {
      ++shown;
      std::fprintf(failures, "jyut\t%s\tgot %s\twant %s\n", f[0].c_str(), got.c_str(), f[1].c_str());
    }
  }
  figure("Cantonese words, toneful jyutping, token-weighted", 100.0 * ok / total, "%", ">= 92.5 %",
         100.0 * ok / total >= 92.5);
}

// --- OpenCC ----------------------------------------------------------------------------------
// A small reader for testcases.json: cases with "input" and an "expected" object of
// config -> text. Trailing commas are tolerated.
struct OpenccCase {
  std::string input;
  // Keyed by OpenCC configuration name, such as "t2s"; benchOpencc adds ".json" to the key to open
  // that configuration.
  std::map<std::string, std::string> expected;
};

// Expects *i on the opening quote and leaves it just past the closing one, where readOpenccCases
// goes on searching. If there is no quote at *i, it returns false with *out empty and *i unmoved.
bool readJsonString(const std::string& s, size_t* i, std::string* out) {
  out->clear();
  if (*i >= s.size() || s[*i] != '"') return false;
  ++*i;
  while (*i < s.size() && s[*i] != '"') {
    char c = s[*i];
    if (c == '\\' && *i + 1 < s.size()) {
      // Steps onto the character after the backslash; the increment at the end of the loop then
      // passes it. Escapes other than n, t and u, such as an escaped quote, stand for the
      // character itself, so an escaped quote does not end the string.
      char e = s[++*i];
      if (e == 'n') out->push_back('\n');
      else if (e == 't') out->push_back('\t');
      else if (e == 'u' && *i + 4 < s.size()) {
        // *i is on the "u" here, so the four hex digits start one further on; the step of 4 below
        // lands on the last digit and the common increment leaves it. The digits 4E7E give the
        // code point 0x4E7E.
        unsigned cp = std::stoul(s.substr(*i + 1, 4), nullptr, 16);
        glossmere::appendUtf8(cp, out);
        *i += 4;
      } else out->push_back(e);
    } else {
      out->push_back(c);
    }
    ++*i;
  }
  ++*i;
  return true;
}

std::vector<OpenccCase> readOpenccCases(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  // Drops a comma, and the white space after it, when a closing brace or bracket follows, so the
  // loops below need no case for a trailing comma.
  std::string s = std::regex_replace(ss.str(), std::regex(",\\s*([}\\]])"), "$1");
  std::vector<OpenccCase> cases;
  size_t i = 0;
  std::string key, value;
  // Each round starts where the last one stopped, past the strings already read, so text inside a
  // parsed case is not taken for a new one. Within a case "input" has to come before "expected",
  // because the search only runs forward.
  while ((i = s.find("\"input\"", i)) != std::string::npos) {
    OpenccCase c;
    i = s.find(':', i) + 1;
    while (s[i] == ' ') ++i;
    readJsonString(s, &i, &c.input);
    size_t e = s.find("\"expected\"", i);
    if (e == std::string::npos) break;
    i = s.find('{', e) + 1;
    while (true) {
      while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == ',' || s[i] == '\r')) ++i;
      // The closing brace ends the configurations of this case; commas and line breaks between the
      // pairs were skipped above.
      if (i >= s.size() || s[i] == '}') break;
      readJsonString(s, &i, &key);
      i = s.find(':', i) + 1;
      while (s[i] == ' ') ++i;
      readJsonString(s, &i, &value);
      c.expected[key] = value;
    }
    cases.push_back(c);
  }
  return cases;
}

void benchOpencc(const Api& api, void* h, const glossmere::SharedData& data, const std::string& eval, FILE* failures) {
  std::vector<OpenccCase> cases = readOpenccCases(eval + "/opencc/testcases.json");
  if (cases.empty()) {
    std::printf("OpenCC regression cases: skipped (no cases in %s/opencc/testcases.json)\n", eval.c_str());
    return;
  }
  int ours = 0, oursOk = 0, plainOk = 0, allTotal = 0, allOk = 0, gbkSkipped = 0;
  // One converter per configuration, built at its first use and kept, because building one reads
  // its dictionaries and the same few configurations return in case after case.
  std::map<std::string, std::unique_ptr<opencc::SimpleConverter>> direct;
  for (const OpenccCase& c : cases) {
    for (const auto& kv : c.expected) {
      ++allTotal;
      // SimpleConverter throws when it cannot open a configuration or convert a text. Such a case
      // stays in allTotal without adding to allOk, and the run goes on.
      try {
        auto& conv = direct[kv.first];
        if (conv == nullptr) conv.reset(new opencc::SimpleConverter(kv.first + ".json"));
        if (conv->Convert(c.input) == kv.second) ++allOk;
      } catch (...) {
      }
      // The other configurations count only in the informative figure; the converter is called
      // here for these two directions alone.
      if (kv.first != "t2s" && kv.first != "s2t") continue;
      // The expected text is tested as well as the input, because the converter's answer also
      // comes back through GBK and could never equal a text outside it.
      if (toGbk(c.input).empty() || toGbk(kv.second).empty()) {
        ++gbkSkipped;  // the plug-in's texts are GBK; cases outside GBK cannot reach us
        continue;
      }
      ++ours;
      std::string plain;
      data.script.convertPlain(kv.first, c.input, &plain);
      // Plain OpenCC is scored on the very cases that ours is scored on, which lets the two counts
      // be compared directly below.
      if (plain == kv.second) ++plainOk;
      std::string got = convert(api, h, c.input, kv.first == "t2s" ? 0x10000000 : 0x20000000, "", nullptr);
      if (got == kv.second) {
        ++oursOk;
      } else {
        std::fprintf(failures, "opencc\t%s\t%s\tgot %s\twant %s\tplain %s\n", kv.first.c_str(), c.input.c_str(),
                     got.c_str(), kv.second.c_str(), plain.c_str());
      }
    }
  }
  std::printf("OpenCC regression cases, t2s and s2t within GBK (%d cases, %d outside GBK skipped):\n", ours, gbkSkipped);
  // The target is relative: with plain OpenCC right in 180 cases, ours needs at least 180,
  // whatever percentage that is.
  figure("  ours (through the converter, with overrides)", 100.0 * oursOk / ours, "%", ">= plain", oursOk >= plainOk);
  figure("  plain OpenCC", 100.0 * plainOk / ours, "%", "-", true);
  figure("  all configs, plain OpenCC (informative)", 100.0 * allOk / allTotal, "%", "-", true);
  // The test sets of the OpenCC release Debian ships: one text per line, expected output beside.
  for (const char* config : {"t2s", "s2t"}) {
    std::ifstream in(eval + "/opencc/v1.1.6/" + config + ".in");
    std::ifstream ans(eval + "/opencc/v1.1.6/" + config + ".ans");
    std::string line, want;
    int lines = 0, plainLines = 0, ourLines = 0;
    while (std::getline(in, line) && std::getline(ans, want)) {
      // A pair with either side outside GBK is left out of `lines` and of both scores.
      if (toGbk(line).empty() || toGbk(want).empty()) continue;
      ++lines;
      std::string plain;
      data.script.convertPlain(config, line, &plain);
      if (plain == want) ++plainLines;
      if (convert(api, h, line, std::string(config) == "t2s" ? 0x10000000 : 0x20000000, "", nullptr) == want) ++ourLines;
    }
    std::printf("  OpenCC 1.1.6 %s lines within GBK: ours %d of %d, plain OpenCC %d of %d %s\n", config, ourLines, lines,
                plainLines, lines, ourLines >= plainLines ? "MET" : "MISSED");
  }
  // The place-name corrections.
  std::vector<std::vector<std::string>> rows;
  // Reads the override table from the dictionary folder itself, so each of its rows becomes a test
  // that the converter really gives that form. The columns are configuration, input and expected
  // text.
  std::ifstream in(data.folder + "/opencc_overrides.tsv");
  std::string line;
  int fixes = 0, fixesOk = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = split(line, '\t');
    if (f.size() < 3 || (f[0] != "t2s" && f[0] != "s2t")) continue;
    ++fixes;
    std::string got = convert(api, h, f[1], f[0] == "t2s" ? 0x10000000 : 0x20000000, "", nullptr);
    if (got == f[2]) ++fixesOk;
  }
  // A sample for the reader of the output; it does not enter fixesOk.
  std::string qian = convert(api, h, "\xE4\xB9\xBE\xE5\xAE\x89\xE7\xB8\xA3", 0x10000000, "", nullptr);  // 乾安縣
  std::printf("  place-name overrides: %d of %d applied; t2s of 乾安縣 gives %s\n", fixesOk, fixes, qian.c_str());
}

// --- speed and memory ------------------------------------------------------------------------
// Every specific of bench-names.txt with every POI and road generic, in GBK: names as map tables
// hold them.
std::vector<std::string> readSpeedNames(const std::string& path) {
  std::ifstream in(path);
  std::string line, section;
  std::vector<std::string> specifics, generics, names;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // The heading is kept with its brackets and compared so below; lines under a heading other
      // than the three named there go into neither list.
      section = line;
      continue;
    }
    std::string part = split(line, '\t')[0];
    if (section == "[specific]") specifics.push_back(part);
    if (section == "[poi-generic]" || section == "[road-generic]") generics.push_back(part);
  }
  // Every pairing is made, so the list grows as a product: 100 specifics and 50 generics give 5000
  // names. The conversion to GBK happens here, ahead of the timing.
  for (const std::string& s : specifics) {
    for (const std::string& g : generics) names.push_back(toGbk(s + g));
  }
  return names;
}

void benchSpeed(const Api& api, void* h, const std::vector<std::string>& namesGbk) {
  if (namesGbk.empty()) {
    std::printf("speed: skipped (no names in %s)\n", GLOSSMERE_BENCH_NAMES);
    return;
  }
  std::printf("speed over %zu names of bench-names.txt\n", namesGbk.size());
  size_t hanChars = 0;
  // A Chinese character takes two bytes in GBK, so a name of 6 bytes counts as 3 characters. The
  // figure rests on the names being wholly Chinese; ASCII letters would count as half a character
  // each.
  for (const std::string& n : namesGbk) hanChars += n.size() / 2;
  char* result = nullptr;
  // Processor time of this thread, not the wall clock: the machine may be shared, and a
  // conversion never waits.
  auto cpuSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
  };
  // The first mode gives pinyin and has a target; the second gives English and is printed for
  // information only.
  for (int mode : {0x40601, 0x4065A}) {
    const double start = cpuSeconds();
    size_t chars = 0;
    // The clock is read only between full passes over the names, which keeps its cost out of the
    // inner loop and makes every pass add the same hanChars. A run therefore lasts somewhat longer
    // than 2 seconds.
    while (cpuSeconds() - start < 2.0) {
      // Calls the library directly instead of through convert, whose changes of encoding would
      // otherwise be timed too.
      for (const std::string& n : namesGbk) api.translate(h, n.c_str(), &result, mode, "", "");
      chars += hanChars;
    }
    // Measured again after the last pass, so that the rate is divided by the time really used and
    // not by the nominal 2 seconds.
    const double secs = cpuSeconds() - start;
    if (mode == 0x40601) {
      figure("pinyin of names, Chinese characters per CPU second, one thread", chars / secs / 1e6, "million", ">= 2",
             chars / secs >= 2e6);
    } else {
      figure("English of names, Chinese characters per CPU second (informative)", chars / secs / 1e6, "million", "-",
             true);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string eval = argc > 1 ? argv[1] : GLOSSMERE_BENCH_EVAL;
  std::string dicts = argc > 2 ? argv[2] : GLOSSMERE_BENCH_DICTS;
  if (eval.empty()) {
    std::fprintf(stderr,
                 "glossmere_bench: no evaluation folder. Pass it as the first argument "
                 "(glossmere_bench ../shared/eval) or configure with -DGLOSSMERE_EVAL_DIR=FOLDER.\n");
    return 2;
  }
  const char* library = std::getenv("GLOSSMERE_BENCH_LIBRARY");
  if (library == nullptr) library = GLOSSMERE_BENCH_LIBRARY;
  // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of in the middle of a
  // measurement. RTLD_LOCAL keeps the library's symbols out of the global scope, as this program
  // has engine parts of its own linked in.
  void* lib = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", library, dlerror());
    return 1;
  }
  Api api;
  api.load = reinterpret_cast<GMRLoadGlossmereFn>(dlsym(lib, GM_LOAD_NAME));
  api.translate = reinterpret_cast<GMTranslateNameFn>(dlsym(lib, GM_TRANSLATE_NAME));
  api.unload = reinterpret_cast<GMUnloadGlossmereFn>(dlsym(lib, GM_UNLOAD_NAME));
  if (api.load == nullptr || api.translate == nullptr || api.unload == nullptr) {
    std::fprintf(stderr, "missing exports\n");
    return 1;
  }
  // Has to come before the first load, as the base to set the later memory figure against.
  long rssBefore = rssKb();
  auto start = Clock::now();
  // Only the first load is timed against the target; the fifteen further handles below are created
  // outside the measurement.
  void* first = api.load(toGbk(dicts).c_str());
  double loadSecs = std::chrono::duration<double>(Clock::now() - start).count();
  if (first == nullptr) {
    std::fprintf(stderr, "cannot load the dictionaries of %s\n", dicts.c_str());
    return 1;
  }
  std::printf("glossmere converter figures (dictionaries %s)\n", dicts.c_str());
  figure("load of all data (first GMRLoadGlossmere)", loadSecs, "s", "< 1 s", loadSecs < 1.0);
  std::vector<void*> handles{first};
  for (int i = 1; i < 16; ++i) handles.push_back(api.load(toGbk(dicts).c_str()));
  // Every handle converts once, so that its buffers are in use.
  for (void* h : handles) convert(api, h, "中山路", 0x40601, "", nullptr);
  // Read before loadSharedData below, because this program's own copy of the dictionaries would
  // otherwise be counted as memory of the 16 handles.
  long rss = rssKb();
  figure("RSS of the process with 16 handles", rss / 1024.0, "MB", "< 200 MB", rss / 1024.0 < 200);
  std::printf("  (RSS before loading: %.1f MB)\n", rssBefore / 1024.0);

  FILE* failures = std::fopen("glossmere_bench_failures.txt", "w");
  // With no writable working folder the failures go to stderr, which is why the fclose at the end
  // is conditional.
  if (failures == nullptr) failures = stderr;
  // A second set of the data, loaded through the engine code linked into this program, for the
  // figures that look at the lexicon and the readings directly. If it fails to load, those three
  // parts are left out and the speed is still measured.
  std::shared_ptr<const glossmere::SharedData> data = glossmere::loadSharedData(dicts);
  if (data != nullptr) {
    benchPolyphones(*data, eval, failures);
    benchCantonese(*data, eval, failures);
    benchOpencc(api, first, *data, eval, failures);
  }
  // Uses the first handle, so it has to run before the handles are unloaded below.
  benchSpeed(api, first, readSpeedNames(GLOSSMERE_BENCH_NAMES));
  if (failures != stderr) std::fclose(failures);
  // The library takes the address of the handle; `h` is the loop's copy, so the entries of
  // `handles` keep their old values and must not be used after this.
  for (void* h : handles) api.unload(&h);
  // The status tells only that the program ran to its end; a figure that is MISSED shows in the
  // output alone.
  return 0;
}
