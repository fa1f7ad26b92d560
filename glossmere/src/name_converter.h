// One converter handle: turns a GBK name into pinyin, jyutping, English, words or the other
// Chinese script by mode code, on the shared data, into a result buffer of its own. Its parts
// live by job (term_splitting.cc, romanisation.cc, english.cc, address.cc); name_converter.cc
// reads the source and dispatches on the mode.
#ifndef GLOSSMERE_SRC_NAME_CONVERTER_H_
#define GLOSSMERE_SRC_NAME_CONVERTER_H_

#include <memory>
#include <string>
#include <vector>

#include "glossary.h"
#include "mode_code.h"
#include "name_part.h"
#include "place_memo.h"
#include "run_memory.h"
#include "segmenter.h"
#include "shared_data.h"
#include "utf.h"

namespace glossmere {

// Status values of translate().
constexpr int kStatusCurated = 8;             // the whole name came from the curated tables
constexpr int kStatusTranslated = 0x200000;   // a generic or POI term translated, the rest romanised
constexpr int kStatusRomanised = 1;           // romanised (or segmented) only
constexpr int kStatusScriptConverted = 2;     // converted by OpenCC
constexpr int kStatusNothing = 0;             // no Chinese character to convert
constexpr int kStatusUnknownMode = -1;        // unknown mode code: empty result
constexpr int kStatusFailed = -2;             // internal failure: empty result

class NameConverter {
 public:
  explicit NameConverter(std::shared_ptr<const SharedData> data);

  // Converts the zero-terminated GBK `source` by `mode` (see mode_code.h). `kind`, the record's
  // kind text in GBK (or null), may name a class of names (kind_text.h: "road", 行政区, a POI kind
  // code): it only adds what a name of that class may end in. Returns a status above; the GBK
  // result is in result() until the next call. One thread at a time per converter.
  int translate(const char* source, int mode, const char* kind);

  const std::string& result() const { return result_; }

 private:
  using Part = NamePart;

  // name_converter.cc: reading the source, dispatch, results.
  void prepare(const char* source);
  void normaliseScript();
  void restoreScript();
  void readPinyin();
  void segmentText();
  void readJyutping();
  int segmentWords();
  int convertScript(const std::string& config);
  void encodeResult(const std::u32string& out);

  // run_analysis.cc. Splits text[begin..end) by splitParts and, with `nameReadings`, applies the
  // name readings of its parts (applyNameReadings), or gives back what an earlier call on the same
  // name, run and state found (run_memory.h).
  void splitRun(size_t begin, size_t end, TermClass filter, bool nameReadings, std::vector<Part>* parts);

  // term_splitting.cc. Splits text[begin..end) into the place names it begins with (prefix
  // parts), its specific part and the chain of generic terms at its end (ethnic names before an
  // autonomous unit are terms of class kEthnic).
  void splitParts(size_t begin, size_t end, TermClass filter, std::vector<Part>* parts);
  size_t splitPrefixes(size_t begin, size_t end, bool tailFollows, bool institution, bool districtFollows,
                       bool nameFollows, bool directionFollows, std::vector<Part>* parts) const;
  size_t divisionWithoutUnitAt(size_t begin, size_t end, bool directionRest = false) const;
  bool cityOrCountyName(size_t begin, size_t end) const;
  bool prefixName(size_t begin, size_t unitBegin, size_t unitEnd, size_t end) const;
  bool unitAgainstTownName(size_t begin, size_t unitBegin, size_t unitEnd, size_t wordEnd) const;
  bool oneCharacterCountyAt(size_t at, size_t end) const;
  // county_before_names.cc
  bool countyOfOneCharacterAt(size_t at, size_t end) const;
  void divideCountyOfOneCharacter(std::vector<Part>* parts) const;
  bool divisionNameEndsWith(size_t begin, size_t unit) const;
  void dividePrefectureShortForm(std::vector<Part>* parts) const;
  bool institutionName(size_t begin, size_t termBegin, size_t termEnd) const;
  bool institutionEnd(size_t begin, size_t termEnd) const;
  bool numberedRest(size_t begin, size_t end) const;
  size_t placeWithoutUnit(size_t begin, size_t end) const;
  bool placeOfNumberedSchool(size_t begin, size_t end) const;  // numbered_schools.cc
  // institution_places.cc
  static bool namedCampus(const GenericTerm& term);
  bool regionBeforeInstitution(size_t begin, size_t end, const GenericTerm& next, std::u32string* out) const;
  bool appendWholePlace(const std::vector<Part>& parts, size_t idx, const ModeFlags& f, std::u32string* out) const;
  bool campusDistrict(const std::vector<Part>& parts, size_t idx) const;
  bool branchDistrict(const std::vector<Part>& parts, size_t idx) const;
  const std::string* establishedDivisionBeforeBody(const std::vector<Part>& parts, size_t idx) const;
  bool developerSpecific(size_t begin, size_t end, const GenericTerm* next, const ModeFlags& roman, bool jyutping,
                         std::u32string* out) const;
  bool takesEthnicNames(const GenericTerm& unit) const;
  bool gluedAcross(size_t at, bool oneCharacterLeft) const;
  bool directionFirst(const GenericTerm& term) const;
  bool hongKongPlace(size_t begin, size_t end) const;
  bool oneCharacterNameBefore(size_t begin, size_t start) const;
  bool fixedNameEndsInside(size_t begin, size_t start, size_t termEnd) const;
  bool endsWordAt(size_t at) const;
  bool splitsFixedReading(size_t start, size_t end, const GenericTerm& term) const;
  void joinOrdinalNumeral(std::vector<Part>* parts) const;

