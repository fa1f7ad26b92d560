// Hong Kong and Macao names as the two governments write them (stations, estates, streets,
// villages, Macao's Portuguese street names), where their forms stop (mainland namesakes), and the
// street rules of names built on a bridge, a numeral, a direction or a region.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class HongKongMacaoAndStreetNamesTest : public NameTableTest {};

TEST_F(HongKongMacaoAndStreetNamesTest, HongKongStationsStreetsAndVillagesHaveTheirOwnForms) {
  const Case cases[] = {
      // Stations, in either script, with names that are no Cantonese reading of the characters.
      {"樂富站", kEnglish, "", "Lok Fu Station"},
      {"乐富站", kEnglish, "", "Lok Fu Station"},
      {"太子站", kEnglish, "", "Prince Edward Station"},
      {"柯士甸站", kEnglish, "", "Austin Station"},
      // A mainland station of the same characters stays the mainland's: Nanchang's, Shenzhen's.
      {"南昌站", kEnglish, "", "Nanchang Railway Station"},
      {"罗湖站", kEnglish, "", "Luohu Station"},
      {"羅湖站", kEnglish, "", "Lo Wu Station"},
      // Streets with English names, highways and tunnels named otherwise than their parts.
      {"麼地道", kEnglish, "", "Mody Road"},
      {"德己立街", kEnglish, "", "D'Aguilar Street"},
      {"廟街", kEnglish, "", "Temple Street"},
      {"庙街镇", kEnglish, "", "Miaojie Town"},
      {"吐露港公路", kEnglish, "", "Tolo Highway"},
      {"吐露港", kEnglish, "", "Tolo Harbour"},
      {"大老山隧道", kEnglish, "", "Tate's Cairn Tunnel"},
      {"西貢公路", kEnglish, "", "Hiram's Highway"},
      // Villages: the whole name is Hong Kong's, a mainland village of the name stays one (but
      // in the Cantonese-area mode).
      {"大澳", kEnglish, "", "Tai O"},
      {"大澳村", kEnglish, "", "Da'ao Village"},
      {"大澳村", kCantoneseAreaEnglish, "", "Tai O Village"},
      {"荔枝窩", kEnglish, "", "Lai Chi Wo"},
      {"石澳", kEnglish, "", "Shek O"},
      {"石澳村", kEnglish, "", "Shi'ao Village"},
      // The pinyin modes keep the Mandarin reading.
      {"樂富站", kPinyin, "", "Lefu Zhan"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(HongKongMacaoAndStreetNamesTest, EstatesOfHongKongAndTheMainlandsNewVillages) {
  const Case cases[] = {
      // Listed estates, some with the Housing Authority's own Chuen or Tsuen.
      {"彩虹邨", kEnglish, "", "Choi Hung Estate"},
      {"華富邨", kEnglish, "", "Wah Fu Estate"},
      {"祖堯邨", kEnglish, "", "Cho Yiu Chuen"},
      {"美孚新邨", kEnglish, "", "Mei Foo Sun Chuen"},
      {"太古城", kEnglish, "", "Taikoo Shing"},
      // An estate named after a place only Hong Kong bears: the place's form and Estate.
      {"石硤尾邨", kEnglish, "", "Shek Kip Mei Estate"},
      {"何文田邨", kEnglish, "", "Ho Man Tin Estate"},
      {"葵興邨", kEnglish, "", "Kwai Hing Estate"},
      // A place mainland villages bear too gives no estate of its own; a mainland 邨 or 新邨 (the
      // new villages of Shanghai) is part of the name, as 村 and 新村 are.
      {"大窝口邨", kEnglish, "", "Dawokoucun"},
      {"大窩口邨", kEnglish, "", "Tai Wo Hau Estate"},
      {"曹杨新邨", kEnglish, "", "Caoyangxincun"},
      {"张家邨", kEnglish, "", "Zhangjiacun"},
      {"彩虹邨", kPinyin, "", "Caihongcun"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(HongKongMacaoAndStreetNamesTest, MacaoStreetsAreWrittenInPortuguese) {
  const Case cases[] = {
      {"友誼大馬路", kEnglish, "", "Avenida da Amizade"},
      {"殷皇子大馬路", kEnglish, "", "Avenida do Infante D. Henrique"},
      {"孫逸仙大馬路", kEnglish, "", "Avenida Dr. Sun Yat-Sen"},
      {"板樟堂街", kEnglish, "", "Rua de S. Domingos"},
      {"福隆新街", kEnglish, "", "Rua da Felicidade"},
      // The accented letters GBK holds (row A8) come through.
      {"士多鳥拜斯大馬路", kEnglish, "", "Avenida Sidónio Pais"},
      {"民國大馬路", kEnglish, "", "Avenida da República"},
      // Landmarks and squares as the Macao government writes them.
      {"塔石廣場", kEnglish, "", "Tap Seac Square"},
      {"東望洋燈塔", kEnglish, "", "Guia Lighthouse"},
      {"鄭家大屋", kEnglish, "", "Mandarin's House"},
      {"石排灣郊野公園", kEnglish, "", "Seac Pai Van Country Park"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(HongKongMacaoAndStreetNamesTest, StreetsNamedAfterABridgeANumeralADirectionOrARegion) {
  const Case cases[] = {
      // A bridge inside the name of a street is the street's name.
      {"白石桥路", kEnglish, "", "Baishiqiao Road"},
      {"白石桥路", kPinyin, "", "Baishiqiao Lu"},
      {"九眼桥路", kEnglish, "", "Jiuyanqiao Road"},
      {"白石桥东路", kEnglish, "", "Baishiqiao East Road"},
      {"白石桥路小学", kEnglish, "", "Baishiqiao Road Primary School"},
      {"双桥路", kEnglish, "", "Shuangqiao Road"},
      {"解放路桥", kEnglish, "", "Jiefang Road Bridge"},  // the bridge of a street is a bridge
      // A numeral of a fixed name is no street number; other numerals are.
      {"上下九路", kEnglish, "", "Shangxiajiu Road"},
      {"上下九路", kPinyin, "", "Shangxiajiu Lu"},
      {"高新九路", kEnglish, "", "Gaoxin 9th Road"},
      // A direction of its own between a name and a street number is the street's side.
      {"高新南五路", kEnglish, "", "Gaoxin South 5th Road"},
      {"科技南二路", kEnglish, "", "Keji South 2nd Road"},
      {"河东二路", kEnglish, "", "Hedong 2nd Road"},
      {"广东一路", kEnglish, "", "Guangdong 1st Road"},
      {"城南五路", kEnglish, "", "Chengnan 5th Road"},
      // A street named after a region is written in pinyin; the region keeps its English.
      {"西藏中路", kEnglish, "", "Xizang Middle Road"},
      {"西藏路", kEnglish, "", "Xizang Road"},
      {"香港路", kEnglish, "", "Xianggang Road"},
      {"西藏", kEnglish, "", "Tibet"},
      {"西藏大厦", kEnglish, "", "Tibet Building"},
      {"香港大学", kEnglish, "", "The University of Hong Kong"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
