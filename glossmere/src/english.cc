// English names: established forms from the curated tables, otherwise the specific part
// romanised and each generic term translated.
#include "name_converter.h"
#include "name_text.h"
#include "road_region_pairs.h"

namespace glossmere {
namespace {

// True when `name` is the bare name of a province, an autonomous region or a special administrative
// region (西藏, 内蒙古, 香港: its row with the unit is listed too) and `next` is a street term: a street
// named after a region is written in pinyin as the streets named after rivers are (西藏中路 Xizang
// Middle Road, 香港路 Xianggang Road, as 黄河路 is Huanghe Road); Tibet and Hong Kong name the regions.
bool regionBeforeStreet(const Glossary& g, std::u32string_view name, const GenericTerm* next) {
  if (next == nullptr || (next->termClass != TermClass::kRoad && next->termClass != TermClass::kOrdinal)) return false;
  for (const char32_t* unit : {U"省", U"自治区", U"特别行政区"}) {
    if (g.establishedEnglish(std::u32string(name) + unit) != nullptr) return true;
  }
  return false;
}

// True when `term` names a people: an ethnic name, or an autonomous unit or ethnic township listed
// with its people (拉祜族自治县 Lahu Autonomous County, 回族乡 Hui Ethnic Township).
bool namesPeople(const GenericTerm* term) {
  if (term == nullptr) return false;
  if (term->termClass == TermClass::kEthnic) return true;
  if (term->termClass != TermClass::kAdmin || term->term.size() < 3) return false;
  const bool unitOfPeople = term->term.find(U"族") != std::u32string::npos || term->term.find(U"自治") != std::u32string::npos;
  return unitOfPeople && term->english.compare(0, 10, "Autonomous") != 0 && term->english.compare(0, 6, "Ethnic") != 0;
}

}  // namespace

// The established English of text[begin, begin + length), as it is read or as it is written (the
// traditional form of a name may be listed on its own: 赤鱲角, whose 鱲 has no simplified form in
// GBK); null when there is none. *area, when given, gets the area of the row found. A brand is
// established only where the name is a shop of it (brandNamesShop), and then as a name of anywhere.
const std::string* NameConverter::establishedAt(size_t begin, size_t length, NameArea* area) const {
  PlaceMemo::Answer row;
  if (const PlaceMemo::Answer* kept = placeMemo_.find(begin, length)) {
    row = *kept;
  } else {
    const Glossary& g = data_->glossary;
    row.english = g.establishedEnglish(std::u32string_view(text_).substr(begin, length), &row.area);
    if (row.english == nullptr && !scriptSource_.empty()) {
      row.english = g.establishedEnglish(std::u32string_view(scriptSource_).substr(begin, length), &row.area);
    }
    placeMemo_.keep(begin, length, row);
  }
  const std::string* known = row.english;
  NameArea found = row.area;
  if (found == NameArea::kBrand || found == NameArea::kCarBrand || found == NameArea::kCourierBrand) {
    if (!brandNamesShop(begin, begin + length, found)) known = nullptr;
    found = NameArea::kAnywhere;
  }
  if (found == NameArea::kSight) {
    if (begin + length < text_.size() && namesDivisionOrRoad()) known = nullptr;
    found = NameArea::kAnywhere;
  }
  if (area != nullptr) *area = found;
  return known;
}

// True when the name is a division, a village's or community's committee or a road (its last term is
// one): a sight's name inside it is the place's, romanised (兰亭街道 Lanting Subdistrict, 岱庙社区居委会
// Daimiao Community Residents' Committee, 大明宫路 Daminggong Road).
bool NameConverter::namesDivisionOrRoad() const {
  const size_t n = text_.size();
  for (std::u32string_view committee : {U"委会", U"委员会"}) {
    if (n >= committee.size() && std::u32string_view(text_).substr(n - committee.size()) == committee) return true;
  }
  for (size_t k = 1; k <= 5 && k <= n; ++k) {
    const GenericTerm* term = data_->glossary.genericEqualTo(text_.data(), n - k, n);
    if (term != nullptr && (term->termClass == TermClass::kAdmin || term->termClass == TermClass::kRoad ||
                            term->termClass == TermClass::kOrdinal)) {
      return true;
    }
  }
  return false;
}

// The established English of the place text[begin, begin + length) inside a longer name (before a
// generic term, or in a row of names). A Hong Kong or Macao form whose name mainland places bear
// too (青衣, 沙田) is the Hong Kong one only where the name says so: converted in the Cantonese-area
// mode, or before the Hong Kong street term 道 (铜锣湾道 Causeway Bay Road); elsewhere it is a
// mainland place (青衣街道 Qingyi Subdistrict). Traditional script says nothing: mainland tables
// are written in it too.
const std::string* NameConverter::establishedPlaceAt(size_t begin, size_t length, const GenericTerm* next,
                                                     NameArea* area) const {
  NameArea a = NameArea::kAnywhere;
  const std::string* known = establishedAt(begin, length, &a);
  if (known == nullptr) return nullptr;
  if (regionBeforeStreet(data_->glossary, std::u32string_view(text_).substr(begin, length), next)) return nullptr;
  if (next != nullptr && (next->termClass == TermClass::kRoad || next->termClass == TermClass::kOrdinal)) {
    // A street named by a word of the language that is also a company's name is named by the word
    // (联想路 Lianxiang Road: 联想 is Lenovo only as the company).
    const LexiconEntry* word = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(length));
    if (word != nullptr && (word->flags & kEntryCommonWord) != 0 && (word->flags & kEntryWord) != 0 &&
        known->find(' ') == std::string::npos) {
      return nullptr;
    }
  }
  if (a == NameArea::kHongKongMacaoShared && !cantoneseArea_ && (next == nullptr || next->term != U"道")) {
    return nullptr;
  }
  if (area != nullptr) *area = a;
  return known;
}

// The English of text[begin..end) when it is one established name or a row of them, the last
// possibly a name without one (中国银行北京 Bank of China Beijing, 招商银行深圳 China Merchants Bank
// Shenzhen): each piece the longest established name that starts there. A form that names a
// natural feature (西湖 West Lake) is the feature's, not its district's or institution's.
bool NameConverter::establishedSequence(size_t begin, size_t end, const GenericTerm* next, std::u32string* out,
                                        const ModeFlags& roman, bool jyutping) {
  const Glossary& g = data_->glossary;
  std::u32string english;
  size_t i = begin;
  while (i < end) {
    const std::string* best = nullptr;
    size_t bestLength = 0;
    NameArea area = NameArea::kAnywhere;
    for (size_t len = end - i; len >= 2; --len) {
      best = establishedPlaceAt(i, len, i + len == end ? next : nullptr, &area);
      if (best != nullptr) {
        bestLength = len;
        break;
      }
    }
    // (A place of Hong Kong or Macao named after a feature is the place: 铜锣湾 Causeway Bay.)
    // After an established piece the feature's name is the branch's place, romanised with the rest
    // (亚朵酒店西湖店 Atour Hotel Xihu Branch).
    if (best != nullptr && area == NameArea::kAnywhere && g.namesFeature(*best)) {
      if (english.empty()) return false;
      best = nullptr;
    }
    if (best == nullptr) {
      // The rest after at least one established piece: a place name of its own, romanised.
      if (english.empty() || end - i < 2) return false;
      english.push_back(' ');
      appendBranchPlace(i, end, roman, jyutping, true, &english);  // (中国银行杭州市西湖 … Hangzhou Xihu)
      break;
    }
    if (!english.empty()) english.push_back(' ');
    appendDecodedUtf8(*best, &english);
    i += bestLength;
  }
  *out = english;
  return !english.empty();
}