  // branch_names.cc: chain stores and branches.
  const GenericTerm* branchTermAt(size_t begin, size_t end) const;
  size_t brandEnd(size_t begin, size_t end) const;
  bool brandNamesShop(size_t begin, size_t end, NameArea trade) const;
  bool namesDivisionOrRoad() const;
  bool tradeOfBrand(size_t begin, size_t tradeBegin, size_t tradeEnd) const;
  size_t tradeAfter(size_t begin, size_t brandEnd, size_t end) const;
  bool listedBrand(size_t begin, size_t end) const;
  size_t brandAfterPlace(size_t begin, size_t end) const;
  bool appendBrand(size_t begin, size_t end, size_t placeEnd, const ModeFlags& roman, bool jyutping,
                   std::u32string* out, bool* placeTaken) const;
  void appendBranchPlace(size_t begin, size_t end, const ModeFlags& f, bool jyutping, bool english,
                         std::u32string* out) const;
  static bool isBranchTerm(const GenericTerm* term);
  bool bracketedAfterName(size_t begin, size_t end) const;
  bool zoneBranch(size_t begin, size_t shop) const;
  void appendBrandWords(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out);
  bool appendBrandRoman(const std::vector<Part>& parts, size_t idx, const ModeFlags& f, bool jyutping,
                        std::u32string* out);

  // romanisation.cc.
  int romanise(const ModeFlags& f, TermClass filter, size_t begin, size_t end, std::u32string* out);
  void applyNameReadings(const std::vector<Part>& parts);
  bool nameCharacter(size_t k) const;
  void applyOnePlaceReadings(const std::vector<Part>& parts, size_t i);
  void applyNameWordReadings(const Part& p);
  bool curatedWordAt(size_t k) const;
  bool commonPairAt(size_t k, size_t begin, size_t end) const;
  bool aloneInSegmentation(size_t k) const;
  bool townLevelUnitAfter(const std::vector<Part>& parts, size_t i) const;
  void readDyke(size_t specificBegin, size_t k, bool town);
  bool appendAdminWords(const Part& p, const ModeFlags& f, bool jyutping, std::u32string* out);
  bool unitBeforeInstitution(size_t begin, size_t end) const;
  void appendRoman(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out) const;
  void appendSeparator(const ModeFlags& f, std::u32string* out) const;
  int appendNonHan(const ModeFlags& f, size_t* i, size_t end, std::u32string* out) const;
  void segmentApart(size_t begin, size_t end);
  bool commonWordsOnly(size_t begin, size_t end);
  void appendWords(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out);
  // Walks text[begin..end): each token that is not a Chinese character goes to appendNonHan,
  // each run of Chinese characters to run(runBegin, runEnd).
  template <typename Run>
  void forEachHanRun(const ModeFlags& f, size_t begin, size_t end, std::u32string* out, Run run) {
    size_t i = begin;
    while (i < end) {
      if (!isHan(text_[i])) {
        appendNonHan(f, &i, end, out);
        continue;
      }
      size_t j = i;
      while (j < end && isHan(text_[j])) ++j;
      run(i, j);
      i = j;
    }
  }

