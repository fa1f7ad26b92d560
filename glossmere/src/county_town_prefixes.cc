// A county-level city or a county before a town, township or other name of its own that the
// dictionary does not know (康定市姑咱镇, 耿马县孟定镇, 东方市八所港): the segmentation may read the
// unit and the unknown name after it as one guessed word (市姑咱, 县孟定). The city or county is
// still the name before its unit, so that it is written apart (Kangding Guzan Town, Gengma County
// Mengding Town).
#include "lexicon.h"
#include "name_converter.h"

namespace glossmere {

// True when text[begin..unitBegin) is a word of its own that names a place (a proper name of the
// lexicon or a division's name of the list), text[unitBegin..unitEnd) is a one-character city or
// county unit, and the word text[unitBegin..wordEnd) that the segmentation began with the unit is
// no word of the lexicon, nor is the unit with the character after it (市场, 县城, 市民 keep
// their words: 东方市场 is a market).
bool NameConverter::unitAgainstTownName(size_t begin, size_t unitBegin, size_t unitEnd, size_t wordEnd) const {
  if (unitEnd != unitBegin + 1 || wordStarts_[unitBegin] == 0 || unitBegin - begin < 2 || wordEnd - unitEnd < 1) {
    return false;
  }
  if (text_[unitBegin] != U'市' && text_[unitBegin] != U'县') return false;
  const Lexicon& lex = *data_->lexicon;
  const LexiconEntry* guessed = lex.find(text_.data() + unitBegin, static_cast<uint32_t>(wordEnd - unitBegin));
  if (guessed != nullptr && (guessed->flags & kEntryWord) != 0) return false;
  const LexiconEntry* across = lex.find(text_.data() + unitBegin, 2);
  if (across != nullptr && (across->flags & kEntryWord) != 0) return false;
  return cityOrCountyName(begin, unitBegin);
}

}  // namespace glossmere
