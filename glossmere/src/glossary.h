// The curated tables read at load: generic and point-of-interest terms, whole names with an
// established English form, and the corrections applied around simplified/traditional
// conversion. Immutable after load.
#ifndef GLOSSMERE_SRC_GLOSSARY_H_
#define GLOSSMERE_SRC_GLOSSARY_H_

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "view_index.h"

namespace glossmere {

// Classes of generic terms, as written in the class column of generic_terms.tsv. kTrade: the trade
// of a company or factory, a term only right before one; kEntrance: a gate or entrance, a term
// only right after the place it opens; kQualifier: a word before an institution's own name (附属),
// never a generic at a name's end.
enum class TermClass { kAdmin, kRoad, kArea, kWater, kMountain, kPoi, kBuilding, kTransport, kDirection, kOrdinal, kEthnic, kTrade, kEntrance, kQualifier, kOther };

// Maps a class name ("road") to its class; kOther for any other text.
TermClass termClassFromName(const std::string& name);

struct GenericTerm {
  std::u32string term;
  std::vector<std::string> pinyin;  // tone-numbered, one syllable per character
  std::string english;
  TermClass termClass;
  // The glossary's terms also point to their syllables in one small block that every term shares
  // (set at load; null for a term made elsewhere): a name's readings, read syllable by syllable
  // while it is written, then stay in the cache instead of in each term's own strings.
  const char* const* syllables = nullptr;

  // Syllable k of the pinyin, as text that lives as long as the term.
  const char* syllable(size_t k) const { return syllables != nullptr ? syllables[k] : pinyin[k].c_str(); }
};

// Where a name of the established table is a place: anywhere (the default), only in Hong Kong or
// Macao, or in Hong Kong or Macao while mainland places bear the name too (青衣, 沙田). A brand's
// name (丰田 Toyota, 瑞幸 Luckin) is established only where the name is a shop or office of it:
// villages, towns and roads share the characters (丰田村 Fengtian Cun); a car maker's or a courier's
// only before its own trade's words or a store (丰田4S店, 中通快递), not a hotel's (丰田酒店). A sight's
// name (兰亭 Orchid Pavilion, 岱庙 Dai Temple) is established except in the name of a division, a
// committee or a road named after it, which keeps the reading of a place (兰亭街道 Lanting Subdistrict).
enum class NameArea { kAnywhere, kHongKongMacao, kHongKongMacaoShared, kBrand, kCarBrand, kCourierBrand, kSight };

struct OpenccOverride {
  std::u32string from;
  std::u32string to;
};

class Glossary {
 public:
  Glossary() = default;
  // Large and built once at load: handles share one through SharedData.
  Glossary(const Glossary&) = delete;
  Glossary& operator=(const Glossary&) = delete;

  // Reads the tables present in `dictFolder`; a missing table leaves its part empty.
  void load(const std::string& dictFolder);

  // The longest term of at most `maxLength` characters that ends at text[end) and starts at
  // `begin` or after it that a name of kind `classFilter` may end in (kindAllows; kOther: any
  // class); null when none does.
  const GenericTerm* genericEndingAt(const char32_t* text, size_t begin, size_t end, TermClass classFilter,
                                     size_t maxLength) const;

  // Whether some generic term begins with `c` (a quick test before the lookups of a scan).
  bool startsTerm(char32_t c) const { return c < termInitials_.size() && termInitials_[c]; }
  // Whether an established name that may be a brand after a place ends in c (基 of 肯德基).
  bool endsBrand(char32_t c) const { return c < brandFinals_.size() && brandFinals_[c]; }
  // True when a sight's row (area kSight) ends in the two characters a, b: a cheap test before
  // looking a sight up.
  bool endsSight(char32_t a, char32_t b) const {
    return sightFinals_.count((static_cast<uint64_t>(a) << 32) | b) != 0;
  }

  // The term that equals text[begin..end) exactly, or null.
  const GenericTerm* genericEqualTo(const char32_t* text, size_t begin, size_t end) const;