// The English of text[begin..end) when it is one established name that is not a natural
// feature's: 赤鱲角 Chek Lap Kok before any generic (赤鱲角南路 Chek Lap Kok South Road); a place
// of Hong Kong or Macao is one even when its English names a feature (铜锣湾道 Causeway Bay Road).
bool NameConverter::establishedSpecific(size_t begin, size_t end, const GenericTerm* next, std::u32string* out) const {
  if (end - begin < 2) return false;
  NameArea area = NameArea::kAnywhere;
  const std::string* known = establishedPlaceAt(begin, end - begin, next, &area);
  if (known == nullptr || (area == NameArea::kAnywhere && data_->glossary.namesFeature(*known))) return false;
  // The Cantonese-area mode takes only the forms of Hong Kong and Macao here: its other specifics
  // before a generic stay Cantonese (中山路 Zungsaan Road).
  if (cantoneseArea_ && area == NameArea::kAnywhere) return false;
  *out = utf8ToU32(*known);
  return true;
}

// "No. 201" for a specific that is a number (二零一医院 No. 201 Hospital, 第二实验小学 No. 2
// Experimental Primary School): institutions numbered by their city or their army are named so.
// Two numerals without 第 and without a zero are a date that names the place (二七纪念馆 Erqi
// Memorial Hall, 八一路 Bayi Road), and stay a name.
bool NameConverter::numberedSpecific(size_t begin, size_t end, std::u32string* out) const {
  size_t k = begin;
  const bool ordinal = k < end && text_[k] == U'第';
  if (ordinal) ++k;
  if (k == end) return false;
  bool zero = false;
  for (size_t i = k; i < end; ++i) {
    if (chineseDigit(text_[i]) < 0) return false;
    zero = zero || chineseDigit(text_[i]) == 0;
  }
  if (!ordinal && !zero && end - k < 3) return false;
  std::u32string digits;
  if (readChineseNumber(text_, k, end, &digits) != end) return false;
  *out = U"No. " + digits;
  return true;
}

// "Sixth" for the number of a city's hospital or people's hospital (第六人民医院 Sixth People's
// Hospital, 郑州市第七人民医院 Zhengzhou Seventh People's Hospital), as the glossary writes the first
// five (第一人民医院 First People's Hospital); its other institutions are numbered (第六中学 No. 6
// Middle School, 第二中医院 No. 2 Hospital of Traditional Chinese Medicine). Up to the twentieth.
bool NameConverter::numberedHospital(size_t begin, size_t end, const GenericTerm& next, std::u32string* out) const {
  if (next.term != U"人民医院" && next.term != U"医院") return false;
  if (end - begin < 2 || text_[begin] != U'第') return false;
  std::u32string digits;
  if (readChineseNumber(text_, begin + 1, end, &digits) != end || digits.empty() || digits.size() > 2) return false;
  int n = 0;
  for (char32_t d : digits) {
    if (d < U'0' || d > U'9') return false;
    n = n * 10 + static_cast<int>(d - U'0');
  }
  static const char32_t* const kOrdinals[] = {U"First", U"Second", U"Third", U"Fourth", U"Fifth", U"Sixth", U"Seventh",
                                             U"Eighth", U"Ninth", U"Tenth", U"Eleventh", U"Twelfth", U"Thirteenth",
                                             U"Fourteenth", U"Fifteenth", U"Sixteenth", U"Seventeenth", U"Eighteenth",
                                             U"Nineteenth", U"Twentieth"};
  if (n < 1 || n > 20) return false;
  *out = kOrdinals[n - 1];
  return true;
}

// The English of a ring road named by its direction and number: 南三环 South 3rd Ring Road,
// with the direction of a section after it (南三环西路 South 3rd Ring Road West). Returns the
// number of parts written from parts[idx], 0 when the part is no such ring road.
size_t NameConverter::appendRingRoad(const std::vector<Part>& parts, size_t idx, std::u32string* out) const {
  const Glossary& g = data_->glossary;
  const Part& p = parts[idx];
  const GenericTerm* direction = g.genericEqualTo(text_.data(), p.begin, p.begin + 1);
  if (direction == nullptr || direction->termClass != TermClass::kDirection) return 0;
  std::u32string ring;
  size_t used = 1;
  if (p.end - p.begin == 1 && idx + 1 < parts.size() && parts[idx + 1].generic != nullptr &&
      parts[idx + 1].generic->termClass == TermClass::kOrdinal &&
      parts[idx + 1].generic->term.find(U'环') != std::u32string::npos) {
    ring = utf8ToU32(parts[idx + 1].generic->english);  // 西 + 二环, 南 + 一环路
    used = 2;
  } else if (p.end - p.begin >= 3 && text_[p.end - 1] == U'环') {
    const GenericTerm* numbered = g.genericEqualTo(text_.data(), p.begin + 1, p.end);  // 南 + 三环
    if (numbered == nullptr || numbered->termClass != TermClass::kOrdinal) return 0;
    ring = utf8ToU32(numbered->english);
  } else {
    return 0;
  }
  if (!out->empty() && out->back() != ' ') out->push_back(' ');
  *out += utf8ToU32(direction->english) + U" " + ring;
  // A section named by its direction follows as that direction alone (西路 West).
  if (idx + used < parts.size()) {
    const GenericTerm& section = *parts[idx + used].generic;
    const GenericTerm* first = g.genericEqualTo(section.term.data(), 0, 1);
    if (section.termClass == TermClass::kRoad && section.term.size() == 2 && first != nullptr &&
        first->termClass == TermClass::kDirection) {
      // (a section of the ring keeps its word: 南二环西段 South 2nd Ring Road West Section)
      *out += U" " + utf8ToU32(section.term[1] == U'段' ? section.english : first->english);
      ++used;
    }
  }
  return used;
}

