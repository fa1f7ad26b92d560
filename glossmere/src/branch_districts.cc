// A branch named after a city district whose name is also a POI term (鼓楼区, 钟楼区): before the
// branch the characters are the district, romanised as the district is (交通银行福州鼓楼支行 Bank of
// Communications Fuzhou Gulou Sub-branch, 全季酒店（鼓楼店） JI Hotel (Gulou Branch)); the tower itself
// is named only where it stands as a sight of its own (鼓楼 Drum Tower).
#include "lexicon.h"
#include "name_converter.h"

namespace glossmere {
namespace {

// Districts of a POI term's name where the dictionary does not list the district as a word.
constexpr std::u32string_view kDistrictTerms[] = {U"鼓楼", U"钟楼"};

bool branchTerm(const GenericTerm& t) {
  return t.english == "Branch" || t.english == "Sub-branch" || t.term == U"分理处" || t.term == U"营业所";
}

}  // namespace

// True when parts[idx] is a POI term of two characters right before the branch that ends the name,
// and the term with 区 is a district (鼓楼区, 钟楼区).
bool NameConverter::branchDistrict(const std::vector<Part>& parts, size_t idx) const {
  const Part& p = parts[idx];
  if (idx + 2 != parts.size() || p.generic == nullptr || p.generic->termClass != TermClass::kPoi) return false;
  if (p.end - p.begin != 2 || p.generic->term.size() != 2) return false;
  const Part& branch = parts[idx + 1];
  if (branch.generic == nullptr || !branchTerm(*branch.generic)) return false;
  for (std::u32string_view d : kDistrictTerms) {
    if (p.generic->term == d) return true;
  }
  std::u32string district(p.generic->term);
  district.push_back(U'区');
  const LexiconEntry* e = data_->lexicon->find(district.data(), static_cast<uint32_t>(district.size()));
  return e != nullptr && (e->flags & kEntryWord) != 0;
}

}  // namespace glossmere