  // The ethnic name with its 族 (壮族, 土家族; 维吾尔 without) that ends at text[end) and starts
  // at `begin` or after it, the longest there is, as a term of class kEthnic; null when none does.
  // The names, their readings and English come from the ethnic units of generic_terms.tsv.
  // With `withoutZu`, also the names as written before 民族乡 and 自治 units without their 族
  // (鄂温克民族乡), at least two characters long.
  const GenericTerm* ethnicNameEndingAt(const char32_t* text, size_t begin, size_t end, bool withoutZu = false) const;

  // True when an English name contains the English of a water or mountain term (West Lake,
  // Mount Tai): it names the natural feature, so a district or an institution named after the
  // feature is not called so.
  bool namesFeature(const std::string& english) const;

  // The official transliteration of a minority-language name (呼和浩特 Hohhot), or null.
  const std::string* transliteration(const char32_t* text, size_t length) const;

  // True when `name` is the name of a province, prefecture or county written without its unit
  // (大连, 信阳: division_names.tsv), whatever the word dictionary tags the characters.
  bool divisionName(std::u32string_view name) const { return divisionNameIndex_.find(name) != nullptr; }

  // The established English of the whole name, or null.
  const std::string* establishedEnglish(std::u32string_view name) const;
  // The same, with *area set to the name's area (kAnywhere for a name that is not listed).
  const std::string* establishedEnglish(std::u32string_view name, NameArea* area) const;

  // A name whose English form holds only where it names something of its kind: a region or a
  // national body in an institution's name (华南 South China in 华南师范大学, 首都 Capital in
  // 首都图书馆: rows of established_names.tsv marked `institution`), or a property developer in the
  // name of its estates and buildings (碧桂园 Country Garden: rows marked `developer`). Before a road
  // or a unit such a name is a place of its own (华南村, 恒大村).
  struct NamedOnlyIn {
    std::u32string name;
    std::string english;
    bool developer;
  };
  const NamedOnlyIn* namedOnlyIn(std::u32string_view name) const {
    const uint32_t* at = institutionPlaceIndex_.find(name);
    return at == nullptr ? nullptr : &institutionPlaces_[*at];
  }

  // The area of an established name (kAnywhere for a name that is not listed).
  NameArea establishedArea(std::u32string_view name) const;

  // The corrections for the OpenCC configuration `config` ("t2s", "s2t"), longest first.
  const std::vector<OpenccOverride>& overrides(const std::string& config) const;

 private:
  void collectEthnicNames();
  void packSyllables();

  struct Established {
    std::u32string name;
    std::string english;
    NameArea area;
  };
  const Established* established(std::u32string_view name) const {
    const uint32_t* at = establishedIndex_.find(name);
    return at == nullptr ? nullptr : &established_[*at];
  }
  bool addEstablished(std::u32string name, std::string english, NameArea area);

  std::string syllableText_;               // each distinct syllable of the terms once, 0-terminated
  std::vector<const char*> termSyllables_;  // the terms' syllables in order, into syllableText_
  std::vector<GenericTerm> terms_;
  ViewIndex termIndex_;  // positions in terms_
  size_t maxTermLength_ = 0;
  std::vector<bool> termInitials_;  // by code point below 0x10000
  std::vector<bool> brandFinals_;   // by code point below 0x10000
  std::unordered_set<uint64_t> sightFinals_;  // the last two characters of each sight's row
  std::vector<GenericTerm> ethnic_;
  ViewIndex ethnicIndex_;  // positions in ethnic_
  std::deque<Established> established_;
  ViewIndex establishedIndex_;
  std::vector<std::string> featureWords_;  // the words of water and mountain terms' English, sorted
  std::deque<NamedOnlyIn> institutionPlaces_;
  ViewIndex institutionPlaceIndex_;  // positions in institutionPlaces_
  std::deque<std::pair<std::u32string, std::string>> transliterations_;
  ViewIndex transliterationIndex_;  // positions in transliterations_
  std::unordered_map<std::string, std::vector<OpenccOverride>> overrides_;
  std::deque<std::u32string> divisionNames_;
  ViewIndex divisionNameIndex_;  // the names of divisionNames_
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_GLOSSARY_H_
