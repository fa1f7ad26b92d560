// Loading cantonese.bin and choosing readings: the text is cut into the fewest dictionary
// words (ties broken by corpus frequency); each word brings its own syllables, every other
// character its reading inside compounds, or its spoken reading when it stands alone.

#include "cantonese.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "cantonese_format.h"
#include "data_file.h"
#include "large_table.h"
#include "prefetch.h"

namespace glossmere {

using canto::CharEntry;
using canto::Header;
using canto::WordEntry;

struct CantoneseReadings::Tables {
  std::vector<std::string> syllables;
  std::vector<CharEntry> chars;
  LargeTable<WordEntry> words;
  LargeTable<uint32_t> keyPool;
  LargeTable<uint16_t> syllablePool;
  uint32_t maxWordLength = 0;
  // Parallel to `chars` and `words`: log(1 + frequency) as the build computed it, and,
  // derived at load, for each character the range of words that start with it.
  std::vector<double> charScore;
  LargeTable<double> wordScore;
  std::vector<uint32_t> firstWord;
  std::vector<uint32_t> endWord;
  // What the readings need of a character, in one place (one read in place of four): its score,
  // its syllables and whether a word starts with it.
  struct CharInfo {
    double score = 0;
    uint16_t syllable = 0;
    uint16_t isolatedSyllable = 0;
    bool startsWords = false;
    bool known = false;  // the character has an entry
  };
  static_assert(sizeof(CharInfo) == 16, "four characters a cache line");
  // Parallel to `chars`.
  LargeTable<CharInfo> charInfo;
  // The same by code point for every code point below kDirectChars: one read, with no index to
  // read first, for nearly every character of a name.
  static constexpr uint32_t kDirectChars = 0x10000;
  LargeTable<CharInfo> directInfo;
  // The text of every syllable, null for an empty one.
  std::vector<const char*> syllableText;

  // The words by their first two characters: an open-addressed table from
  // (first << 32 | second) to the range of `words` that starts with them (key 0: empty), so
  // that the most frequent search, for the second character of a word, is one probe.
  // With the range, the word of just the two characters when there is one (the range's first:
  // shorter keys sort first) and whether a longer word is in the range, so that most word steps
  // need no read of `words`.
  // The pools' place of words[lo] is kept too: the syllables of the two-character word and the
  // keys a longer word is narrowed by start there, and neither then waits for a read of `words`.
  struct PairRange {
    uint64_t key = 0;
    uint32_t lo = 0;
    uint32_t hi = 0;
    double twoScore = 0;  // wordScore of the two-character word
    uint32_t offset = 0;  // words[lo].offset
    bool two = false;     // words[lo] is the two characters alone
    bool longer = false;  // a word of three characters or more starts with them
  };
  static_assert(sizeof(PairRange) == 32, "a pair range fills half a cache line");
  LargeTable<PairRange> pairs;
  uint32_t pairShift = 64;

