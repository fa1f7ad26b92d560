// Romanisation: pinyin and jyutping syllables written as map names, words grouped by the
// place-name rules, tokens that are not Chinese characters carried over or dropped by mode.
#include <cstring>

#include "context_reading.h"
#include "name_character_reading.h"
#include "name_converter.h"
#include "name_text.h"
#include "regional_reading.h"
#include "surname_reading.h"
#include "syllable.h"

namespace glossmere {
namespace {

// Chinese punctuation in names, written as its ASCII counterpart in romanised output; 0 drops it.
char32_t asciiPunctuation(char32_t c) {
  switch (c) {
    case U'（': case U'〔': return '(';
    case U'）': case U'〕': return ')';
    case U'、': case U'，': return ',';
    case U'。': return '.';
    case U'·': case U'•': case U'・': return ' ';
    case U'‘': case U'’': return '\'';
    case U'“': case U'”': return '"';
    case U'—': case U'－': case U'～': return '-';
    case U'《': case U'》': case U'〈': case U'〉': case U'【': case U'】':
    case U'「': case U'」': case U'『': case U'』': return 0;
    default: return c;
  }
}

// Characters read otherwise in a place name's specific part than in text are in
// name_character_reading.cc (咀 zui, 都 du, 解 xie …); 涌, 厦, 堡, 朝, 行, 重, 柏, 圈, 峒 and 桔 are
// read by their neighbours (context_reading.h); 圩, 涌, 垌, 凹 and a few more by the region a
// prefix names (regional_reading.h).

// Whole words whose map spelling the one-syllable-per-character readings cannot give: the
// province 陕西 is written Shaanxi, its double a telling it apart from 山西 Shanxi (also inside
// longer names: 陕西省 Shaanxi Sheng, 陕西北路 Shaanxi Beilu). Tone-marked output keeps the
// plain syllable (Shǎnxī).
struct WordSpelling {
  const char32_t* word;
  size_t index;         // the character of the word whose syllable is respelt
  const char* reading;  // its reading in the lexicon
  const char* spelling;
};
constexpr WordSpelling kWordSpellings[] = {{U"陕西", 0, "shan3", "shaan3"}};

// Common words written apart are cut at most this long: 公共厕所 is Gonggong Cesuo, even though
// the lexicon lists the compound whole.
constexpr uint32_t kMaxApartWordLength = 3;

// True for the characters that the name readings below may read otherwise: the only ones worth a
// look, on the converter's hot path.
bool readsOtherwiseInNames(char32_t c) {
  switch (c) {
    case U'都': case U'单': case U'藏': case U'曾': case U'埔': case U'石': case U'圩': case U'涌':
    case U'厦': case U'堡': case U'朝': case U'行': case U'柏': case U'莘': case U'蔚': case U'重':
    case U'解': case U'咀': case U'垌': case U'峒': case U'峤': case U'湫': case U'乾': case U'堤':
    case U'齐': case U'垸': case U'甽': case U'凹': case U'圈': case U'桔': case U'贾': case U'冯':
    case U'屯': case U'什': case U'宅': case U'车': case U'弄':
      return true;
    default:
      return false;
  }
}

}  // namespace

void NameConverter::applyNameReadings(const std::vector<Part>& parts) {
  // The readings that the region a name's prefix names decides (regional_reading.h). A region's
  // reading wins over a place's fixed one for 圩: 吴圩 is the market of Nanning, but
  // 滁州市定远县吴圩镇 a dyke.
  auto regional = [&](char32_t c) -> const char* {
    if (!hasRegionalReading(c)) return nullptr;
    for (const Part& p : parts) {
      if (!p.prefix || p.generic != nullptr) continue;
      if (const char* r = regionalReading(c, text_.substr(p.begin, p.end - p.begin))) return r;
    }
    return nullptr;
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    if (p.generic != nullptr) continue;
    applyOnePlaceReadings(parts, i);
    applyNameWordReadings(p);
    // A family's settlement: the surname at the name's start (解家村 Xiejia Cun, 查庄 Zhazhuang), or
    // after a direction or size that tells a village of the family's from another (东单庄 Dongshanzhuang,
    // 前解庄 Qianxiezhuang: not Beijing's 东单, not 解 "untie").
    const size_t surnameAt = p.begin + (p.end - p.begin >= 3 && surnameQualifier(text_[p.begin]) ? 1 : 0);
    if (surnameAt + 1 < p.end) {
      if (const char* surname = surnameReading(text_[surnameAt], text_[surnameAt + 1])) pinyin_[surnameAt] = surname;
    }
    const bool town = townLevelUnitAfter(parts, i);
    for (size_t k = p.begin; k < p.end; ++k) {
      // A traditional 乾 that the simplified conversion made 干 ("dry") is the 乾 of names, as
      // its simplified form reads (乾豐鎮 Qianfeng Zhen), unless it makes a common word with a
      // neighbour (乾洗店 stays a dry cleaner's, 乾燥 dry).
      if (text_[k] == U'干' && source_[k] == U'乾') {
        if (!commonPairAt(k, p.begin, p.end)) pinyin_[k] = "qian2";
        continue;
      }
      if (!readsOtherwiseInNames(text_[k])) continue;
      const char* byRegion = regional(text_[k]);
      if (text_[k] == U'圩' && byRegion != nullptr) {
        pinyin_[k] = byRegion;
        continue;
      }
      // Only a character of its own or in a name's word: in a common word of the language or a
      // word of the fixed readings, the word's reading holds.
      const NameCharacterReading* reading = nameCharacterReading(text_[k]);
      const char* byNeighbours = reading == nullptr ? neighbourReading(text_, p.begin, k) : nullptr;
      // The region decides a character its neighbours leave open (堡 after a distance stays pu).
      if (byRegion != nullptr && (byNeighbours == nullptr || text_[k] == U'涌')) byNeighbours = byRegion;
      if (reading == nullptr && byNeighbours == nullptr && text_[k] != U'圩') continue;
      const Scope scope = reading != nullptr ? reading->scope
                          : neighbourReadingInWords(text_[k]) ? Scope::kInWords
                                                              : Scope::kInNames;
      if (scope == Scope::kInWords ? curatedWordAt(k) : !nameCharacter(k)) continue;
      if (scope == Scope::kAlone && !aloneInSegmentation(k)) continue;
      // A one-character 藏 names a place by hiding (藏山 Cangshan), not Tibet.
      if (text_[k] == U'藏' && p.end - p.begin == 1) continue;
      if (reading != nullptr) {
        // The region decides over the character's own place-name reading (湖北 垌 tong).
        pinyin_[k] = byRegion != nullptr ? byRegion : reading->pinyin;
      } else if (text_[k] == U'圩') {
        readDyke(p.begin, k, town);
      } else {
        pinyin_[k] = byNeighbours;
      }
    }
  }
}

// A reading fixed for one place (六合 lu4 he2) holds where the name is that place: the word is
// the whole name, or the whole part before one of the place's own units (六合区), or a prefix names
// the city it lies in (南京市六合区龙袍街道). Elsewhere it is another place of the same name (六合镇
// Liuhe Zhen).
void NameConverter::applyOnePlaceReadings(const std::vector<Part>& parts, size_t i) {
  const Part& p = parts[i];
  for (size_t k = p.begin; k < p.end; ++k) {
    const OnePlaceReading* r = onePlaceReadingAt(text_, k, p.end);
    if (r == nullptr) continue;
    const size_t len = std::char_traits<char32_t>::length(r->word);
    const bool whole = k == p.begin && k + len == p.end;
    bool place = (whole && parts.size() == 1) || (whole && i + 1 < parts.size() && parts[i + 1].generic != nullptr &&
                 parts[i + 1].generic->term.size() == 1 &&
                 std::char_traits<char32_t>::find(r->units, std::char_traits<char32_t>::length(r->units),
                                                  parts[i + 1].generic->term[0]) != nullptr);
    for (size_t j = 0; j < i && !place; ++j) {
      place = *r->city != 0 && parts[j].prefix && parts[j].generic == nullptr &&
              text_.compare(parts[j].begin, parts[j].end - parts[j].begin, r->city) == 0;
    }
    if (!place) {
      for (size_t c = 0; c < len; ++c) pinyin_[k + c] = r->other[c];
    }
    k += len - 1;
  }
}

// Words that read otherwise in a place name than in running text: 民乐 is the county of Gansu
// (min le; the folk music min yue lives in text), 洗马 washes horses (xi ma; the title xian ma),
// 大夫 is the old official (da fu; the doctor dai fu).
void NameConverter::applyNameWordReadings(const Part& p) {
  for (size_t k = p.begin; k < p.end; ++k) {
    const NameWordReading* w = nameWordReadingAt(text_, k, p.end);
    if (w == nullptr || curatedWordAt(k)) continue;
    const size_t len = std::char_traits<char32_t>::length(w->word);
    for (size_t c = 0; c < len; ++c) pinyin_[k + c] = w->readings[c];
    k += len - 1;
  }
}

// True when text[k] and a neighbour inside [begin, end) make a common word of the lexicon.
bool NameConverter::commonPairAt(size_t k, size_t begin, size_t end) const {
  auto common = [&](size_t at) {
    const LexiconEntry* e = data_->lexicon->find(text_.data() + at, 2);
    return e != nullptr && (e->flags & kEntryCommonWord) != 0;
  };
  return (k + 2 <= end && common(k)) || (k > begin && common(k - 1));
}

// True when text[k] is a word of its own in the segmentation.
bool NameConverter::aloneInSegmentation(size_t k) const {
  return wordStarts_[k] != 0 && (k + 1 >= wordStarts_.size() || wordStarts_[k + 1] != 0);
}

// True when text[k] is inside a word of the segmentation whose reading place_readings.tsv fixes.
bool NameConverter::curatedWordAt(size_t k) const {
  size_t wordBegin = k;
  while (wordBegin > 0 && wordStarts_[wordBegin] == 0) --wordBegin;
  size_t wordEnd = k + 1;
  while (wordEnd < wordStarts_.size() && wordStarts_[wordEnd] == 0) ++wordEnd;
  const LexiconEntry* word = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(wordEnd - wordBegin));
  return word != nullptr && (word->flags & kEntryCurated) != 0;
}

