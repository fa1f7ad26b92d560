// A county-level city or county written apart before a town the dictionary does not know, and a
// branch named after a district whose name is also a POI term, and a banner or county of a
// transliterated English before a body, and a district named after the county it replaced.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class CountyTownsAndBranchDistrictsTest : public NameTableTest {};

TEST_F(CountyTownsAndBranchDistrictsTest, ACityOrCountyStandsApartBeforeAnUnknownTown) {
  const Case cases[] = {
      {"康定市姑咱镇人民政府", kEnglish, "", "Kangding Guzan Town People's Government"},
      {"德令哈市尕海镇中心学校", kEnglish, "", "Delingha Gahai Town Central School"},
      {"阿勒泰市红墩镇人民政府", kEnglish, "", "Altay Hongdun Town People's Government"},
      {"兴义市顶效镇卫生院", kEnglish, "", "Xingyi Dingxiao Town Health Center"},
      {"福安市赛岐镇人民政府", kEnglish, "", "Fu'an Saiqi Town People's Government"},
      {"康定市姑咱镇人民政府", kPinyin, "", "Kangding Shi Guzan Zhen Renmin Zhengfu"},
      // the division alone is written from the smallest
      {"康定市姑咱镇", kEnglish, "", "Guzan Town, Kangding"},
      // the unit with the character after it is a word of its own: a market, not a town
      {"东方市场", kEnglish, "", "Dongfang Market"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CountyTownsAndBranchDistrictsTest, ABranchNamedAfterADistrictKeepsTheDistrictsName) {
  const Case cases[] = {
      {"交通银行福州鼓楼支行", kEnglish, "", "Bank of Communications Fuzhou Gulou Sub-branch"},
      {"工商银行徐州鼓楼支行", kEnglish, "", "Industrial and Commercial Bank of China Xuzhou Gulou Sub-branch"},
      {"建设银行常州钟楼支行", kEnglish, "", "China Construction Bank Changzhou Zhonglou Sub-branch"},
      {"全季酒店（鼓楼店）", kEnglish, "", "JI Hotel (Gulou Branch)"},
      {"如家酒店（钟楼店）", kEnglish, "", "Home Inn (Zhonglou Branch)"},
      // the towers themselves, a hospital named after one, and a branch at a station
      {"西安钟楼", kEnglish, "", "Xi'an Bell Tower"},
      {"开封鼓楼", kEnglish, "", "Kaifeng Drum Tower"},
      {"南京鼓楼医院", kEnglish, "", "Nanjing Drum Tower Hospital"},
      {"肯德基（火车站店）", kEnglish, "", "KFC (Railway Station Branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CountyTownsAndBranchDistrictsTest, ABannerOrCountyKeepsItsTransliterationBeforeABody) {
  const Case cases[] = {
      {"乌审旗人民医院", kEnglish, "", "Uxin Banner People's Hospital"},
      {"伊金霍洛旗公安局", kEnglish, "", "Ejin Horo Banner Public Security Bureau"},
      {"英吉沙县人民医院", kEnglish, "", "Yengisar County People's Hospital"},
      {"鄂托克前旗人民法院", kEnglish, "", "Otog Front Banner People's Court"},
      {"准格尔旗薛家湾镇人民政府", kEnglish, "", "Jungar Banner Xuejiawan Town People's Government"},
      // alone it is the same; the pinyin keeps the characters' syllables
      {"乌审旗", kEnglish, "", "Uxin Banner"},
      {"乌审旗人民医院", kPinyin, "", "Wushen Qi Renmin Yiyuan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(CountyTownsAndBranchDistrictsTest, ADistrictNamedAfterItsCountyTakesItsOwnUnit) {
  const Case cases[] = {
      {"沙县区第一中学", kEnglish, "", "Shaxian District No. 1 Middle School"},
      {"沙县区公安局", kEnglish, "", "Shaxian District Public Security Bureau"},
      {"沙县区实验小学", kEnglish, "", "Shaxian District Experimental Primary School"},
      {"沙县区", kEnglish, "", "Shaxian District"},
      // the county itself keeps its unit before a body
      {"吉县人民医院", kEnglish, "", "Jixian County People's Hospital"},
      {"沙县人民医院", kEnglish, "", "Shaxian County People's Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