  static uint64_t pairKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
  }
  size_t pairSlot(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> pairShift); }

  // One bit per value of other bits of the pair's hash, set for the pairs of `pairs`: most pairs
  // of a text begin no word, and this table is small enough to stay cached.
  static constexpr uint64_t kPairFilterBits = uint64_t{1} << 21;
  LargeTable<uint64_t> pairFilter;
  static uint64_t pairFilterBit(uint64_t key) { return ((key * 0x9E3779B97F4A7C15ull) >> 20) & (kPairFilterBits - 1); }

  // The range of words starting with first, second; empty when there is none.
  const PairRange* findPair(uint32_t first, uint32_t second) const {
    const uint64_t key = pairKey(first, second);
    const uint64_t bit = pairFilterBit(key);
    if ((pairFilter[bit / 64] & (uint64_t{1} << (bit % 64))) == 0) return nullptr;
    const size_t mask = pairs.size() - 1;
    for (size_t slot = pairSlot(key);; slot = (slot + 1) & mask) {
      const PairRange& p = pairs[slot];
      if (p.key == key) return &p;
      if (p.key == 0) return nullptr;
    }
  }

  // Fills `pairs` from the sorted words. False when a pair's words are not together.
  bool buildPairs() {
    size_t groups = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      if (i == 0 || keyPool[words[i].offset] != keyPool[words[i - 1].offset] ||
          keyPool[words[i].offset + 1] != keyPool[words[i - 1].offset + 1]) {
        ++groups;
      }
    }
    size_t size = 2;
    pairShift = 63;
    while (size < 2 * groups + 2) {
      size *= 2;
      --pairShift;
    }
    pairs.assign(size, PairRange{});
    pairFilter.assign(kPairFilterBits / 64, 0);
    for (size_t i = 0; i < words.size();) {
      const uint32_t first = keyPool[words[i].offset];
      const uint32_t second = keyPool[words[i].offset + 1];
      size_t j = i + 1;
      while (j < words.size() && keyPool[words[j].offset] == first && keyPool[words[j].offset + 1] == second) ++j;
      const uint64_t key = pairKey(first, second);
      if (key == 0) return false;
      size_t slot = pairSlot(key);
      while (pairs[slot].key != 0) {
        if (pairs[slot].key == key) return false;  // the same two characters further on: not sorted
        slot = (slot + 1) & (size - 1);
      }
      PairRange range;
      range.key = key;
      range.lo = static_cast<uint32_t>(i);
      range.hi = static_cast<uint32_t>(j);
      range.two = words[i].length == 2;
      range.twoScore = range.two ? wordScore[i] : 0;
      range.offset = words[i].offset;
      range.longer = words[j - 1].length > 2;
      pairs[slot] = range;
      const uint64_t bit = pairFilterBit(key);
      pairFilter[bit / 64] |= uint64_t{1} << (bit % 64);
      i = j;
    }
    return true;
  }

  // The reads of a text's readings land all over the tables, and each would wait for its own
  // read of memory: asking first for every character's index and pair filter word, then for its
  // entry and the pair ranges the filter lets through, then for the words and keys of the ranges
  // that hold longer words, lets those reads overlap.
  void prefetchIndexes(const char32_t* text, size_t n) const {
    for (size_t i = 0; i < n; ++i) {
      if (static_cast<uint32_t>(text[i]) < kDirectChars && !directInfo.empty()) prefetch(&directInfo[text[i]]);
      if (i + 1 < n) prefetch(&pairFilter[pairFilterBit(pairKey(text[i], text[i + 1])) / 64]);
    }
  }

  void prefetchPairs(const char32_t* text, size_t n) const {
    for (size_t i = 0; i + 1 < n; ++i) {
      const uint64_t key = pairKey(text[i], text[i + 1]);
      const uint64_t bit = pairFilterBit(key);
      if ((pairFilter[bit / 64] & (uint64_t{1} << (bit % 64))) != 0) prefetch(&pairs[pairSlot(key)]);
    }
  }

  void prefetchText(const char32_t* text, size_t n) const {
    prefetchIndexes(text, n);
    prefetchPairs(text, n);
    for (size_t i = 0; i + 1 < n; ++i) {
      const PairRange* pair = findPair(static_cast<uint32_t>(text[i]), static_cast<uint32_t>(text[i + 1]));
      if (pair == nullptr) continue;
      if (pair->two) prefetch(&syllablePool[pair->offset]);
      if (!pair->longer || i + 2 >= n) continue;
      prefetch(&words[pair->lo]);
      prefetch(&keyPool[pair->offset]);
      prefetch(&wordScore[pair->lo]);
    }
  }

  static void prefetch(const void* p) { prefetchLine(p); }

  // The index of `c` in `chars`, or -1.
  int64_t findChar(char32_t c) const { return searchChar(c); }

  // What the readings need of `c`, or null when it has no entry.
  const CharInfo* infoOf(char32_t c) const {
    if (static_cast<uint32_t>(c) < kDirectChars && !directInfo.empty()) {
      const CharInfo& info = directInfo[c];
      return info.known ? &info : nullptr;
    }
    const int64_t i = searchChar(c);
    return i < 0 ? nullptr : &charInfo[i];
  }

  int64_t searchChar(char32_t c) const {
    auto it = std::lower_bound(chars.begin(), chars.end(), static_cast<uint32_t>(c),
                               [](const CharEntry& e, uint32_t cp) { return e.codePoint < cp; });
    if (it == chars.end() || it->codePoint != c) return -1;
    return it - chars.begin();
  }
};

