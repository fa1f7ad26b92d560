#include "name_converter.h"

#include <cstring>

#include "syllable.h"
#include "utf.h"

namespace glossmere {
namespace {

bool isAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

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

// The value of a Chinese numeral character, -1 for others; 10 and 100 are the multipliers.
int chineseDigit(char32_t c) {
  switch (c) {
    case U'零': case U'〇': return 0;
    case U'一': return 1;
    case U'二': case U'两': return 2;
    case U'三': return 3;
    case U'四': return 4;
    case U'五': return 5;
    case U'六': return 6;
    case U'七': return 7;
    case U'八': return 8;
    case U'九': return 9;
    case U'十': return 10;
    case U'百': return 100;
    default: return -1;
  }
}

// Reads a house number at text[i]: ASCII digits (with letters or a dash glued to them, as in
// "12A" or "3-5"), or Chinese numerals. Sets *digits and returns the end; returns i when no
// number starts there.
size_t readNumber(const std::u32string& text, size_t i, size_t end, std::u32string* digits) {
  digits->clear();
  size_t j = i;
  if (j < end && isDigit(text[j])) {
    while (j < end && (isAsciiAlnum(text[j]) || (text[j] == '-' && j + 1 < end && isDigit(text[j + 1])))) {
      digits->push_back(text[j]);
      ++j;
    }
    return j;
  }
  // Chinese numerals: positional digits (二〇八) or the 十/百 forms (二十三, 一百零五).
  int value = 0;
  int current = 0;
  bool positional = true;
  std::u32string seq;
  while (j < end && chineseDigit(text[j]) >= 0) {
    int d = chineseDigit(text[j]);
    if (d == 10 || d == 100) {
      positional = false;
      value += (current == 0 ? 1 : current) * d;
      current = 0;
    } else {
      current = current * (positional ? 10 : 1) + d;
      if (!positional) current = d;
      seq.push_back(static_cast<char32_t>('0' + d));
    }
    ++j;
  }
  if (j == i) return i;
  if (positional) {
    *digits = seq;
  } else {
    std::string s = std::to_string(value + current);
    digits->assign(s.begin(), s.end());
  }
  return j;
}

// Characters that read differently inside a place name's specific part: a name has no verb for
// the adverb 都 (dou, "all") to stand before, so a 都 of its own there is the capital (魏都,
// 三都水族自治县: du).
struct NameReading {
  char32_t character;
  const char* pinyin;
};
constexpr NameReading kNameReadings[] = {{U'都', "du1"}};

struct AddressUnit {
  const char32_t* unit;
  const char* english;  // the number goes after it
  bool houseNumber;     // "No. 88" stands before the street without a comma
};

constexpr AddressUnit kAddressUnits[] = {
    {U"号楼", "Building ", false}, {U"号院", "Courtyard ", false}, {U"单元", "Unit ", false},
    {U"号", "No. ", true},          {U"弄", "Lane ", false},        {U"巷", "Lane ", false},
    {U"栋", "Building ", false},    {U"幢", "Building ", false},    {U"座", "Block ", false},
    {U"室", "Room ", false},        {U"层", "Floor ", false},       {U"楼", "Floor ", false},
};

}  // namespace

NameConverter::NameConverter(std::shared_ptr<const SharedData> data) : data_(std::move(data)) {}

void NameConverter::prepare(const char* source) {
  source_ = data_->gbk->decode(source, std::strlen(source));
  text_ = source_;
  for (char32_t& c : text_) {
    if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;  // full-width ASCII
    if (c == 0x3000) c = ' ';
  }
  pinyin_.assign(text_.size(), nullptr);
  jyutpingRead_ = false;
}

void NameConverter::readPinyin() {
  syllableIds_.clear();
  wordStarts_.clear();
  const Lexicon& lex = *data_->lexicon;
  size_t i = 0;
  while (i < text_.size()) {
    if (!isHan(text_[i])) {
      syllableIds_.push_back(kNoSyllable);
      wordStarts_.push_back(1);
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text_.size() && isHan(text_[j])) ++j;
    segment(lex, text_.data() + i, j - i, &scratch_, &syllableIds_, &wordStarts_);
    i = j;
  }
  for (size_t k = 0; k < text_.size(); ++k) {
    pinyin_[k] = syllableIds_[k] == kNoSyllable ? nullptr : lex.syllable(syllableIds_[k]);
  }
}

void NameConverter::readJyutping() {
  if (jyutpingRead_) return;
  jyutpingRead_ = true;
  jyutpingStore_.clear();
#if defined(GLOSSMERE_HAVE_CANTONESE)
  if (data_->cantonese != nullptr) jyutpingStore_ = data_->cantonese->romanize(text_);
#endif
  jyutpingStore_.resize(text_.size());
  jyutping_.assign(text_.size(), nullptr);
  for (size_t k = 0; k < text_.size(); ++k) {
    if (!jyutpingStore_[k].empty()) jyutping_[k] = jyutpingStore_[k].c_str();
  }
}

void NameConverter::splitParts(size_t begin, size_t end, TermClass filter, bool unitOnly,
                               std::vector<Part>* parts) {
  parts->clear();
  const Glossary& g = data_->glossary;
  Part tail[3];
  int tailCount = 0;
  size_t e = end;
  size_t maxLength = static_cast<size_t>(-1);
  while (tailCount < 3) {
    const GenericTerm* term = g.genericEndingAt(text_.data(), begin, e, filter, maxLength);
    if (term == nullptr) break;
    size_t start = e - term->term.size();
    if (term->termClass == TermClass::kAdmin && term->term.size() >= 2 && start > begin &&
        gluedAcross(start, start - begin == 1)) {
      // The first character of a compound unit belongs to the name when it forms a word with
      // the character before it: 士林区 is Shilin Qu, not Shi Linqu.
      maxLength = term->term.size() - 1;
      continue;
    }
    maxLength = static_cast<size_t>(-1);
    if (unitOnly && term->termClass == TermClass::kAdmin) {
      // In pinyin the unit itself is the generic: 侗族自治县 is the Dong people's autonomous
      // county, and 侗族 goes with the name (Sanjiangdongzu Zizhixian).
      for (size_t len = 2; len < term->term.size(); ++len) {
        const GenericTerm* unit = g.genericEqualTo(text_.data(), e - len, e);
        if (unit != nullptr && unit->termClass == TermClass::kAdmin) {
          // The characters left to the name keep the reading the glossary gives them (仡佬 ge).
          for (size_t k = start; k < e - len; ++k) pinyin_[k] = term->pinyin[k - start].c_str();
          term = unit;
          break;
        }
      }
    }
    if (term->term.size() >= e - begin) {
      // A name that is nothing but a term is that term (公园 is a park); a specific part that
      // happens to be a term stays the specific (公园路 is Gongyuan Road).
      if (tailCount == 0) {
        parts->push_back({begin, end, term});
        return;
      }
      break;
    }
    if (tailCount > 0 && term->termClass != TermClass::kRoad &&
        !(term->termClass == TermClass::kAdmin && tail[tailCount - 1].generic->termClass != TermClass::kRoad)) {
      break;  // 香港大学: the harbour is part of the name, not a second generic
    }
    tail[tailCount++] = {e - term->term.size(), e, term};
    e -= term->term.size();
    // Behind an institution, a building or a street the rest may itself be a street or an
    // administrative name (人民路小学: a school on Renmin Lu; 南京东路步行街), which is peeled
    // off too; any other generic leaves the specific part.
    TermClass c = term->termClass;
    if (c != TermClass::kPoi && c != TermClass::kBuilding && c != TermClass::kTransport && c != TermClass::kRoad) {
      break;
    }
  }
  parts->push_back({begin, e, nullptr});
  for (int k = tailCount - 1; k >= 0; --k) parts->push_back(tail[k]);
}

void NameConverter::applyNameReadings(const std::vector<Part>& parts) {
  for (const Part& p : parts) {
    if (p.generic != nullptr || p.end - p.begin < 2) continue;
    for (size_t k = p.begin; k < p.end; ++k) {
      // Only a character that is a word of its own: inside a longer word, the word's reading holds.
      bool alone = wordStarts_[k] != 0 && (k + 1 == wordStarts_.size() || wordStarts_[k + 1] != 0);
      if (!alone) continue;
      for (const NameReading& r : kNameReadings) {
        if (text_[k] == r.character) pinyin_[k] = r.pinyin;
      }
    }
  }
}

// True when the character at `at`, the first of a compound unit, rather belongs to the name:
// the unit would leave a one-character name that forms a word with it (士林区 is Shilin Qu,
// not Shi Linqu).
bool NameConverter::gluedAcross(size_t at, bool oneCharacterLeft) const {
  const LexiconEntry* across = data_->lexicon->find(text_.data() + at - 1, 2);
  return oneCharacterLeft && across != nullptr && (across->flags & kEntryWord) != 0;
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
  for (size_t k = begin; k < end; ++k) {
    bool wordStart = k == begin || !f.grouped;
    if (wordStart && k != begin) appendSeparator(f, out);
    const char* s = jyutping ? jyutping_[k] : pinyin_[k];
    if (s == nullptr || *s == '\0') {
      out->push_back(source_[k]);  // no reading: the character itself
      continue;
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

int NameConverter::romanise(const ModeFlags& f, TermClass filter, size_t begin, size_t end, std::u32string* out) {
  const bool jyutping = f.script == OutputScript::kJyutping;
  int status = kStatusNothing;
  size_t i = begin;
  while (i < end) {
    if (!isHan(text_[i])) {
      appendNonHan(f, &i, end, out);
      continue;
    }
    size_t j = i;
    while (j < end && isHan(text_[j])) ++j;
    status = kStatusRomanised;
    if (!f.grouped) {
      appendSeparator(f, out);
      appendRoman(i, j, f, jyutping, out);
    } else {
      std::vector<Part>& parts = parts_;
      splitParts(i, j, filter, true, &parts);
      if (!jyutping) applyNameReadings(parts);
      for (const Part& p : parts) {
        if (p.generic != nullptr && !jyutping) {
          // Generic terms read as the glossary writes them, whatever the segmentation chose.
          for (size_t k = p.begin; k < p.end; ++k) pinyin_[k] = p.generic->pinyin[k - p.begin].c_str();
        }
        if (p.generic != nullptr && p.end - p.begin >= 4) {
          // A long term is several words in romanisation (人民医院 Renmin Yiyuan).
          termSyllables_.clear();
          termStarts_.clear();
          segment(*data_->lexicon, text_.data() + p.begin, p.end - p.begin, &scratch_, &termSyllables_, &termStarts_);
          size_t wordBegin = p.begin;
          for (size_t k = p.begin + 1; k <= p.end; ++k) {
            if (k == p.end || termStarts_[k - p.begin] != 0) {
              appendSeparator(f, out);
              appendRoman(wordBegin, k, f, jyutping, out);
              wordBegin = k;
            }
          }
          continue;
        }
        appendSeparator(f, out);
        appendRoman(p.begin, p.end, f, jyutping, out);
      }
    }
    i = j;
  }
  return status;
}

int NameConverter::english(const ModeFlags& f, TermClass filter, size_t begin, size_t end, bool wholeName,
                           std::u32string* out) {
  const Glossary& g = data_->glossary;
  const bool jyutping = f.cantoneseSpecific;
  ModeFlags roman = f;
  roman.capitals = true;
  roman.grouped = true;
  int status = kStatusNothing;
  bool onlyHan = true;
  for (size_t k = begin; k < end; ++k) onlyHan = onlyHan && isHan(text_[k]);
  if (onlyHan && begin < end) {
    const std::string* known = g.establishedEnglish(text_.substr(begin, end - begin));
    if (known != nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      return wholeName ? kStatusCurated : kStatusTranslated;
    }
  }
  size_t i = begin;
  while (i < end) {
    if (!isHan(text_[i])) {
      appendNonHan(f, &i, end, out);
      continue;
    }
    size_t j = i;
    while (j < end && isHan(text_[j])) ++j;
    if (status == kStatusNothing) status = kStatusRomanised;
    std::vector<Part>& parts = parts_;
    splitParts(i, j, filter, false, &parts);
    if (!jyutping) applyNameReadings(parts);
    for (size_t idx = 0; idx < parts.size(); ++idx) {
      const Part& p = parts[idx];
      if (p.generic != nullptr) {
        appendSeparator(f, out);
        *out += utf8ToU32(p.generic->english);
        status = kStatusTranslated;
        continue;
      }
      const Part* next = idx + 1 < parts.size() ? &parts[idx + 1] : nullptr;
      if (next != nullptr && p.end - p.begin == 1 && next->generic->termClass != TermClass::kOrdinal &&
          next->generic->termClass != TermClass::kDirection) {
        // A one-syllable specific keeps its generic in romanisation too: 恒山 Hengshan Mountain.
        if (!jyutping) {
          for (size_t k = next->begin; k < next->end; ++k) pinyin_[k] = next->generic->pinyin[k - next->begin].c_str();
        }
        appendSeparator(f, out);
        appendRoman(p.begin, next->end, roman, jyutping, out);
        out->push_back(' ');
        *out += utf8ToU32(next->generic->english);
        status = kStatusTranslated;
        ++idx;
        continue;
      }
      const std::string* known = nullptr;
      if (next != nullptr && (next->generic->termClass == TermClass::kPoi || next->generic->termClass == TermClass::kBuilding)) {
        known = g.establishedEnglish(text_.substr(p.begin, p.end - p.begin));
      }
      appendSeparator(f, out);
      if (known != nullptr) {
        *out += utf8ToU32(*known);
      } else {
        appendRoman(p.begin, p.end, roman, jyutping, out);
      }
    }
    i = j;
  }
  return status;
}

int NameConverter::address(const ModeFlags& f, TermClass filter, std::u32string* out) {
  struct Component {
    std::u32string text;
    bool houseNumber;
    bool name;
  };
  std::vector<Component> components;
  int status = kStatusNothing;
  const size_t n = text_.size();
  size_t nameStart = 0;
  std::u32string digits;
  auto flushName = [&](size_t end) {
    if (end <= nameStart) return;
    std::u32string part;
    // A whole address that is one established name is curated, as in the English modes.
    bool whole = nameStart == 0 && end == n && components.empty();
    int s = english(f, filter, nameStart, end, whole, &part);
    if (s == kStatusCurated) {
      status = kStatusCurated;
      while (!part.empty() && part.back() == ' ') part.pop_back();
      if (!part.empty()) components.push_back({part, false, true});
      return;
    }
    if (s == kStatusTranslated || s == kStatusCurated) status = kStatusTranslated;
    if (status == kStatusNothing) status = s;
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) components.push_back({part, false, true});
  };
  size_t i = 0;
  while (i < n) {
    size_t j = readNumber(text_, i, n, &digits);
    if (j == i) {
      ++i;
      continue;
    }
    const AddressUnit* unit = nullptr;
    size_t unitLength = 0;
    for (const AddressUnit& u : kAddressUnits) {
      size_t len = std::char_traits<char32_t>::length(u.unit);
      if (text_.compare(j, len, u.unit) == 0) {
        unit = &u;
        unitLength = len;
        break;
      }
    }
    if (unit == nullptr) {
      i = j;
      continue;
    }
    flushName(i);
    std::u32string text = utf8ToU32(unit->english) + digits;
    components.push_back({text, unit->houseNumber, false});
    status = kStatusTranslated;
    i = j + unitLength;
    nameStart = i;
  }
  flushName(n);
  // English addresses go from the smallest unit to the largest: Room 301, Building 2,
  // No. 88 Zhongshan Road.
  for (size_t k = components.size(); k-- > 0;) {
    if (!out->empty()) {
      const Component& before = components[k + 1];
      *out += before.houseNumber && components[k].name ? U" " : U", ";
    }
    *out += components[k].text;
  }
  return status;
}

int NameConverter::segmentWords() {
  readPinyin();
  std::u32string out;
  for (size_t k = 0; k < source_.size(); ++k) {
    char32_t c = source_[k];
    if (c == ' ' || c == 0x3000 || c == '\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
      continue;
    }
    bool startsWord = isHan(c) ? wordStarts_[k] != 0 : (k == 0 || isHan(source_[k - 1]));
    if (startsWord && !out.empty() && out.back() != ' ') out.push_back(' ');
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  encodeResult(out);
  for (char32_t c : source_) {
    if (isHan(c)) return kStatusRomanised;
  }
  return kStatusNothing;
}

int NameConverter::convertScript(const std::string& config) {
  std::u32string out;
  if (!data_->script.convert(config, source_, data_->glossary, &out)) {
    encodeResult(source_);
    return kStatusFailed;
  }
  // A converted character that GBK cannot hold falls back to the source character at the same
  // place (conversions that keep the length) or to itself converted alone.
  const GbkCodec& gbk = *data_->gbk;
  result_.clear();
  for (size_t k = 0; k < out.size(); ++k) {
    if (gbk.encodeChar(out[k], &result_)) continue;
    if (out.size() == source_.size()) {
      gbk.encodeChar(source_[k], &result_);
    }
  }
  return kStatusScriptConverted;
}

void NameConverter::encodeResult(const std::u32string& out) {
  result_.clear();
  const GbkCodec& gbk = *data_->gbk;
  for (char32_t c : out) {
    if (c == 0xFFFD) continue;  // bytes of the source that were not GBK
    if (!gbk.encodeChar(c, &result_)) result_.push_back('?');
  }
}

int NameConverter::translate(const char* source, int mode, const char* kind) {
  result_.clear();
  if (source == nullptr) return kStatusNothing;
  prepare(source);
  if (mode == kModeSimplified) return convertScript("t2s");
  if (mode == kModeTraditional) return convertScript("s2t");
  if (mode == kModeSegment) return segmentWords();
  ModeFlags f;
  if (!decodeMode(mode, &f)) return kStatusUnknownMode;
  TermClass filter = kind != nullptr ? termClassFromName(kind) : TermClass::kOther;
  bool needPinyin = f.script == OutputScript::kPinyin || (f.script == OutputScript::kEnglish && !f.cantoneseSpecific);
  if (needPinyin) readPinyin();
  if (!needPinyin) readJyutping();
  out_.clear();
  int status;
  if (f.script == OutputScript::kEnglish) {
    status = f.address ? address(f, filter, &out_) : english(f, filter, 0, text_.size(), true, &out_);
  } else {
    status = romanise(f, filter, 0, text_.size(), &out_);
  }
  while (!out_.empty() && out_.back() == ' ') out_.pop_back();
  encodeResult(out_);
  return status;
}

}  // namespace glossmere