// True when the unit after parts[i], the specific part, is a town, a township or a subdistrict
// (镇, 乡, 街道, 苏木; an ethnic township's people before its unit are passed over).
bool NameConverter::townLevelUnitAfter(const std::vector<Part>& parts, size_t i) const {
  for (size_t j = i + 1; j < parts.size(); ++j) {
    const GenericTerm* g = parts[j].generic;
    if (g == nullptr) return false;
    if (g->termClass == TermClass::kEthnic) continue;
    const std::u32string& t = g->term;
    if (t.empty()) return false;
    const char32_t last = t.back();
    return last == U'镇' || last == U'乡' || (t.size() >= 2 && t.compare(t.size() - 2, 2, U"街道") == 0) ||
           (t.size() >= 2 && t.compare(t.size() - 2, 2, U"苏木") == 0);
  }
  return false;
}

// True when text[k] of a specific part is a word of its own, or is in a word of the segmentation
// that is neither a common word of the language (涌泉, 大厦, 圩田) nor a word of the fixed place
// readings. The dictionary's rarest words (seen about three times) count as names whatever their
// tag: its 新圩镇 and 藏布 are tagged verbs, and are read as names (Xinxu, Zangbu).
bool NameConverter::nameCharacter(size_t k) const {
  size_t wordBegin = k;
  while (wordBegin > 0 && wordStarts_[wordBegin] == 0) --wordBegin;
  size_t wordEnd = k + 1;
  while (wordEnd < wordStarts_.size() && wordStarts_[wordEnd] == 0) ++wordEnd;
  if (wordEnd - wordBegin == 1) return true;
  const LexiconEntry* word = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(wordEnd - wordBegin));
  if (word == nullptr) return true;
  if ((word->flags & kEntryCurated) != 0) return false;
  constexpr float kRareWord = -16.1f;  // the log frequency of a word seen about six times in the dictionary
  return (word->flags & kEntryCommonWord) == 0 || word->logProb < kRareWord;
}

