// Reading choice for characters and words of the Cantonese dictionary.

#include "cantonese_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace glossmere {
namespace canto {

namespace {

// Readings the tables do not list for a character.
constexpr double kUnlistedWeight = 0.01;
// Large enough that a listed vernacular reading at 3 % or 5 % outranks its literary twin.
constexpr double kVernacularBonus = 4.0;
// Large enough that Unihan's reading wins over an unlisted-by-Unihan rime row.
constexpr double kUnihanBonus = 5.0;
// A syllable that is no reading of its character at all.
constexpr double kImpossible = -20.0;

const WeightedReading* findDict(const CharEvidence& c, const std::string& syllable) {
  for (const WeightedReading& r : c.dict) {
    if (r.syllable == syllable) return &r;
  }
  return nullptr;
}

// The literary reading whose vernacular form `syllable` is, or "" when it is none:
// -eng/-ek answer -ing/-ik, -aang/-aak answer -ang/-ak, same initial, same tone.
std::string literaryTwin(const std::string& syllable) {
  if (syllable.size() < 3) return "";
  const std::string body = syllable.substr(0, syllable.size() - 1);
  const char tone = syllable.back();
  struct Pair { const char* vernacular; const char* literary; };
  static const Pair kPairs[] = {{"aang", "ang"}, {"aak", "ak"}, {"eng", "ing"}, {"ek", "ik"}};
  for (const Pair& p : kPairs) {
    const size_t len = std::char_traits<char>::length(p.vernacular);
    if (body.size() >= len && body.compare(body.size() - len, len, p.vernacular) == 0) {
      return body.substr(0, body.size() - len) + p.literary + tone;
    }
  }
  return "";
}

}  // namespace

double rimeWeight(const std::string& column, double maxInteger) {
  if (column.empty()) return 1.0;
  char* end = nullptr;
  const double value = std::strtod(column.c_str(), &end);
  if (end != nullptr && *end == '%') return value > 0 ? value / 100.0 : 0.001;
  if (maxInteger > 0 && value > 0) return value / maxInteger;
  return 0.001;
}

double scoreReading(const CharEvidence& c, const std::string& syllable, bool spoken) {
  const WeightedReading* listed = findDict(c, syllable);
  double score = std::log(listed != nullptr ? listed->weight : kUnlistedWeight);
  if (spoken && listed != nullptr) {
    const std::string twin = literaryTwin(syllable);
    if (!twin.empty() && findDict(c, twin) != nullptr) score += kVernacularBonus;
  }
  if (!c.inCorpus && std::find(c.unihan.begin(), c.unihan.end(), syllable) != c.unihan.end()) {
    score += kUnihanBonus;
  }
  return score;
}

std::string chooseCharReading(const CharEvidence& c, bool isolated) {
  if (c.dict.empty()) {
    if (!c.inWords.empty()) {
      // std::map iterates alphabetically, so equal counts go to the first syllable.
      auto best = c.inWords.begin();
      for (auto it = c.inWords.begin(); it != c.inWords.end(); ++it) {
        if (it->second > best->second) best = it;
      }
      return best->first;
    }
    return c.unihan.empty() ? std::string() : c.unihan.front();
  }
  std::vector<std::string> candidates;
  for (const WeightedReading& r : c.dict) candidates.push_back(r.syllable);
  if (!c.inCorpus) candidates.insert(candidates.end(), c.unihan.begin(), c.unihan.end());
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::string best;
  double bestScore = 0;
  for (const std::string& s : candidates) {
    const double score = scoreReading(c, s, isolated);
    if (best.empty() || score > bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

size_t chooseWordReading(const std::u32string& word, const std::vector<std::vector<std::string>>& readings,
                         const std::map<char32_t, CharEvidence>& evidence) {
  size_t best = 0;
  double bestScore = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    double score = 0;
    for (size_t k = 0; k < word.size() && k < readings[i].size(); ++k) {
      auto it = evidence.find(word[k]);
      score += it != evidence.end() ? scoreReading(it->second, readings[i][k], true) : kImpossible;
    }
    if (i == 0 || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace canto
}  // namespace glossmere
