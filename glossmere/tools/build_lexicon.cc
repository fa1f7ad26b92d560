// Builds lexicon.bin, the converter's word and character reading table, from the rime phrase
// dictionaries (readings and their weights), the jieba word frequencies (segmentation), the
// Unihan readings (tones and the last fallback) and the curated place-name readings.
//
// usage: glossmere_build_lexicon OUT RIME_DIR JIEBA_DICT UNIHAN_READINGS_BZ2 OPENCC_DIR
//                                PLACE_READINGS_TSV GENERIC_TERMS_TSV
#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon_format.h"
#include "syllable.h"
#include "tool_files.h"
#include "utf.h"

namespace glossmere {
namespace {

using Key = std::u32string;
// toneless or toned reading ("zhong shan" / "zhong1 shan1") -> weight
using Readings = std::map<std::string, double>;
using ReadingTable = std::unordered_map<Key, Readings>;
constexpr double kMissingWeight = -1;
// terra's character percentages judge a character on its own (什 shi2 99 %: shen2 lives in
// the word 什么), which is what a character's default reading is for; they count more than the
// other tables' character weights, which mix in the words.
constexpr double kTerraCharWeight = 2.5;
// The simplified-script table speaks for mainland usage, which the converter writes; the two
// traditional-script tables carry Taiwan readings (中埔 bu4) that it outvotes when alone.
constexpr double kSimplifiedTableWeight = 2.1;

bool allHan(const Key& k) {
  if (k.empty()) return false;
  for (char32_t c : k) {
    if (!isHan(c)) return false;
  }
  return true;
}

std::vector<std::string> splitSpaces(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool validSyllable(const std::string& s, bool toned) {
  if (s.empty() || s.size() >= static_cast<size_t>(kSyllableSlot)) return false;
  size_t letters = toned ? s.size() - 1 : s.size();
  if (letters == 0) return false;
  for (size_t i = 0; i < letters; ++i) {
    if (s[i] < 'a' || s[i] > 'z') return false;
  }
  if (toned && (s.back() < '1' || s.back() > '5')) return false;
  return true;
}

// Reads the entries after the "..." line of a rime dict.yaml: text TAB code [TAB weight].
// A weight in percent or as a count is kept as a number; a missing one counts as 1.
void readRime(const std::string& path, bool toned, ReadingTable* table) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "build_lexicon: cannot read %s\n", path.c_str());
    return;
  }
  std::string line;
  bool body = false;
  while (std::getline(in, line)) {
    if (!body) {
      if (line.rfind("...", 0) == 0) body = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    size_t t1 = line.find('\t');
    if (t1 == std::string::npos) continue;
    size_t t2 = line.find('\t', t1 + 1);
    std::string text = line.substr(0, t1);
    std::string code = line.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
    // Percentages become fractions; a missing weight is marked -1 and gets the share that the
    // weighted readings of the same text leave over (see shares()).
    double weight = kMissingWeight;
    if (t2 != std::string::npos) {
      std::string w = line.substr(t2 + 1);
      if (!w.empty()) weight = std::atof(w.c_str()) / (w.back() == '%' ? 100.0 : 1.0);
    }
    Key key = utf8ToU32(text);
    if (!allHan(key)) continue;
    std::vector<std::string> syllables = splitSpaces(code);
    if (syllables.size() != key.size()) continue;
    bool ok = true;
    code.clear();
    for (std::string& s : syllables) {
      ok = ok && validSyllable(s, toned);
      // rime spells nüe and lüe as nue and lue; the lexicon writes ü as v everywhere (虐 nve4).
      if (s.rfind("nue", 0) == 0 || s.rfind("lue", 0) == 0) s[1] = 'v';
      if (!code.empty()) code.push_back(' ');
      code += s;
    }
    if (!ok) continue;
    Readings& r = (*table)[key];
    auto it = r.find(code);
    if (it == r.end()) {
      r[code] = weight;
    } else if (weight != kMissingWeight) {
      it->second = it->second == kMissingWeight ? weight : it->second + weight;
    }
  }
}

// The share of each reading of one text within one source. Readings without a weight share
// what the weighted ones leave of 100 % (rime tables list the usual reading bare and the rare
// ones with a percentage); when all are bare, or the weights are counts, they count as the
// weighted ones do on average, or equal.
Readings shares(const Readings& r) {
  double known = 0;
  int weighted = 0, missing = 0;
  for (const auto& kv : r) {
    if (kv.second == kMissingWeight) {
      ++missing;
    } else {
      known += kv.second;
      ++weighted;
    }
  }
  double missingWeight = 1.0;
  if (weighted > 0 && missing > 0) {
    missingWeight = known <= 1.0 ? std::max(1.0 - known, 0.01) / missing : known / weighted;
  }
  double sum = known + missing * missingWeight;
  Readings out;
  for (const auto& kv : r) {
    double w = kv.second == kMissingWeight ? missingWeight : kv.second;
    out[kv.first] = sum > 0 ? w / sum : 1.0 / r.size();
  }
  return out;
}

std::string tonelessReading(const std::string& toned) {
  std::string out;
  for (const std::string& s : splitSpaces(toned)) {
    if (!out.empty()) out.push_back(' ');
    out += toneless(s);
  }
  return out;
}

struct UnihanChar {
  std::string mandarin;       // kMandarin, tone-numbered
  Readings pinlu;             // kHanyuPinlu, counts
  std::vector<std::string> others;  // kHanyuPinyin, kXHC1983, kTGHZ2013
};

void readUnihan(const std::string& path, std::unordered_map<char32_t, UnihanChar>* out) {
  std::string command = "bzip2 -dc '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return;
  char buffer[8192];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("U+", 0) != 0) continue;
    size_t t1 = line.find('\t');
    size_t t2 = line.find('\t', t1 + 1);
    if (t1 == std::string::npos || t2 == std::string::npos) continue;
    char32_t c = static_cast<char32_t>(std::strtoul(line.c_str() + 2, nullptr, 16));
    std::string field = line.substr(t1 + 1, t2 - t1 - 1);
    std::string value = line.substr(t2 + 1);
    if (field == "kMandarin") {
      std::vector<std::string> v = splitSpaces(value);
      if (!v.empty()) (*out)[c].mandarin = markedToNumbered(v[0]);
    } else if (field == "kHanyuPinlu") {
      for (const std::string& item : splitSpaces(value)) {
        size_t p = item.find('(');
        if (p == std::string::npos) continue;
        std::string s = markedToNumbered(item.substr(0, p));
        if (!s.empty()) (*out)[c].pinlu[s] += std::atof(item.c_str() + p + 1);
      }
    } else if (field == "kHanyuPinyin" || field == "kXHC1983" || field == "kTGHZ2013") {
      for (const std::string& item : splitSpaces(value)) {
        size_t colon = item.find(':');
        std::string list = colon == std::string::npos ? item : item.substr(colon + 1);
        size_t start = 0;
        while (start <= list.size()) {
          size_t comma = list.find(',', start);
          std::string s = markedToNumbered(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
          if (!s.empty()) (*out)[c].others.push_back(s);
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
    }
  }
  pclose(pipe);
}

// True for a jieba part-of-speech tag of a common word: nouns, verbs, adjectives and the like,
// but not the names of people, places, organisations and brands (nr, ns, nt, nz, ...), nor
// abbreviations (j) and unknown strings (x), which are as good as names in a map name.
bool commonWordTag(const std::string& tag) {
  if (tag.empty()) return false;
  if (tag[0] == 'j' || tag[0] == 'x') return false;
  if (tag.size() >= 2 && tag[0] == 'n' && (tag[1] == 'r' || tag[1] == 's' || tag[1] == 't' || tag[1] == 'z')) {
    return false;
  }
  return true;
}

// The paths the build reads and writes, from the command line.
struct Sources {
  std::string out;
  std::string rimeDir;
  std::string jiebaDict;
  std::string unihan;
  std::string openccDir;
  std::string placeReadings;
  std::string genericTerms;
};

// One entry of the table before layout: a word or character with its reading, or a bare prefix.
struct Built {
  Key key;
  std::vector<std::string> reading;
  double freq;
  uint16_t flags;
};

class Builder {
 public:
  // Reads every source, chooses the entries, lays out the image and writes it. Returns 0, or 1
  // when the output cannot be written.
  int run(const Sources& sources);

 private:
  void readSources(const Sources& sources);
  std::vector<Built> chooseEntries();
  static std::string layOut(const std::vector<Built>& built, double jiebaTotal, size_t* entryCount,
                            size_t* syllableCount);
  static int writeFile(const std::string& path, const std::string& image);

  std::string t2s(const Key& k);
  std::string chooseCharTone(char32_t c, const std::string& tonelessSyllable);
  std::string defaultCharReading(char32_t c);
  std::string chooseWordReading(const Key& k);

  std::unique_ptr<opencc::SimpleConverter> t2s_;
  std::unique_ptr<opencc::SimpleConverter> s2t_;
  bool traditionalForm(const Key& k);  // the text is written the same in traditional script
  ReadingTable simp_, luna_, terra_;
  ReadingTable lunaMapped_, terraMapped_;  // traditional words under their simplified key
  std::unordered_map<char32_t, UnihanChar> unihan_;
  std::unordered_map<Key, double> jieba_;
  std::unordered_set<Key> commonWords_;  // jieba words of common (not proper-name) classes
  std::unordered_map<Key, std::string> curated_;
  std::unordered_set<Key> generics_;
};

std::string Builder::t2s(const Key& k) { return t2s_->Convert(u32ToUtf8(k)); }

// luna and terra are keyed by traditional characters: a simplified form found there is a rare
// traditional character of its own (义 read cha, 关 read xiao), so their entries for a text only
// count when the text is the same in both scripts; otherwise its traditional form's entries do.
bool Builder::traditionalForm(const Key& k) { return utf8ToU32(s2t_->Convert(u32ToUtf8(k))) == k; }

std::string Builder::chooseCharTone(char32_t c, const std::string& bare) {
  Readings score;
  Key key(1, c);
  auto t = terra_.find(key);
  if (t != terra_.end()) {
    for (const auto& kv : shares(t->second)) score[kv.first] += 1.0 + kv.second;
  }
  auto u = unihan_.find(c);
  if (u != unihan_.end()) {
    if (!u->second.pinlu.empty()) {
      for (const auto& kv : shares(u->second.pinlu)) score[kv.first] += kv.second;
    }
    if (!u->second.mandarin.empty()) score[u->second.mandarin] += 0.5;
    for (const std::string& s : u->second.others) score[s] += 0.05;
  }
  std::string best;
  double bestScore = -1;
  for (const auto& kv : score) {
    if (toneless(kv.first) == bare && kv.second > bestScore) {
      best = kv.first;
      bestScore = kv.second;
    }
  }
  return best.empty() ? bare + "5" : best;
}

// The most likely reading of a character on its own, by the votes of the three rime tables and
// Unihan; tone-numbered.
std::string Builder::defaultCharReading(char32_t c) {
  Key key(1, c);
  Readings score;  // toneless -> score
  auto add = [&](const ReadingTable& table, bool toned, double factor) {
    auto it = table.find(key);
    if (it == table.end()) return;
    for (const auto& kv : shares(it->second)) score[toned ? toneless(kv.first) : kv.first] += factor * kv.second;
  };
  add(simp_, false, 1.0);
  if (traditionalForm(key)) {
    add(luna_, false, 1.0);
    add(terra_, true, kTerraCharWeight);
  } else {
    Key t = utf8ToU32(s2t_->Convert(u32ToUtf8(key)));
    if (t.size() == 1) {
      std::swap(key, t);
      add(luna_, false, 1.0);
      add(terra_, true, 1.0);
      std::swap(key, t);
    }
  }
  {
    // A traditional character also takes the votes of its simplified form's table.
    Key s = utf8ToU32(t2s(key));
    if (s != key && s.size() == 1) {
      std::swap(key, s);
      add(simp_, false, 1.0);
      std::swap(key, s);
    }
  }
  auto u = unihan_.find(c);
  if (u != unihan_.end()) {
    if (!u->second.pinlu.empty()) {
      for (const auto& kv : shares(u->second.pinlu)) score[toneless(kv.first)] += 0.5 * kv.second;
    }
    if (!u->second.mandarin.empty()) score[toneless(u->second.mandarin)] += 0.3;
    for (const std::string& s : u->second.others) score[toneless(s)] += 0.01;
  }
  std::string best;
  double bestScore = -1;
  for (const auto& kv : score) {
    if (kv.second > bestScore && validSyllable(kv.first, false)) {
      best = kv.first;
      bestScore = kv.second;
    }
  }
  if (best.empty()) return "";
  return chooseCharTone(c, best);
}

// The reading of a word of two or more characters: the rime tables vote with the shares of
// their readings; tones come from terra's entry for the same reading, else per character.
std::string Builder::chooseWordReading(const Key& k) {
  auto cur = curated_.find(k);
  if (cur != curated_.end()) return cur->second;
  // A place with a fixed reading keeps it when the word goes on with a generic term
  // (乐亭 lao4 ting2, so 乐亭县 lao4 ting2 xian4), whatever the phrase tables say.
  for (size_t n = k.size() - 1; n >= 2; --n) {
    auto place = curated_.find(k.substr(0, n));
    if (place == curated_.end() || generics_.count(k.substr(n)) == 0) continue;
    std::string out = place->second;
    for (size_t i = n; i < k.size(); ++i) out += " " + defaultCharReading(k[i]);
    return out;
  }
  Readings score;
  std::map<std::string, std::string> tonedOf;
  auto add = [&](const ReadingTable& table, bool toned, double factor) {
    auto it = table.find(k);
    if (it == table.end()) return;
    for (const auto& kv : shares(it->second)) {
      std::string bare = toned ? tonelessReading(kv.first) : kv.first;
      score[bare] += factor * kv.second;
      if (toned && tonedOf.count(bare) == 0) tonedOf[bare] = kv.first;
    }
  };
  add(simp_, false, kSimplifiedTableWeight);
  if (traditionalForm(k)) {
    add(luna_, false, 1.0);
    add(terra_, true, 1.0);
  } else {
    add(lunaMapped_, false, 1.0);
    add(terraMapped_, true, 1.0);
  }
  std::string best;
  double bestScore = -1;
  for (const auto& kv : score) {
    if (kv.second > bestScore) {
      best = kv.first;
      bestScore = kv.second;
    }
  }
  if (best.empty()) {
    // A segmentation word without a phrase reading reads as its characters do alone.
    std::string out;
    for (char32_t c : k) {
      std::string r = defaultCharReading(c);
      if (r.empty()) return "";
      if (!out.empty()) out.push_back(' ');
      out += r;
    }
    return out;
  }
  std::vector<std::string> bare = splitSpaces(best);
  auto toned = tonedOf.find(best);
  if (toned != tonedOf.end()) return toned->second;
  std::string out;
  for (size_t i = 0; i < k.size(); ++i) {
    if (!out.empty()) out.push_back(' ');
    out += chooseCharTone(k[i], bare[i]);
  }
  return out;
}

int Builder::run(const Sources& sources) {
  t2s_.reset(new opencc::SimpleConverter(sources.openccDir + "/t2s.json"));
  s2t_.reset(new opencc::SimpleConverter(sources.openccDir + "/s2t.json"));
  readSources(sources);
  std::vector<Built> built = chooseEntries();
  double total = 0;
  for (const auto& kv : jieba_) total += kv.second;
  if (total <= 0) total = 1;
  size_t entryCount = 0, syllableCount = 0;
  const std::string image = layOut(built, total, &entryCount, &syllableCount);
  if (writeFile(sources.out, image) != 0) return 1;
  std::printf("build_lexicon: %zu entries, %zu syllables, %llu bytes\n", entryCount, syllableCount,
              static_cast<unsigned long long>(image.size()));
  return 0;
}

// Reads the rime tables, Unihan, jieba, the curated readings and the generic terms.
void Builder::readSources(const Sources& sources) {
  readRime(sources.rimeDir + "/pinyin_simp.dict.yaml", false, &simp_);
  readRime(sources.rimeDir + "/luna_pinyin.dict.yaml", false, &luna_);
  readRime(sources.rimeDir + "/terra_pinyin.dict.yaml", true, &terra_);
  readUnihan(sources.unihan, &unihan_);

  // Traditional phrases vote for their simplified form.
  for (auto* pair : {&luna_, &terra_}) {
    ReadingTable& mapped = pair == &luna_ ? lunaMapped_ : terraMapped_;
    for (const auto& kv : *pair) {
      if (kv.first.size() < 2) continue;
      Key s = utf8ToU32(t2s(kv.first));
      if (s.size() != kv.first.size() || s == kv.first) continue;
      for (const auto& r : kv.second) mapped[s][r.first] += r.second;
    }
  }

  {
    std::ifstream in(sources.jiebaDict);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f = splitSpaces(line);
      if (f.size() < 2) continue;
      Key k = utf8ToU32(f[0]);
      if (!allHan(k)) continue;
      jieba_[k] += std::atof(f[1].c_str());
      if (f.size() >= 3 && commonWordTag(f[2])) commonWords_.insert(k);
    }
  }

  std::vector<std::vector<std::string>> rows;
  if (readTsvFile(sources.placeReadings, &rows) == 0) {
    for (const auto& r : rows) {
      if (r.size() < 2) continue;
      Key k = utf8ToU32(r[0]);
      std::vector<std::string> syl = splitSpaces(r[1]);
      bool ok = allHan(k) && syl.size() == k.size();
      for (const std::string& s : syl) ok = ok && validSyllable(s, true);
      if (ok) curated_[k] = r[1];
    }
  } else {
    std::fprintf(stderr, "build_lexicon: no curated place readings at %s\n", sources.placeReadings.c_str());
  }

  if (readTsvFile(sources.genericTerms, &rows) == 0) {
    for (const auto& r : rows) {
      if (!r.empty()) generics_.insert(utf8ToU32(r[0]));
    }
  }
}

// Every key of every source with its chosen reading, frequency and flags, and the bare prefixes
// that let the segmenter stop extending a candidate word early; sorted by key.
std::vector<Built> Builder::chooseEntries() {
  // Every key: the jieba words, the rime phrases and characters, Unihan characters.
  std::unordered_set<Key> keys;
  for (const auto& kv : jieba_) keys.insert(kv.first);
  for (const auto* t : {&simp_, &luna_, &terra_, &lunaMapped_, &terraMapped_}) {
    for (const auto& kv : *t) keys.insert(kv.first);
  }
  for (const auto& kv : unihan_) keys.insert(Key(1, kv.first));
  for (const auto& kv : curated_) keys.insert(kv.first);

  std::vector<Built> built;
  built.reserve(keys.size());
  for (const Key& k : keys) {
    std::string reading = k.size() == 1 ? defaultCharReading(k[0]) : chooseWordReading(k);
    if (reading.empty()) continue;
    std::vector<std::string> syl = splitSpaces(reading);
    if (syl.size() != k.size()) continue;
    double freq = 0;
    auto j = jieba_.find(k);
    if (j != jieba_.end()) {
      freq = j->second;
    } else {
      Key s = utf8ToU32(t2s(k));
      auto js = jieba_.find(s);
      freq = js != jieba_.end() ? js->second : (k.size() == 1 ? 1.0 : 5.0);
    }
    uint16_t flags = kEntryWord;
    if (commonWords_.count(k) != 0 && k.size() >= 2) flags |= kEntryCommonWord;
    if (curated_.count(k) != 0) {
      flags &= ~kEntryCommonWord;
      flags |= kEntryCurated;
      freq = std::max(freq, 2000.0);
    }
    built.push_back({k, syl, freq, flags});
  }

  // Proper prefixes let the segmenter stop extending a candidate word early.
  std::unordered_set<Key> have;
  for (const Built& b : built) have.insert(b.key);
  std::unordered_set<Key> prefixes;
  for (const Built& b : built) {
    for (size_t n = 1; n < b.key.size(); ++n) {
      Key p = b.key.substr(0, n);
      if (have.count(p) == 0) prefixes.insert(p);
    }
  }
  for (const Key& p : prefixes) built.push_back({p, {}, 0, kEntryPrefix});
  std::unordered_set<Key> isPrefixOfLonger;
  for (const Built& b : built) {
    for (size_t n = 1; n < b.key.size(); ++n) isPrefixOfLonger.insert(b.key.substr(0, n));
  }
  for (Built& b : built) {
    if (isPrefixOfLonger.count(b.key) != 0) b.flags |= kEntryPrefix;
  }
  std::sort(built.begin(), built.end(), [](const Built& a, const Built& b) { return a.key < b.key; });
  return built;
}

// The file image: header, syllable slots, entries, keys, readings and the hash slots over the
// keys, each section 8-aligned.
std::string Builder::layOut(const std::vector<Built>& built, double jiebaTotal, size_t* entryCount,
                            size_t* syllableCount) {
  std::vector<std::string> syllables;
  std::unordered_map<std::string, uint16_t> syllableId;
  std::vector<LexiconEntry> entries;
  std::vector<char32_t> keyBlob;
  std::vector<uint16_t> readingBlob;
  uint32_t maxKey = 0;
  for (const Built& b : built) {
    LexiconEntry e{};
    e.keyStart = static_cast<uint32_t>(keyBlob.size());
    e.keyLength = static_cast<uint16_t>(b.key.size());
    e.flags = b.flags;
    e.logProb = b.freq > 0 ? static_cast<float>(std::log(b.freq / jiebaTotal)) : -1e9f;
    e.readingStart = static_cast<uint32_t>(readingBlob.size());
    keyBlob.insert(keyBlob.end(), b.key.begin(), b.key.end());
    for (const std::string& s : b.reading) {
      auto it = syllableId.find(s);
      if (it == syllableId.end()) {
        it = syllableId.emplace(s, static_cast<uint16_t>(syllables.size())).first;
        syllables.push_back(s);
      }
      readingBlob.push_back(it->second);
    }
    maxKey = std::max<uint32_t>(maxKey, e.keyLength);
    entries.push_back(e);
  }

  uint32_t slotCount = 1;
  while (slotCount < entries.size() * 2) slotCount <<= 1;
  std::vector<uint32_t> slots(slotCount, 0);
  for (uint32_t i = 0; i < entries.size(); ++i) {
    uint32_t h = lexiconHash(&keyBlob[entries[i].keyStart], entries[i].keyLength) & (slotCount - 1);
    while (slots[h] != 0) h = (h + 1) & (slotCount - 1);
    slots[h] = i + 1;
  }

  LexiconHeader header{};
  std::memcpy(header.magic, kLexiconMagic, sizeof header.magic);
  header.version = kLexiconVersion;
  header.byteOrder = kLexiconByteOrderMarker;
  header.headerSize = sizeof header;
  header.syllableCount = static_cast<uint32_t>(syllables.size());
  header.entryCount = static_cast<uint32_t>(entries.size());
  header.keyCount = static_cast<uint32_t>(keyBlob.size());
  header.readingCount = static_cast<uint32_t>(readingBlob.size());
  header.slotCount = slotCount;
  header.maxKeyLength = maxKey;
  auto align = [](uint64_t v) { return (v + 7) & ~uint64_t{7}; };
  header.syllableOffset = align(sizeof header);
  header.entryOffset = align(header.syllableOffset + syllables.size() * kSyllableSlot);
  header.keyOffset = align(header.entryOffset + entries.size() * sizeof(LexiconEntry));
  header.readingOffset = align(header.keyOffset + keyBlob.size() * sizeof(char32_t));
  header.slotOffset = align(header.readingOffset + readingBlob.size() * sizeof(uint16_t));
  header.fileSize = header.slotOffset + slots.size() * sizeof(uint32_t);

  std::string image(header.fileSize, '\0');
  std::memcpy(&image[0], &header, sizeof header);
  for (size_t i = 0; i < syllables.size(); ++i) {
    std::memcpy(&image[header.syllableOffset + i * kSyllableSlot], syllables[i].data(), syllables[i].size());
  }
  std::memcpy(&image[header.entryOffset], entries.data(), entries.size() * sizeof(LexiconEntry));
  std::memcpy(&image[header.keyOffset], keyBlob.data(), keyBlob.size() * sizeof(char32_t));
  std::memcpy(&image[header.readingOffset], readingBlob.data(), readingBlob.size() * sizeof(uint16_t));
  std::memcpy(&image[header.slotOffset], slots.data(), slots.size() * sizeof(uint32_t));
  *entryCount = entries.size();
  *syllableCount = syllables.size();
  return image;
}

// Writes the image beside `path` and renames it into place, so that a failed build leaves no
// half-written lexicon. Returns 0, or 1 on failure.
int Builder::writeFile(const std::string& path, const std::string& image) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    if (!out) {
      std::fprintf(stderr, "build_lexicon: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace glossmere

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr,
                 "usage: %s OUT RIME_DIR JIEBA_DICT UNIHAN_BZ2 OPENCC_DIR PLACE_READINGS_TSV GENERIC_TERMS_TSV\n",
                 argv[0]);
    return 2;
  }
  // The file is little-endian by definition and is written from memory as it is.
  const uint32_t marker = glossmere::kLexiconByteOrderMarker;
  if (*reinterpret_cast<const unsigned char*>(&marker) != 0x04) {
    std::fprintf(stderr, "build_lexicon: lexicon.bin is little-endian; this machine is not\n");
    return 1;
  }
  try {
    const glossmere::Sources sources{argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7]};
    glossmere::Builder builder;
    return builder.run(sources);
  } catch (...) {
    std::fprintf(stderr, "build_lexicon: failed\n");
    return 1;
  }
}
