// The names of residential estates: a florid name of four characters is two words of two, as the
// estate's own signs divide it (锦绣江南 Jinxiu Jiangnan, 碧水蓝天小区 Bishui Lantian Residential
// Community), where a place's name of four characters is one word (五大连池 Wudalianchi).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon.h"
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

// The last characters of the villages, teams, regiments, farms and works that are named by four
// characters with no unit (向阳一队, 一六三团, 东阁华侨, 南梁台子, 河曲马场, 德保铝业): their names stay one word.
bool settlementEnd(char32_t c) {
  for (char32_t s : std::u32string_view(U"队组社团侨场子业垦庄屯营村寨铺沟台坊集岗堡窑洼坡坪垸围厂矿站所湾口")) {
    if (c == s) return true;
  }
  return false;
}

}  // namespace

// True for an area term written in its own pinyin as one word: an estate's florid word, listed as a term
// so that the estate's name divides before it (家园 Jiayuan, 华庭 Huating, 水岸 Shui'an).
bool NameConverter::estateOwnWord(const GenericTerm& t) {
  if (t.termClass != TermClass::kArea || t.term.size() < 2) return false;
  // The English's letters, apostrophes aside and case ignored, are the syllables' letters, tones aside.
  size_t at = 0;
  const std::string& english = t.english;
  for (const std::string& syllable : t.pinyin) {
    for (char c : syllable) {
      if (c < 'a' || c > 'z') continue;
      while (at < english.size() && english[at] == '\'') ++at;
      if (at == english.size() || (english[at] | 0x20) != c) return false;
      ++at;
    }
  }
  while (at < english.size() && english[at] == '\'') ++at;
  return at == english.size();
}

// True for a term of an estate: its compound, garden, apartments, villas, phases and zones, or the
// florid word its name ends in (锦绣江南小区, 锦绣江南花园, 锦绣江南二期, 碧水蓝天家园).
bool NameConverter::estateTerm(const GenericTerm& t) {
  if (t.termClass == TermClass::kOrdinal) {
    return t.term.size() == 2 && (t.term.back() == U'期' || t.term.back() == U'区');
  }
  if (t.termClass != TermClass::kArea) return false;
  for (const char32_t* s : {U"小区", U"住宅小区", U"花园", U"花苑", U"苑", U"公寓", U"别墅", U"山庄"}) {
    if (t.term == s) return true;
  }
  return estateOwnWord(t);
}

// Where the estate's name parts[idx] of four characters divides into two words: after its second
// character, or 0 when it stays one word. Only a name that begins the run and is the whole name or
// stands before an estate term, with no place kind (see floridEstateName).
size_t NameConverter::estateNameDivision(const std::vector<Part>& parts, size_t idx, TermClass filter) const {
  const Part& p = parts[idx];
  if (idx != 0 || p.generic != nullptr || p.prefix) return 0;
  if (parts.size() > 1 && (parts[1].generic == nullptr || !estateTerm(*parts[1].generic))) return 0;
  return floridEstateName(p.begin, p.end, parts.back().end, filter, parts.size() == 1) ? p.begin + 2 : 0;
}

// True when text[begin..end), followed by its estate's terms up to `runEnd`, is a florid name of four
// characters: no place kind, made of two words of two characters (a common word of four, an idiom
// such as 书香门第, counts too) that are together no proper name, no division's name, no established
// name (as the whole name, `alone`) and no fixed reading, and no other Chinese stands before or after.
bool NameConverter::floridEstateName(size_t begin, size_t end, size_t runEnd, TermClass filter, bool alone) const {
  if (end - begin != 4 || !segmented_ || end > wordStarts_.size()) return false;
  if (!describesPoi(filter) && filter != TermClass::kArea) return false;
  if (settlementEnd(text_[end - 1])) return false;
  // The name stands alone: no Chinese before or after its run but its generic (阳光佳园（西）社区 is a
  // community named so, 碧水蓝天3号楼 a building of the estate).
  for (size_t k = 0; k < text_.size(); ++k) {
    if ((k < begin || k >= runEnd) && isHan(text_[k])) return false;
  }
  const size_t middle = begin + 2;
  const LexiconEntry* whole = data_->lexicon->find(text_.data() + begin, 4);
  // Two words of two characters, or two single characters before a word of two (上 东 国际, 茂 业 天地).
  const bool twoWords = wordStarts_[middle] != 0 && wordStarts_[begin + 3] == 0;
  const bool commonWhole = whole != nullptr && (whole->flags & kEntryCommonWord) != 0 && wordStarts_[begin + 1] == 0 &&
                           wordStarts_[middle] == 0 && wordStarts_[begin + 3] == 0;
  if (!twoWords && !commonWhole) return false;
  if (twoWords && (properNameEntry(whole) || (whole != nullptr && (whole->flags & kEntryCurated) != 0))) return false;
  // A name and its trade stay one word (丰田物流 Fengtianwuliu), and a term is no name (科技园区北区 is a
  // zone of the science park).
  if (data_->glossary.genericEqualTo(text_.data(), middle, end) != nullptr ||
      data_->glossary.genericEqualTo(text_.data(), begin, end) != nullptr) {
    return false;
  }
  for (size_t half : {begin, middle}) {
    const LexiconEntry* e = data_->lexicon->find(text_.data() + half, 2);
    if ((e == nullptr && half == middle) || (e != nullptr && (e->flags & kEntryCurated) != 0)) return false;
  }
  const std::u32string_view name(text_.data() + begin, 4);
  return !data_->glossary.divisionName(name) && data_->glossary.transliteration(name.data(), 4) == nullptr &&
         !(alone && establishedAt(begin, 4) != nullptr);
}

// The English of the specific text[begin..end) before an estate's term: an estate named after a
// city, a county or a place of Hong Kong or Macao keeps the place's English (拉萨小区 Lhasa Residential
// Community), one named after a sight, a river or a mountain is named, not described: its name stays
// in pinyin (长城小区 Changcheng Residential Community, 东方明珠花园 Dongfang Mingzhu Garden).
bool NameConverter::establishedBeforeEstate(size_t begin, size_t end, const GenericTerm* next, std::u32string* out) const {
  const std::u32string_view name(text_.data() + begin, end - begin);
  NameArea area = NameArea::kAnywhere;
  const bool place = data_->glossary.divisionName(name) || data_->glossary.transliteration(name.data(), name.size()) != nullptr ||
                     (establishedAt(begin, end - begin, &area) != nullptr && area == NameArea::kHongKongMacao);
  return place && establishedSpecific(begin, end, next, out);
}

}  // namespace glossmere
