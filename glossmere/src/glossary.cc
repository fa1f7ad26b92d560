/*
 * Reads the dictionary tables into vectors and answers lookups on them. load() fills the generic
 * terms first, derives the names of peoples and the packed syllables from them, and then reads the
 * established names, transliterations, division names and conversion overrides. The indexes map a
 * name to its row number in a vector, so a row and its index entry have to be added or dropped
 * together; for division names only presence counts. Lookups return pointers into these vectors,
 * which is why the tables must be complete before a result is held.
 */
#include "glossary.h"

#include <algorithm>
#include <sstream>

#include "kind_text.h"
#include "tsv.h"
#include "utf.h"

namespace glossmere {

// The match is exact, case included, and an unknown name gives kOther. kEthnic has no name here
// because collectEthnicNames sets it itself.
TermClass termClassFromName(const std::string& name) {
  static const std::pair<const char*, TermClass> kNames[] = {
      {"admin", TermClass::kAdmin},         {"road", TermClass::kRoad},
      {"area", TermClass::kArea},           {"water", TermClass::kWater},
      {"mountain", TermClass::kMountain},   {"poi", TermClass::kPoi},
      {"building", TermClass::kBuilding},   {"transport", TermClass::kTransport},
      {"direction", TermClass::kDirection}, {"ordinal", TermClass::kOrdinal},
      {"trade", TermClass::kTrade},         {"entrance", TermClass::kEntrance},
      {"qualifier", TermClass::kQualifier},
  };
  for (const auto& n : kNames) {
    if (name == n.first) return n.second;
  }
  return TermClass::kOther;
}

// A table that readTsv does not read with result 0 is passed over, and the others still load.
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
      // One syllable for each character is a rule that collectEthnicNames relies on: it cuts the
      // pinyin at the same positions as the term.
      if (t.term.empty() || t.pinyin.size() != t.term.size()) continue;
      t.english = r[2];
      t.termClass = r.size() > 3 ? termClassFromName(r[3]) : TermClass::kOther;
      terms_.push_back(std::move(t));
    }
  }
  // A term listed twice keeps its first row.
  termInitials_.assign(0x10000, false);
  for (size_t i = 0; i < terms_.size(); ++i) {
    termIndex_.add(std::u32string_view(terms_[i].term), static_cast<uint32_t>(i));
    maxTermLength_ = std::max(maxTermLength_, terms_[i].term.size());
    // A term whose first character lies above U+FFFF leaves no mark, as the table ends there.
    if (terms_[i].term[0] < termInitials_.size()) termInitials_[terms_[i].term[0]] = true;
  }
  // The peoples' names are taken from terms_, and packSyllables then lays out the syllables of
  // both lists, so this order has to stay.
  collectEthnicNames();
  packSyllables();
  for (const GenericTerm& t : terms_) {
    if (t.termClass != TermClass::kWater && t.termClass != TermClass::kMountain) continue;
    std::istringstream words(t.english);
    std::string w;
    while (words >> w) {
      // Only capitalised words are kept, so a small "of" or "the" in a term's English does not
      // count as a feature.
      if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') featureWords_.push_back(w);
    }
  }
  // namesFeature looks these up by binary search and needs them sorted.
  std::sort(featureWords_.begin(), featureWords_.end());
  featureWords_.erase(std::unique(featureWords_.begin(), featureWords_.end()), featureWords_.end());
  if (readTsv(dictFolder + "/established_names.tsv", &rows) == 0) {
    std::vector<std::pair<std::u32string, std::string>> districts;
    for (const auto& r : rows) {
      if (r.size() < 2 || r[0].empty() || r[1].empty()) continue;
      const std::u32string name = utf8ToU32(r[0]);
      if (r.size() >= 3 && (r[2] == "institution" || r[2] == "developer")) {
        // These rows stay out of the established names, so established() does not find a name
        // listed only here.
        institutionPlaces_.push_back(NamedOnlyIn{name, r[1], r[2] == "developer"});
        // If the index refuses the name, its row is taken back, so that row numbers and index stay
        // in step.
        if (!institutionPlaceIndex_.add(institutionPlaces_.back().name, static_cast<uint32_t>(institutionPlaces_.size() - 1))) {
          institutionPlaces_.pop_back();
        }
        continue;
      }
      NameArea area = NameArea::kAnywhere;
      if (r.size() >= 3 && r[2].compare(0, 4, "hkmo") == 0) {
        // Of the values that begin with "hkmo", those that also contain "shared" get the shared
        // area.
        area = r[2].find("shared") != std::string::npos ? NameArea::kHongKongMacaoShared : NameArea::kHongKongMacao;
      } else if (r.size() >= 3 && r[2].compare(0, 5, "brand") == 0) {
        // Any other value that begins with "brand" counts as a plain brand.
        area = r[2] == "brand car" ? NameArea::kCarBrand : r[2] == "brand courier" ? NameArea::kCourierBrand : NameArea::kBrand;
      } else if (r.size() >= 3 && r[2] == "sight") {
        area = NameArea::kSight;
      }
      // A name already listed keeps its first English, and the repeated row gives no district
      // either.
      if (!addEstablished(name, r[1], area)) continue;
      if (area != NameArea::kHongKongMacao && area != NameArea::kHongKongMacaoShared) continue;
      static const std::string kDistrict = " District";
      // Three characters at least, so that two or more remain for the place without its 区.
      if (name.size() >= 3 && (name.back() == U'区' || name.back() == U'區') && r[1].size() > kDistrict.size() &&
          r[1].compare(r[1].size() - kDistrict.size(), kDistrict.size(), kDistrict) == 0) {
        // Held back until the whole table is read, since a later row may list the place itself.
        // "Sha Tin District" has 16 letters and spaces, and without the 9 of " District" leaves
        // "Sha Tin".
        districts.emplace_back(name, r[1].substr(0, r[1].size() - kDistrict.size()));
      }
    }
    // A district of Hong Kong names its place: 沙田区 Sha Tin District gives 沙田 Sha Tin, unless
    // the place is listed on its own.
    for (const auto& d : districts) {
      const std::u32string place = d.first.substr(0, d.first.size() - 1);
      // The lookup cannot be null: a district gets into the list only after addEstablished took
      // its full name.
      addEstablished(place, d.second, established(d.first)->area);
    }
    // A public housing estate of Hong Kong is named after its place: 石硖尾邨 Shek Kip Mei Estate.
    // Only after a place that only Hong Kong or Macao bears (a mainland village may write 村 as 邨);
    // estates of shared names and those the Housing Authority writes otherwise are listed whole.
    const size_t listed = established_.size();
    // The bound is fixed beforehand because addEstablished appends to the vector being walked.
    // Rows are reached by index, as a reference would not survive its growth.
    for (size_t i = 0; i < listed; ++i) {
      if (established_[i].area != NameArea::kHongKongMacao || established_[i].name.back() == U'邨') continue;
      addEstablished(established_[i].name + U"邨", established_[i].english + " Estate", NameArea::kHongKongMacao);
    }
  }
  if (readTsv(dictFolder + "/transliterations.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      if (r.size() < 2 || r[0].empty() || r[1].empty()) continue;
      transliterations_.emplace_back(utf8ToU32(r[0]), r[1]);
      if (!transliterationIndex_.add(transliterations_.back().first, static_cast<uint32_t>(transliterations_.size() - 1))) {
        transliterations_.pop_back();
      }
    }
  }
  if (readTsv(dictFolder + "/division_names.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      if (r.empty() || r[0].empty()) continue;
      divisionNames_.push_back(utf8ToU32(r[0]));
      // The value 0 is a filler: this index serves as a set.
      if (!divisionNameIndex_.add(divisionNames_.back(), 0)) divisionNames_.pop_back();
    }
  }
  if (readTsv(dictFolder + "/opencc_overrides.tsv", &rows) == 0) {
    for (const auto& r : rows) {
      // The third column may be empty, which gives an override with an empty replacement.
      if (r.size() >= 3 && !r[1].empty()) overrides_[r[0]].push_back({utf8ToU32(r[1]), utf8ToU32(r[2])});
    }
  }
  for (auto& kv : overrides_) {
    // Longer source texts come first, so a caller that goes through the list in order meets a
    // phrase before a shorter one inside it. The stable sort keeps file order among equal lengths.
    std::stable_sort(kv.second.begin(), kv.second.end(),
                     [](const OpenccOverride& a, const OpenccOverride& b) { return a.from.size() > b.from.size(); });
  }
}

