// Chain stores and branches: a brand or company followed by the branch that bears the name
// (肯德基人民路店, 如家快捷酒店火车站店, 中国农业银行朝阳支行). The branch word at the end is a
// generic term only where the name is plainly a shop's; before it the branch's own place may end
// in any term of a place or a building (路, 广场, 火车站); and the brand at the front is a word of
// its own in romanisation.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

const GenericTerm kShop{U"店", {"dian4"}, "Branch", TermClass::kPoi};
const GenericTerm kSubShop{U"分店", {"fen1", "dian4"}, "Branch", TermClass::kPoi};
const GenericTerm kStoreFront{U"门店", {"men2", "dian4"}, "Branch", TermClass::kPoi};

// Words after a brand that make the name a shop or outlet of it, of any chain: store kinds
// (丰田4S店 has Latin letters and digits after the brand, which count too).
constexpr std::u32string_view kStoreWords[] = {U"店",     U"分店",   U"门店",   U"专卖店", U"旗舰店", U"体验店",
                                               U"专营店", U"连锁店", U"直营店", U"授权店", U"形象店", U"专柜"};

// The trades chains are in, after the brand (瑞幸咖啡, 如家酒店, 中国移动营业厅, 国泰君安证券).
constexpr std::u32string_view kTradeWords[] = {
    U"酒店", U"宾馆", U"饭店", U"快捷酒店", U"连锁酒店", U"精选酒店", U"咖啡", U"奶茶", U"茶饮", U"餐厅",
    U"快餐", U"火锅", U"超市", U"便利店", U"便利", U"药房", U"大药房", U"药店", U"营业厅", U"营业部",
    U"网点", U"加油站", U"加气站", U"充电站", U"证券", U"期货", U"保险", U"人寿", U"财险", U"影城",
    U"国际影城", U"影院", U"电影院", U"家居", U"百货", U"商场", U"手机", U"电器", U"数码", U"服饰",
    U"女装", U"男装", U"童装", U"汽车", U"快递", U"速运", U"速递", U"物流", U"驿站", U"珠宝", U"黄金",
    U"眼镜", U"家电", U"服装", U"家具", U"通讯", U"体育"};

// A car maker's words (丰田汽车, 本田售后) and a courier's (中通快递, 顺丰速运营业部).
constexpr std::u32string_view kCarWords[] = {U"汽车", U"售后", U"服务站", U"维修", U"特约维修"};
constexpr std::u32string_view kCourierWords[] = {U"快递", U"速运", U"速递", U"物流", U"驿站", U"网点", U"营业部"};

// Words that end the name of a chain's branch or office (瑞幸咖啡科技园店, 顺丰速运杭州分公司).
constexpr std::u32string_view kBranchEnds[] = {U"店",     U"分公司", U"营业部", U"营业厅", U"支行",
                                               U"分行",   U"网点",   U"服务站", U"加油站", U"专柜",
                                               U"驿站",   U"营业点", U"服务点", U"代办点", U"配送站"};

bool isBrand(NameArea area) {
  return area == NameArea::kBrand || area == NameArea::kCarBrand || area == NameArea::kCourierBrand;
}

template <size_t N>
bool startsWithAny(std::u32string_view text, const std::u32string_view (&words)[N]) {
  for (std::u32string_view w : words) {
    if (text.compare(0, w.size(), w) == 0) return true;
  }
  return false;
}

}  // namespace

