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
    size_t main = 0;
    while (main < parts.size() && parts[main].prefix) ++main;
    bool adminOnly = main + 1 < parts.size();
    for (size_t k = main + 1; k < parts.size(); ++k) {
      adminOnly = adminOnly && (parts[k].generic->termClass == TermClass::kAdmin ||
                                parts[k].generic->termClass == TermClass::kEthnic);
    }
    if (main == 0 || !adminOnly) {
      appendEnglishParts(f, filter, parts, 0, &status, out);
      return;
    }
    // A division after the names of the divisions it lies in is written from the smallest to the
    // largest, the larger ones by their names: 杭州市西湖区 Xihu District, Hangzhou.
    appendEnglishParts(f, filter, parts, main, &status, out);
    for (size_t k = main; k-- > 0;) {
      if (parts[k].generic != nullptr) continue;
      out->push_back(',');
      appendSeparator(f, out);
      appendRoman(parts[k].begin, parts[k].end, roman, jyutping, out);
    }
  });
  return status;
}

// Appends the English of parts[from..]: generic terms translated, specific parts romanised or in
// their established English. The unit of a city or province that a name begins with is left out
// (杭州市西湖区人民政府 Hangzhou Xihu District People's Government, 宣城市经济开发区 Xuancheng
// Economic Development Zone), or made an adjective right before an institution (广东省人民医院
// Guangdong Provincial People's Hospital).
void NameConverter::appendEnglishParts(const ModeFlags& f, TermClass filter, const std::vector<Part>& parts,
                                       size_t from, int* statusOut, std::u32string* out) {
  const Glossary& g = data_->glossary;
  const bool jyutping = f.cantoneseSpecific;
  ModeFlags roman = f;
  roman.capitals = true;
  roman.grouped = true;
  int& status = *statusOut;
  for (size_t idx = from; idx < parts.size(); ++idx) {
    const Part& p = parts[idx];
    if (p.generic != nullptr) {
      status = kStatusTranslated;
      const bool beforeInstitution =
          idx + 1 < parts.size() && parts[idx + 1].generic != nullptr && poiLike(parts[idx + 1].generic->termClass);
      const bool cityOrProvince = p.generic->term == U"市" || p.generic->term == U"省";
      if (cityOrProvince && (beforeInstitution || p.prefix)) {
        if (p.generic->term == U"省" && beforeInstitution) {
          appendSeparator(f, out);
          *out += U"Provincial";
        }
        continue;
      }
      appendSeparator(f, out);
      *out += utf8ToU32(p.generic->english);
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
}

}  // namespace glossmere
