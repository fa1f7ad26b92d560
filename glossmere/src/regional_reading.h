// Readings that depend on the region a name lies in, where the name says it: a province, a
// prefecture-level city or a county that the name begins with.
#ifndef GLOSSMERE_SRC_REGIONAL_READING_H_
#define GLOSSMERE_SRC_REGIONAL_READING_H_

#include <string>

namespace glossmere {

// The tone-numbered reading of `c` of its own in a name that lies in `place`, a place name without
// its unit (安徽, 合肥, 桂林, 莘); null when the place does not decide it:
// - 圩: "wei2", the dyke of the polders of Jiangsu, Anhui, Shanghai and Zhejiang; "xu1", the market town of
//   Guangdong, Guangxi, Jiangxi, Fujian, Hunan and Hainan;
// - 涌: "chong1", the stream of Guangdong, Guangxi and Hainan; "yong3", the verb, in the other
//   provinces listed;
// - 堡: "bu3" in northern Shaanxi (榆林, 延安: 吴堡, 瓦窑堡);
// - 莘: "shen1" in Shandong (山东, 聊城, 莘县), whose 莘县 is Shen Xian;
// - 蔚: "yu4" after 蔚县 (Yu Xian, Hebei);
// - 垌: "tong2" in Hubei (垌冢 Tongzhong), where Guangdong and Guangxi read dong;
// - 凹: "ao1" in Guangdong, Guangxi, Hainan, Fujian and Jiangxi, where the north reads wa.
const char* regionalReading(char32_t c, const std::u32string& place);

// True for the characters regionalReading may decide.
bool hasRegionalReading(char32_t c);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_REGIONAL_READING_H_