// True when the brand text[begin..end) names a shop, office or outlet of it: the brand begins the
// name and is the whole name, or Latin letters or digits follow it (丰田4S店), or a store word, or a
// word of its trade (any chain's trade for a brand of no trade given), or the name goes on to a
// branch's place and word (瑞幸咖啡科技园店, 一汽丰田人民路店) that is not a road or a unit (丰田路店)
// nor another trade (丰田酒店城南店). A village,
// town or road that shares the brand's characters (丰田村, 丰田镇, 丰田路) has none of these.
bool NameConverter::brandNamesShop(size_t begin, size_t end, NameArea trade) const {
  if ((begin != 0 && begin != placedBrand_) || end > text_.size()) return false;
  if (end == text_.size() || !isHan(text_[end])) return true;
  const std::u32string_view rest = std::u32string_view(text_).substr(end);
  if (startsWithAny(rest, kStoreWords)) return true;
  if (trade == NameArea::kCarBrand) {
    if (startsWithAny(rest, kCarWords)) return true;
  } else if (trade == NameArea::kCourierBrand) {
    if (startsWithAny(rest, kCourierWords)) return true;
  } else if (startsWithAny(rest, kTradeWords)) {
    return true;
  }
  // Another trade after a car maker's or a courier's name is a shop of the place (丰田酒店).
  if (trade != NameArea::kBrand && startsWithAny(rest, kTradeWords)) return false;
  // The branch's place after the brand is no road or unit of the brand's characters (丰田路店).
  const Glossary& g = data_->glossary;
  for (size_t k = end + 1; k <= text_.size() && k <= end + 3; ++k) {
    const GenericTerm* term = g.genericEqualTo(text_.data(), end, k);
    if (term != nullptr && (term->termClass == TermClass::kAdmin || term->termClass == TermClass::kRoad ||
                            term->termClass == TermClass::kWater || term->termClass == TermClass::kMountain)) {
      return false;
    }
  }
  for (std::u32string_view w : kBranchEnds) {
    if (rest.size() > w.size() && rest.compare(rest.size() - w.size(), w.size(), w) == 0) return true;
  }
  return false;
}

// True when the trade text[tradeBegin..tradeEnd) follows a listed chain brand or established
// company name (not a place of Hong Kong or Macao) that is the whole of text[begin..tradeBegin) at
// the start of the name, and the brand names a shop with it: a car maker before 汽车, a courier
// before 快递, any other before a chain's trade (华为手机, 周大福珠宝). A plain name before the trade
// (华星电子) or a brand of another trade (丰田物流) is none.
bool NameConverter::tradeOfBrand(size_t begin, size_t tradeBegin, size_t tradeEnd) const {
  if (begin != 0 || tradeBegin - begin < 2) return false;
  const std::u32string_view brand = std::u32string_view(text_).substr(begin, tradeBegin - begin);
  const NameArea area = data_->glossary.establishedArea(brand);
  if ((!isBrand(area) && area != NameArea::kAnywhere) || data_->glossary.establishedEnglish(brand) == nullptr) {
    return false;
  }
  const std::u32string_view trade = std::u32string_view(text_).substr(tradeBegin, tradeEnd - tradeBegin);
  auto listed = [&](const auto& words) {
    for (std::u32string_view w : words) {
      if (w == trade) return true;
    }
    return false;
  };
  if (area == NameArea::kCarBrand) return listed(kCarWords);
  if (area == NameArea::kCourierBrand) return listed(kCourierWords);
  return listed(kTradeWords);
}

// Where the trade of the brand text[begin..brandEnd) that follows it ends, leaving a name before
// `end` (周大福 珠宝 | 人民), or brandEnd when no trade of the brand follows.
size_t NameConverter::tradeAfter(size_t begin, size_t brandEnd, size_t end) const {
  for (size_t len = 2; len <= 3 && brandEnd + len < end; ++len) {
    const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), brandEnd, brandEnd + len);
    if (t != nullptr && t->termClass == TermClass::kTrade && tradeOfBrand(begin, brandEnd, brandEnd + len)) {
      return brandEnd + len;
    }
  }
  return brandEnd;
}