namespace {

// Copies `count` records of T from bytes[*pos] into *out and advances *pos.
// Returns false when the file is too short for them.
template <typename Array>
bool takeArray(const std::string& bytes, size_t* pos, uint64_t count, Array* out) {
  using T = typename Array::value_type;
  const uint64_t size = count * sizeof(T);
  if (size > bytes.size() - *pos) return false;
  out->resize(count);
  if (size > 0) std::memcpy(out->data(), bytes.data() + *pos, size);
  *pos += size;
  return true;
}

// One step of the best segmentation found so far up to a position: fewer words win, then
// the higher summed log frequency.
struct Best {
  uint32_t words = std::numeric_limits<uint32_t>::max();
  double score = 0;
  uint32_t from = 0;
  bool word = false;  // the step from `from` is a dictionary word, not one character
};

// Ranges of words up to this long are narrowed by reading them in order.
constexpr size_t kScannedRange = 16;

bool better(uint32_t words, double score, const Best& than) {
  if (words != than.words) return words < than.words;
  return score > than.score;
}

// The buffers of romanise, one set per thread, so that a warm conversion allocates only its
// result.
struct Scratch {
  std::vector<Best> best;
  std::vector<uint32_t> wordAt;
  std::vector<uint8_t> known;  // 1 for a character with an entry
  std::vector<uint32_t> syllablesAt;  // a character's syllable, and its syllable alone << 16
};

Scratch& threadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

}  // namespace

CantoneseReadings::CantoneseReadings(std::unique_ptr<Tables> tables) : tables_(std::move(tables)) {}

CantoneseReadings::~CantoneseReadings() = default;