// Adds the name and records its last characters for the quick tests; returns false, changing
// nothing, when the name is empty or already listed. The first row for a name therefore wins.
bool Glossary::addEstablished(std::u32string name, std::string english, NameArea area) {
  if (name.empty() || established(name) != nullptr) return false;
  // The last character of a name that may stand as a brand after its shop's place (人民路肯德基).
  const bool brand = area == NameArea::kBrand || area == NameArea::kCarBrand || area == NameArea::kCourierBrand;
  // A name without a special area counts only from three characters on. Characters above U+FFFF
  // are left out, as the table has 0x10000 entries.
  if ((brand || (area == NameArea::kAnywhere && name.size() >= 3)) && name.back() < 0x10000) {
    if (brandFinals_.empty()) brandFinals_.assign(0x10000, false);
    brandFinals_[name.back()] = true;
  }
  if (area == NameArea::kSight && name.size() >= 2) {
    // The last two characters form one key, the earlier in the upper 32 bits: 长城 (U+957F, U+57CE)
    // gives 0x0000957F000057CE.
    sightFinals_.insert((static_cast<uint64_t>(name[name.size() - 2]) << 32) | name.back());
  }
  // The name is moved here, so its last characters are read above and the index takes it from the
  // vector.
  established_.push_back(Established{std::move(name), std::move(english), area});
  establishedIndex_.add(established_.back().name, static_cast<uint32_t>(established_.size() - 1));
  return true;
}

