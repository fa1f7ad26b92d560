// glossmere_build_cantonese: turns the rime Cantonese dictionaries, the rime essay, Unihan and
// the curated place-name readings into cantonese.bin for CantoneseReadings.
//
// usage: glossmere_build_cantonese --rime DIR --unihan FILE --opencc DIR [--curated FILE] --out DIR

#include <opencc/opencc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "cantonese_format.h"
#include "cantonese_model.h"
#include "cantonese_sources.h"
#include "utf.h"

namespace glossmere {
namespace canto {
namespace {

struct Options {
  std::string rimeDir = "/usr/share/rime-data";
  std::string unihan = "/usr/share/unicode/Unihan_Readings.txt.bz2";
  std::string openccDir = "/usr/share/opencc";
  std::string curated;
  std::string outDir;
};

// The two readings of a character outside words: inside a run of Han characters, and alone.
struct CharReadings {
  std::string bound;
  std::string isolated;
};

struct Word {
  std::vector<std::string> syllables;
  uint32_t frequency = 0;
};

// A character taken as Han for word keys and variant forms: the CJK ideograph blocks and 〇.
bool isHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3134F) || c == 0x3007;
}

bool allHan(const std::u32string& s) {
  return std::all_of(s.begin(), s.end(), isHan);
}

// Runs each of `texts` through the OpenCC configuration `config` (a file in `dir`), in one call
// with the texts on separate lines, since OpenCC's phrases never span a line break. Returns 0
// and fills *out with one result per text, or -1 when OpenCC fails or changes the line count.
int convertLines(const std::string& dir, const std::string& config, const std::vector<std::u32string>& texts,
                 std::vector<std::u32string>* out) {
  std::string joined;
  for (const std::u32string& t : texts) {
    joined += u32ToUtf8(t);
    joined += '\n';
  }
  std::string converted;
  try {
    opencc::SimpleConverter converter(dir + "/" + config + ".json");
    converted = converter.Convert(joined);
  } catch (...) {
    // OpenCC's exceptions do not derive from std::exception.
    std::cerr << "glossmere_build_cantonese: OpenCC " << config << " failed; its variant forms are not indexed\n";
    return -1;
  }
  std::vector<std::u32string> lines;
  size_t start = 0;
  while (start < converted.size()) {
    size_t end = converted.find('\n', start);
    if (end == std::string::npos) end = converted.size();
    lines.push_back(utf8ToU32(converted.substr(start, end - start)));
    start = end + 1;
  }
  if (lines.size() != texts.size()) return -1;
  *out = std::move(lines);
  return 0;
}

int parseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return -1;
    const std::string v = argv[++i];
    if (a == "--rime") o->rimeDir = v;
    else if (a == "--unihan") o->unihan = v;
    else if (a == "--opencc") o->openccDir = v;
    else if (a == "--curated") o->curated = v;
    else if (a == "--out") o->outDir = v;
    else return -1;
  }
  return o->outDir.empty() ? -1 : 0;
}

template <typename T>
void append(std::string* out, const T* data, size_t count) {
  out->append(reinterpret_cast<const char*>(data), count * sizeof(T));
}

class Builder {
 public:
  explicit Builder(const Options& options) : o_(options) {}

  int run() {
    if (readSources() != 0) return -1;
    chooseCharReadings();
    buildWords();
    addVariantForms();
    addCurated();
    return write();
  }

