// Schools named by their number alone (一中, 十二中, 二小): the short form a city or county gives
// its numbered schools, a school only after the place or unit it belongs to; and the committees of
// villages and communities, before which a name is the village's own.
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {

bool numberedSchoolAbbreviation(const GenericTerm& t) {
  const std::u32string& s = t.term;
  return t.termClass == TermClass::kPoi && s.size() >= 2 && s.size() <= 3 && (s.back() == U'中' || s.back() == U'小') &&
         chineseDigit(s[0]) > 0 && t.english.compare(0, 4, "No. ") == 0;
}

bool villageCommittee(const GenericTerm& t) {
  const std::u32string& s = t.term;
  if (t.termClass != TermClass::kPoi || s.find(U'委') == std::u32string::npos) return false;
  return s[0] == U'村' || s[0] == U'居' || communityCommittee(t);
}

bool communityCommittee(const GenericTerm& t) {
  const std::u32string& s = t.term;
  return t.termClass == TermClass::kPoi && s.size() > 2 && s.compare(0, 2, U"社区") == 0 &&
         s.find(U'委') != std::u32string::npos;
}

bool communityStreet(const GenericTerm& t) {
  if (t.termClass == TermClass::kOrdinal) return true;
  if (t.termClass != TermClass::kRoad) return false;
  const char32_t last = t.term.back();
  return last == U'路' || last == U'街' || last == U'道' || last == U'巷' || last == U'弄' || t.term == U"胡同";
}

// True when text[begin..end), the rest before a numbered school's short form, names the place the
// school belongs to: nothing, a bare unit (县一中), a name with its unit (郑州市一中, 城关镇一中), or a
// place's name without it, a proper name of the lexicon of two to four characters (郑州一中), or a word
// that with 市 or 县 is one (合肥一中).
// A surname or a common word (张一中, 高一中, 万一中) is no such place.
bool NameConverter::placeOfNumberedSchool(size_t begin, size_t end) const {
  if (begin == end) return true;
  const GenericTerm* unit = data_->glossary.genericEqualTo(text_.data(), end - 1, end);
  if (unit != nullptr && unit->termClass == TermClass::kAdmin) return true;
  const size_t length = end - begin;
  if (length < 2 || length > 4) return false;
  const Lexicon& lex = *data_->lexicon;
  const LexiconEntry* name = lex.find(text_.data() + begin, static_cast<uint32_t>(length));
  if (name == nullptr || (name->flags & kEntryWord) == 0) return false;
  if ((name->flags & kEntryCommonWord) == 0) return true;
  // A city the dictionary tags as a common noun is still a city where its name with 市 or 县 is a
  // word (合肥, 合肥市).
  char32_t withUnit[5];
  for (size_t k = 0; k < length; ++k) withUnit[k] = text_[begin + k];
  for (char32_t u : {U'市', U'县'}) {
    withUnit[length] = u;
    const LexiconEntry* e = lex.find(withUnit, static_cast<uint32_t>(length + 1));
    if (e != nullptr && (e->flags & kEntryWord) != 0) return true;
  }
  return false;
}

}  // namespace glossmere
