// Scenic areas named after the mountain or lake they are: the feature is translated where its
// name is two characters or more (青秀山风景区 Qingxiu Mountain Scenic Area, 千岛湖风景区 Qiandao Lake
// Scenic Area), while a one-character name keeps the feature in pinyin (黄山风景区 Huangshan Scenic
// Area), as a one-syllable specific does everywhere.
#include <cstddef>
#include <string>
#include <string_view>

#include "name_converter.h"
#include "name_text.h"

namespace glossmere {

// The English of the specific text[begin..end) before a scenic area when it ends in 山 or 湖 after a name of two characters or more, and the whole is one proper word of
// the dictionary (a mountain's or lake's name, not a place of the same characters). False, with
// nothing written, otherwise.
bool NameConverter::featureBeforeScenicArea(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                            std::u32string* out) const {
  if (end - begin < 3 || !pinyinRead_) return false;
  // Only a mountain or a lake: a gorge or a gully keeps its name whole (九寨沟风景区 Jiuzhaigou Scenic
  // Area, 青龙峡风景区 Qinglongxia Scenic Area).
  if (text_[end - 1] != U'山' && text_[end - 1] != U'湖') return false;
  const GenericTerm* feature = data_->glossary.genericEqualTo(text_.data(), end - 1, end);
  if (feature == nullptr) return false;
  for (size_t k = begin + 1; k < end; ++k) {
    if (wordStarts_[k] != 0) return false;
  }
  if (!properNameEntry(data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(end - begin)))) return false;
  out->clear();
  // A lake or mountain with an established English of the same feature keeps it (赛里木湖景区 Sayram
  // Lake Scenic Area, 玉龙雪山景区 Jade Dragon Snow Mountain Scenic Area); a form of another shape
  // (Mount Emei, Wuyi Mountains) leaves the rule's.
  const std::u32string_view whole(text_.data() + begin, end - begin);
  const std::string* known = data_->glossary.establishedEnglish(whole);
  const std::string tail = " " + feature->english;
  if (known != nullptr && data_->glossary.establishedArea(whole) == NameArea::kAnywhere && known->size() > tail.size() &&
      known->compare(known->size() - tail.size(), tail.size(), tail) == 0) {
    *out = utf8ToU32(*known);
    return true;
  }
  appendRoman(begin, end - 1, roman, jyutping, out);
  *out += U" " + utf8ToU32(feature->english);
  return true;
}

}  // namespace glossmere