// 圩 is the dyke (wei) of the polders of Jiangsu and Anhui and the market town (xu) of the south.
// The region a prefix names decides (合肥市包河区大圩镇 Dawei, 桂林市灵川县大圩镇 Daxu); without one
// the name itself. A town, township or subdistrict named after its 圩 is the market town: most
// are in the south (新圩, 东湖圩, 苏圩: xu), and the polder towns of Jiangsu and Anhui have fixed
// readings (耿圩 Gengwei). Below a town, 圩 that begins the name or follows 新, 老, 旧 or 镇 is the
// market (老圩村 Laoxu, 圩镇社区 Xuzhen), any other the dyke, the reading of most villages (杨圩村
// Yangwei, 圩子 weizi).
void NameConverter::readDyke(size_t specificBegin, size_t k, bool town) {
  const bool dykeWord = k + 1 < text_.size() && text_[k + 1] == U'子';
  const bool market = !dykeWord && (town || k == specificBegin || text_[k - 1] == U'新' || text_[k - 1] == U'老' ||
                                    text_[k - 1] == U'旧' || text_[k - 1] == U'镇');
  pinyin_[k] = market ? "xu1" : "wei2";
}

void NameConverter::appendSeparator(const ModeFlags& f, std::u32string* out) const {
  if (f.joined || out->empty()) return;
  char32_t last = out->back();
  if (last != ' ' && last != '(' && last != '-' && last != '/') out->push_back(' ');
}