// The English of a ring road named without a direction and number of its own, or with a direction
// before a ring term: 二环西路 2nd Ring Road West, 北环东路 North Ring Road East, 东外环路 East Outer
// Ring Road. Returns the number of parts written from parts[idx], 0 when the part is no such ring road.
size_t NameConverter::appendNamedRing(const std::vector<Part>& parts, size_t idx, std::u32string* out) const {
  const Glossary& g = data_->glossary;
  const Part& p = parts[idx];
  if (idx + 1 >= parts.size()) return 0;
  // A ring named by its position or number (二环, 北环路, 外环路); 环城路 is a road's name (环城北路
  // Huancheng North Road).
  auto isRing = [](const GenericTerm* t) {
    if (t == nullptr || t->term[0] == U'环') return false;
    const std::string& e = t->english;
    return e.size() >= 9 && e.compare(e.size() - 9, 9, "Ring Road") == 0;
  };
  auto sectionDirection = [&](const GenericTerm& section) -> const GenericTerm* {
    if (section.termClass != TermClass::kRoad || section.term.size() != 2) return nullptr;
    const GenericTerm* first = g.genericEqualTo(section.term.data(), 0, 1);
    return first != nullptr && first->termClass == TermClass::kDirection ? first : nullptr;
  };
  const GenericTerm& next = *parts[idx + 1].generic;
  std::u32string ring;
  size_t used = 0;
  const GenericTerm* direction = p.end - p.begin == 1 ? g.genericEqualTo(text_.data(), p.begin, p.end) : nullptr;
  if (direction != nullptr && direction->termClass == TermClass::kDirection && isRing(&next)) {
    ring = utf8ToU32(direction->english) + U" " + utf8ToU32(next.english);  // 东 + 外环路
    used = 2;
  } else if (sectionDirection(next) != nullptr) {
    const GenericTerm* whole = g.genericEqualTo(text_.data(), p.begin, p.end);
    if (!isRing(whole)) {
      const std::u32string withRoad = text_.substr(p.begin, p.end - p.begin) + U"路";
      whole = g.genericEqualTo(withRoad.data(), 0, withRoad.size());
    }
    if (!isRing(whole)) return 0;
    ring = utf8ToU32(whole->english);  // 二环 + 西路, 北环 + 东路
    used = 1;
  } else {
    return 0;
  }
  if (idx + used < parts.size()) {
    const GenericTerm& section = *parts[idx + used].generic;
    if (const GenericTerm* side = sectionDirection(section)) {
      ring += U" " + utf8ToU32(section.term[1] == U'段' ? section.english : side->english);
      ++used;
    }
  }
  if (!out->empty() && out->back() != ' ') out->push_back(' ');
  *out += ring;
  return used;
}

// True when text[begin..end), the specific before 饭店, names a restaurant: a house named 楼, 居,
// 阁 or 轩 (德庆楼, 聚贤居), or its dishes (饺子, 海鲜, 清真).
bool NameConverter::restaurantName(size_t begin, size_t end) const {
  if (end - begin < 2) return false;
  const char32_t last = text_[end - 1];
  if (last == U'楼' || last == U'居' || last == U'阁' || last == U'轩') return true;
  static const char32_t* const kDishes[] = {U"饺子", U"海鲜", U"清真", U"家常", U"面", U"火锅", U"烧烤",
                                            U"羊肉", U"牛肉", U"烤鸭", U"川菜", U"湘菜", U"粤菜", U"鱼",
                                            U"农家", U"小吃", U"土菜", U"酸菜鱼"};
  for (const char32_t* dish : kDishes) {
    const size_t n = std::char_traits<char32_t>::length(dish);
    if (end - begin >= n && text_.compare(end - n, n, dish) == 0) return true;
  }
  return false;
}

// True for a scenic or tourist area (风景区, 景区, 风景名胜区, 旅游区): it is named after its mountain,
// lake, gorge or cave as a whole, which stays one word (雁荡山风景区 Yandangshan Scenic Area, 青龙峡风景区
// Qinglongxia Scenic Area), whether or not a division bears the name before the feature.
bool NameConverter::scenicArea(const GenericTerm& term) {
  return term.english.find("Scenic") != std::string::npos || term.english.find("Tourist") != std::string::npos;
}

// "Shenzhen Bay" for a specific that ends in a water or mountain term after the name of a division,
// before a park or another area (深圳湾公园 Shenzhen Bay Park, 玄武湖公园 Xuanwu Lake Park); a
// one-character name keeps the feature (西湖公园 Xihu Park), and so does the name of a village
// before its bodies (古浪河村委会 Gulanghe Villagers' Committee).
bool NameConverter::featureOfPlace(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                   std::u32string* out) {
  if (end - begin < 3) return false;
  const GenericTerm* feature = data_->glossary.genericEqualTo(text_.data(), end - 1, end);
  if (feature == nullptr || (feature->termClass != TermClass::kWater && feature->termClass != TermClass::kMountain)) {
    return false;
  }
  // The place is a division (深圳 of 深圳市, 玄武 of 玄武区), and the feature with it a name of the
  // lexicon: 孙家湾村委会 is the committee of the village 孙家湾, not of a bay.
  auto properWord = [&](const std::u32string& w) {
    const LexiconEntry* e = data_->lexicon->find(w.data(), static_cast<uint32_t>(w.size()));
    return properNameEntry(e);
  };
  const std::u32string place = text_.substr(begin, end - 1 - begin);
  bool division = false;
  for (const char32_t* unit : {U"市", U"县", U"区"}) division = division || properWord(place + unit);
  if (!division || !properWord(text_.substr(begin, end - begin))) return false;
  out->clear();
  appendRoman(begin, end - 1, roman, jyutping, out);
  *out += U" " + utf8ToU32(feature->english);
  return true;
}

// "National Highway 107" for a highway named by its number, before or after its class (107国道,
// G107国道, 国道107线, 省道S201): the class, then the number as written.
bool NameConverter::numberedHighway(size_t begin, size_t end, std::u32string* out) const {
  const Glossary& g = data_->glossary;
  auto highwayAt = [&](size_t at) -> const GenericTerm* {
    if (at + 2 > end || text_[at + 1] != U'道') return nullptr;
    const GenericTerm* t = g.genericEqualTo(text_.data(), at, at + 2);
    return t != nullptr && t->termClass == TermClass::kRoad && t->term[1] == U'道' ? t : nullptr;
  };
  auto numberEnd = [&](size_t at) {
    size_t k = at;
    if (k < end && text_[k] >= 'A' && text_[k] <= 'Z') ++k;
    const size_t digits = k;
    while (k < end && isDigit(text_[k])) ++k;
    return k > digits ? k : at;
  };
  const GenericTerm* highway = nullptr;
  size_t numberBegin = begin;
  size_t numberFinish = numberEnd(begin);
  if (numberFinish > begin && numberFinish + 2 == end) {
    highway = highwayAt(numberFinish);  // 107国道
  } else if (numberFinish == begin && (highway = highwayAt(begin)) != nullptr) {
    numberBegin = begin + 2;  // 国道107线
    numberFinish = numberEnd(numberBegin);
    if (numberFinish == numberBegin) return false;
    if (numberFinish < end && !(numberFinish + 1 == end && text_[numberFinish] == U'线')) return false;
  }
  if (highway == nullptr) return false;
  appendSeparator(ModeFlags{}, out);
  *out += utf8ToU32(highway->english) + U" " + text_.substr(numberBegin, numberFinish - numberBegin);
  return true;
}