 private:
  int readSources() {
    std::vector<RimeEntry> chars;
    if (readRimeDict(o_.rimeDir + "/jyut6ping3.chars.dict.yaml", &chars) != 0) {
      std::cerr << "glossmere_build_cantonese: cannot read the rime character table in " << o_.rimeDir << "\n";
      return -1;
    }
    for (const char* name : {"jyut6ping3.words.dict.yaml", "jyut6ping3.lettered.dict.yaml"}) {
      if (readRimeDict(o_.rimeDir + "/" + name, &wordRows_) != 0) {
        std::cerr << "glossmere_build_cantonese: cannot read " << o_.rimeDir << "/" << name << "\n";
        return -1;
      }
    }
    if (readEssay(o_.rimeDir + "/essay-cantonese.txt", &essay_) != 0) {
      std::cerr << "glossmere_build_cantonese: cannot read the rime essay in " << o_.rimeDir << "\n";
      return -1;
    }
    std::map<char32_t, std::vector<std::string>> unihan;
    if (readUnihanCantonese(o_.unihan, &unihan) != 0) {
      std::cerr << "glossmere_build_cantonese: cannot read " << o_.unihan << "\n";
      return -1;
    }

    // Weights of one character are read together, so that plain counts can be scaled by the
    // largest count of that character.
    std::map<char32_t, std::vector<const RimeEntry*>> byChar;
    for (const RimeEntry& e : chars) {
      if (e.text.size() == 1 && isJyutpingSyllable(e.code)) byChar[e.text[0]].push_back(&e);
    }
    for (const auto& [c, rows] : byChar) {
      double maxInteger = 0;
      for (const RimeEntry* e : rows) {
        if (!e->weight.empty() && e->weight.back() != '%') maxInteger = std::max(maxInteger, std::strtod(e->weight.c_str(), nullptr));
      }
      CharEvidence& ev = evidence_[c];
      for (const RimeEntry* e : rows) {
        if (std::none_of(ev.dict.begin(), ev.dict.end(), [&](const WeightedReading& r) { return r.syllable == e->code; })) {
          ev.dict.push_back(WeightedReading{e->code, rimeWeight(e->weight, maxInteger)});
        }
      }
    }
    for (auto& [c, list] : unihan) evidence_[c].unihan = std::move(list);
    for (auto& [c, ev] : evidence_) {
      auto it = essay_.find(std::u32string(1, c));
      ev.inCorpus = it != essay_.end();
    }
    // Readings inside words, weighted by how often the corpus uses each word.
    for (const RimeEntry& e : wordRows_) {
      const std::vector<std::string> syl = splitSyllables(e.code);
      if (e.text.size() < 2 || syl.size() != e.text.size() || !allHan(e.text)) continue;
      auto f = essay_.find(e.text);
      const double weight = 1.0 + (f != essay_.end() ? f->second : 0);
      for (size_t k = 0; k < syl.size(); ++k) {
        if (isJyutpingSyllable(syl[k])) evidence_[e.text[k]].inWords[syl[k]] += weight;
      }
    }
    return 0;
  }

  void chooseCharReadings() {
    for (const auto& [c, ev] : evidence_) {
      CharReadings r{chooseCharReading(ev, false), chooseCharReading(ev, true)};
      if (!r.bound.empty()) charReading_[c] = r;
    }
  }

  void buildWords() {
    // Readings of one word are gathered first: the rime tables list a word once per reading.
    std::map<std::u32string, std::vector<std::vector<std::string>>> readings;
    for (const RimeEntry& e : wordRows_) {
      std::vector<std::string> syl = splitSyllables(e.code);
      if (e.text.size() < 2 || syl.size() != e.text.size() || !allHan(e.text)) continue;
      if (!std::all_of(syl.begin(), syl.end(), isJyutpingSyllable)) continue;
      auto& list = readings[e.text];
      if (std::find(list.begin(), list.end(), syl) == list.end()) list.push_back(std::move(syl));
    }
    for (auto& [text, list] : readings) {
      Word w;
      w.syllables = list[chooseWordReading(text, list, evidence_)];
      auto f = essay_.find(text);
      w.frequency = f != essay_.end() ? f->second : 0;
      words_[text] = std::move(w);
    }
  }

