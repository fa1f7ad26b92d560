// Readings of characters in a place name's specific part that their neighbours decide, and
// readings fixed for one place that hold only where the name is that place. Internal to the
// converter.
#ifndef GLOSSMERE_SRC_CONTEXT_READING_H_
#define GLOSSMERE_SRC_CONTEXT_READING_H_

#include <cstddef>
#include <string>

namespace glossmere {

// The tone-numbered reading of name[k], a character of its own inside the specific part that
// begins at name[begin], where its neighbours decide it (the character after it may be a generic's:
// 涌塘 Yongtang); null when they do not:
// - 堡 after a distance in li is the post station (十里堡 Shilipu, 三十里堡 Sanshilipu: pu), and so
//   is the settlement 窝堡 of the north-east and Xinjiang (地窝堡 Diwopu, 于家窝堡 Yujiawopu);
// - 朝 before a word of the morning light is the morning (朝晖 Zhaohui, 朝霞 Zhaoxia; 朝阳 is a
//   fixed reading of its own: Chaoyang);
// - 行 after a tree or a plant is a row (树行 Shuhang, 柳行 Liuhang, 竹行 Zhuhang: hang);
// - 重 before a word of renewal or repetition is chong (重兴 Chongxing, 重华, 重光, 重九);
// - 涌 is the stream (chong) of southern names, except at the name's start before anything but a
//   part of the stream: there it is the verb (涌泉, 涌溪, 涌山 yong; 涌口, 涌头, 涌尾 chong);
// - 厦 stands for 下 (xia), except in 广厦, the mansion (sha);
// - 柏 is the cypress (bai), in words too (柏树, 柏林 of a cypress grove), except in 黄柏 (bo);
// - 圈 after livestock is their pen (马圈 Majuan, 牛圈子 Niujuanzi: juan), in words too;
// - 峒 is a valley of the south-west (dong: 峒中 Dongzhong), in words too, except after 崆 (崆峒山 Kongtong);
// - 桔 is the orange (ju: 桔园 Juyuan), in words too, except in 桔梗, the bellflower (jie).
const char* neighbourReading(const std::u32string& name, size_t begin, size_t k);

// True when neighbourReading of `c` holds inside a common word of the language as well (柏树, 圈子).
bool neighbourReadingInWords(char32_t c);

// A reading fixed for one place: the place is the whole name, the county-level unit itself (六合区)
// or a name after the city it lies in (南京市六合区...). Elsewhere the same characters name other
// places and read as such (六合镇 Liuhe Zhen in Heilongjiang; 柏林乡 Bailin Xiang, a cypress grove,
// while 柏林 alone is Berlin).
struct OnePlaceReading {
  const char32_t* word;
  const char32_t* units;      // the units of the place itself, one character each
  const char32_t* city;       // the city whose prefix shows the place
  const char* const* other;   // the readings elsewhere, one per character
};

// The entry for the word that begins at name[k], null when none does.
const OnePlaceReading* onePlaceReadingAt(const std::u32string& name, size_t k, size_t end);

// A word that reads otherwise in a place name than in running text (民乐 min2 le4, the county of
// Gansu; in text the folk music, min2 yue4).
struct NameWordReading {
  const char32_t* word;
  const char* const* readings;  // one per character
};

// The entry for the word that begins at name[k], null when none does.
const NameWordReading* nameWordReadingAt(const std::u32string& name, size_t k, size_t end);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_CONTEXT_READING_H_