// Where a brand that ends the name text[begin..end) begins, after the place of its shop: a listed
// chain brand, or an established name of three characters or more that is no place of Hong Kong or
// Macao (肯德基, 麦当劳), beginning a word of the segmentation, right after a street, unit, area,
// building or transport term (人民路肯德基, 南山区麦当劳, 万达广场星巴克, 中山路中国银行). 0 where the
// name ends in a generic term longer than the brand or in one that is no shop's or institution's
// (a listed county: 托克托县), or in no such brand.
size_t NameConverter::brandAfterPlace(size_t begin, size_t end) const {
  constexpr size_t kLongestBrand = 6;
  if (!pinyinRead_ || end - begin < 4 || end != text_.size()) return 0;
  const Glossary& g = data_->glossary;
  if (!g.endsBrand(text_[end - 1])) return 0;
  for (size_t len = std::min(kLongestBrand, end - begin - 2); len >= 2; --len) {
    const size_t at = end - len;
    if (wordStarts_[at] == 0) continue;
    const std::u32string_view name = std::u32string_view(text_).substr(at, len);
    if (g.establishedEnglish(name) == nullptr) continue;
    const NameArea area = g.establishedArea(name);
    if (!isBrand(area) && (area != NameArea::kAnywhere || len < 3)) continue;
    const GenericTerm* place = g.genericEndingAt(text_.data(), begin + 1, at, TermClass::kOther, static_cast<size_t>(-1));
    if (place == nullptr || place->termClass == TermClass::kPoi || place->termClass == TermClass::kDirection ||
        place->termClass == TermClass::kOrdinal || place->termClass == TermClass::kWater ||
        place->termClass == TermClass::kMountain || place->termClass == TermClass::kTrade ||
        place->termClass == TermClass::kEntrance || place->termClass == TermClass::kQualifier ||
        place->termClass == TermClass::kEthnic) {
      return 0;
    }
    const GenericTerm* own = g.genericEndingAt(text_.data(), begin, end, TermClass::kOther, static_cast<size_t>(-1));
    // (a place's own generic at the end makes it a place: 呼和浩特市托克托县 is a county)
    return own == nullptr || (own->term.size() <= len && (poiLike(own->termClass) || own->termClass == TermClass::kArea))
               ? at
               : 0;
  }
  return 0;
}

// True when text[begin..end) is a row of the chain brands (marked brand, brand car or brand courier).
bool NameConverter::listedBrand(size_t begin, size_t end) const {
  const std::u32string_view name = std::u32string_view(text_).substr(begin, end - begin);
  return isBrand(data_->glossary.establishedArea(name)) && data_->glossary.establishedEnglish(name) != nullptr;
}

bool NameConverter::isBranchTerm(const GenericTerm* term) {
  return term == &kShop || term == &kSubShop || term == &kStoreFront;
}

// The branch word that text[begin..end) ends in, or null. 分店 and 门店 always are (unless 门 ends a
// word of the name: 中山门店 is the shop at 中山门); 店 alone is a branch only when the name before
// it is a shop's: a term of a place, street or building ends right before it (人民路店, 火车站店), a
// shop or institution term ends a word inside it (超市, 酒店), or it begins with an established
// name (家乐福滨江店). Villages and towns named after an inn (十里店, 长辛店, 李家店) are none of these.
const GenericTerm* NameConverter::branchTermAt(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 2 || text_[end - 1] != U'店') return nullptr;
  const size_t shop = end - 1;
  // A shop term that ends in 店 is the shop itself (华为体验店, 李宁专卖店: Experience Store, Store).
  const GenericTerm* own = data_->glossary.genericEndingAt(text_.data(), begin, end, TermClass::kOther, 3);
  if (own != nullptr && own->term.size() >= 2 && own->term != U"分店" && own->term != U"门店") return nullptr;
  if (wordStarts_[shop] == 0 && text_[shop - 1] != U'门' && text_[shop - 1] != U'分') {
    // 酒店 and 书店 are words; in brackets after a brand a place's term may still end right before
    // the shop word, whatever the segmentation joins (真功夫（体育中心店）: the branch at the sports centre).
    const GenericTerm* place =
        bracketedAfterName(begin, end) && shop - begin >= 2
            ? data_->glossary.genericEndingAt(text_.data(), begin, shop, TermClass::kOther, static_cast<size_t>(-1))
            : nullptr;
    if (place == nullptr || place->term.size() < 2) return nullptr;
  }
  if (bracketedAfterName(begin, end)) {
    // The branch in brackets after the brand (必胜客（东门店）): the bracketed name is the branch's.
    // A place of two characters or more before the store-front word 门店 is the branch's, where 门 is
    // no gate of a longer word (永辉超市（新村门店） Xincun Branch; 苏果超市（中山门店） is at 中山门).
    if (text_[shop - 1] == U'门' && shop - 1 - begin >= 2) {
      const LexiconEntry* gate = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(shop - begin));
      if (gate == nullptr || (gate->flags & kEntryWord) == 0) return &kStoreFront;
    }
    return text_[shop - 1] == U'分' && end - begin >= 3 ? &kSubShop : &kShop;
  }
  if (end - begin < 3) return nullptr;
  if (end - begin >= 4 && text_[shop - 1] == U'分') return &kSubShop;
  if (end - begin >= 4 && text_[shop - 1] == U'门') {
    // After a brand, a name of one or two characters before 门 is a gate the shop is named after
    // (华联超市东门店, 苏果超市中山门店: Dongmen, Zhongshanmen); a longer one is the branch's place
    // before the store-front word 门店.
    const size_t brand = brandEnd(begin, shop - 1);
    if (brand > begin && shop - 1 - brand <= 2) return &kShop;
    if (wordStarts_[shop - 1] != 0) return &kStoreFront;
  }
  if (wordStarts_[shop] == 0) return nullptr;
  const Glossary& g = data_->glossary;
  const GenericTerm* before = g.genericEndingAt(text_.data(), begin + 1, shop, TermClass::kOther, static_cast<size_t>(-1));
  if (before != nullptr && before->termClass != TermClass::kAdmin && before->termClass != TermClass::kDirection &&
      (before->termClass != TermClass::kOrdinal || numberedStreetTerm(*before)) && before->termClass != TermClass::kWater &&
      before->termClass != TermClass::kMountain) {
    return &kShop;
  }
  if (brandEnd(begin, shop) > begin) return &kShop;
  return nullptr;
}