namespace {

// The number of zero bits above the highest set bit of x, which is not 0.
int countLeadingZeros(uint32_t x) {
#if defined(__GNUC__) || defined(__clang__)
  // The builtin is undefined for 0; genericEndingAt calls this only while a length bit is left.
  return __builtin_clz(x);
#else
  int n = 0;
  for (uint32_t bit = 0x80000000u; (x & bit) == 0; bit >>= 1) ++n;
  return n;
#endif
}

}  // namespace

// Finds the longest term that ends at `end`, starts no earlier than `begin`, is no longer than
// maxLength and is allowed by the class filter. Bit n of `lengths` stands for terms of n
// characters, which spares a lookup for lengths no term with this last character has.
const GenericTerm* Glossary::genericEndingAt(const char32_t* text, size_t begin, size_t end,
                                             TermClass classFilter, size_t maxLength) const {
  size_t longest = std::min(std::min(maxTermLength_, end - begin), maxLength);
  // An empty range leaves here, before text[end - 1] is read.
  if (longest == 0) return nullptr;
  // The lengths to try, longest first: those of the terms that end in the last character.
  uint32_t lengths = termIndex_.lengthsEndingWith(text[end - 1]);
  // Drops the lengths that do not fit: for longest = 3 the mask is 15, which keeps bits 0 to 3.
  if (longest < 31) lengths &= (uint32_t{2} << longest) - 1;
  for (size_t len = longest; len >= 1 && lengths != 0; --len) {
    if (len < 31) {
      // Jumps to the highest length left and clears its bit. With longest = 6 and bits 4, 2 and 1
      // set, the lengths tried are 4, 2 and 1; 6, 5 and 3 cost no lookup.
      const size_t top = 31 - static_cast<size_t>(countLeadingZeros(lengths));
      if (top < len) len = top;
      lengths &= ~(uint32_t{1} << len);
    }
    const uint32_t* at = termIndex_.find(std::u32string_view(text + end - len, len));
    if (at == nullptr) continue;
    const GenericTerm& t = terms_[*at];
    // A term of a class the filter refuses does not end the search: a shorter one may still fit.
    if (kindAllows(classFilter, t)) return &t;
  }
  return nullptr;
}

