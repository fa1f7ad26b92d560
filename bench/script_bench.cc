// Prints the figures of the simplified/traditional conversion beside OpenCC's: how many texts of
// the evaluation sets both convert identically, characters per second per thread on one thread
// and on several at once, the load time, and records per second per worker through the
// converter library's functions for names of six characters with two steps each (TR_COMP, then
// TR_SIMP of its result).
//
// usage: script_bench [EVAL_DIR] [DICT_DIR]
#include <dlfcn.h>
#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "chinese_script.h"
#include "glossary.h"
#include "glossmere_converter.h"
#include "tools/iconv_text.h"
#include "utf.h"

#ifndef GLOSSMERE_BENCH_LIBRARY
// With no slash in the name, dlopen searches the loader's library paths; a build that sets this
// macro to a path gets exactly that file.
#define GLOSSMERE_BENCH_LIBRARY "libGlossmereToolDLL.so"
#endif
#ifndef GLOSSMERE_BENCH_DICTS
#define GLOSSMERE_BENCH_DICTS "dicts"
#endif
#ifndef GLOSSMERE_BENCH_EVAL
// The empty default makes main stop with exit code 2 unless the folder is given as an argument.
#define GLOSSMERE_BENCH_EVAL ""
#endif

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A file that cannot be opened gives an empty list and no message, so callers see a missing set
// only as fewer lines. The file is read as binary and one trailing carriage return is cut first,
// so a line holding nothing else counts as empty and is dropped.
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// Runs `pass` (one pass over the texts) until a second has gone by, on `threads` threads at once,
// and gives the passes per second of one thread, averaged over the threads.
double passesPerSecondPerThread(int threads, const std::function<void()>& pass) {
  // The figure is all passes over the summed thread times, so each thread weighs by how long it
  // ran: 10 passes in 1.0 s and 12 in 1.2 s give 22 / 2.2 = 10 passes per second.
  std::atomic<long> passes{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> pool;
  // Each thread writes only its own slot and the sum is taken after the joins, so the slots need
  // no lock.
  std::vector<double> seconds(threads);
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      Clock::time_point start = Clock::now();
      long mine = 0;
      // The clock is read only between passes, so at least one pass runs, and a pass that overruns
      // the second is counted together with its full time.
      do {
        pass();
        ++mine;
      } while (secondsSince(start) < 1.0);
      seconds[t] = secondsSince(start);
      passes += mine;
    });
  }
  // The threads spin until this point, so none of them measures while others are still being
  // created.
  go = true;
  for (std::thread& t : pool) t.join();
  double total = 0;
  for (double s : seconds) total += s;
  return passes.load() / total;
}