// True when text[begin..end) stands in brackets right after a Chinese name (必胜客（东门店）).
bool NameConverter::bracketedAfterName(size_t begin, size_t end) const {
  return begin >= 2 && text_[begin - 1] == '(' && isHan(text_[begin - 2]) && end < text_.size() && text_[end] == ')';
}

// Where the brand that text[begin..end) begins with ends, or `begin` when it begins with none: the
// longest established name at its start, or the longest stretch up to a shop or institution term of
// two characters or more that ends a word (永辉超市, 中国邮政储蓄银行), leaving a name after it.
size_t NameConverter::brandEnd(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 3) return begin;  // a brand of two characters and a place of one
  const Glossary& g = data_->glossary;
  // After Latin letters or digits the brand's Chinese may be its trade alone (酒店 of 速8酒店人民路店).
  const size_t termFrom = begin > 0 && isAsciiAlnum(text_[begin - 1]) ? begin : begin + 1;
  for (size_t k = end - 1; k >= begin + 2; --k) {
    // A listed chain brand is one wherever the segmentation divides (喜茶 of 喜茶中山路店).
    if (establishedAt(begin, k - begin) != nullptr && isBrand(data_->glossary.establishedArea(
                                                          std::u32string_view(text_).substr(begin, k - begin)))) {
      // The brand's trade after it is the brand's too (周大福珠宝 of 周大福珠宝人民路店).
      const size_t trade = tradeAfter(begin, k, end);
      return trade > k ? trade : k;
    }
    if (k < wordStarts_.size() && wordStarts_[k] == 0) continue;
    if (establishedAt(begin, k - begin) != nullptr) return k;
    const GenericTerm* term = g.genericEndingAt(text_.data(), termFrom, k, TermClass::kOther, static_cast<size_t>(-1));
    if (term != nullptr && term->term.size() >= 2 && poiLike(term->termClass)) return k;
  }
  return begin;
}