// An ethnic unit's row names its peoples: 土家族苗族自治县 "Tujia and Miao Autonomous County" gives
// 土家族 Tujia and 苗族 Miao; 维吾尔自治区 gives 维吾尔 Uygur. Only rows whose English lists as many
// peoples as the Chinese are read.
void Glossary::collectEthnicNames() {
  for (const GenericTerm& t : terms_) {
    if (t.termClass != TermClass::kAdmin) continue;
    std::vector<size_t> ends;  // one past each people's name
    for (size_t k = 0; k < t.term.size(); ++k) {
      // The 族 of 民族 is the word for a people in general and closes no name.
      if (t.term[k] == U'族' && k >= 1 && t.term.compare(k - 1, 2, U"民族") != 0) ends.push_back(k + 1);
    }
    size_t zizhi = t.term.find(U"自治");
    // Without any 族 the name is all that stands before 自治: for 维吾尔自治区 that is the first 3
    // characters.
    if (ends.empty() && zizhi != std::u32string::npos && zizhi > 0) ends.push_back(zizhi);
    if (ends.empty()) continue;
    // The English peoples: the words before "Autonomous" or "Ethnic", split at ", " and " and ".
    size_t cut = t.english.find(" Autonomous");
    if (cut == std::string::npos) cut = t.english.find(" Ethnic");
    if (cut == std::string::npos) continue;
    std::string list = t.english.substr(0, cut);
    std::vector<std::string> peoples;
    size_t from = 0;
    while (from <= list.size()) {
      size_t comma = list.find(", ", from), andAt = list.find(" and ", from);
      size_t next = std::min(comma, andAt);
      peoples.push_back(list.substr(from, next - from));
      if (next == std::string::npos) break;
      // Steps over the separator, 2 characters for ", " and 5 for " and ". In "Tujia and Miao" the
      // first cut is at 5, so the next name starts at 10 and runs to the end.
      from = next + (next == comma ? 2 : 5);
    }
    if (peoples.size() != ends.size()) continue;
    size_t begin = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
      GenericTerm e;
      // For 土家族苗族自治县 the ends are 3 and 5, so the pieces are characters 0 to 2 and 3 to 4, with
      // the syllables at the same places.
      e.term = t.term.substr(begin, ends[i] - begin);
      e.pinyin.assign(t.pinyin.begin() + begin, t.pinyin.begin() + ends[i]);
      e.english = peoples[i];
      e.termClass = TermClass::kEthnic;
      begin = ends[i];
      bool known = false;
      // A people found in several rows keeps the English of the first.
      for (const GenericTerm& x : ethnic_) known = known || x.term == e.term;
      if (!known && !e.term.empty()) ethnic_.push_back(std::move(e));
    }
  }
  // The forms without 族 go after the others, so that a name listed both ways keeps its own row.
  const size_t withZu = ethnic_.size();
  for (size_t i = 0; i < withZu; ++i) {
    const GenericTerm& e = ethnic_[i];
    // At least two characters must remain: 土家族 gives 土家, but 苗族 gives no 苗.
    if (e.term.back() != U'族' || e.term.size() < 3) continue;
    GenericTerm bare = e;
    bare.term.pop_back();
    bare.pinyin.pop_back();
    ethnic_.push_back(std::move(bare));
  }
  for (size_t i = 0; i < ethnic_.size(); ++i) ethnicIndex_.add(std::u32string_view(ethnic_[i].term), static_cast<uint32_t>(i));
}