std::unique_ptr<const CantoneseReadings> CantoneseReadings::load(const std::string& dictFolder) {
  try {
    std::string path = dictFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += canto::kDictFileName;
    std::string bytes;
    if (readDataFile(path, &bytes) != 0 || bytes.size() < sizeof(Header)) return nullptr;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.magic, canto::kMagic, sizeof(header.magic)) != 0) return nullptr;
    if (header.byteOrder != canto::kByteOrderMarker || header.version != canto::kVersion ||
        header.headerSize != sizeof(Header) || header.fileSize != bytes.size()) {
      return nullptr;
    }
    if (header.syllableBytes % 4 != 0 || header.syllableCount > 0xFFFF) return nullptr;
    size_t pos = sizeof(Header);

    auto tables = std::make_unique<Tables>();
    if (header.syllableBytes > bytes.size() - pos) return nullptr;
    const char* text = bytes.data() + pos;
    const char* end = text + header.syllableBytes;
    tables->syllables.reserve(header.syllableCount);
    while (tables->syllables.size() < header.syllableCount) {
      const char* nul = static_cast<const char*>(std::memchr(text, '\0', end - text));
      if (nul == nullptr) return nullptr;
      tables->syllables.emplace_back(text, nul);
      text = nul + 1;
    }
    pos += header.syllableBytes;
    if (!takeArray(bytes, &pos, header.charCount, &tables->chars) ||
        !takeArray(bytes, &pos, header.wordCount, &tables->words) ||
        !takeArray(bytes, &pos, header.poolLength, &tables->keyPool) ||
        !takeArray(bytes, &pos, header.poolLength, &tables->syllablePool) ||
        !takeArray(bytes, &pos, header.charCount, &tables->charScore) ||
        !takeArray(bytes, &pos, header.wordCount, &tables->wordScore) || pos != bytes.size()) {
      return nullptr;
    }
    // Every index is checked once here, so that romanise can trust them.
    for (size_t i = 0; i < tables->chars.size(); ++i) {
      if (tables->chars[i].syllable >= header.syllableCount ||
          tables->chars[i].isolatedSyllable >= header.syllableCount) {
        return nullptr;
      }
      if (i > 0 && tables->chars[i - 1].codePoint >= tables->chars[i].codePoint) return nullptr;
    }
    for (const WordEntry& w : tables->words) {
      if (w.length < 2 || w.length > header.maxWordLength || w.offset > header.poolLength ||
          w.length > header.poolLength - w.offset) {
        return nullptr;
      }
    }
    for (uint16_t s : tables->syllablePool) {
      if (s >= header.syllableCount) return nullptr;
    }
    tables->maxWordLength = header.maxWordLength;
    Tables& t = *tables;
    for (double score : t.charScore) {
      if (!std::isfinite(score) || score < 0) return nullptr;
    }
    for (double score : t.wordScore) {
      if (!std::isfinite(score) || score < 0) return nullptr;
    }
    t.syllableText.reserve(t.syllables.size());
    for (const std::string& text : t.syllables) t.syllableText.push_back(text.empty() ? nullptr : text.c_str());
    t.firstWord.assign(t.chars.size(), 0);
    t.endWord.assign(t.chars.size(), 0);
    for (size_t i = 0; i < t.words.size();) {
      const uint32_t first = t.keyPool[t.words[i].offset];
      size_t j = i + 1;
      while (j < t.words.size() && t.keyPool[t.words[j].offset] == first) ++j;
      const int64_t c = t.findChar(first);
      if (c < 0) return nullptr;  // the build keeps only keys made of characters with readings
      if (i > 0 && t.keyPool[t.words[i - 1].offset] > first) return nullptr;  // not sorted
      t.firstWord[c] = static_cast<uint32_t>(i);
      t.endWord[c] = static_cast<uint32_t>(j);
      i = j;
    }
    if (!t.buildPairs()) return nullptr;
    t.charInfo.resize(t.chars.size());
    for (size_t i = 0; i < t.chars.size(); ++i) {
      Tables::CharInfo& info = t.charInfo[i];
      info.score = t.charScore[i];
      info.syllable = t.chars[i].syllable;
      info.isolatedSyllable = t.chars[i].isolatedSyllable;
      info.startsWords = t.firstWord[i] < t.endWord[i];
      info.known = true;
    }
    t.directInfo.assign(Tables::kDirectChars, Tables::CharInfo{});
    for (size_t i = 0; i < t.chars.size() && t.chars[i].codePoint < Tables::kDirectChars; ++i) {
      t.directInfo[t.chars[i].codePoint] = t.charInfo[i];
    }
    return std::unique_ptr<const CantoneseReadings>(new CantoneseReadings(std::move(tables)));
  } catch (...) {
    return nullptr;
  }
}

std::vector<std::string> CantoneseReadings::romanise(const std::u32string& text) const {
  std::vector<const char*> readings;
  romanise(text, &readings);
  std::vector<std::string> out(readings.size());
  for (size_t k = 0; k < readings.size(); ++k) {
    if (readings[k] != nullptr) out[k] = readings[k];
  }
  return out;
}

void CantoneseReadings::prefetch(const std::u32string& text) const { tables_->prefetchIndexes(text.data(), text.size()); }

void CantoneseReadings::prefetchPairs(const std::u32string& text) const { tables_->prefetchPairs(text.data(), text.size()); }