// Appends the syllables of text[begin..end) as one word (or, without grouping, as one word per
// syllable); the word is capitalised when the mode asks for capitals.
void NameConverter::appendRoman(size_t begin, size_t end, const ModeFlags& f, bool jyutping,
                                std::u32string* out) const {
  if (!jyutping && f.grouped && !f.tones && !f.joined && end - begin >= 2) {
    // A minority-language name is written in its official transliteration (呼和浩特 Hohhot).
    const std::string* official = data_->glossary.transliteration(text_.data() + begin, end - begin);
    if (official != nullptr) {
      appendSeparator(f, out);
      std::u32string form = utf8ToU32(*official);
      if (!f.capitals) {
        for (char32_t& c : form) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
      }
      *out += form;
      return;
    }
  }
  for (size_t k = begin; k < end; ++k) {
    bool wordStart = k == begin || !f.grouped;
    if (wordStart && k != begin) appendSeparator(f, out);
    const char* s = jyutping ? jyutping_[k] : pinyin_[k];
    if (s == nullptr || *s == '\0') {
      out->push_back(source_[k]);  // no reading: the character itself
      continue;
    }
    if (!jyutping && f.grouped && !f.tones) {
      for (const WordSpelling& w : kWordSpellings) {
        size_t len = std::char_traits<char32_t>::length(w.word);
        if (k < begin + w.index || k - w.index + len > end) continue;
        if (text_.compare(k - w.index, len, w.word) == 0 && std::strcmp(s, w.reading) == 0) s = w.spelling;
      }
    }
    size_t len = std::strlen(s);
    int tone = 0;
    if (len > 0 && s[len - 1] >= '0' && s[len - 1] <= '9') {
      tone = s[len - 1] - '0';
      --len;
    }
    if (len == 0) continue;
    // Inside a word, a pinyin syllable that begins with a, o or e is set off by an apostrophe
    // (Xi'an, not Xian); spellings and jyutping leave it out.
    if (!jyutping && !wordStart && !f.joined && (s[0] == 'a' || s[0] == 'o' || s[0] == 'e')) out->push_back('\'');
    size_t first = out->size();
    if (!jyutping && f.tones) {
      std::string marked;
      appendMarked(std::string(s, len) + static_cast<char>('0' + tone), &marked);
      *out += utf8ToU32(marked);
    } else {
      for (size_t i = 0; i < len; ++i) {
        char c = s[i];
        if (!jyutping && c == 'v' && !f.joined) {
          out->push_back(U'ü');
        } else {
          out->push_back(static_cast<char32_t>(c));
        }
      }
      if (jyutping && f.tones && tone != 0) out->push_back(static_cast<char32_t>('0' + tone));
    }
    if (wordStart && f.capitals && first < out->size()) (*out)[first] = upper((*out)[first]);
  }
}

