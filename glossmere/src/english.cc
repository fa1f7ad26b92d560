// English names: established forms from the curated tables, otherwise the specific part
// romanised and each generic term translated.
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {

// The English of text[begin..end) when it is one established name or a row of them (中国银行北京
// Bank of China Beijing): each piece the longest established name that starts there.
bool NameConverter::establishedSequence(size_t begin, size_t end, std::u32string* out) const {
  const Glossary& g = data_->glossary;
  std::u32string english;
  size_t i = begin;
  while (i < end) {
    const std::string* best = nullptr;
    size_t bestLength = 0;
    for (size_t len = end - i; len >= 2; --len) {
      best = g.establishedEnglish(text_.substr(i, len));
      if (best != nullptr) {
        bestLength = len;
        break;
      }
    }
    if (best == nullptr) return false;
    if (!english.empty()) english.push_back(' ');
    english += utf8ToU32(*best);
    i += bestLength;
  }
  *out = english;
  return !english.empty();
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
    if (known == nullptr && !scriptSource_.empty()) known = g.establishedEnglish(scriptSource_.substr(begin, end - begin));
    if (known != nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      return wholeName ? kStatusCurated : kStatusTranslated;
    }
  }
  forEachHanRun(f, begin, end, out, [&](size_t i, size_t j) {
    if (status == kStatusNothing) status = kStatusRomanised;
    std::vector<Part>& parts = parts_;
    splitParts(i, j, filter, &parts);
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
      const TermClass nextClass = next != nullptr ? next->generic->termClass : TermClass::kOther;
      if (next != nullptr && p.end - p.begin == 1 && next->end - next->begin == 1 &&
          nextClass != TermClass::kOrdinal && nextClass != TermClass::kDirection) {
        // A one-syllable name with a one-character generic keeps the generic in romanisation
        // too: 恒山 Hengshan Mountain, 单县 Shanxian County, 晋祠 Jinci Temple.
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
      if (next != nullptr && p.end - p.begin == 1 && poiLike(nextClass)) {
        const GenericTerm* unit = g.genericEqualTo(text_.data(), p.begin, p.end);
        if (unit != nullptr && unit->termClass == TermClass::kAdmin) {
          // A bare unit before an institution is the city's or county's own: 市第一中学 is the
          // city's No. 1 Middle School, written without the city as its hospitals are
          // (市人民医院 People's Hospital); the other units stay as an adjective (县第一中学
          // County No. 1 Middle School, 省人民医院 Provincial People's Hospital).
          if (text_[p.begin] == U'省') {
            appendSeparator(f, out);
            *out += U"Provincial";
          } else if (text_[p.begin] != U'市') {
            appendSeparator(f, out);
            *out += utf8ToU32(unit->english);
          }
          status = kStatusTranslated;
          continue;
        }
      }
      std::u32string known;
      bool isKnown = next != nullptr && poiLike(nextClass) && establishedSequence(p.begin, p.end, &known);
      appendSeparator(f, out);
      if (isKnown) {
        *out += known;
      } else if (parts.size() == 1 && describesPoi(filter) && commonWordsOnly(p.begin, p.end)) {
        appendWords(p.begin, p.end, roman, jyutping, out);
      } else {
        appendRoman(p.begin, p.end, roman, jyutping, out);
      }
    }
  });
  return status;
}

}  // namespace glossmere