// English of a shop's specific text[begin..end) that begins with a brand before the branch's place
// (麦当劳中山 of 麦当劳中山北路店): the brand's established English or its romanisation, then the
// place romanised, or the place with the term after it up to placeEnd where that is an established
// name (*placeTaken then says so). False, with nothing written, when it begins with no brand.
bool NameConverter::appendBrand(size_t begin, size_t end, size_t placeEnd, const ModeFlags& roman, bool jyutping,
                                std::u32string* out, bool* placeTaken) const {
  *placeTaken = false;
  // A listed brand that is the whole specific is written as an established name (瑞幸咖啡 of
  // 瑞幸咖啡科技园店 is Luckin Coffee, not the brand 瑞幸 and a place 咖啡).
  if (establishedAt(begin, end - begin) != nullptr &&
      isBrand(data_->glossary.establishedArea(std::u32string_view(text_).substr(begin, end - begin)))) {
    return false;
  }
  const size_t brand = brandEnd(begin, end);
  if (brand == begin) return false;
  appendSeparator(roman, out);
  // A brand with its trade (周大福珠宝): the brand's English, then the trade's unless the brand's
  // already says it (圆通速递 YTO Express).
  size_t named = brand;
  const GenericTerm* trade = nullptr;
  for (size_t len = 2; len <= 3 && brand - len >= begin + 2; ++len) {
    const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), brand - len, brand);
    if (t != nullptr && t->termClass == TermClass::kTrade && tradeOfBrand(begin, brand - len, brand)) {
      named = brand - len;
      trade = t;
      break;
    }
  }
  if (trade != nullptr && establishedAt(begin, brand - begin) == nullptr) {
    const std::string& known = *data_->glossary.establishedEnglish(std::u32string_view(text_).substr(begin, named - begin));
    *out += utf8ToU32(known);
    if (!namesItsKind(known, *trade)) {
      *out += U' ';
      *out += utf8ToU32(trade->english);
    }
  } else if (const std::string* known = establishedAt(begin, brand - begin)) {
    *out += utf8ToU32(*known);
  } else {
    appendRoman(begin, brand, roman, jyutping, out);
  }
  appendSeparator(roman, out);
  // The branch's place with its term may be an established name (喜茶万达广场店: Wanda Plaza).
  if (const std::string* place = placeEnd > end ? establishedAt(brand, placeEnd - brand) : nullptr) {
    *out += utf8ToU32(*place);
    *placeTaken = true;
    return true;
  }
  appendBranchPlace(brand, end, roman, jyutping, true, out);
  return true;
}

// Romanises the place of a brand's branch or company, text[begin..end): a province, city or county
// it begins with is a word of its own, with its unit in romanisation and without it in English
// (中国银行杭州市西湖 Hangzhou Shi Xihu / Hangzhou Xihu, 国网浙江省 Zhejiang Sheng / Zhejiang), where
// the rest is a name of two characters or more, or nothing after the unit.
void NameConverter::appendBranchPlace(size_t begin, size_t end, const ModeFlags& f, bool jyutping, bool english,
                                      std::u32string* out) const {
  size_t name = 0;
  size_t unit = 0;
  if (pinyinRead_ && begin < end && wordStarts_[begin] != 0) {
    for (size_t len = 2; len <= 4 && name == 0 && begin + len < end; ++len) {
      const LexiconEntry* w = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(len));
      if (!properNameEntry(w)) continue;
      for (size_t k = begin + 1; k < begin + len; ++k) {
        if (wordStarts_[k] != 0) w = nullptr;
      }
      if (w == nullptr) break;
      for (const char32_t* u : {U"省", U"市", U"县", U"自治区"}) {
        const size_t ul = std::char_traits<char32_t>::length(u);
        const size_t at = begin + len + ul;
        if (at > end || text_.compare(begin + len, ul, u) != 0) continue;
        const LexiconEntry* e = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(len + ul));
        if (e == nullptr || (e->flags & kEntryWord) == 0) continue;
        // The unit ends a word, or the word that holds it begins with the place (上海市浦东新区).
        bool bounded = at == end || at >= wordStarts_.size() || wordStarts_[at] != 0;
        if (!bounded) {
          size_t k = at;
          while (k > begin && wordStarts_[k] == 0) --k;
          bounded = k == begin;
        }
        if (bounded && (at == end || end - at >= 2)) {
          name = len;
          unit = ul;
        }
        break;
      }
    }
    if (name == 0) name = divisionWithoutUnitAt(begin, end);
  }
  if (name == 0) {
    appendRoman(begin, end, f, jyutping, out);
    return;
  }
  appendRoman(begin, begin + name, f, jyutping, out);
  if (unit != 0 && !english) {
    appendSeparator(f, out);
    appendRoman(begin + name, begin + name + unit, f, jyutping, out);
  }
  if (begin + name + unit < end) {
    appendSeparator(f, out);
    appendRoman(begin + name + unit, end, f, jyutping, out);
  }
}