// Appends one token that is not a Chinese character and advances *i past it. Returns 1 when
// the token was a Latin word or number that was kept.
int NameConverter::appendNonHan(const ModeFlags& f, size_t* i, size_t end, std::u32string* out) const {
  char32_t c = text_[*i];
  if (isAsciiAlnum(c)) {
    size_t j = *i;
    while (j < end && isAsciiAlnum(text_[j])) ++j;
    if (!f.hanOnly) {
      appendSeparator(f, out);
      out->append(text_, *i, j - *i);
    }
    *i = j;
    return f.hanOnly ? 0 : 1;
  }
  ++*i;
  if (f.hanOnly || c == ' ' || c == '\t') return 0;
  char32_t p = asciiPunctuation(c);
  if (p == 0) return 0;
  if (p == ' ') {
    appendSeparator(f, out);
    return 0;
  }
  if (p == ')' || p == ',' || p == '.' || p == ';' || p == ':' || p == '!' || p == '?') {
    while (!out->empty() && out->back() == ' ') out->pop_back();
    out->push_back(p);
    return 0;
  }
  if (p == '(' || p == '[' || p == '{' || p == '"' || p >= 0x80) {
    appendSeparator(f, out);
    out->push_back(p);
    return 0;
  }
  while (!out->empty() && out->back() == ' ') out->pop_back();
  out->push_back(p);  // - / & ' and the like join their neighbours
  return 0;
}

// Segments text[begin..end) into termStarts_ with words of at most kMaxApartWordLength.
void NameConverter::segmentApart(size_t begin, size_t end) {
  termSyllables_.clear();
  termStarts_.clear();
  segment(*data_->lexicon, text_.data() + begin, end - begin, &scratch_, &termSyllables_, &termStarts_,
          kMaxApartWordLength);
}

// True when text[begin..end), four characters or more, is made of two or more common words of
// the lexicon (none of them a name, none a single character), cut at kMaxApartWordLength.
bool NameConverter::commonWordsOnly(size_t begin, size_t end) {
  if (end - begin < 4 || !pinyinRead_) return false;
  // The words of the name's own segmentation answer at once unless one is longer than the cut.
  bool cut = false;
  for (size_t k = begin, wordBegin = begin; k < end; wordBegin = k) {
    do {
      ++k;
    } while (k < end && wordStarts_[k] == 0);
    if (k - wordBegin < 2) return false;
    if (k - wordBegin > kMaxApartWordLength) {
      cut = true;
      continue;
    }
    const LexiconEntry* e = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(k - wordBegin));
    if (e == nullptr || (e->flags & kEntryCommonWord) == 0) return false;
  }
  if (!cut) return true;
  segmentApart(begin, end);
  size_t wordBegin = begin;
  for (size_t k = begin + 1; k <= end; ++k) {
    if (k < end && termStarts_[k - begin] == 0) continue;
    if (k - wordBegin < 2) return false;
    const LexiconEntry* e = data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(k - wordBegin));
    if (e == nullptr || (e->flags & kEntryCommonWord) == 0) return false;
    wordBegin = k;
  }
  return wordBegin == end && termStarts_.size() == end - begin;
}

