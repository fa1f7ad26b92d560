// Scores the Cantonese readings module on the HKCanCor development words: the toneful
// jyutping of each whole word must equal the gold exactly, weighted by the word's count.
//
// usage: cantonese_eval [DICT_FOLDER [WORDS_TSV]]
// WORDS_TSV defaults to hkcancor/words_dev.tsv in the folder configured as GLOSSMERE_EVAL_DIR.
// Prints the figure and the target on stdout; the first 50 failures go to stderr.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cantonese/cantonese.h"
#include "utf.h"

#ifndef GLOSSMERE_BENCH_DICTS
#define GLOSSMERE_BENCH_DICTS "build/bin/dicts"
#endif
#ifndef GLOSSMERE_BENCH_EVAL
#define GLOSSMERE_BENCH_EVAL ""
#endif

namespace {

// Only chooses between "met" and "MISSED" in the printed line; a missed target still ends with
// exit status 0.
constexpr double kTargetPercent = 92.5;
constexpr int kFailuresShown = 50;

// Empty syllables are skipped so that no double space enters the text, which is later compared
// byte for byte with the gold: {"hoeng1", "", "gong2"} gives "hoeng1 gong2".
std::string joinSyllables(const std::vector<std::string>& syllables) {
  std::string out;
  for (const std::string& s : syllables) {
    if (s.empty()) continue;
    if (!out.empty()) out += ' ';
    out += s;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dicts = argc > 1 ? argv[1] : GLOSSMERE_BENCH_DICTS;
  const std::string eval = GLOSSMERE_BENCH_EVAL;
  // A word list given as second argument makes the configured folder unnecessary; with DICT_FOLDER
  // alone the folder is still needed.
  if (argc <= 2 && eval.empty()) {
    std::cerr << "cantonese_eval: no word list. Pass it (cantonese_eval build/bin/dicts "
                 "../shared/eval/hkcancor/words_dev.tsv) or configure with -DGLOSSMERE_EVAL_DIR=FOLDER.\n";
    return 2;
  }
  const std::string words = argc > 2 ? argv[2] : eval + "/hkcancor/words_dev.tsv";

  const auto loadStart = std::chrono::steady_clock::now();
  auto readings = glossmere::CantoneseReadings::load(dicts);
  const double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
  if (readings == nullptr) {
    std::cerr << "cantonese_eval: cannot load the Cantonese dictionary from " << dicts << "\n";
    return 1;
  }
  std::ifstream in(words);
  if (!in) {
    std::cerr << "cantonese_eval: cannot read " << words << "\n";
    return 1;
  }

  long long total = 0, correct = 0, characters = 0;
  int types = 0, shown = 0;
  double romaniseSeconds = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // word <TAB> jyutping <TAB> part of speech <TAB> count
    std::vector<std::string> f;
    size_t start = 0;
    // Empty cells are kept, so the columns hold their places: "a", TAB, "b", TAB, TAB, "5" gives
    // four cells with the count in f[3]. The last cell has no TAB after it and is added after the
    // loop.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      f.push_back(line.substr(start, tab - start));
    }
    f.push_back(line.substr(start));
    if (f.size() < 4) continue;
    const long long count = std::atoll(f[3].c_str());
    const std::u32string text = glossmere::utf8ToU32(f[0]);
    // The decoding of the word above stays outside the timed part; the reading and the joining of
    // its syllables are inside.
    const auto t0 = std::chrono::steady_clock::now();
    const std::string got = joinSyllables(readings->romanise(text));
    romaniseSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Counts code points, once per row whatever the word's count, because each row is romanised
    // once.
    characters += text.size();
    ++types;
    total += count;
    // A word earns its whole count or nothing: one wrong syllable in a word of count 30 adds 30 to
    // total and 0 to correct.
    if (got == f[1]) {
      correct += count;
    } else if (shown < kFailuresShown) {
      ++shown;
      std::cerr << count << "\t" << f[0] << "\tgold " << f[1] << "\tgot " << got << "\n";
    }
  }
  // Keeps the division below from a zero total, which also arises when no count parses as a
  // number, since atoll then gives 0.
  if (total == 0) {
    std::cerr << "cantonese_eval: no words in " << words << "\n";
    return 1;
  }
  const double percent = 100.0 * correct / total;
  std::printf("cantonese words (%s): %.2f %% token-weighted whole-word exact, %lld of %lld tokens, %d types "
              "(target >= %.1f %%: %s)\n",
              words.c_str(), percent, correct, total, types, kTargetPercent, percent >= kTargetPercent ? "met" : "MISSED");
  std::printf("cantonese load: %.1f ms; romanise: %.2f million characters per second\n", loadMs,
              romaniseSeconds > 0 ? characters / romaniseSeconds / 1e6 : 0.0);
  return 0;
}