// Stores each distinct syllable once, ending in a zero byte, and gives every term an array of
// pointers to its own. For "tu jia" alone the text is jia, 0, tu, 0 with offsets 0 and 4, and the
// term's pointers lead to 4 and then 0.
void Glossary::packSyllables() {
  syllableText_.clear();
  termSyllables_.clear();
  std::vector<std::string> distinct;
  size_t total = 0;
  for (const std::vector<GenericTerm>* list : {&terms_, &ethnic_}) {
    for (const GenericTerm& t : *list) {
      distinct.insert(distinct.end(), t.pinyin.begin(), t.pinyin.end());
      total += t.pinyin.size();
    }
  }
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::vector<size_t> offsets;
  for (const std::string& s : distinct) {
    offsets.push_back(syllableText_.size());
    syllableText_ += s;
    syllableText_.push_back('\0');
  }
  // Both blocks are complete before the first pointer into them is taken.
  termSyllables_.reserve(total);
  for (const std::vector<GenericTerm>* list : {&terms_, &ethnic_}) {
    for (const GenericTerm& t : *list) {
      for (const std::string& s : t.pinyin) {
        // The search always hits, since `distinct` was gathered from these same lists.
        const size_t at = static_cast<size_t>(std::lower_bound(distinct.begin(), distinct.end(), s) - distinct.begin());
        termSyllables_.push_back(syllableText_.data() + offsets[at]);
      }
    }
  }
  // This walk must take the lists in the same order as the one that filled termSyllables_, because
  // only the running count ties a term to its pointers.
  size_t next = 0;
  for (std::vector<GenericTerm>* list : {&terms_, &ethnic_}) {
    for (GenericTerm& t : *list) {
      t.syllables = termSyllables_.data() + next;
      next += t.pinyin.size();
    }
  }
}

// Tries from six characters down to two, so a shorter range finds nothing. Unless withoutZu is
// set, a form lacking 族 is skipped and the search goes on with shorter ones.
const GenericTerm* Glossary::ethnicNameEndingAt(const char32_t* text, size_t begin, size_t end, bool withoutZu) const {
  for (size_t len = std::min<size_t>(end - begin, 6); len >= 2; --len) {
    const uint32_t* at = ethnicIndex_.find(std::u32string_view(text + end - len, len));
    if (at == nullptr) continue;
    const GenericTerm& e = ethnic_[*at];
    if (e.term.back() == U'族' || withoutZu) return &e;
  }
  return nullptr;
}

// The whole range has to be a term, whatever its class.
const GenericTerm* Glossary::genericEqualTo(const char32_t* text, size_t begin, size_t end) const {
  const uint32_t* at = termIndex_.find(std::u32string_view(text + begin, end - begin));
  return at == nullptr ? nullptr : &terms_[*at];
}

const std::string* Glossary::transliteration(const char32_t* text, size_t length) const {
  const uint32_t* at = transliterationIndex_.find(std::u32string_view(text, length));
  return at == nullptr ? nullptr : &transliterations_[*at].second;
}

// True when one whole word of the English is a feature word; case counts, and a longer word that
// merely contains one does not match.
bool Glossary::namesFeature(const std::string& english) const {
  // The words are the runs between white space, as a stream reads them; each is looked up as a
  // view, without a copy.
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const std::string_view text(english);
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    size_t j = i;
    while (j < text.size() && !space(text[j])) ++j;
    if (j == i) break;
    const std::string_view w = text.substr(i, j - i);
    // "Mount" stands before the name in established forms only (Mount Hua); the glossary's own
    // word is Mountain.
    if (w == "Mount" || std::binary_search(featureWords_.begin(), featureWords_.end(), w,
                                           [](std::string_view a, std::string_view b) { return a < b; })) {
      return true;
    }
    i = j;
  }
  return false;
}

// An unlisted name also gives kAnywhere, so this alone does not tell whether a name is
// established.
NameArea Glossary::establishedArea(std::u32string_view name) const {
  const Established* e = established(name);
  return e == nullptr ? NameArea::kAnywhere : e->area;
}

const std::string* Glossary::establishedEnglish(std::u32string_view name) const {
  const Established* e = established(name);
  return e == nullptr ? nullptr : &e->english;
}

// Sets *area even when the name is not listed, so a value the caller put there before is lost.
const std::string* Glossary::establishedEnglish(std::u32string_view name, NameArea* area) const {
  const Established* e = established(name);
  *area = e == nullptr ? NameArea::kAnywhere : e->area;
  return e == nullptr ? nullptr : &e->english;
}

// An unknown configuration gets a static empty list, so the returned reference stays valid after
// the call.
const std::vector<OpenccOverride>& Glossary::overrides(const std::string& config) const {
  static const std::vector<OpenccOverride> kNone;
  auto it = overrides_.find(config);
  return it == overrides_.end() ? kNone : it->second;
}

}  // namespace glossmere