void CantoneseReadings::romanise(const std::u32string& text, std::vector<const char*>* readings) const {
  const Tables& t = *tables_;
  const size_t n = text.size();
  std::vector<const char*>& out = *readings;
  out.assign(n, nullptr);
  if (n == 0) return;
  // A syllable's text, null for an empty one.
  auto syllable = [&t](uint32_t id) -> const char* { return t.syllableText[id]; };

  // best[j]: the best way to cover text[0, j). Words are found by narrowing the sorted word
  // list one character at a time, so each start position costs a few binary searches.
  Scratch& scratch = threadScratch();
  std::vector<Best>& best = scratch.best;
  std::vector<uint32_t>& wordAt = scratch.wordAt;  // the pools' place of a word step ending at j
  std::vector<uint8_t>& known = scratch.known;
  std::vector<uint32_t>& syllablesAt = scratch.syllablesAt;
  best.assign(n + 1, Best{});
  wordAt.assign(n + 1, 0);
  known.assign(n, 0);
  syllablesAt.assign(n, 0);
  best[0].words = 0;
  t.prefetchText(text.data(), n);
  for (size_t i = 0; i < n; ++i) {
    if (best[i].words == std::numeric_limits<uint32_t>::max()) continue;
    const Tables::CharInfo* info = t.infoOf(text[i]);
    double charScore = 0.0;
    bool startsWords = false;
    if (info != nullptr) {
      charScore = info->score;
      startsWords = info->startsWords;
      syllablesAt[i] = info->syllable | static_cast<uint32_t>(info->isolatedSyllable) << 16;
      known[i] = 1;
    }
    if (better(best[i].words + 1, best[i].score + charScore, best[i + 1])) {
      best[i + 1] = Best{best[i].words + 1, best[i].score + charScore, static_cast<uint32_t>(i), false};
    }
    if (info == nullptr || !startsWords) continue;  // word keys hold only characters that have readings
    size_t lo = 0, hi = 0;
    for (size_t len = 2; len <= t.maxWordLength && i + len <= n; ++len) {
      const uint32_t c = text[i + len - 1];
      const size_t k = len - 1;
      if (len == 2) {
        // Every word has two characters or more, so the words of the range whose second
        // character is c are those of the pair; its two-character word is kept with it.
        const Tables::PairRange* pair = t.findPair(static_cast<uint32_t>(text[i]), c);
        if (pair == nullptr) break;
        lo = pair->lo;
        hi = pair->hi;
        if (pair->two) {
          const size_t j = i + 2;
          const double score = best[i].score + pair->twoScore;
          if (better(best[i].words + 1, score, best[j])) {
            best[j] = Best{best[i].words + 1, score, static_cast<uint32_t>(i), true};
            wordAt[j] = pair->offset;
          }
        }
        if (!pair->longer) break;
        continue;
      } else {
        // Within [lo, hi) all keys share the first k characters; keys of length k sort first.
        auto charOf = [&](const WordEntry& w) -> int64_t {
          return w.length > k ? static_cast<int64_t>(t.keyPool[w.offset + k]) : -1;
        };
        if (hi - lo <= kScannedRange) {
          // A short range is read in order (its entries and keys lie together): the same bounds
          // as the binary searches below, without a wait for each probe in turn.
          size_t first = lo;
          while (first < hi && charOf(t.words[first]) < c) ++first;
          size_t last = first;
          while (last < hi && charOf(t.words[last]) == c) ++last;
          lo = first;
          hi = last;
        } else {
          auto first = std::partition_point(t.words.begin() + lo, t.words.begin() + hi,
                                            [&](const WordEntry& w) { return charOf(w) < c; });
          auto last = std::partition_point(first, t.words.begin() + hi,
                                           [&](const WordEntry& w) { return charOf(w) <= c; });
          lo = first - t.words.begin();
          hi = last - t.words.begin();
        }
      }
      if (lo >= hi) break;
      if (t.words[lo].length == len) {
        const size_t j = i + len;
        const double score = best[i].score + t.wordScore[lo];
        if (better(best[i].words + 1, score, best[j])) {
          best[j] = Best{best[i].words + 1, score, static_cast<uint32_t>(i), true};
          wordAt[j] = t.words[lo].offset;
          t.prefetch(&t.syllablePool[wordAt[j]]);
        }
      }
    }
  }

  for (size_t j = n; j > 0;) {
    const Best& b = best[j];
    if (b.word) {
      const uint16_t* syllables = &t.syllablePool[wordAt[j]];
      for (size_t k = b.from; k < j; ++k) out[k] = syllable(syllables[k - b.from]);
    } else if (known[b.from] != 0) {
      // A character with no Han neighbour is a word of its own (路, a lone 成).
      const size_t i = b.from;
      const bool isolated = (i == 0 || known[i - 1] == 0) && (i + 1 == n || known[i + 1] == 0);
      out[i] = syllable(isolated ? syllablesAt[i] >> 16 : syllablesAt[i] & 0xFFFF);
    }
    j = b.from;
  }
}

}  // namespace glossmere