// True when the specific p ends in 社区 after a name of two characters or more and the committee
// after it is the community's (社区居委会, 社区居民委员会), so that the unit would be said twice.
bool NameConverter::communityBeforeItsCommittee(const Part& p, const GenericTerm& next) const {
  return p.end - p.begin >= 4 && text_[p.end - 2] == U'社' && text_[p.end - 1] == U'区' && next.term.size() >= 5 &&
         next.term[0] == U'社' && next.term[1] == U'区';
}

// A bare unit (县, 市, 区) that is a word of its own before an established name of an institution or
// shop: the unit as an adjective, as before a company term, then the established form (县新华书店
// County Xinhua Bookstore; 市 is left out as before the city's institutions). Places that begin with
// the unit's character (县城, 市场, 区域, 市桥) are words of the segmentation and never taken; nor is a
// rest that is no established name. Writes nothing and returns false otherwise.
bool NameConverter::bareUnitBeforeEstablished(const Part& p, const Part& next, const ModeFlags& f,
                                              std::u32string* out) const {
  const char32_t unit = text_[p.begin];
  if (unit != U'县' && unit != U'市' && unit != U'区') return false;
  if (!segmented_ || p.begin + 1 >= wordStarts_.size() || wordStarts_[p.begin + 1] == 0) return false;
  const std::string* known = establishedAt(p.begin + 1, next.end - p.begin - 1);
  if (known == nullptr) known = establishedAt(p.begin + 1, p.end - p.begin - 1);
  if (known == nullptr || data_->glossary.namesFeature(*known)) return false;
  const GenericTerm* term = data_->glossary.genericEqualTo(text_.data(), p.begin, p.begin + 1);
  if (term == nullptr || term->termClass != TermClass::kAdmin) return false;
  if (unit != U'市') {
    appendSeparator(f, out);
    *out += utf8ToU32(term->english);
  }
  appendSeparator(f, out);
  *out += utf8ToU32(*known);
  return true;
}

// "People's" for the specific 人民 before an institution, a building or an area (人民体育场 People's
// Stadium, 人民剧院 People's Theater); its streets keep the name (人民路 Renmin Road).
bool NameConverter::peoplesSpecific(size_t begin, size_t end, TermClass next, std::u32string* out) const {
  if (end - begin != 2 || text_[begin] != U'人' || text_[begin + 1] != U'民') return false;
  if (!poiLike(next) && next != TermClass::kArea) return false;
  *out = U"People's";
  return true;
}

// "PLA No. 152" for a name followed by its number before an institution (解放军第一五二医院 PLA No. 152
// Hospital): the name in its established English or romanised, then the number as numberedSpecific
// writes it.
bool NameConverter::namedNumber(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                std::u32string* out) const {
  for (size_t m = begin + 2; m + 1 < end; ++m) {
    if (text_[m] != U'第' && (chineseDigit(text_[m]) < 0 || (m > begin && chineseDigit(text_[m - 1]) >= 0))) continue;
    std::u32string number;
    if (!numberedSpecific(m, end, &number)) continue;
    out->clear();
    if (const std::string* known = establishedAt(begin, m - begin)) {
      *out = utf8ToU32(*known);
    } else {
      appendRoman(begin, m, roman, jyutping, out);
    }
    *out += U" " + number;
    return true;
  }
  return false;
}

// Where a brand that begins with the Latin letters or digits right before text[runBegin] and ends
// inside the run text[runBegin..runEnd) ends (7天 and 7天连锁酒店: 7 Days Inn), the longest listed;
// its English then replaces the token already written at the end of *out. 0 when there is none.
namespace {

// Parts of a place numbered in Latin letters or digits written before them, and their English.
struct NumberedPart {
  std::u32string_view word;
  const char32_t* english;
  bool wholeRun = false;  // only where it is all the Chinese after the number (1号店 is a shop's name)
};
constexpr NumberedPart kNumberedParts[] = {
    {U"号楼", U"Building"}, {U"栋", U"Building"}, {U"幢", U"Building"}, {U"座", U"Block"},
    {U"单元", U"Unit"},     {U"期", U"Phase"},    {U"号线", U"Line"},   {U"号门", U"Gate"},
    {U"号口", U"Exit"},     {U"口", U"Exit"},     {U"号院", U"Courtyard"},
    {U"号厂房", U"Factory Building"}, {U"区", U"Zone", true}, {U"层", U"Floor", true},  // 3号厂房, 阳光水岸A区
    // A lane or house number after its street: 新华路211弄 Xinhua Road Lane 211, 中山路15号 No. 15.
    {U"弄", U"Lane", true}, {U"巷", U"Lane", true}, {U"号", U"No.", true},
};

}  // namespace

// True when a number in Latin digits and 号线 follow at text[at] (地铁1号线).
bool NameConverter::numberedLineAt(size_t at, size_t end) const {
  size_t k = at;
  while (k < end && isDigit(text_[k])) ++k;
  return k > at && k + 2 <= end && text_[k] == U'号' && text_[k + 1] == U'线';
}

// Where the numbered part that the run text[runBegin..runEnd) begins with ends, after its number in
// Latin letters or digits right before the run (3 号楼): the number already written is replaced by the
// part's word and the number (Building 3). 0, with nothing changed, where the run begins with none.
size_t NameConverter::appendNumberedPart(size_t begin, size_t runBegin, size_t runEnd, std::u32string* out) const {
  size_t token = runBegin;
  while (token > begin && isAsciiAlnum(text_[token - 1])) --token;
  const std::u32string_view written = std::u32string_view(text_).substr(token, runBegin - token);
  const std::u32string_view run = std::u32string_view(text_).substr(runBegin, runEnd - runBegin);
  for (const NumberedPart& part : kNumberedParts) {
    if (run.compare(0, part.word.size(), part.word) != 0 || (part.wholeRun && run.size() != part.word.size())) continue;
    if (out->size() < written.size() ||
        std::u32string_view(*out).substr(out->size() - written.size()) != written) {
      return 0;
    }
    out->resize(out->size() - written.size());
    *out += part.english;
    out->push_back(U' ');
    out->append(written.data(), written.size());
    return runBegin + part.word.size();
  }
  return 0;
}

size_t NameConverter::mixedBrandAt(size_t begin, size_t runBegin, size_t runEnd, std::u32string* out) const {
  size_t token = runBegin;
  while (token > begin && isAsciiAlnum(text_[token - 1])) --token;
  if (token == runBegin) return 0;
  const std::u32string written = text_.substr(token, runBegin - token);
  if (out->size() < written.size() || out->compare(out->size() - written.size(), written.size(), written) != 0) return 0;
  for (size_t k = runEnd; k > runBegin; --k) {
    const std::string* known = data_->glossary.establishedEnglish(std::u32string_view(text_).substr(token, k - token));
    if (known == nullptr) continue;
    out->erase(out->size() - written.size());
    *out += utf8ToU32(*known);
    return k;
  }
  return 0;
}