// Appends text[begin..end) one word per lexicon word, words cut at kMaxApartWordLength. Single
// characters in a row are one word, not a word each: 过街天桥 Guojie Tianqiao, not Guo Jie
// Tianqiao (a unit alone stays a word: 县人民医院 Xian Renmin Yiyuan).
void NameConverter::appendWords(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out) {
  segmentApart(begin, end);
  // A boundary between two one-character words goes; the test reads the words as segmented.
  bool singleBefore = false;  // the word that ends at k is one character
  for (size_t k = begin + 1; k < end; ++k) {
    if (termStarts_[k - begin] == 0) continue;
    const bool startedBefore = k - 1 == begin || termStarts_[k - 1 - begin] != 0 || singleBefore;
    const bool singleAfter = k + 1 == end || termStarts_[k + 1 - begin] != 0;
    singleBefore = false;
    if (startedBefore && singleAfter) {
      termStarts_[k - begin] = 0;
      singleBefore = true;  // k was a one-character word: the next boundary still sees it so
    }
  }
  size_t wordBegin = begin;
  for (size_t k = begin + 1; k <= end; ++k) {
    if (k == end || termStarts_[k - begin] != 0) {
      appendSeparator(f, out);
      appendRoman(wordBegin, k, f, jyutping, out);
      wordBegin = k;
    }
  }
}

// Writes a compound administrative term in the words of the national rules and returns true,
// or returns false for a term that is one word: the ethnic names, the wing of a banner and the
// special of a special region stand apart from the unit they qualify (侗族自治县 Dongzu
// Zizhixian, 满族乡 Manzu Xiang, 右翼前旗 Youyi Qianqi, 特别行政区 Tebie Xingzhengqu).
bool NameConverter::appendAdminWords(const Part& p, const ModeFlags& f, bool jyutping, std::u32string* out) {
  const GenericTerm& t = *p.generic;
  if (t.termClass != TermClass::kAdmin || t.term.size() < 3) return false;
  const Glossary& g = data_->glossary;
  size_t unit = 0;  // the length of the longest unit the term ends with
  for (size_t len = t.term.size() - 1; len >= 1 && unit == 0; --len) {
    // The unit itself names no people and no wing: 苗族侗族自治县 ends in 自治县, not 侗族自治县.
    const std::u32string_view tail(t.term.data() + t.term.size() - len, len);
    if (tail.find(U'族') != std::u32string_view::npos || tail.find(U'翼') != std::u32string_view::npos) continue;
    const GenericTerm* u = g.genericEqualTo(t.term.data(), t.term.size() - len, t.term.size());
    if (u != nullptr && u->termClass == TermClass::kAdmin) unit = len;
  }
  if (unit == 0) return false;
  const size_t middle = t.term.size() - unit;
  const char32_t last = t.term[middle - 1];
  if (t.term.compare(middle, 2, U"自治") != 0 && last != U'族' && last != U'翼') return false;
  size_t wordBegin = p.begin;
  for (size_t k = p.begin; k < p.end; ++k) {
    const size_t at = k - p.begin;
    const bool ends = k + 1 == p.end || at + 1 == middle || (at + 1 < middle && (t.term[at] == U'族' || t.term[at] == U'翼'));
    if (!ends) continue;
    appendSeparator(f, out);
    appendRoman(wordBegin, k + 1, f, jyutping, out);
    wordBegin = k + 1;
  }
  return true;
}

// True when text[begin..end) is an administrative unit of one character and an institution term
// (市 | 政府, 县 | 医院).
bool NameConverter::unitBeforeInstitution(size_t begin, size_t end) const {
  const GenericTerm* unit = data_->glossary.genericEqualTo(text_.data(), begin, begin + 1);
  const GenericTerm* rest = data_->glossary.genericEqualTo(text_.data(), begin + 1, end);
  return unit != nullptr && unit->termClass == TermClass::kAdmin && rest != nullptr && poiLike(rest->termClass);
}