  // Map data writes simplified characters, Hong Kong and Taiwan forms; the rime tables write
  // OpenCC's traditional forms. Each word is also indexed under its other forms, and a character
  // without readings of its own takes those of its traditional form.
  void addVariantForms() {
    std::vector<std::u32string> keys;
    for (const auto& [k, w] : words_) keys.push_back(k);
    const std::set<std::u32string> ownKeys(keys.begin(), keys.end());
    for (const char* config : {"t2hk", "t2tw", "t2s"}) {
      std::vector<std::u32string> forms;
      if (convertLines(o_.openccDir, config, keys, &forms) != 0) continue;
      for (size_t i = 0; i < keys.size(); ++i) {
        if (forms[i].size() != keys[i].size() || forms[i] == keys[i] || !allHan(forms[i])) continue;
        // A form that is a word of its own keeps its readings; where two words share one
        // simplified form (頭髮 and 頭發 are both 头发), the one the corpus uses more wins.
        if (ownKeys.count(forms[i]) != 0) continue;
        const Word& source = words_.at(keys[i]);
        auto it = words_.find(forms[i]);
        if (it == words_.end()) {
          words_.emplace(forms[i], source);
        } else if (source.frequency > it->second.frequency) {
          it->second = source;
        }
      }
    }

    std::vector<std::u32string> chars;
    for (char32_t c = 0x3400; c <= 0x3134F; ++c) {
      if (isHan(c)) chars.push_back(std::u32string(1, c));
    }
    const std::map<char32_t, CharReadings> own = charReading_;
    for (const char* config : {"hk2t", "tw2t", "s2t"}) {
      std::vector<std::u32string> forms;
      if (convertLines(o_.openccDir, config, chars, &forms) != 0) continue;
      const bool simplified = std::strcmp(config, "s2t") == 0;
      for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i][0];
        if (forms[i].size() != 1 || forms[i][0] == c) continue;
        auto target = own.find(forms[i][0]);
        if (target == own.end()) continue;
        if (charReading_.count(c) == 0) {
          charReading_[c] = target->second;
        } else if (simplified && own.count(c) != 0 && takesTraditionalReading(c, forms[i][0])) {
          charReading_[c] = target->second;
        }
      }
    }
  }

  // True when simplified `c` should read as its traditional form `t` although the rime table
  // gives `c` readings of its own: those readings then belong to `c` as a traditional character
  // (广 am1, a radical; 厂 am1) that map data, written in simplified characters, hardly means.
  // They are kept when the traditional form can be read the same, when rime words use them, or
  // when the corpus writes `c` more often than `t`.
  bool takesTraditionalReading(char32_t c, char32_t t) const {
    const std::string& reading = charReading_.at(c).bound;
    auto ev = evidence_.find(c);
    auto tev = evidence_.find(t);
    if (ev == evidence_.end() || tev == evidence_.end()) return false;
    for (const WeightedReading& r : tev->second.dict) {
      if (r.syllable == reading) return false;
    }
    if (ev->second.inWords.count(reading) != 0) return false;
    return corpusFrequency(c) <= corpusFrequency(t);
  }

  uint32_t corpusFrequency(char32_t c) const {
    auto f = essay_.find(std::u32string(1, c));
    return f != essay_.end() ? f->second : 0;
  }

  // Curated readings win over everything the dictionaries say, in every written form.
  void addCurated() {
    if (o_.curated.empty()) return;
    std::vector<CuratedReading> rows;
    const int r = readCuratedReadings(o_.curated, &rows);
    if (r == 1) {
      std::cerr << "glossmere_build_cantonese: no curated readings at " << o_.curated << "\n";
      return;
    }
    if (r != 0) {
      std::cerr << "glossmere_build_cantonese: cannot read " << o_.curated << "; building without it\n";
      return;
    }
    std::vector<std::u32string> names;
    for (const CuratedReading& row : rows) names.push_back(row.name);
    std::vector<std::vector<std::u32string>> forms;
    for (const char* config : {"s2t", "t2s", "t2hk", "t2tw"}) {
      std::vector<std::u32string> f;
      if (convertLines(o_.openccDir, config, names, &f) == 0) forms.push_back(std::move(f));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      std::set<std::u32string> all{rows[i].name};
      for (const auto& f : forms) {
        if (f[i].size() == rows[i].name.size()) all.insert(f[i]);
      }
      for (const std::u32string& name : all) {
        if (name.size() == 1) {
          charReading_[name[0]] = CharReadings{rows[i].syllables[0], rows[i].syllables[0]};
          continue;
        }
        Word& w = words_[name];
        w.syllables = rows[i].syllables;
        // The highest frequency, so that a curated name wins ties between segmentations.
        w.frequency = 0xFFFFFFFFu;
        curatedWords_[name] = rows[i].syllables;
      }
    }
    std::cerr << "glossmere_build_cantonese: " << rows.size() << " curated readings, "
              << applyCuratedInsideWords() << " dictionary words corrected by them\n";
  }

  // A dictionary word that holds a curated name reads that name as the table fixes it: the
  // segmentation prefers the longer word (長沙灣, listed with the colloquial waan4), which
  // must not undo the fixed reading of 沙灣 saa1 waan1 inside it. The longest curated name at
  // each place wins. Returns the number of words changed.
  size_t applyCuratedInsideWords() {
    size_t changed = 0;
    size_t longest = 0;
    for (const auto& kv : curatedWords_) longest = std::max(longest, kv.first.size());
    for (auto& [key, w] : words_) {
      if (curatedWords_.count(key) != 0 || w.syllables.size() != key.size()) continue;
      bool any = false;
      for (size_t i = 0; i + 1 < key.size(); ++i) {
        for (size_t len = std::min(longest, key.size() - i); len >= 2; --len) {
          if (len == key.size()) continue;
          auto it = curatedWords_.find(key.substr(i, len));
          if (it == curatedWords_.end()) continue;
          for (size_t k = 0; k < len; ++k) {
            if (w.syllables[i + k] != it->second[k]) {
              w.syllables[i + k] = it->second[k];
              any = true;
            }
          }
          break;
        }
      }
      if (any) ++changed;
    }
    return changed;
  }

  uint16_t syllableIndex(const std::string& s) {
    auto it = syllableIds_.find(s);
    if (it != syllableIds_.end()) return it->second;
    const uint16_t id = static_cast<uint16_t>(syllables_.size());
    syllables_.push_back(s);
    syllableIds_.emplace(s, id);
    return id;
  }

  int write() {
    std::vector<CharEntry> chars;
    for (const auto& [c, r] : charReading_) {
      chars.push_back(CharEntry{static_cast<uint32_t>(c), syllableIndex(r.bound), syllableIndex(r.isolated), corpusFrequency(c)});
    }
    // A word key may only hold characters that have readings of their own: that is what lets
    // the lookup stop at the first character without one.
    std::vector<WordEntry> words;
    std::vector<uint32_t> keyPool;
    std::vector<uint16_t> syllablePool;
    uint32_t maxLength = 0;
    for (const auto& [key, w] : words_) {  // std::map keeps keys in code point order
      if (!std::all_of(key.begin(), key.end(), [&](char32_t c) { return charReading_.count(c) != 0; })) continue;
      words.push_back(WordEntry{static_cast<uint32_t>(keyPool.size()), static_cast<uint32_t>(key.size()), w.frequency});
      for (size_t k = 0; k < key.size(); ++k) {
        keyPool.push_back(key[k]);
        syllablePool.push_back(syllableIndex(w.syllables[k]));
      }
      maxLength = std::max<uint32_t>(maxLength, key.size());
    }
    if (syllables_.size() > 0xFFFF) return -1;

    std::string text;
    for (const std::string& s : syllables_) {
      text += s;
      text += '\0';
    }
    while (text.size() % 4 != 0) text += '\0';
    Header h;
    std::memcpy(h.magic, kMagic, sizeof(h.magic));
    h.version = canto::kVersion;
    h.byteOrder = canto::kByteOrderMarker;
    h.headerSize = sizeof(Header);
    h.syllableCount = syllables_.size();
    h.syllableBytes = text.size();
    h.charCount = chars.size();
    h.wordCount = words.size();
    h.poolLength = keyPool.size();
    h.maxWordLength = maxLength;

    std::string out;
    append(&out, &h, 1);
    out += text;
    append(&out, chars.data(), chars.size());
    append(&out, words.data(), words.size());
    append(&out, keyPool.data(), keyPool.size());
    append(&out, syllablePool.data(), syllablePool.size());
    std::vector<double> charScore;
    for (const CharEntry& c : chars) charScore.push_back(std::log(1.0 + c.frequency));
    std::vector<double> wordScore;
    for (const WordEntry& w : words) wordScore.push_back(std::log(1.0 + w.frequency));
    append(&out, charScore.data(), charScore.size());
    append(&out, wordScore.data(), wordScore.size());
    if (out.size() > 0xFFFFFFFFu) return -1;
    h.fileSize = static_cast<uint32_t>(out.size());
    std::memcpy(&out[0], &h, sizeof(h));

    // Written beside the target and renamed, so a reader never sees half a dictionary.
    const std::string path = o_.outDir + "/" + kDictFileName;
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
      std::cerr << "glossmere_build_cantonese: cannot write " << temp << "\n";
      return -1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
      std::remove(temp.c_str());
      std::cerr << "glossmere_build_cantonese: cannot write " << path << "\n";
      return -1;
    }
    std::cerr << "glossmere_build_cantonese: " << chars.size() << " characters, " << words.size() << " words, "
              << syllables_.size() << " syllables, " << out.size() << " bytes\n";
    return 0;
  }

  const Options o_;
  std::vector<RimeEntry> wordRows_;
  std::unordered_map<std::u32string, uint32_t> essay_;
  std::map<char32_t, CharEvidence> evidence_;
  std::map<char32_t, CharReadings> charReading_;
  std::map<std::u32string, Word> words_;
  std::map<std::u32string, std::vector<std::string>> curatedWords_;  // every written form
  std::vector<std::string> syllables_;
  std::map<std::string, uint16_t> syllableIds_;
};

}  // namespace
}  // namespace canto
}  // namespace glossmere

int main(int argc, char** argv) {
  // The file is little-endian by definition and is written from memory as it is.
  const uint32_t marker = glossmere::canto::kByteOrderMarker;
  if (*reinterpret_cast<const unsigned char*>(&marker) != 0x04) {
    std::cerr << "glossmere_build_cantonese: cantonese.bin is little-endian; this machine is not\n";
    return 1;
  }
  try {
    glossmere::canto::Options options;
    if (glossmere::canto::parseOptions(argc, argv, &options) != 0) {
      std::cerr << "usage: glossmere_build_cantonese [--rime DIR] [--unihan FILE] [--opencc DIR] [--curated FILE] --out DIR\n";
      return 2;
    }
    return glossmere::canto::Builder(options).run() == 0 ? 0 : 1;
  } catch (...) {
    std::cerr << "glossmere_build_cantonese: failed\n";
    return 1;
  }
}