// "Wenzhou South Railway Station" for a city's or county's station named by the place alone or with
// a direction (宁波站, 温州南站): the stations of the railway are named so; 站 after any other name is a
// plain station (公交站, 东站).
bool NameConverter::railwayStation(const std::vector<Part>& parts, const ModeFlags& roman, bool jyutping,
                                   std::u32string* out) const {
  if (parts.size() != 2 || parts[0].generic != nullptr || parts[1].generic == nullptr || parts[1].generic->term != U"站") {
    return false;
  }
  const Part& p = parts[0];
  const Glossary& g = data_->glossary;
  // A city or county of two to four characters (呼和浩特站), with its unit a word of the lexicon.
  const auto isDivision = [&](size_t end) {
    if (end - p.begin < 2 || end - p.begin > 4) return false;
    for (char32_t unit : {U'市', U'县'}) {
      std::u32string withUnit = text_.substr(p.begin, end - p.begin) + unit;
      const LexiconEntry* e = data_->lexicon->find(withUnit.data(), static_cast<uint32_t>(withUnit.size()));
      if (e != nullptr && (e->flags & kEntryWord) != 0) return true;
    }
    return false;
  };
  if (pinyinRead_ && wordStarts_[p.begin] == 0) return false;
  size_t placeEnd = p.end;
  const GenericTerm* direction = g.genericEqualTo(text_.data(), p.end - 1, p.end);
  // A city whose name ends in a direction's character is named by it whole (济南站 Jinan Railway Station).
  if (direction != nullptr && direction->termClass == TermClass::kDirection && !isDivision(p.end)) --placeEnd;
  else direction = nullptr;
  if (!isDivision(placeEnd)) return false;
  out->clear();
  // A city named after its mountain is the city here (黄山北站 Huangshan North Railway Station).
  const std::string* known = establishedAt(p.begin, placeEnd - p.begin);
  if (known != nullptr && !g.namesFeature(*known)) {
    *out = utf8ToU32(*known);
  } else {
    appendRoman(p.begin, placeEnd, roman, jyutping, out);
  }
  if (direction != nullptr) *out += U" " + utf8ToU32(direction->english);
  *out += U" Railway Station";
  return true;
}

// "Hangzhou Dianzi" for an institution's specific that begins with the name of its city or province
// written without the unit (杭州电子科技大学 Hangzhou Dianzi University of Science and Technology,
// 南京夫子庙 Nanjing Fuzi Temple): the place, then the rest as a name of its own.
bool NameConverter::placeBeforeName(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                    std::u32string* out) const {
  const size_t place = placeWithoutUnit(begin, end);
  if (place == 0) return false;
  out->clear();
  appendRoman(begin, begin + place, roman, jyutping, out);
  out->push_back(' ');
  if (const std::string* known = establishedAt(begin + place, end - begin - place)) {
    *out += utf8ToU32(*known);
  } else {
    appendRoman(begin + place, end, roman, jyutping, out);
  }
  return true;
}

// True when an established brand's English already says the kind its generic term would add
// (如家酒店: Home Inn, not Home Inn Hotel).
bool NameConverter::namesItsKind(const std::string& known, const GenericTerm& term) {
  auto lastWord = [](const std::string& s) { return s.substr(s.rfind(' ') == std::string::npos ? 0 : s.rfind(' ') + 1); };
  const std::string brandWord = lastWord(known);
  const std::string termWord = lastWord(term.english);
  return brandWord == termWord || (termWord == "Hotel" && brandWord == "Inn");
}

