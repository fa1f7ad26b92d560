// Chain stores and branches: a brand or company followed by the branch that bears the name
// (肯德基人民路店, 如家快捷酒店火车站店, 中国农业银行朝阳支行). The branch word at the end is a
// generic term only where the name is plainly a shop's; before it the branch's own place may end
// in any term of a place or a building (路, 广场, 火车站); and the brand at the front is a word of
// its own in romanisation.
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

const GenericTerm kShop{U"店", {"dian4"}, "Branch", TermClass::kPoi};
const GenericTerm kSubShop{U"分店", {"fen1", "dian4"}, "Branch", TermClass::kPoi};
const GenericTerm kStoreFront{U"门店", {"men2", "dian4"}, "Branch", TermClass::kPoi};

}  // namespace

bool NameConverter::isBranchTerm(const GenericTerm* term) {
  return term == &kShop || term == &kSubShop || term == &kStoreFront;
}

// The branch word that text[begin..end) ends in, or null. 分店 and 门店 always are (unless 门 ends a
// word of the name: 中山门店 is the shop at 中山门); 店 alone is a branch only when the name before
// it is a shop's: a term of a place, street or building ends right before it (人民路店, 火车站店), a
// shop or institution term ends a word inside it (超市, 酒店), or it begins with an established
// name (家乐福滨江店). Villages and towns named after an inn (十里店, 长辛店, 李家店) are none of these.
const GenericTerm* NameConverter::branchTermAt(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 3 || text_[end - 1] != U'店') return nullptr;
  const size_t shop = end - 1;
  if (wordStarts_[shop] == 0 && text_[shop - 1] != U'门' && text_[shop - 1] != U'分') return nullptr;  // 酒店, 书店
  if (end - begin >= 4 && text_[shop - 1] == U'分') return &kSubShop;
  if (end - begin >= 4 && text_[shop - 1] == U'门' && wordStarts_[shop - 1] != 0) return &kStoreFront;
  if (wordStarts_[shop] == 0) return nullptr;
  const Glossary& g = data_->glossary;
  const GenericTerm* before = g.genericEndingAt(text_.data(), begin + 1, shop, TermClass::kOther, static_cast<size_t>(-1));
  if (before != nullptr && before->termClass != TermClass::kAdmin && before->termClass != TermClass::kDirection &&
      before->termClass != TermClass::kOrdinal && before->termClass != TermClass::kWater &&
      before->termClass != TermClass::kMountain) {
    return &kShop;
  }
  if (brandEnd(begin, shop) > begin) return &kShop;
  return nullptr;
}

// Where the brand that text[begin..end) begins with ends, or `begin` when it begins with none: the
// longest established name at its start, or the longest stretch up to a shop or institution term of
// two characters or more that ends a word (永辉超市, 中国邮政储蓄银行), leaving a name after it.
size_t NameConverter::brandEnd(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 3) return begin;  // a brand of two characters and a place of one
  const Glossary& g = data_->glossary;
  for (size_t k = end - 1; k >= begin + 2; --k) {
    if (k < wordStarts_.size() && wordStarts_[k] == 0) continue;
    if (establishedAt(begin, k - begin) != nullptr) return k;
    const GenericTerm* term = g.genericEndingAt(text_.data(), begin + 1, k, TermClass::kOther, static_cast<size_t>(-1));
    if (term != nullptr && term->term.size() >= 2 && poiLike(term->termClass)) return k;
  }
  return begin;
}

// English of a shop's specific text[begin..end) that begins with a brand before the branch's place
// (麦当劳中山 of 麦当劳中山北路店): the brand's established English or its romanisation, then the
// place romanised. False, with nothing written, when it begins with no brand.
bool NameConverter::appendBrand(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                std::u32string* out) const {
  const size_t brand = brandEnd(begin, end);
  if (brand == begin) return false;
  appendSeparator(roman, out);
  if (const std::string* known = establishedAt(begin, brand - begin)) {
    *out += utf8ToU32(*known);
  } else {
    appendRoman(begin, brand, roman, jyutping, out);
  }
  appendSeparator(roman, out);
  appendRoman(brand, end, roman, jyutping, out);
  return true;
}

}  // namespace glossmere