int NameConverter::romanise(const ModeFlags& f, TermClass filter, size_t begin, size_t end, std::u32string* out) {
  const bool jyutping = f.script == OutputScript::kJyutping;
  int status = kStatusNothing;
  forEachHanRun(f, begin, end, out, [&](size_t i, size_t j) {
    status = kStatusRomanised;
    if (!f.grouped) {
      appendSeparator(f, out);
      appendRoman(i, j, f, jyutping, out);
    } else {
      std::vector<Part>& parts = parts_;
      splitRun(i, j, filter, !jyutping, &parts);
      for (const Part& p : parts) {
        if (p.generic != nullptr && !jyutping) {
          // Generic terms read as the glossary writes them, whatever the segmentation chose.
          for (size_t k = p.begin; k < p.end; ++k) pinyin_[k] = p.generic->syllable(k - p.begin);
        }
        if (p.generic != nullptr && appendAdminWords(p, f, jyutping, out)) continue;
        if (p.generic != nullptr && p.end - p.begin == 3 && poiLike(p.generic->termClass) &&
            unitBeforeInstitution(p.begin, p.end)) {
          // A unit before an institution of two characters in one term is a word of its own, as in a
          // longer term (市政府 Shi Zhengfu, as 县人民医院 Xian Renmin Yiyuan).
          appendSeparator(f, out);
          appendRoman(p.begin, p.begin + 1, f, jyutping, out);
          appendSeparator(f, out);
          appendRoman(p.begin + 1, p.end, f, jyutping, out);
          continue;
        }
        if (p.generic != nullptr && p.generic->termClass != TermClass::kEthnic && p.end - p.begin >= 4) {
          // A long term is several words in romanisation (人民医院 Renmin Yiyuan).
          appendWords(p.begin, p.end, f, jyutping, out);
          continue;
        }
        if (p.generic == nullptr && parts.size() == 1 && describesPoi(filter) && commonWordsOnly(p.begin, p.end)) {
          // Without a generic, a name made of common words is a description, not a proper
          // name, and its words stand apart (公用电话 Gongyong Dianhua).
          appendWords(p.begin, p.end, f, jyutping, out);
          continue;
        }
        // A brand before its branch is a word of its own, several for a long one (中国农业银行朝阳
        // 支行 Zhongguo Nongye Yinhang Chaoyang Zhihang).
        if (appendBrandRoman(parts, static_cast<size_t>(&p - parts.data()), f, jyutping, out)) continue;
        if (p.generic == nullptr && (p.begin == placedBrand_ || (parts.size() == 1 && p.begin == 0 &&
                                                                 p.end - p.begin >= 4 && listedBrand(p.begin, p.end)))) {
          // A brand after its shop's place is words as before its branch too (中山路中国银行 Zhongshan Lu
          // Zhongguo Yinhang).
          // A listed chain brand as the whole name is words as before its branch (名创优品 Mingchuang Youpin).
          appendBrandWords(p.begin, p.end, f, jyutping, out);
          continue;
        }
        // Where a specific is written as two words:
        // - a community's name before its own committee keeps its unit a word of its own, as it is
        //   alone and as a village's does (光明社区社区居委会 Guangming Shequ Shequ Juweihui);
        // - the city's or county's own institution named by a name of its own (县新华书店 Xian Xinhua
        //   Shudian, 区中国银行 Qu Zhongguo Yinhang, as 县人民医院 is Xian Renmin Yiyuan), or a body of a
        //   bare unit the glossary does not know (县老干部体协 Xian Laoganbutixie), keeps the unit apart.
        const size_t idx = static_cast<size_t>(&p - parts.data());
        size_t split = idx + 1 < parts.size() ? unitBeforeItsCommittee(p, parts[idx + 1]) : 0;
        if (split != 0) {
          split = p.end - split;
        } else if ((parts.size() == 1 && bareUnitBeforeUnknownBody(p)) ||
                   (idx == 0 && parts.size() > 1 && bareUnitBeforeName(p, parts[1]))) {
          split = p.begin + 1;
        } else {
          split = estateNameDivision(parts, idx, filter);  // 锦绣江南 Jinxiu Jiangnan
        }
        if (split != 0) {
          appendSeparator(f, out);
          appendRoman(p.begin, split, f, jyutping, out);
          appendSeparator(f, out);
          appendRoman(split, p.end, f, jyutping, out);
          continue;
        }
        appendSeparator(f, out);
        appendRoman(p.begin, p.end, f, jyutping, out);
      }
    }
  });
  return status;
}

