#include "glossary.h"

#include <algorithm>
#include <sstream>

#include "tsv.h"
#include "utf.h"

namespace glossmere {

TermClass termClassFromName(const std::string& name) {
  static const std::pair<const char*, TermClass> kNames[] = {
      {"admin", TermClass::kAdmin},         {"road", TermClass::kRoad},
      {"area", TermClass::kArea},           {"water", TermClass::kWater},
      {"mountain", TermClass::kMountain},   {"poi", TermClass::kPoi},
      {"building", TermClass::kBuilding},   {"transport", TermClass::kTransport},
      {"direction", TermClass::kDirection}, {"ordinal", TermClass::kOrdinal},
  };
  for (const auto& n : kNames) {
    if (name == n.first) return n.second;
  }
  return TermClass::kOther;
}

void Glossary::load(const std::string& dictFolder) {
  std::vector<std::vector<std::string>> rows;
  if (readTsv(dictFolder + "/generic_terms.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      if (r.size() < 3) continue;
      GenericTerm t;
      t.term = utf8ToU32(r[0]);
      std::istringstream in(r[1]);
      std::string s;
      while (in >> s) t.pinyin.push_back(s);
      if (t.term.empty() || t.pinyin.size() != t.term.size()) continue;
      t.english = r[2];
      t.termClass = r.size() > 3 ? termClassFromName(r[3]) : TermClass::kOther;
      terms_.push_back(std::move(t));
    }
  }
  // A term listed twice keeps its first row.
  termIndex_.reserve(terms_.size());
  for (size_t i = 0; i < terms_.size(); ++i) {
    termIndex_.emplace(std::u32string_view(terms_[i].term), i);
    maxTermLength_ = std::max(maxTermLength_, terms_[i].term.size());
  }
  if (readTsv(dictFolder + "/established_names.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      if (r.size() >= 2 && !r[0].empty() && !r[1].empty()) established_.emplace(utf8ToU32(r[0]), r[1]);
    }
  }
  if (readTsv(dictFolder + "/opencc_overrides.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      if (r.size() >= 3 && !r[1].empty()) overrides_[r[0]].push_back({utf8ToU32(r[1]), utf8ToU32(r[2])});
    }
  }
  for (auto& kv : overrides_) {
    std::stable_sort(kv.second.begin(), kv.second.end(),
                     [](const OpenccOverride& a, const OpenccOverride& b) { return a.from.size() > b.from.size(); });
  }
}

const GenericTerm* Glossary::genericEndingAt(const char32_t* text, size_t begin, size_t end,
                                             TermClass classFilter, size_t maxLength) const {
  size_t longest = std::min(std::min(maxTermLength_, end - begin), maxLength);
  for (size_t len = longest; len >= 1; --len) {
    auto it = termIndex_.find(std::u32string_view(text + end - len, len));
    if (it == termIndex_.end()) continue;
    const GenericTerm& t = terms_[it->second];
    if (classFilter == TermClass::kOther || t.termClass == classFilter) return &t;
  }
  return nullptr;
}

const GenericTerm* Glossary::genericEqualTo(const char32_t* text, size_t begin, size_t end) const {
  auto it = termIndex_.find(std::u32string_view(text + begin, end - begin));
  return it == termIndex_.end() ? nullptr : &terms_[it->second];
}

const std::string* Glossary::establishedEnglish(const std::u32string& name) const {
  auto it = established_.find(name);
  return it == established_.end() ? nullptr : &it->second;
}

const std::vector<OpenccOverride>& Glossary::overrides(const std::string& config) const {
  static const std::vector<OpenccOverride> kNone;
  auto it = overrides_.find(config);
  return it == overrides_.end() ? kNone : it->second;
}

}  // namespace glossmere