// Romanises the brand text[begin..end) as words: the shop or institution term it ends in (超市,
// 快捷酒店, 银行) is read as the glossary writes it and is one word (several for one of four
// characters or more: Kuaijie Jiudian); a brand of four characters or more before it is one word per
// lexicon word (Zhongguo Minsheng), a word of one character joined to its neighbour (如家 is Rujia).
void NameConverter::appendBrandWords(size_t begin, size_t end, const ModeFlags& f, bool jyutping, std::u32string* out) {
  const Glossary& g = data_->glossary;
  size_t head = end;
  const GenericTerm* term = g.genericEndingAt(text_.data(), begin + 1, end, TermClass::kOther, static_cast<size_t>(-1));
  if (term != nullptr && term->term.size() >= 2 && poiLike(term->termClass)) {
    head = end - term->term.size();
    if (!jyutping) {
      for (size_t k = head; k < end; ++k) pinyin_[k] = term->pinyin[k - head].c_str();
    }
  }
  if (end - begin >= 4 && head - begin >= 2) {
    segmentApart(begin, head);
    std::vector<std::pair<size_t, size_t>> words;
    for (size_t k = begin; k < head; ++k) {
      if (k == begin || termStarts_[k - begin] != 0) words.push_back({k, k + 1});
      words.back().second = k + 1;
    }
    // A one-character word joins the next word (如 家 is Rujia), the last one the word before it.
    for (size_t w = 0; w < words.size() && words.size() > 1;) {
      if (words[w].second - words[w].first != 1) {
        ++w;
      } else if (w + 1 < words.size()) {
        words[w + 1].first = words[w].first;
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(w));
      } else {
        words[w - 1].second = words[w].second;
        words.pop_back();
      }
    }
    // A brand of four characters that the joining leaves one word is two words of two (名 创优 品 is
    // Mingchuang Youpin): its words are not the language's.
    if (words.size() == 1 && head - begin == 4) words = {{begin, begin + 2}, {begin + 2, head}};
    for (const auto& word : words) {
      appendSeparator(f, out);
      appendRoman(word.first, word.second, f, jyutping, out);
    }
  } else if (head > begin) {
    appendSeparator(f, out);
    appendRoman(begin, head, f, jyutping, out);
  }
  if (head < end) {
    if (end - head >= 4) {
      appendWords(head, end, f, jyutping, out);
    } else {
      appendSeparator(f, out);
      appendRoman(head, end, f, jyutping, out);
    }
  }
}

// The brand's words before its branch, in romanisation, at the start of a name: for the specific of a shop (the brand, then
// the branch's place) or for an institution that a longer name begins with (中国银行深圳 of 中国银行
// 深圳分行福田支行). False, with nothing written, for any other part or a part without a brand.
bool NameConverter::appendBrandRoman(const std::vector<Part>& parts, size_t idx, const ModeFlags& f, bool jyutping,
                                     std::u32string* out) {
  const Part& p = parts[idx];
  // The brand begins the name: after an institution (苏果 超市 | 中山门店) the rest is a place.
  if (p.generic != nullptr || idx != 0) return false;
  const bool shop = !p.prefix && parts.back().generic != nullptr && poiLike(parts.back().generic->termClass);
  // (or a company's brand before its trade: 国网浙江省 | 电力 | 有限公司 | 杭州供电公司)
  const bool institution = p.prefix && idx + 1 < parts.size() && parts[idx + 1].prefix &&
                           parts[idx + 1].generic != nullptr &&
                           (poiLike(parts[idx + 1].generic->termClass) ||
                            parts[idx + 1].generic->termClass == TermClass::kTrade);
  // An established name before a branch in brackets is the brand (中国移动（城东营业厅） Zhongguo Yidong).
  const bool beforeBracket = parts.size() == 1 && p.end < text_.size() && text_[p.end] == '(' &&
                             establishedAt(p.begin, p.end - p.begin) != nullptr;
  if (!shop && !institution && !beforeBracket) return false;
  // A part that is an established name as a whole is all brand (中国人寿 of 中国人寿保险公司, 清华大学 of
  // 清华大学附属小学).
  // So is a name that is established with the term after it (中国工商 of 中国工商银行).
  const bool whole = p.end - p.begin >= 2 && (establishedAt(p.begin, p.end - p.begin) != nullptr ||
                                              (idx + 1 < parts.size() && parts[idx + 1].generic != nullptr &&
                                               establishedAt(p.begin, parts[idx + 1].end - p.begin) != nullptr));
  const size_t brand = whole ? p.end : brandEnd(p.begin, p.end);
  if (brand == p.begin) return false;
  appendBrandWords(p.begin, brand, f, jyutping, out);
  if (brand < p.end) {
    appendSeparator(f, out);
    appendBranchPlace(brand, p.end, f, jyutping, false, out);
  }
  return true;
}

}  // namespace glossmere