  // english.cc.
  int english(const ModeFlags& f, TermClass filter, size_t begin, size_t end, bool wholeName, std::u32string* out);
  void appendEnglishParts(const ModeFlags& f, TermClass filter, const std::vector<Part>& parts, size_t from,
                          int* status, std::u32string* out);
  const std::string* establishedAt(size_t begin, size_t length, NameArea* area = nullptr) const;
  const std::string* establishedPlaceAt(size_t begin, size_t length, const GenericTerm* next,
                                        NameArea* area = nullptr) const;
  bool establishedSequence(size_t begin, size_t end, const GenericTerm* next, std::u32string* out,
                           const ModeFlags& roman, bool jyutping);
  bool establishedSpecific(size_t begin, size_t end, const GenericTerm* next, std::u32string* out) const;
  bool numberedSpecific(size_t begin, size_t end, std::u32string* out) const;
  bool numberedHospital(size_t begin, size_t end, const GenericTerm& next, std::u32string* out) const;
  bool numberedHighway(size_t begin, size_t end, std::u32string* out) const;
  bool bankBranchOfUnit(size_t begin, size_t end, const ModeFlags& f, std::u32string* out) const;
  bool landmarkAfterCity(size_t begin, size_t end, const ModeFlags& roman, bool jyutping, std::u32string* out);
  bool complexAfterCityDistrict(size_t begin, size_t end, const ModeFlags& roman, std::u32string* out) const;
  size_t cityBeforeLandmarkWord(size_t begin, size_t end) const;
  bool peoplesSpecific(size_t begin, size_t end, TermClass next, std::u32string* out) const;
  bool communityBeforeItsCommittee(const Part& p, const GenericTerm& next) const;
  bool bareUnitBeforeEstablished(const Part& p, const Part& next, const ModeFlags& f, std::u32string* out) const;
  bool namedNumber(size_t begin, size_t end, const ModeFlags& roman, bool jyutping, std::u32string* out) const;
  static bool namesItsKind(const std::string& known, const GenericTerm& term);
  size_t mixedBrandAt(size_t begin, size_t runBegin, size_t runEnd, std::u32string* out) const;
  bool numberedLineAt(size_t at, size_t end) const;
  size_t appendNumberedPart(size_t begin, size_t runBegin, size_t runEnd, std::u32string* out) const;
  bool placeBeforeName(size_t begin, size_t end, const ModeFlags& roman, bool jyutping, std::u32string* out) const;
  bool railwayStation(const std::vector<Part>& parts, const ModeFlags& roman, bool jyutping, std::u32string* out) const;
  size_t appendRingRoad(const std::vector<Part>& parts, size_t idx, std::u32string* out) const;
  size_t appendNamedRing(const std::vector<Part>& parts, size_t idx, std::u32string* out) const;
  bool restaurantName(size_t begin, size_t end) const;
  bool bareUnitBeforeName(const Part& p, const Part& next) const;
  bool bareUnitBeforeUnknownBody(const Part& p) const;
  bool bareUnitWordAt(size_t at, bool townUnits) const;
  bool landmarkAfterPlaces(size_t begin, size_t end, std::vector<Part>* parts, bool establishedOnly) const;
  size_t unitBeforeItsCommittee(const Part& p, const Part& next) const;
  // estate_names.cc
  size_t estateNameDivision(const std::vector<Part>& parts, size_t idx, TermClass filter) const;
  static bool estateTerm(const GenericTerm& t);
  bool floridEstateName(size_t begin, size_t end, size_t runEnd, TermClass filter, bool alone) const;
  static bool estateOwnWord(const GenericTerm& t);
  bool establishedBeforeEstate(size_t begin, size_t end, const GenericTerm* next, std::u32string* out) const;
  static bool scenicArea(const GenericTerm& term);
  bool featureOfPlace(size_t begin, size_t end, const ModeFlags& roman, bool jyutping, std::u32string* out);
  bool featureBeforeScenicArea(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                               std::u32string* out) const;
  bool waterfallOrSpringBeforeScenicArea(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                          std::u32string* out) const;  // scenic_features.cc
  // water_crossings.cc
  bool waterBeforeCrossing(size_t begin, size_t end, const GenericTerm& next, const ModeFlags& roman, bool jyutping,
                           std::u32string* out) const;

  // address.cc.
  int address(const ModeFlags& f, TermClass filter, std::u32string* out);

  std::shared_ptr<const SharedData> data_;
  std::string result_;
  std::u32string source_;  // decoded source
  std::u32string text_;    // source with full-width ASCII made half-width, traditional made simplified
  std::u32string scriptSource_;  // text_ before it was made simplified; empty when it was not
  std::vector<uint16_t> syllableIds_;
  std::vector<uint8_t> wordStarts_;
  std::vector<uint16_t> termSyllables_;
  std::vector<uint8_t> termStarts_;
  std::vector<const char*> pinyin_;    // per character, null when unknown
  std::vector<const char*> jyutping_;  // per character, null when unknown (the shared tables' texts)
  bool jyutpingRead_ = false;
  bool pinyinRead_ = false;  // pinyin_ holds the readings of the current text
  // What the text of the last source (lastSource_) already went through, for the next call on it.
  std::string lastSource_;
  bool analysed_ = false;        // lastSource_ is the source that source_ and text_ come from
  bool textSimplified_ = false;  // text_ is made simplified (normaliseScript ran)
  bool segmented_ = false;       // syllableIds_ and wordStarts_ belong to text_
  bool jyutpingKnown_ = false;   // jyutping_ belongs to the source
  // The kind text of the last call with one and its class.
  std::string lastKind_;
  std::u32string kindText_;
  TermClass lastKindClass_ = TermClass::kOther;
  bool kindKnown_ = false;
  bool cantoneseArea_ = false;  // the English being built is the Cantonese-area one (0x5E)
  size_t takenPart_ = static_cast<size_t>(-1);    // a part already written with the one before it
  size_t placedBrand_ = static_cast<size_t>(-1);  // where a brand after its shop's place begins (人民路肯德基)
  std::vector<Part> parts_;
  RunMemory runMemory_;  // the splits and readings of the current name's runs
  mutable PlaceMemo placeMemo_;  // establishedAt's glossary answers on the current text_ and scriptSource_
  SegmentScratch scratch_;
  std::u32string out_;
  std::string marked_;
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_NAME_CONVERTER_H_
