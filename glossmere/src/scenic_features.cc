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

namespace {

// The established English of `whole` where it is one of `feature` (ends in the feature's English:
// 赛里木湖 Sayram Lake), or null.
const std::string* establishedOfFeature(const Glossary& glossary, std::u32string_view whole, const GenericTerm& feature) {
  NameArea area = NameArea::kAnywhere;
  const std::string* known = glossary.establishedEnglish(whole, &area);
  const std::string tail = " " + feature.english;
  if (known == nullptr || area != NameArea::kAnywhere || known->size() <= tail.size() ||
      known->compare(known->size() - tail.size(), tail.size(), tail) != 0) {
    return nullptr;
  }
  return known;
}

}  // namespace

// The English of the specific text[begin..end) before a scenic area when it ends in 山 or 湖 after a name of two characters or more, and the whole is one proper word of
// the dictionary (a mountain's or lake's name, not a place of the same characters). False, with
// nothing written, otherwise.
bool NameConverter::featureBeforeScenicArea(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                            std::u32string* out) const {
  if (end - begin < 3 || !pinyinRead_) return false;
  if (end - begin >= 4 && waterfallOrSpringBeforeScenicArea(begin, end, roman, jyutping, out)) return true;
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
  if (const std::string* known = establishedOfFeature(data_->glossary, {text_.data() + begin, end - begin}, *feature)) {
    *out = utf8ToU32(*known);
    return true;
  }
  appendRoman(begin, end - 1, roman, jyutping, out);
  *out += U" " + utf8ToU32(feature->english);
  return true;
}

// A scenic area named after its waterfall, hot spring, cave, wetland, canyon or grassland: a word
// of two characters that no place name ends in, after a name of two characters or more (德天瀑布景区
// Detian Waterfall Scenic Area, 天生桥溶洞景区 Tianshengqiao Karst Cave Scenic Area). An established
// English of the same feature wins (黄果树瀑布 Huangguoshu Waterfall).
bool NameConverter::waterfallOrSpringBeforeScenicArea(size_t begin, size_t end, const ModeFlags& roman, bool jyutping,
                                                      std::u32string* out) const {
  static const char32_t* const kFeatures[] = {U"瀑布", U"温泉", U"溶洞", U"湿地", U"峡谷", U"草原"};
  const std::u32string_view last(text_.data() + end - 2, 2);
  bool listed = false;
  for (const char32_t* f : kFeatures) listed = listed || last == f;
  if (!listed) return false;
  const GenericTerm* feature = data_->glossary.genericEqualTo(text_.data(), end - 2, end);
  if (feature == nullptr) return false;
  out->clear();
  if (const std::string* known = establishedOfFeature(data_->glossary, {text_.data() + begin, end - begin}, *feature)) {
    *out = utf8ToU32(*known);
    return true;
  }
  const std::u32string_view name(text_.data() + begin, end - 2 - begin);
  if (const std::string* place = data_->glossary.establishedEnglish(name)) {
    if (data_->glossary.establishedArea(name) == NameArea::kAnywhere && !data_->glossary.namesFeature(*place)) {
      *out = utf8ToU32(*place);  // 那拉提草原 Nalati Grassland, 呼伦贝尔草原 Hulunbuir Grassland
    }
  }
  if (out->empty()) appendRoman(begin, end - 2, roman, jyutping, out);
  *out += U" " + utf8ToU32(feature->english);
  return true;
}

}  // namespace glossmere
