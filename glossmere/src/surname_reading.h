// Surnames that read otherwise than the same character in words: 解 xie, 查 zha, 覃 qin, 仇 qiu,
// 曾 zeng, 缪 miao, 单 shan, 区 ou, 盖 ge, 朴 piao, 折 she, 种 chong. In a village named after the family that settled it (解家村, 查庄, 覃屯) the
// character at the name's start, right before a word of settlement (家, 庄, 寨, 屯, 营 ...), is the
// surname. Internal to the converter.
#ifndef GLOSSMERE_SRC_SURNAME_READING_H_
#define GLOSSMERE_SRC_SURNAME_READING_H_

namespace glossmere {

// The tone-numbered surname reading of `c` when it stands before `next`, a word of settlement;
// null otherwise.
const char* surnameReading(char32_t c, char32_t next);

// True when `c` may stand before the family's name in a village's name: a direction or a size
// (东, 西, 前, 后, 大, 小, 新, 老 ...).
bool surnameQualifier(char32_t c);

// True when `c`, after a place's or a family's name, makes a settlement's name of it: the words of
// settlement above and 村, 店, 铺, 坪, 渡, 畈, 衙, 子 (潍县营子, 林县庄 are villages, not a county's).
bool startsSettlementName(char32_t c);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_SURNAME_READING_H_
