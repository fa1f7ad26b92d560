#include "name_character_reading.h"

namespace glossmere {
namespace {

// Characters whose reading in place names is not their reading in running text, ranked among
// the characters of the country's town, township and village names by how many names they occur
// in. The readings are those of the official romanised names of divisions and of the place-name
// rules.
constexpr NameCharacterReading kReadings[] = {
    // A name has no verb for the adverb 都 (dou, "all") to stand before: a capital (魏都, 药都 du).
    {U'都', "du1", Scope::kInWords},
    // The measure dan names no place: 千石 Qianshi.
    {U'石', "shi2", Scope::kInWords},
    // 咀, written for 嘴, is a spit or a point of land (沙咀 Shazui, 石咀 Shizui, 咀头 Zuitou);
    // "chew" ju lives in 咀嚼, never in a name.
    {U'咀', "zui3", Scope::kInWords},
    // The fields and valley floors of Guangdong and Guangxi (新垌 Xindong, 垌尾 Dongwei); Hubei
    // reads tong (regional_reading.h; 垌冢 Tongzhong is a fixed reading).
    {U'垌', "dong4", Scope::kInWords},
    // A pointed hill (温峤 Wenqiao, 东峤 Dongqiao); jiao, a mountain path, is literary.
    {U'峤', "qiao2", Scope::kInWords},
    // A pool (石湫 Shiqiu, 湫头 Qiutou, 龙湫 Longqiu); jiao, low and damp, lives in 湫隘.
    {U'湫', "qiu1", Scope::kInWords},
    // In simplified text 乾 is only the trigram and the heaven (乾州 Qianzhou, 乾元); "dry" is 干.
    {U'乾', "qian2", Scope::kInWords},
    // A dyke is di (堤头 Ditou, 河堤 Hedi); the old reading ti is no longer the standard one.
    {U'堤', "di1", Scope::kInWords},
    // 齐 is qi in names (齐庄 Qizhuang); the dictionaries' zhai is the word of fasting, 斋.
    {U'齐', "qi2", Scope::kInWords},
    // A diked field of Hubei and Hunan (大垸 Dayuan, 垸子 yuanzi).
    {U'垸', "yuan4", Scope::kInWords},
    // A ditch, the variant of 圳 (深甽 Shenzhen of Ninghai).
    {U'甽', "zhen4", Scope::kInWords},
    // A hollow of the north is wa (王石凹 Wangshiwa, 李家凹 Lijiawa); the south reads ao
    // (regional_reading.h). Common words (凹地) keep their reading.
    {U'凹', "wa1", Scope::kInNames},
    // Surnames and settlements that words of the dictionaries read otherwise: 贾 jia (大贾庄 Dajiazhuang,
    // not the merchant gu), 冯 feng (冯河 Fenghe, not the ping of wading a river), 屯 tun (金山屯
    // Jinshantun, not the zhun of hardship).
    {U'贾', "jia3", Scope::kInWords},
    {U'冯', "feng2", Scope::kInWords},
    {U'屯', "tun2", Scope::kInWords},
    // A house, zhai (安宅 Anzhai, 卜宅 Buzhai), and a cart, che (五车堰 Wucheyan): the dictionaries'
    // zhe and ju are old readings of set phrases.
    {U'宅', "zhai2", Scope::kInWords},
    {U'车', "che1", Scope::kInWords},
    // 什 of its own is shi (乌什 Wushi, 第什营 Dishiying); shen lives in the word 什么.
    {U'什', "shi2", Scope::kInNames},
    // 单 of its own is the surname and the old county (单城 Shancheng; "single" dan lives in words).
    {U'单', "shan4", Scope::kInNames},
    // 藏 of its own is Tibetan (藏布 Zangbu; "hide" cang lives in words such as 藏龙).
    {U'藏', "zang4", Scope::kInNames},
    // 曾 of its own is the surname (曾溪 Zengxi; "once" ceng lives in words such as 曾经).
    {U'曾', "zeng1", Scope::kInNames},
    // 埔 of its own is the plain (中埔, 埔心 pu; bu only in 大埔, a fixed reading).
    {U'埔', "pu3", Scope::kInNames},
    // 解 alone is the surname and the old county (解村 Xie Cun); in any word it unties (解放).
    {U'解', "xie4", Scope::kAlone},
};

}  // namespace

const NameCharacterReading* nameCharacterReading(char32_t c) {
  for (const NameCharacterReading& r : kReadings) {
    if (r.character == c) return &r;
  }
  return nullptr;
}

}  // namespace glossmere
