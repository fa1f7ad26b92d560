// Readings that depend on the region a name lies in, where the name says it: a province or a
// prefecture-level city that the name begins with.
#ifndef GLOSSMERE_SRC_REGIONAL_READING_H_
#define GLOSSMERE_SRC_REGIONAL_READING_H_

#include <string>

namespace glossmere {

// The reading of 圩 in the region of `place`, a place name without its unit (安徽, 合肥, 桂林):
// "wei2", the dyke of the polders of Jiangsu, Anhui and Shanghai; "xu1", the market town of
// Guangdong, Guangxi, Jiangxi, Fujian, Hunan and Hainan; null for any other place.
const char* regionalDykeReading(const std::u32string& place);

// The reading of 涌 of its own in the region of `place`: "chong1", the stream of the names of
// Guangdong, Guangxi and Hainan; "yong3", the verb, in the other provinces listed; null for any
// other place.
const char* regionalStreamReading(const std::u32string& place);

// The reading of 堡 of its own in the region of `place`: "bu3" in northern Shaanxi (榆林, 延安:
// 吴堡, 瓦窑堡), null for any other place.
const char* regionalFortReading(const std::u32string& place);

// The reading of 莘 of its own in the region of `place`: "shen1" in Shandong, whose 莘县 (Shen Xian)
// names it (山东, 聊城, 莘), null elsewhere (莘庄 Xinzhuang).
const char* regionalShenReading(const std::u32string& place);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_REGIONAL_READING_H_