// The length of the unit (社区) that `p`, a specific of two characters or more before it, ends in
// when `next` is the committee of that unit (光明社区 | 社区居委会); 0 otherwise. The unit begins a
// word of the segmentation (a village's unit is divided so already, and 新村 is a name: 七合新村).
size_t NameConverter::unitBeforeItsCommittee(const Part& p, const Part& next) const {
  if (p.generic != nullptr || next.generic == nullptr || next.begin != p.end || !segmented_) return 0;
  for (const char32_t* unit : {U"社区"}) {
    const size_t n = std::char_traits<char32_t>::length(unit);
    if (p.end - p.begin < n + 2 || text_.compare(p.end - n, n, unit) != 0) continue;
    if (p.end - n >= wordStarts_.size() || wordStarts_[p.end - n] == 0) continue;
    const std::u32string& t = next.generic->term;
    if (t.size() > n && t.compare(0, n, unit) == 0 && t.find(U'委') != std::u32string::npos) return n;
  }
  return 0;
}

// True when `p`, the specific a name begins with, is a bare unit (县, 市, 区, 镇, 乡, 省) that the
// segmentation reads as a word of its own, before a name of two characters or more and an
// institution, a shop or a company's trade (县 | 新华 书店): the unit's own institution. A word
// that begins with the unit's character keeps it (县城新华书店, 市场, 区域).
bool NameConverter::bareUnitBeforeName(const Part& p, const Part& next) const {
  if (p.generic != nullptr || next.generic == nullptr || p.end - p.begin < 3 || !segmented_) return false;
  if (!poiLike(next.generic->termClass) && next.generic->termClass != TermClass::kTrade) return false;
  // The name before a village's or a community's committee is the village's own (县前社区居委会).
  const std::u32string& t = next.generic->term;
  if (t.find(U'村') != std::u32string::npos || t.find(U'居') != std::u32string::npos ||
      t.find(U"社区") != std::u32string::npos) {
    return false;
  }
  return bareUnitWordAt(p.begin, true);
}

// True when `p`, a whole name with no generic term, begins with a bare unit of a county, city,
// district or province that the segmentation reads as a word of its own, before three characters
// or more: a body of that unit whose term the glossary does not list (县老干部体协). Towns' and
// townships' units are left out, since villages and streets begin with 镇 and 乡 as words too.
bool NameConverter::bareUnitBeforeUnknownBody(const Part& p) const {
  if (p.generic != nullptr || p.begin != 0 || p.end - p.begin < 4 || !segmented_) return false;
  return bareUnitWordAt(p.begin, false);
}

// True when text[at] is a bare unit (县, 市, 区, 省; also 镇 and 乡 with `townUnits`) that the
// segmentation reads as a word of its own.
bool NameConverter::bareUnitWordAt(size_t at, bool townUnits) const {
  const char32_t unit = text_[at];
  if (unit != U'县' && unit != U'市' && unit != U'区' && unit != U'省' &&
      !(townUnits && (unit == U'镇' || unit == U'乡'))) {
    return false;
  }
  if (at + 1 >= wordStarts_.size() || wordStarts_[at + 1] == 0 || wordStarts_[at] == 0) return false;
  const GenericTerm* term = data_->glossary.genericEqualTo(text_.data(), at, at + 1);
  return term != nullptr && term->termClass == TermClass::kAdmin;
}

}  // namespace glossmere