// One direction with its test texts. The vectors run in parallel, texts[i] being lines[i] decoded,
// and `characters` sums the code points of texts, so it must be filled along with them.
struct Direction {
  const char* config;
  std::vector<std::string> lines;  // UTF-8
  std::vector<std::u32string> texts;
  size_t characters = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string eval = argc > 1 ? argv[1] : GLOSSMERE_BENCH_EVAL;
  const std::string dicts = argc > 2 ? argv[2] : GLOSSMERE_BENCH_DICTS;
  if (eval.empty()) {
    std::fprintf(stderr,
                 "script_bench: no development sets: pass their folder (script_bench ../shared/eval) "
                 "or configure with -DGLOSSMERE_EVAL_DIR=FOLDER.\n");
    return 2;
  }
  // hardware_concurrency may return 0 when the count is unknown, so the result is held within 1 to
  // 8: 0 gives 1, and 16 gives 8.
  const int threads = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));

  Clock::time_point start = Clock::now();
  glossmere::ChineseScript ours;
  if (ours.load(dicts) != 0) {
    std::fprintf(stderr, "script_bench: no script tables in %s\n", dicts.c_str());
    return 1;
  }
  const double oursLoad = secondsSince(start);
  // Loaded after oursLoad is taken, so the glossary is not part of the printed load time.
  glossmere::Glossary glossary;
  glossary.load(dicts);
  start = Clock::now();
  opencc::SimpleConverter openccS2t("s2t.json");
  opencc::SimpleConverter openccT2s("t2s.json");
  const double openccLoad = secondsSince(start);
  std::printf("load: ours %.1f ms, OpenCC t2s + s2t %.1f ms\n", oursLoad * 1000, openccLoad * 1000);

  // Simplified texts: polyphone sentences and name parts; traditional texts: OpenCC's s2t of them.
  Direction s2t{"s2t", {}, {}, 0}, t2s{"t2s", {}, {}, 0};
  // The line is taken by value because the markers are cut out of it; each marker is three bytes
  // long, hence the erase of 3.
  for (std::string line : readLines(eval + "/cpp_polyphone/dev.sent")) {
    for (size_t at; (at = line.find("\xE2\x96\x81")) != std::string::npos;) line.erase(at, 3);
    s2t.lines.push_back(line);
  }
  // The project's own name parts (specifics and generics), never a set under a share-alike licence.
  std::vector<std::string> names;
  for (const std::string& line : readLines(GLOSSMERE_BENCH_NAMES)) {
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;
    // Only the first column is kept; with no tab, find gives npos and substr takes the whole line.
    // The names also feed the six-character records further down.
    names.push_back(line.substr(0, line.find('\t')));
    s2t.lines.push_back(names.back());
  }
  // OpenCC's own test inputs, whichever script they are in.
  for (const char* file : {"s2t.in", "s2tw.in", "s2twp.in", "s2hk.in", "t2s.in", "tw2s.in", "tw2sp.in", "hk2s.in"}) {
    for (const std::string& line : readLines(eval + "/opencc/v1.1.6/" + file)) s2t.lines.push_back(line);
  }
  // This has to follow the last addition to s2t.lines: the traditional texts are made one for one
  // from it, so both directions hold the same number of texts.
  for (const std::string& line : s2t.lines) t2s.lines.push_back(openccS2t.Convert(line));
  for (Direction* d : {&s2t, &t2s}) {
    for (const std::string& line : d->lines) {
      d->texts.push_back(glossmere::utf8ToU32(line));
      d->characters += d->texts.back().size();
    }
  }
  // Checking s2t is enough, since t2s has a text for each of its lines. A single missing set
  // passes unnoticed as long as another one gave lines.
  if (s2t.lines.empty()) {
    std::fprintf(stderr, "script_bench: no texts under %s\n", eval.c_str());
    return 1;
  }

  std::printf("\nidentical output, ours without the corrections and OpenCC (polyphone sentences, name parts,\n"
              "OpenCC's test inputs; t2s on OpenCC's s2t of them):\n");
  for (Direction* d : {&s2t, &t2s}) {
    const opencc::SimpleConverter& reference = d == &s2t ? openccS2t : openccT2s;
    size_t same = 0;
    for (const std::string& line : d->lines) {
      std::string plain;
      ours.convertPlain(d->config, line, &plain);
      // Texts are compared byte for byte as whole lines, so one differing character makes the
      // whole text count as different.
      if (plain == reference.Convert(line)) ++same;
    }
    std::printf("  %s: identical output %zu of %zu texts (%zu characters)%s\n", d->config, same, d->lines.size(),
                d->characters, same == d->lines.size() ? "" : "  DIFFERENT");
  }

  std::printf("\ncharacters per second per thread          %14s %14s\n", "1 thread", (std::to_string(threads) + " threads").c_str());
  for (Direction* d : {&s2t, &t2s}) {
    const opencc::SimpleConverter& reference = d == &s2t ? openccS2t : openccT2s;
    const std::string config = d->config;
    // The output string belongs to the pass, so threads share only the converter, the glossary and
    // the texts, and its buffer can be reused from one text to the next.
    auto oursPass = [&] {
      std::u32string out;
      for (const std::u32string& text : d->texts) ours.convert(config, text, glossary, &out);
    };
    auto oursUtf8Pass = [&] {
      std::string out;
      for (const std::string& line : d->lines) ours.convertPlain(config, line, &out);
    };
    auto openccPass = [&] {
      for (const std::string& line : d->lines) reference.Convert(line);
    };
    // Every row is scaled by the same count of code points, the UTF-8 rows too, so the rates share
    // one unit: 50,000 characters at 40 passes per second give 2,000,000.
    const double n = static_cast<double>(d->characters);
    double oursOne = n * passesPerSecondPerThread(1, oursPass);
    double oursMany = n * passesPerSecondPerThread(threads, oursPass);
    double utf8One = n * passesPerSecondPerThread(1, oursUtf8Pass);
    double utf8Many = n * passesPerSecondPerThread(threads, oursUtf8Pass);
    double openccOne = n * passesPerSecondPerThread(1, openccPass);
    double openccMany = n * passesPerSecondPerThread(threads, openccPass);
    std::printf("  %s ours (as the converter calls it)         %14.0f %14.0f\n", d->config, oursOne, oursMany);
    std::printf("  %s ours, UTF-8 in and out                   %14.0f %14.0f\n", d->config, utf8One, utf8Many);
    std::printf("  %s OpenCC, UTF-8 in and out                 %14.0f %14.0f\n", d->config, openccOne, openccMany);
    // The ratio divides the first row by the OpenCC row; the row for our UTF-8 conversion has no
    // part in it.
    std::printf("  %s ours / OpenCC                            %13.1fx %13.1fx\n", d->config, oursOne / openccOne,
                oursMany / openccMany);
  }

  // Records through the shipped library, as a worker of a run calls it.
  void* lib = dlopen(GLOSSMERE_BENCH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "script_bench: %s\n", dlerror());
    return 1;
  }
  auto load = reinterpret_cast<GMRLoadGlossmereFn>(dlsym(lib, GM_LOAD_NAME));
  auto translate = reinterpret_cast<GMTranslateNameFn>(dlsym(lib, GM_TRANSLATE_NAME));
  auto unload = reinterpret_cast<GMUnloadGlossmereFn>(dlsym(lib, GM_UNLOAD_NAME));
  // All three are checked before the first call, because dlsym gives null for a name the library
  // does not export.
  if (load == nullptr || translate == nullptr || unload == nullptr) {
    std::fprintf(stderr, "script_bench: the library lacks the converter functions\n");
    return 1;
  }
  // Names of six characters: name parts run together and cut.
  std::vector<std::string> records;
  std::vector<std::string> recordsUtf8;
  std::u32string pending;
  // Parts pile up until there are at least six code points; the first six make a record and the
  // rest is dropped. Parts of 2, 3 and 4 characters reach 9, so the last three are lost and the
  // next record starts empty.
  for (const std::string& name : names) {
    pending += glossmere::utf8ToU32(name);
    if (pending.size() < 6) continue;
    std::string utf8 = glossmere::u32ToUtf8(pending.substr(0, 6));
    pending.clear();
    std::string gbk = glossmere::iconvText(utf8, "UTF-8", "GBK");
    // A name whose conversion gives nothing is left out of both lists, so the library and OpenCC
    // work on the same names.
    if (gbk.empty()) continue;
    records.push_back(gbk);
    recordsUtf8.push_back(utf8);
  }
  const std::string gbkFolder = glossmere::iconvText(dicts, "UTF-8", "GBK");
  auto recordPass = [&] {
    // Each measurement starts new threads, so every worker begins with a null handle and loads its
    // own during its first pass, inside the timed span. Workers never share a handle, which
    // matters because a result lives only until the next call on it.
    thread_local void* h = nullptr;
    if (h == nullptr) h = load(gbkFolder.c_str());
    for (const std::string& r : records) {
      char* traditional = nullptr;
      char* simplified = nullptr;
      translate(h, r.c_str(), &traditional, 0x20000000, "", "");
      std::string copy = traditional;  // the result lives until the next call on the handle
      translate(h, copy.c_str(), &simplified, 0x10000000, "", "");
    }
  };
  auto openccRecordPass = [&] {
    for (const std::string& r : recordsUtf8) openccT2s.Convert(openccS2t.Convert(r));
  };
  // With no records the factor is 0, so all four rates print as 0 and the target reads MISSED.
  const double rn = static_cast<double>(records.size());
  double recOne = rn * passesPerSecondPerThread(1, recordPass);
  double recMany = rn * passesPerSecondPerThread(threads, recordPass);
  double ocOne = rn * passesPerSecondPerThread(1, openccRecordPass);
  double ocMany = rn * passesPerSecondPerThread(threads, openccRecordPass);
  std::printf("\nrecords per second per worker (%zu names of 6 characters, TR_COMP then TR_SIMP)\n", records.size());
  // The slower of the two rates decides: 180000 on one thread and 140000 on several is MISSED.
  std::printf("  %-40s %14.0f %14.0f   target >= 150000 %s\n", "ours, through the library (GBK)", recOne, recMany,
              std::min(recOne, recMany) >= 150000 ? "MET" : "MISSED");
  std::printf("  %-40s %14.0f %14.0f\n", "OpenCC alone, s2t then t2s (UTF-8)", ocOne, ocMany);
  // Differing texts and a missed target show only in the printout; the exit code stays 0.
  return 0;
}