int NameConverter::english(const ModeFlags& f, TermClass filter, size_t begin, size_t end, bool wholeName,
                           std::u32string* out) {
  const Glossary& g = data_->glossary;
  const bool jyutping = f.cantoneseSpecific;
  cantoneseArea_ = jyutping;
  ModeFlags roman = f;
  roman.capitals = true;
  roman.grouped = true;
  int status = kStatusNothing;
  bool onlyHan = true;
  for (size_t k = begin; k < end; ++k) onlyHan = onlyHan && isHan(text_[k]);
  if (onlyHan && begin < end) {
    const std::string* known = g.establishedEnglish(std::u32string_view(text_).substr(begin, end - begin));
    if (known == nullptr && !scriptSource_.empty()) {
      known = g.establishedEnglish(std::u32string_view(scriptSource_).substr(begin, end - begin));
    }
    if (known != nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      return wholeName ? kStatusCurated : kStatusTranslated;
    }
  }
  if (!onlyHan && wholeName && begin == 0 && isHan(text_[begin])) {
    // A chain brand written with digits or Latin letters after its first characters (速8酒店 Super 8
    // Hotel, 速8酒店人民路店): its English, then the rest of the name on its own.
    for (size_t k = end; k >= begin + 2; --k) {
      bool mixed = false;
      for (size_t m = begin; m < k; ++m) mixed = mixed || !isHan(text_[m]);
      if (!mixed) break;
      const std::string* known = establishedAt(begin, k - begin);
      if (known == nullptr) continue;
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      if (k < end) english(f, filter, k, end, false, out);
      return kStatusTranslated;
    }
  }
  if (wholeName && numberedHighway(begin, end, out)) return kStatusTranslated;
  if (wholeName && bankBranchOfUnit(begin, end, f, out)) return kStatusTranslated;
  if (wholeName && landmarkAfterCity(begin, end, roman, jyutping, out)) return kStatusTranslated;
  if (const size_t city = wholeName && !jyutping ? cityBeforeLandmarkWord(begin, end) : 0) {
    appendSeparator(roman, out);
    appendRoman(begin, begin + city, roman, jyutping, out);
    english(f, filter, begin + city, end, false, out);
    return kStatusTranslated;
  }
  forEachHanRun(f, begin, end, out, [&](size_t i, size_t j) {
    if (status == kStatusNothing) status = kStatusRomanised;
    // A brand written with digits or Latin letters (7天连锁酒店 7 Days Inn): the token before the
    // run and the run's first characters, as listed.
    if (const size_t brandEnd = mixedBrandAt(begin, i, j, out)) {
      status = kStatusTranslated;
      if (brandEnd == j) return;
      i = brandEnd;
    }
    if (j - i == 2 && text_[i] == U'地' && text_[i + 1] == U'铁' && numberedLineAt(j, end)) {
      appendSeparator(f, out);
      *out += U"Metro";  // 地铁1号线 Metro Line 1
      status = kStatusTranslated;
      return;
    }
    if (i > begin && isAsciiAlnum(text_[i - 1])) {
      // A building, block, unit, phase, line, gate or exit numbered in Latin letters or digits: the
      // word before its number (城东小区3号楼 … Building 3, 金色家园1期 … Phase 1, 地铁站A口 … Exit A).
      if (const size_t counted = appendNumberedPart(begin, i, j, out)) {
        status = kStatusTranslated;
        if (counted == j) return;
        i = counted;
      }
    }
    if (i > begin && j == i + 1 && text_[i] == U'店' && isAsciiAlnum(text_[i - 1])) {
      // 店 alone after a brand or model written in Latin letters or digits is its store: 丰田4S店
      // Fengtian 4S Store, KFC店 KFC Store.
      appendSeparator(f, out);
      *out += U"Store";
      status = kStatusTranslated;
      return;
    }
    // A run between Latin letters or digits may be an established name of its own (中国工商银行ATM).
    if (const std::string* known = (i > begin || j < end) ? establishedPlaceAt(i, j - i, nullptr) : nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*known);
      status = kStatusTranslated;
      return;
    }
    std::vector<Part>& parts = parts_;
    splitRun(i, j, filter, !jyutping, &parts);
    divideCountyOfOneCharacter(&parts);  // 丰县人民医院 Fengxian County People's Hospital
    dividePrefectureShortForm(&parts);   // 黔东南州民族医院 Qiandongnan Prefecture Ethnic Hospital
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
      // A one-character name keeps its unit (莘县莘村 Shencun Village, Shenxian).
      const bool oneCharacter = parts[k].end - parts[k].begin == 1 && parts[k + 1].generic != nullptr;
      // A minority-language name with an English form of its own is written so, as it is on its
      // own (呼伦贝尔市海拉尔区 Hailar District, Hulunbuir; the romanisation is Hulun Buir).
      const size_t length = parts[k].end - parts[k].begin;
      const std::string* english = !jyutping && g.transliteration(text_.data() + parts[k].begin, length) != nullptr
                                       ? establishedAt(parts[k].begin, length)
                                       : nullptr;
      if (english != nullptr) {
        *out += utf8ToU32(*english);
        continue;
      }
      appendRoman(parts[k].begin, oneCharacter ? parts[k + 1].end : parts[k].end, roman, jyutping, out);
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
  cantoneseArea_ = jyutping;
  if (placedBrand_ < text_.size() && from < parts.size() && parts[from].begin < placedBrand_) {
    // The place before a brand may be an established name as a whole (万达广场星巴克 Wanda Plaza Starbucks).
    if (const std::string* place = establishedAt(parts[from].begin, placedBrand_ - parts[from].begin)) {
      appendSeparator(f, out);
      *out += utf8ToU32(*place);
      status = kStatusTranslated;
      while (from < parts.size() && parts[from].begin < placedBrand_) ++from;
    }
  }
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
      // A village's unit before its villagers' committee is said once: 李庄村村民委员会 Lizhuang
      // Villagers' Committee (新村村委会 keeps its one-character name whole: Xincun).
      if (p.generic->term == U"村" && idx > 0 && parts[idx - 1].generic == nullptr &&
          parts[idx - 1].end - parts[idx - 1].begin >= 2 && idx + 1 < parts.size() &&
          parts[idx + 1].generic != nullptr && parts[idx + 1].generic->term.size() >= 3 &&
          parts[idx + 1].generic->term[0] == U'村' && poiLike(parts[idx + 1].generic->termClass)) {
        continue;
      }
      if (namesPeople(p.generic) && idx > from && parts[idx - 1].generic != nullptr &&
          parts[idx - 1].generic->termClass == TermClass::kEthnic) {
        // The peoples of one autonomous unit are listed as its official English lists them: two
        // joined by "and", three or more by commas and "and" (Aba Tibetan and Qiang, Zhenyuan Yi,
        // Hani and Lahu).
        const bool more = idx + 1 < parts.size() && namesPeople(parts[idx + 1].generic);
        if (more) {
          out->push_back(',');
        } else {
          appendSeparator(f, out);
          *out += U"and";
        }
      }
      if (campusDistrict(parts, idx) || branchDistrict(parts, idx)) {
        appendSeparator(f, out);
        appendRoman(p.begin, p.end, roman, jyutping, out);  // 南京大学鼓楼校区 Nanjing University Gulou Campus
        continue;
      }
      appendSeparator(f, out);
      if (p.generic->term == U"饭店" && idx > 0 && parts[idx - 1].generic == nullptr &&
          restaurantName(parts[idx - 1].begin, parts[idx - 1].end)) {
        // A house named 楼, 居, 阁 or 轩, or after its dishes, is a restaurant (德庆楼饭店 Deqinglou
        // Restaurant, 饺子饭店); after a city's name 饭店 is its hotel (北京饭店 Beijing Hotel).
        *out += U"Restaurant";
        continue;
      }
      if (p.generic->term == U"营业部" && idx > 0 && parts[idx - 1].generic != nullptr &&
          (parts[idx - 1].generic->term == U"分行" || parts[idx - 1].generic->term == U"支行")) {
        // A bank branch's own office is its business department (中国银行南宁分行营业部 Bank of China
        // Nanning Branch Business Department), where a courier's or a broker's is a branch.
        *out += U"Business Department";
        continue;
      }
      if (p.generic->term == U"路口" && idx > 0 && parts[idx - 1].generic == nullptr) {
        // Right after a name, 路口 is the crossing of that name's road: 人民路口 Renmin Road
        // Intersection (人民路路口 and 二环路口 say the road themselves).
        *out += U"Road ";
      }
      appendDecodedUtf8(p.generic->english, out);
      continue;
    }
    if (const std::string* division = !jyutping ? establishedDivisionBeforeBody(parts, idx) : nullptr) {
      appendSeparator(f, out);
      *out += utf8ToU32(*division);  // 乌审旗人民医院 Uxin Banner People's Hospital
      status = kStatusTranslated;
      ++idx;
      continue;
    }
    if (p.prefix && !jyutping && idx + 1 < parts.size() && parts[idx + 1].generic == nullptr &&
        p.end - p.begin >= 2) {
      // A place written without its unit keeps its English form as it has it alone (格尔木农垦 Golmud
      // Nongken, 内蒙古武川 Inner Mongolia Wuchuan, 呼伦贝尔农垦 Hulunbuir), not a feature's (西湖).
      NameArea area = NameArea::kAnywhere;
      const std::string* english = establishedAt(p.begin, p.end - p.begin, &area);
      if (english != nullptr && area == NameArea::kAnywhere && !g.namesFeature(*english)) {
        appendSeparator(f, out);
        *out += utf8ToU32(*english);
        continue;
      }
    }
    if (idx > 0 && idx + 1 == parts.size() && parts[idx - 1].prefix && !p.prefix) {
      // A landmark or shopping centre after its city and district keeps its English (北京朝阳大悦城
      // Beijing Chaoyang Joy City).
      NameArea area = NameArea::kAnywhere;
      const std::string* landmark = establishedAt(p.begin, p.end - p.begin, &area);
      if (landmark != nullptr && area == NameArea::kAnywhere) {
        appendSeparator(f, out);
        *out += utf8ToU32(*landmark);
        status = kStatusTranslated;
        continue;
      }
    }
    if (idx > 0 && parts[idx - 1].prefix && parts[idx - 1].generic == nullptr && !p.prefix && idx + 1 < parts.size()) {
      // After a place written without its unit the rest is named as it is alone: 郑州黄河大桥 Zhengzhou
      // Yellow River Bridge, 杭州北收费站 Hangzhou North Toll Station.
      const GenericTerm* side = p.end - p.begin == 1 ? g.genericEqualTo(text_.data(), p.begin, p.end) : nullptr;
      NameArea area = NameArea::kAnywhere;
      // (an institution's name is not looked up so: 杭州电子科技大学 is not the university of another city)
      bool institutionAfter = false;
      for (size_t k = idx + 1; k < parts.size(); ++k) {
        institutionAfter = institutionAfter || parts[k].generic == nullptr || poiLike(parts[k].generic->termClass);
      }
      const std::string* whole = institutionAfter ? nullptr : establishedAt(p.begin, parts.back().end - p.begin, &area);
      if (whole != nullptr && area == NameArea::kAnywhere) {
        appendSeparator(f, out);
        *out += utf8ToU32(*whole);
        status = kStatusTranslated;
        break;
      }
      if (side != nullptr && side->termClass == TermClass::kDirection && parts[idx + 1].generic != nullptr &&
          parts[idx + 1].generic->term.size() >= 2) {
        appendSeparator(f, out);
        *out += utf8ToU32(side->english);
        status = kStatusTranslated;
        continue;
      }
    }
    const Part* next = idx + 1 < parts.size() ? &parts[idx + 1] : nullptr;
    // (a place written without its unit is followed by the name's own specific: 邯郸 | 冀南 新区)
    if (next != nullptr && next->generic == nullptr) next = nullptr;
    const TermClass nextClass = next != nullptr ? next->generic->termClass : TermClass::kOther;
    if (next != nullptr && idx + 2 < parts.size() && !p.prefix && appendWholePlace(parts, idx, f, out)) {
      status = kStatusTranslated;
      ++idx;  // 星巴克（万达广场店）: the branch at Wanda Plaza, not at a square of 万达
      continue;
    }
    if (next != nullptr && nextClass == TermClass::kRoad && idx == 0 && parts.size() == 2 && p.end - p.begin == 2 &&
        (text_.compare(p.begin, 2, U"南北") == 0 || text_.compare(p.begin, 2, U"东西") == 0)) {
      // A through road named by the two ends it joins: 南北高架路 North-South Elevated Road, 东西快速路
      // East-West Expressway.
      appendSeparator(f, out);
      *out += text_[p.begin] == U'南' ? U"North-South" : U"East-West";
      status = kStatusTranslated;
      continue;
    }
    if (next != nullptr && idx == 0 && parts.size() == 2 && joinsRegions(next->generic->term)) {
      // A highway or railway named by the regions it joins: 青藏公路 Qinghai-Tibet Highway.
      const std::u32string regions = regionPairEnglish(std::u32string_view(text_).substr(p.begin, p.end - p.begin));
      if (!regions.empty()) {
        appendSeparator(f, out);
        *out += regions;
        status = kStatusTranslated;
        continue;
      }
    }
    if (next != nullptr && p.end - p.begin == 1 && next->end - next->begin == 1 &&
        nextClass != TermClass::kOrdinal && nextClass != TermClass::kDirection) {
      // A one-syllable name with a one-character generic keeps the generic in romanisation
      // too: 恒山 Hengshan Mountain, 单县 Shanxian County, 晋祠 Jinci Temple.
      if (!jyutping) {
        for (size_t k = next->begin; k < next->end; ++k) pinyin_[k] = next->generic->pinyin[k - next->begin].c_str();
      }
      appendSeparator(f, out);
      appendRoman(p.begin, next->end, roman, jyutping, out);
      // A one-character county before the rest of a name keeps its unit too (沛县汉城公园 Peixian
      // County Hancheng Park, 丰县人民医院 Fengxian County People's Hospital); a one-character city is
      // its name alone there (新市农业银行 Xinshi Agricultural Bank of China), and so is a county
      // before its development zone (滑县产业集聚区 Huaxian Industrial Cluster Zone).
      const bool countyBeforeBody = next->generic->term == U"县" && parts.back().generic != nullptr &&
                                    parts.back().generic->termClass != TermClass::kAdmin &&
                                    parts.back().generic->term.back() != U'区';
      // (a district named after the county it replaced keeps the characters and takes its own unit:
      // 沙县区人民医院 Shaxian District People's Hospital)
      const bool unitOfItsOwn = idx + 2 < parts.size() && parts[idx + 2].generic != nullptr &&
                                parts[idx + 2].begin == next->end && parts[idx + 2].generic->term == U"区";
      if ((!(p.prefix && next->prefix && idx + 2 < parts.size()) || countyBeforeBody) && !unitOfItsOwn) {
        out->push_back(' ');
        *out += utf8ToU32(next->generic->english);
      }
      status = kStatusTranslated;
      ++idx;
      continue;
    }
    // (also before the trade of a company: 县建设公司 County Construction Company)
    if (next != nullptr && p.end - p.begin == 1 &&
        (poiLike(nextClass) || nextClass == TermClass::kArea || nextClass == TermClass::kTrade)) {
      const GenericTerm* unit = g.genericEqualTo(text_.data(), p.begin, p.end);
      if (unit != nullptr && unit->termClass == TermClass::kAdmin) {
        // A bare unit before an institution is the city's or county's own: 市第一中学 is the
        // city's No. 1 Middle School, written without the city as its hospitals are
        // (市人民医院 People's Hospital); the other units stay as an adjective (县第一中学
        // County No. 1 Middle School, 省人民医院 Provincial People's Hospital); so are its parks and
        // gardens (市植物园 Botanical Garden, 县人民公园 County People's Park) and its companies of a
        // trade (县自来水公司 County Water Supply Company).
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
    if (next != nullptr && poiLike(nextClass) && p.end - p.begin >= 3 && bareUnitBeforeEstablished(p, *next, f, out)) {
      status = kStatusTranslated;
      if (next->begin == p.end && establishedAt(p.begin + 1, next->end - p.begin - 1) != nullptr) ++idx;
      continue;
    }
    const bool unitApart = idx == 0 && next != nullptr && poiLike(nextClass) && bareUnitBeforeName(p, *next);
    const LexiconEntry* afterUnit =
        unitApart ? data_->lexicon->find(text_.data() + p.begin + 1, static_cast<uint32_t>(p.end - p.begin - 1))
                  : nullptr;
    bool oneWord = afterUnit != nullptr && (afterUnit->flags & kEntryWord) != 0;
    for (size_t k = p.begin + 2; oneWord && k < p.end; ++k) oneWord = wordStarts_[k] == 0;
    // (and before words of the language the glossary does not list, which the segmentation divides
    // from the unit: 县老年体育协会 County Laoniantiyu Association, never Xianlaoniantiyu)
    if (properNameEntry(afterUnit) || oneWord || unitApart) {
      // A bare unit before a name of its own is the unit's institution named so: 县新华小学 County
      // Xinhua Primary School (市 is left out, as before its other institutions); so is one before a
      // word of its trade the glossary does not list (县针织厂 County Zhenzhi Factory), which is
      // no part of a name 县针织.
      const GenericTerm* unit = g.genericEqualTo(text_.data(), p.begin, p.begin + 1);
      if (text_[p.begin] == U'省') {
        appendSeparator(f, out);
        *out += U"Provincial";
      } else if (text_[p.begin] != U'市') {
        appendSeparator(f, out);
        *out += utf8ToU32(unit->english);
      }
      appendSeparator(f, out);
      appendRoman(p.begin + 1, p.end, roman, jyutping, out);
      status = kStatusTranslated;
      continue;
    }
    if (next != nullptr) {
      size_t ring = appendRingRoad(parts, idx, out);
      if (ring == 0 && !p.prefix) ring = appendNamedRing(parts, idx, out);
      if (ring > 0) {
        status = kStatusTranslated;
        idx += ring - 1;
        continue;
      }
    }
    if (next != nullptr && idx > 0 && parts[idx - 1].generic != nullptr && poiLike(parts[idx - 1].generic->termClass) &&
        (nextClass == TermClass::kArea || nextClass == TermClass::kBuilding)) {
      // A branch's place after the shop's term may be an established name with its own term
      // (海底捞火锅万达广场店 … Wanda Plaza Branch).
      NameArea area = NameArea::kAnywhere;
      if (const std::string* place = establishedAt(p.begin, next->end - p.begin, &area)) {
        if (area == NameArea::kAnywhere) {
          appendSeparator(f, out);
          *out += utf8ToU32(*place);
          status = kStatusTranslated;
          ++idx;
          continue;
        }
      }
    }
    bool placeTaken = false;
    // (also a company's brand that begins a longer name, before its trade: 国网浙江省电力有限公司杭州供电公司
    // State Grid Zhejiang Electric Power Co., Ltd. Hangzhou Power Supply Company)
    if (next != nullptr && !poiLike(nextClass) && (!p.prefix || (idx == 0 && nextClass == TermClass::kTrade)) &&
        poiLike(parts.back().generic->termClass) &&
        appendBrand(p.begin, p.end, next->end, roman, jyutping, out, &placeTaken)) {
      if (placeTaken) ++idx;  // 喜茶万达广场店 Heytea Wanda Plaza Branch
      continue;               // 麦当劳中山北路店 McDonald's Zhongshan North Road Branch
    }
    std::u32string known;
    bool isKnown = false;
    if (idx == 0 && railwayStation(parts, roman, jyutping, &known)) {
      appendSeparator(f, out);
      *out += known;
      status = kStatusTranslated;
      ++idx;  // 温州南站 Wenzhou South Railway Station
      continue;
    }
    if (next != nullptr && peoplesSpecific(p.begin, p.end, nextClass, &known)) {
      isKnown = true;
    } else if (next != nullptr && poiLike(nextClass)) {
      // A campus is named after its district, not after a region (四川大学华西校区 Huaxi Campus).
      const bool campus = namedCampus(*next->generic);
      isKnown = numberedHospital(p.begin, p.end, *next->generic, &known) || numberedSpecific(p.begin, p.end, &known) ||
                namedNumber(p.begin, p.end, roman, jyutping, &known) ||
                establishedSequence(p.begin, p.end, next->generic, &known, roman, jyutping) ||
                (!campus && regionBeforeInstitution(p.begin, p.end, *next->generic, &known)) ||
                (idx == 0 && placeBeforeName(p.begin, p.end, roman, jyutping, &known));
      const std::string* brand = isKnown && idx + 2 == parts.size() ? establishedAt(p.begin, p.end - p.begin) : nullptr;
      if (brand != nullptr && namesItsKind(*brand, *next->generic)) {
        appendSeparator(f, out);
        *out += known;
        status = kStatusTranslated;
        ++idx;  // 如家酒店 Home Inn
        continue;
      }
    } else if (next != nullptr && estateTerm(*next->generic)) {
      isKnown = establishedBeforeEstate(p.begin, p.end, next->generic, &known);  // 长城小区 Changcheng …
    } else if (next != nullptr) {
      isKnown = waterBeforeCrossing(p.begin, p.end, *next->generic, roman, jyutping, &known) ||
                establishedSpecific(p.begin, p.end, next->generic, &known) ||
                regionBeforeInstitution(p.begin, p.end, *next->generic, &known) ||
                (nextClass == TermClass::kArea && !scenicArea(*next->generic) &&
                 featureOfPlace(p.begin, p.end, roman, jyutping, &known)) ||
                (nextClass == TermClass::kArea && scenicArea(*next->generic) &&
                 featureBeforeScenicArea(p.begin, p.end, roman, jyutping, &known));
    } else if (p.begin == placedBrand_) {
      // The brand after its shop's place (人民路肯德基 Renmin Road KFC).
      if (const std::string* brand = establishedAt(p.begin, p.end - p.begin)) {
        known = utf8ToU32(*brand);
        isKnown = true;
      }
    }
    if (!isKnown && !p.prefix && (next != nullptr || idx + 1 == parts.size())) {
      isKnown = developerSpecific(p.begin, p.end, next != nullptr ? next->generic : nullptr, roman, jyutping, &known);
    }
    appendSeparator(f, out);
    if (!isKnown && next != nullptr && communityBeforeItsCommittee(p, *next->generic)) {
      // The community's unit before its committee is said once: 光明社区社区居委会 Guangming Community
      // Residents' Committee.
      appendRoman(p.begin, p.end - 2, roman, jyutping, out);
    } else if (isKnown) {
      *out += known;
    } else if (parts.size() == 1 && describesPoi(filter) && commonWordsOnly(p.begin, p.end)) {
      appendWords(p.begin, p.end, roman, jyutping, out);
    } else if (parts.size() == 1 && bareUnitBeforeUnknownBody(p)) {
      // A body of a bare unit that the glossary does not know: the unit stays a word (县老干部体协
      // Xian Laoganbutixie), romanised, since no institution says whose English it would take.
      appendRoman(p.begin, p.begin + 1, roman, jyutping, out);
      appendSeparator(f, out);
      appendRoman(p.begin + 1, p.end, roman, jyutping, out);
    } else if (const size_t middle = estateNameDivision(parts, idx, filter)) {
      appendRoman(p.begin, middle, roman, jyutping, out);  // 锦绣江南小区 Jinxiu Jiangnan Residential Community
      appendSeparator(f, out);
      appendRoman(middle, p.end, roman, jyutping, out);
    } else {
      appendRoman(p.begin, p.end, roman, jyutping, out);
    }
  }
}

}  // namespace glossmere
