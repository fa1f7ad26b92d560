// Highways and railways named after the two (or three) regions they join by the regions' one-character
// short forms: 青藏公路 Qinghai-Tibet Highway, 滇缅公路 Yunnan-Burma Highway, 湘桂铁路 Hunan-Guangxi
// Railway. Expressways keep the short forms in pinyin (京沪高速 Jinghu Expressway).
#pragma once

#include <string>
#include <string_view>

namespace glossmere {

// The joined English of a run of short forms ("Qinghai-Tibet"), or an empty string when the text is
// not two or three short forms or is a place name of its own that happens to be written with them.
std::u32string regionPairEnglish(std::u32string_view text);

// True for the road generics a region pair names: 公路 and 铁路.
bool joinsRegions(std::u32string_view generic);

}  // namespace glossmere
