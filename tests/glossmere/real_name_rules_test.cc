// The word-division and translation rules that real map tables need, on the built
// dictionaries: kind texts, traditional input, ethnic units and banners, place-name prefixes,
// institutions, ring roads, established names before a generic, local readings.
#include <cctype>
#include <fstream>
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class RealNameRulesTest : public NameTableTest {};

TEST_F(RealNameRulesTest, KindTextsOnlyAddKnowledge) {
  const Case cases[] = {
      // A class word never stops a generic that is plainly there from being split.
      {"西二环", kEnglish, "road", "West 2nd Ring Road"},
      {"人民公园", kEnglish, "road", "People's Park"},
      {"人民公园", kEnglish, "poi", "People's Park"},
      {"人民公园", kPinyin, "road", "Renmin Gongyuan"},
      // POI kind codes and Chinese class words are understood; unknown texts are no kind.
      {"人民公园", kEnglish, "180300", "People's Park"},
      {"人民公园", kEnglish, "xyz", "People's Park"},
      // What a place kind knows: a water or mountain term at its end is part of its name.
      {"七里河", kPinyin, "", "Qili He"},
      {"七里河", kPinyin, "admin", "Qilihe"},
      {"七里河", kPinyin, "行政区", "Qilihe"},
      {"七里河", kPinyin, "190100", "Qili He"},
      {"华亭", kPinyin, "admin", "Huating"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, TraditionalNamesReadAsTheirSimplifiedForm) {
  struct Pair {
    const char* traditional;
    const char* simplified;
  };
  const Pair pairs[] = {
      {"深圳灣公園", "深圳湾公园"},
      {"廣州市第一人民醫院", "广州市第一人民医院"},
      {"南三環西路", "南三环西路"},
      {"寧夏回族自治區", "宁夏回族自治区"},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.traditional);
    for (int mode : {kPinyin, kEnglish, 0x42401}) {
      EXPECT_EQ(convertName(handle_, p.simplified, mode).text, convertName(handle_, p.traditional, mode).text);
    }
  }
  const Case cases[] = {
      {"深圳灣公園", kEnglish, "", "Shenzhen Bay Park"},
      // A character of the simplified set is simplified script, whatever the conversion maps it to.
      {"乾县", kPinyin, "", "Qian Xian"},
      // Established forms listed only in traditional script are still found.
      {"赤鱲角南路", kEnglish, "", "Chek Lap Kok South Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, EthnicUnitsAndBannersWriteTheirPartsApart) {
  const Case cases[] = {
      {"宁夏回族自治区", kPinyin, "", "Ningxia Huizu Zizhiqu"},
      {"恩施土家族苗族自治州", kPinyin, "", "Enshi Tujiazu Miaozu Zizhizhou"},
      {"喇叭沟门满族乡", kPinyin, "", "Labagoumen Manzu Xiang"},
      {"鄂托克前旗", kPinyin, "", "Otog Qianqi"},
      {"阿荣旗", kPinyin, "", "Arong Qi"},
      // Official transliterations win where the name is the whole specific part.
      {"科尔沁右翼前旗", kPinyin, "", "Horqin Youyi Qianqi"},
      {"内蒙古自治区", kPinyin, "", "Nei Mongol Zizhiqu"},
      {"新疆维吾尔自治区", kPinyin, "", "Xinjiang Uygur Zizhiqu"},
      {"博尔塔拉蒙古自治州", kPinyin, "", "Bortala Menggu Zizhizhou"},
      {"呼和浩特市", 0x42401, "", "huhehaoteshi"},  // a search key keeps the syllables
      {"三江侗族自治县", kEnglish, "", "Sanjiang Dong Autonomous County"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, PlaceNamePrefixesAreWordsOfTheirOwn) {
  const Case cases[] = {
      {"杭州市西湖区", kPinyin, "", "Hangzhou Shi Xihu Qu"},
      {"杭州市西湖区", kEnglish, "", "Xihu District, Hangzhou"},
      {"浙江省杭州市西湖区", kEnglish, "", "Xihu District, Hangzhou, Zhejiang"},
      {"杭州市西湖区人民政府", kEnglish, "", "Hangzhou Xihu District People's Government"},
      {"广东省人民医院", kEnglish, "", "Guangdong Provincial People's Hospital"},
      {"宣城市经济开发区", kEnglish, "", "Xuancheng Economic Development Zone"},
      // No unit where the segmentation reads a word across it, nor a village before its parts.
      {"北京市场路", kPinyin, "", "Beijingshichang Lu"},
      {"杏花村街道", kEnglish, "", "Xinghuacun Subdistrict"},
      // After a prefix the rest is divided as a name of its own: a unit that would leave a
      // one-character name there is the name's too.
      {"伊春市金林区", kPinyin, "", "Yichun Shi Jinlin Qu"},
      {"西安市碑林区", kPinyin, "", "Xi'an Shi Beilin Qu"},
      {"石家庄市辛集市", kPinyin, "", "Shijiazhuang Shi Xinji Shi"},
      {"石家庄市辛集市", kEnglish, "", "Xinji City, Shijiazhuang"},
      // A name of the fixed readings that ends inside a unit keeps the unit's first character.
      {"万柏林区", kPinyin, "", "Wanbailin Qu"},
      {"太原市万柏林区", kPinyin, "", "Taiyuan Shi Wanbailin Qu"},
      {"神农架林区", kPinyin, "", "Shennongjia Linqu"},
      {"浦东新区", kPinyin, "", "Pudong Xinqu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, APlaceWithoutItsUnitBeforeADistrictOrZoneIsAPrefix) {
  const Case cases[] = {
      {"邯郸冀南新区", kPinyin, "", "Handan Jinan Xinqu"},
      {"邯郸冀南新区", kEnglish, "", "Jinan New Area, Handan"},
      {"沧州渤海新区", kPinyin, "", "Cangzhou Bohai Xinqu"},
      {"杭州西湖区", kPinyin, "", "Hangzhou Xihu Qu"},
      {"长春净月高新技术产业开发区", kPinyin, "", "Changchun Jingyue Gaoxin Jishu Chanye Kaifaqu"},
      {"潍坊滨海经济技术开发区", kPinyin, "", "Weifang Binhai Jingji Jishu Kaifaqu"},
      {"长春净月高新技术产业开发区", kEnglish, "", "Changchun Jingyue High-tech Industrial Development Zone"},
      // Several places, and a place without its unit after one with it.
      {"河北唐山芦台经济开发区", kPinyin, "", "Hebei Tangshan Lutai Jingji Kaifaqu"},
      {"郑州市郑州航空港经济综合实验区", kPinyin, "", "Zhengzhou Shi Zhengzhou Hangkonggangjingjizongheshiyan Qu"},
      // Written with its unit, the place is the usual prefix.
      {"昌都市卡若区", kPinyin, "", "Qamdo Shi Karuo Qu"},
      // The zone of the city itself keeps the city as its name.
      {"长春高新技术产业开发区", kPinyin, "", "Changchun Gaoxin Jishu Chanye Kaifaqu"},
      {"兰州新区", kPinyin, "", "Lanzhou Xinqu"},
      // A one-character rest, a word that only begins with a place's characters or a place inside
      // the name: the name stays whole (before a street the place is divided as before any name).
      {"岳阳楼区", kPinyin, "", "Yueyanglou Qu"},
      {"黄石港区", kPinyin, "", "Huangshigang Qu"},
      {"东营港经济开发区", kPinyin, "", "Dongyinggang Jingji Kaifaqu"},
      {"江南京华区", kPinyin, "", "Jiangnanjinghua Qu"},
      {"沧州渤海路", kPinyin, "", "Cangzhou Bohai Lu"},
      {"邯郸冀南村", kPinyin, "", "Handanjinan Cun"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The segmentation may read a city and its district as one word (上海浦东, 上海浦东新区), or the
// district as one word after its city (杭州 西湖区); the city is divided off all the same, before the
// district's own institutions too.
TEST_F(RealNameRulesTest, ACityJoinedToItsDistrictIsDividedOff) {
  const Case cases[] = {
      {"上海浦东新区", kPinyin, "", "Shanghai Pudong Xinqu"},
      {"上海浦东新区", kEnglish, "", "Pudong New Area, Shanghai"},
      {"上海浦东新区张江镇", kPinyin, "", "Shanghai Pudong Xinqu Zhangjiang Zhen"},
      {"杭州西湖区留下街道", kPinyin, "", "Hangzhou Xihu Qu Liuxia Jiedao"},
      {"杭州西湖区留下街道", kEnglish, "", "Liuxia Subdistrict, Xihu, Hangzhou"},
      {"北京海淀区中关村街道", kPinyin, "", "Beijing Haidian Qu Zhongguancun Jiedao"},
      // Before the district's institution (区人民政府 is one term) and a new area's.
      {"杭州西湖区人民政府", kPinyin, "", "Hangzhou Xihu Qu Renmin Zhengfu"},
      {"杭州西湖区人民政府", kEnglish, "", "Hangzhou Xihu District People's Government"},
      {"北京朝阳区人民政府", kPinyin, "", "Beijing Chaoyang Qu Renmin Zhengfu"},
      {"广州天河区人民法院", kPinyin, "", "Guangzhou Tianhe Qu Renmin Fayuan"},
      {"浦东新区人民政府", kPinyin, "", "Pudong Xinqu Renmin Zhengfu"},
      {"浦东新区人民政府", kEnglish, "", "Pudong New Area People's Government"},
      // Parks and zones of science and software are terms (中关村科技园区).
      {"北京中关村科技园区", kPinyin, "", "Beijing Zhongguancun Keji Yuanqu"},
      {"中关村科技园区", kEnglish, "", "Zhongguancun Science and Technology Park"},
      // So do parks and zones named 园 after a city and its district.
      {"深圳南山科技园", kPinyin, "", "Shenzhen Nanshan Kejiyuan"},
      {"北京朝阳公园", kEnglish, "", "Beijing Chaoyang Park"},
      {"包头稀土公园", kPinyin, "", "Baotouxitu Gongyuan"},
      // Not a common word after the place, nor a one-character district name, nor a district whose
      // own name ends in 新 or 林 before 区, nor the zone of the city itself.
      {"包头稀土高新区", kPinyin, "", "Baotouxitu Gaoxinqu"},
      {"岳阳楼区人民政府", kPinyin, "", "Yueyanglou Qu Renmin Zhengfu"},
      {"清新区人民政府", kPinyin, "", "Qingxin Qu Renmin Zhengfu"},
      {"神农架林区人民政府", kPinyin, "", "Shennongjia Linqu Renmin Zhengfu"},
      {"兰州新区人民政府", kPinyin, "", "Lanzhou Xinqu Renmin Zhengfu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, ACountyOfAOneCharacterNameIsAPrefix) {
  const Case cases[] = {
      {"莘县燕店镇", kPinyin, "", "Shen Xian Yandian Zhen"},
      {"莘县燕店镇", kEnglish, "", "Yandian Town, Shenxian"},
      {"菏泽市单县城关镇", kPinyin, "", "Heze Shi Shan Xian Chengguan Zhen"},
      // Not a common word ending in 县, not the county alone, not before an institution.
      {"郡县村", kPinyin, "", "Junxian Cun"},
      {"旧县镇社区", kPinyin, "", "Jiuxian Zhen Shequ"},
      {"古县渡镇", kPinyin, "", "Guxiandu Zhen"},
      {"潍县营子村", kPinyin, "", "Weixianyingzi Cun"},
      {"林县庄", kPinyin, "", "Linxianzhuang"},
      {"单县", kPinyin, "", "Shan Xian"},
      {"单县中学", kPinyin, "", "Shanxian Zhongxue"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, InstitutionsNumbersAndRingRoads) {
  const Case cases[] = {
      {"招商银行深圳分行", kEnglish, "", "China Merchants Bank Shenzhen Branch"},
      // An institution and the institution it belongs to, each translated.
      {"中国工商银行北京分行朝阳支行", kEnglish, "", "Industrial and Commercial Bank of China Beijing Branch Chaoyang Sub-branch"},
      {"开滦集团范各庄煤矿", kEnglish, "", "Kailuan Group Fangezhuang Coal Mine"},
      {"开滦集团范各庄煤矿", kPinyin, "", "Kailuan Jituan Fangezhuang Meikuang"},
      {"县综合医院", kEnglish, "", "County General Hospital"},
      {"二零一医院", kEnglish, "", "No. 201 Hospital"},
      {"第二实验小学", kEnglish, "", "No. 2 Experimental Primary School"},
      {"二七纪念馆", kEnglish, "", "Erqi Memorial Hall"},
      {"二七路", kEnglish, "", "Erqi Road"},
      {"西二环", kEnglish, "", "West 2nd Ring Road"},
      {"南三环西路", kEnglish, "", "South 3rd Ring Road West"},
      {"北四环东路", kEnglish, "", "North 4th Ring Road East"},
      {"双桥路", kEnglish, "", "Shuangqiao Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, EstablishedNamesBeforeAGeneric) {
  const Case cases[] = {
      {"赤鱲角南路", kEnglish, "", "Chek Lap Kok South Road"},
      {"湾仔区", kEnglish, "", "Wan Chai District"},
      {"大堂区", kEnglish, "", "Cathedral Parish"},
      // The established name of a natural feature is the feature's.
      {"黄河路", kEnglish, "", "Huanghe Road"},
      {"西湖区人民政府", kEnglish, "", "Xihu District People's Government"},
      {"玄武湖公园", kEnglish, "", "Xuanwu Lake Park"},
      {"孙家湾村委会", kEnglish, "", "Sunjiawan Villagers' Committee"},  // a village, not a bay
      {"古浪河村委会", kEnglish, "", "Gulanghe Villagers' Committee"},
      {"华山镇", kEnglish, "", "Huashan Town"},
      // The Cantonese specific of 0x5E stays Cantonese.
      {"中山路", kCantoneseAreaEnglish, "", "Zungsaan Road"},
      {"解放军医院", kEnglish, "", "PLA Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, HongKongFormsStayInHongKong) {
  const Case cases[] = {
      // A name that only Hong Kong or Macao bears keeps its form before any generic, also when
      // that form names a feature.
      {"尖沙咀道", kEnglish, "", "Tsim Sha Tsui Road"},
      {"铜锣湾道", kEnglish, "", "Causeway Bay Road"},
      {"氹仔路", kEnglish, "", "Taipa Road"},
      // A name that mainland places bear too is the mainland place before a mainland generic,
      // written in either script ...
      {"青衣街道", kEnglish, "", "Qingyi Subdistrict"},
      {"東涌镇", kEnglish, "", "Dongchong Town"},
      {"金钟路", kEnglish, "", "Jinzhong Road"},
      // ... and Hong Kong's before its street term 道, as a whole name, and in the Cantonese-area
      // mode, which also takes only these forms.
      {"觀塘道", kEnglish, "", "Kwun Tong Road"},
      {"青衣", kEnglish, "", "Tsing Yi"},
      {"青衣街道", kCantoneseAreaEnglish, "", "Tsing Yi Subdistrict"},
      {"赤鱲角南路", kCantoneseAreaEnglish, "", "Chek Lap Kok South Road"},
      {"中国银行北京分行", kCantoneseAreaEnglish, "", "Bank of China Bakging Branch"},  // before an institution as ever
      // A district names its place; a quarter is the place with its direction.
      {"九龍城", kEnglish, "", "Kowloon City"},
      {"沙田", kEnglish, "", "Sha Tin"},
      {"沙田镇", kEnglish, "", "Shatian Town"},
      {"尖沙咀東", kEnglish, "", "Tsim Sha Tsui East"},
      {"河南", kPinyin, "", "Henan"},  // a direction after any other name stays the name's
      // Names that mainland places bear too are listed in traditional script, or marked shared.
      {"跑馬地道", kEnglish, "", "Happy Valley Road"},
      {"藍田", kEnglish, "", "Lam Tin"},
      {"蓝田县", kEnglish, "", "Lantian County"},
      {"藍田縣", kEnglish, "", "Lantian County"},
      {"火炭村", kEnglish, "", "Huotan Village"},
      {"炮台山", kEnglish, "", "Paotai Mountain"},
      {"炮臺山", kEnglish, "", "Fortress Hill"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, LocalReadingsOfCharactersOfTheirOwn) {
  const Case cases[] = {
      {"涌口村", kPinyin, "", "Chongkou Cun"},
      {"涌泉乡", kPinyin, "", "Yongquan Xiang"},  // the verb lives in words
      {"厦滘村", kPinyin, "", "Xiajiao Cun"},
      {"大厦街道", kPinyin, "", "Dasha Jiedao"},
      {"六安市", kPinyin, "", "Lu'an Shi"},
      {"六库街道", kPinyin, "", "Liuku Jiedao"},  // a famous name's reading does not spread
      {"单城镇", kPinyin, "", "Shancheng Zhen"},
      {"单位路", kPinyin, "", "Danwei Lu"},
      // A rare dictionary word with a stray tag is a name: its characters read as names use them.
      {"藏布村", kPinyin, "", "Zangbu Cun"},
      // 行 is hang in the Shanghai towns that fix it, and only there.
      {"庙行镇", kPinyin, "", "Miaohang Zhen"},
      {"宝山区杨行镇", kPinyin, "", "Baoshan Qu Yanghang Zhen"},
      {"行知路", kPinyin, "", "Xingzhi Lu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, SurnamesBeforeASettlementWord) {
  const Case cases[] = {
      {"解家庄", kPinyin, "", "Xiejiazhuang"},
      {"查庄村", kPinyin, "", "Zhazhuang Cun"},
      {"覃屯", kPinyin, "", "Qintun"},
      {"曾家湾村", kPinyin, "", "Zengjiawan Cun"},
      // After a direction or size too, over a famous word (Beijing's 东单 stays Dongdan).
      {"东单庄村", kPinyin, "", "Dongshanzhuang Cun"},
      {"前解庄村", kPinyin, "", "Qianxiezhuang Cun"},
      {"东单", kPinyin, "", "Dongdan"},
      // The surnames of other readings: 区 ou, 盖 ge, 折 she, 种 chong.
      {"区庄街道", kPinyin, "", "Ouzhuang Jiedao"},
      {"盖家庄村", kPinyin, "", "Gejiazhuang Cun"},
      {"盖州市", kPinyin, "", "Gaizhou Shi"},
      {"折家坪镇", kPinyin, "", "Shejiaping Zhen"},
      {"种家庄村", kPinyin, "", "Chongjiazhuang Cun"},
      // Only at the name's start and before a settlement word: elsewhere the word's reading holds.
      {"解放村", kPinyin, "", "Jiefang Cun"},
      {"曾经路", kPinyin, "", "Cengjing Lu"},
      {"调查村", kPinyin, "", "Diaocha Cun"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, ChainStoresAndBranches) {
  const Case cases[] = {
      // The brand, the branch's own place with its street or building, the branch word.
      {"麦当劳中山北路店", kPinyin, "", "Maidanglao Zhongshan Beilu Dian"},
      {"麦当劳中山北路店", kEnglish, "", "McDonald's Zhongshan North Road Branch"},
      // A branch's place that is an established name with its term keeps its English (Wanda Plaza).
      {"沃尔玛万达广场店", kEnglish, "", "Walmart Wanda Plaza Branch"},
      {"海底捞火锅万达广场店", kEnglish, "", "Haidilao Hot Pot Wanda Plaza Branch"},
      {"金鑫超市人民广场店", kEnglish, "", "Jinxin Supermarket People's Square Branch"},
      {"金鑫超市城东店", kPinyin, "", "Jinxin Chaoshi Chengdong Dian"},
      {"金鑫超市城东店", kEnglish, "poi", "Jinxin Supermarket Chengdong Branch"},
      // A listed chain's English; its words stand apart in pinyin.
      {"华润万家超市城东店", kPinyin, "", "Huarun Wanjia Chaoshi Chengdong Dian"},
      {"华润万家超市城东店", kEnglish, "poi", "China Resources Vanguard Supermarket Chengdong Branch"},
      {"大润发滨江分店", kEnglish, "", "RT-Mart Binjiang Branch"},
      // A bank's and a company's branches: the brand's words stand apart in pinyin.
      {"中国工商银行解放路支行", kPinyin, "", "Zhongguo Gongshang Yinhang Jiefang Lu Zhihang"},
      {"中国工商银行解放路支行", kEnglish, "", "Industrial and Commercial Bank of China Jiefang Road Sub-branch"},
      // A place named after an inn is no shop's branch.
      {"十里店", kPinyin, "", "Shilidian"},
      {"长辛店", kEnglish, "", "Changxindian"},
      {"李家店村", kEnglish, "", "Lijiadian Village"},
      {"瓦房店市", kPinyin, "", "Wafangdian Shi"},
      {"书店", kEnglish, "", "Bookstore"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, BranchesInBracketsAtGatesAndAfterAreaWords) {
  const Case cases[] = {
      // A branch in brackets after the brand.
      {"必胜客（南门店）", kEnglish, "", "Pizza Hut (Nanmen Branch)"},
      {"必胜客（南门店）", kPinyin, "", "Bishengke (Nanmen Dian)"},
      // After a brand a short name before 门 is the gate the shop is named after; a longer one
      // the place before the store-front word.
      {"华联超市西门店", kPinyin, "", "Hualian Chaoshi Ximen Dian"},
      {"苏果超市太平门店", kEnglish, "", "Suguo Supermarket Taipingmen Branch"},
      {"苏宁易购新街口门店", kPinyin, "", "Suning Yigou Xinjiekou Mendian"},
      // A bare area word right after the brand names the branch; a station is translated.
      {"美宜佳便利店新城店", kEnglish, "", "Meiyijia Convenience Store Xincheng Branch"},
      {"麦当劳(火车站店)", kEnglish, "", "McDonald's (Railway Station Branch)"},
      // The brand's words: a one-character word joins its neighbour, the shop term reads as
      // the glossary writes it (行 hang).
      {"如家快捷酒店人民路店", kPinyin, "", "Rujia Kuaijie Jiudian Renmin Lu Dian"},
      {"中国民生银行上海分行", kPinyin, "", "Zhongguo Minsheng Yinhang Shanghai Fenhang"},
      {"中国银行广州分行天河支行", kPinyin, "", "Zhongguo Yinhang Guangzhou Fenhang Tianhe Zhihang"},
      {"中国工商银行", kPinyin, "", "Zhongguo Gongshang Yinhang"},
      // A shop term that ends in 店 is the shop, not a branch.
      {"华为体验店", kEnglish, "", "Huawei Experience Store"},
      {"优衣库旗舰店", kEnglish, "", "Uniqlo Flagship Store"},
      {"安踏专卖店人民路店", kEnglish, "", "Anta Store Renmin Road Branch"},
      // A brand that says its kind is not followed by it again; an established place keeps 村.
      {"如家酒店", kEnglish, "", "Home Inn"},
      {"喜来登酒店", kEnglish, "", "Sheraton Hotel"},
      // A brand written with digits keeps its listed English; its pinyin keeps the digits.
      {"7天连锁酒店丁厂店", kEnglish, "", "7 Days Inn Dingchang Branch"},
      {"7天连锁酒店丁厂店", kPinyin, "", "7 Tian Liansuo Jiudian Dingchang Dian"},
      {"好乐迪KTV人民路店", kEnglish, "", "Haoledi KTV Renmin Road Branch"},
      {"北京银行中关村支行", kEnglish, "", "Bank of Beijing Zhongguancun Sub-branch"},
      {"北京银行中关村支行", kPinyin, "", "Beijing Yinhang Zhongguancun Zhihang"},
      {"光明村村民委员会", kEnglish, "", "Guangming Villagers' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, ChainBrandsOnlyWhereTheNameIsTheirShop) {
  const Case cases[] = {
      // The brand's English before a store, its trade, a branch or alone as the whole name.
      {"丰田4S店", kEnglish, "", "Toyota 4S Store"},
      {"丰田", kEnglish, "", "Toyota"},
      {"瑞幸咖啡人民路店", kEnglish, "", "Luckin Coffee Renmin Road Branch"},
      {"喜茶中山路店", kEnglish, "", "Heytea Zhongshan Road Branch"},
      {"名创优品旗舰店", kEnglish, "", "Miniso Flagship Store"},
      {"顺丰速运杭州分公司", kEnglish, "", "SF Express Hangzhou Branch"},
      {"国泰君安证券人民路营业部", kEnglish, "", "Guotai Junan Securities Renmin Road Branch"},
      {"如家酒店城南店", kEnglish, "", "Home Inn Chengnan Branch"},
      {"中通快递", kEnglish, "", "ZTO Express"},
      // A brand with its digit is one token; the rest of the name follows it.
      {"速8酒店", kEnglish, "", "Super 8 Hotel"},
      {"速8酒店人民路店", kEnglish, "", "Super 8 Hotel Renmin Road Branch"},
      {"速8酒店", kPinyin, "", "Su 8 Jiudian"},
      // The same characters as a village, town or road, or a shop's road, keep the place reading.
      {"丰田村", kEnglish, "", "Fengtian Village"},
      {"丰田镇", kEnglish, "", "Fengtian Town"},
      {"丰田路", kEnglish, "", "Fengtian Road"},
      {"丰田路店", kEnglish, "", "Fengtian Road Branch"},
      {"丰田小学", kEnglish, "", "Fengtian Primary School"},
      {"本田村", kEnglish, "", "Bentian Village"},
      // A car maker is no hotel's brand: a hotel of the town of 丰田 is the town's.
      {"丰田酒店", kEnglish, "", "Fengtian Hotel"},
      {"丰田酒店人民路店", kEnglish, "", "Fengtian Hotel Renmin Road Branch"},
      {"一汽丰田人民路店", kEnglish, "", "FAW Toyota Renmin Road Branch"},
      {"丰田4S店", kPinyin, "", "Fengtian 4S Dian"},
      {"丰田村", kPinyin, "", "Fengtian Cun"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Common bodies of a national map: a bare unit's government, a hospital's departments and buildings,
// a county's company of a trade.
TEST_F(RealNameRulesTest, GovernmentsHospitalDepartmentsAndCountyCompanies) {
  const Case cases[] = {
      {"市政府", kEnglish, "", "Municipal Government"},
      {"市政府", kPinyin, "", "Shi Zhengfu"},
      {"县政府", kEnglish, "", "County Government"},
      {"区政府", kPinyin, "", "Qu Zhengfu"},
      {"市政府大楼", kEnglish, "", "Municipal Government Building"},
      {"县人民医院住院部", kEnglish, "", "County People's Hospital Inpatient Department"},
      {"县人民医院住院部", kPinyin, "", "Xian Renmin Yiyuan Zhuyuanbu"},
      {"市第一人民医院急诊部", kEnglish, "", "First People's Hospital Emergency Department"},
      {"县自来水公司", kEnglish, "", "County Water Supply Company"},
      {"城东公交首末站", kEnglish, "", "Chengdong Bus Terminal"},
      {"农村信用社城东分社", kEnglish, "", "Rural Credit Cooperative Chengdong Branch"},
      {"城东工商所", kPinyin, "", "Chengdong Gongshangsuo"},
      {"县职教中心", kEnglish, "", "County Vocational Education Center"},
      // 市政 of a road is its name, not a city's government.
      {"市政路", kEnglish, "", "Shizheng Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// An estate's zone named by its side follows the estate's area term; elsewhere the side and 区 are a
// district's name and unit.
TEST_F(RealNameRulesTest, AnEstatesZoneByItsSide) {
  const Case cases[] = {
      {"阳光花园东区", kEnglish, "", "Yangguang Garden East Zone"},
      {"阳光花园东区", kPinyin, "", "Yangguang Huayuan Dongqu"},
      {"翠湖小区西区", kEnglish, "", "Cuihu Residential Community West Zone"},
      {"阳光小区北区二期", kEnglish, "", "Yangguang Residential Community North Zone Phase 2"},
      {"攀枝花市东区", kPinyin, "", "Panzhihua Shi Dong Qu"},
      {"东区", kPinyin, "", "Dong Qu"},
      {"城东区", kEnglish, "", "Chengdong District"},
      {"河东区", kPinyin, "", "Hedong Qu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A building, block, unit, phase, line, gate or exit numbered in Latin letters or digits is written
// with its word before the number; other numbers and a store after a model stay as they were.
TEST_F(RealNameRulesTest, NumberedPartsOfAPlace) {
  constexpr int kAddress = 0x6065A;
  const Case cases[] = {
      {"城东小区3号楼", kEnglish, "", "Chengdong Residential Community Building 3"},
      {"金色家园1期", kEnglish, "", "Jinse Jiayuan Phase 1"},
      {"万达广场B座", kEnglish, "", "Wanda Plaza Block B"},
      {"人民广场地铁站A口", kEnglish, "", "People's Square Metro Station Exit A"},
      {"地铁1号线人民广场站", kEnglish, "", "Metro Line 1 People's Square Station"},
      {"人民医院2号门", kEnglish, "", "People's Hospital Gate 2"},
      {"城东小区3号楼", kPinyin, "", "Chengdong Xiaoqu 3 Haolou"},
      // Addresses: a line or a gate is no house number; a house number still is.
      {"地铁2号线", kAddress, "", "Metro Line 2"},
      {"人民医院2号门", kAddress, "", "People's Hospital Gate 2"},
      {"人民路88号2栋301室", kAddress, "", "Room 301, Building 2, No. 88 Renmin Road"},
      {"丰田4S店", kEnglish, "", "Toyota 4S Store"},
      {"G107国道", kEnglish, "", "National Highway G107"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A brand after the place of its shop: the place is divided as a name of its own, the brand keeps
// its English; a listed place after a division is still the place (托克托县), and a chain's name that
// begins with a county keeps it (沙县小吃).
TEST_F(RealNameRulesTest, ABrandAfterItsShopsPlace) {
  const Case cases[] = {
      {"人民路肯德基", kEnglish, "", "Renmin Road KFC"},
      {"人民路肯德基", kPinyin, "", "Renmin Lu Kendeji"},
      {"南山区肯德基", kEnglish, "", "Nanshan District KFC"},
      {"深圳市南山区麦当劳", kEnglish, "", "Shenzhen Nanshan District McDonald's"},
      {"深圳市南山区麦当劳", kPinyin, "", "Shenzhen Shi Nanshan Qu Maidanglao"},
      {"火车站肯德基", kEnglish, "", "Railway Station KFC"},
      {"解放路中国银行", kEnglish, "", "Jiefang Road Bank of China"},
      {"解放路中国银行", kPinyin, "", "Jiefang Lu Zhongguo Yinhang"},
      {"人民路万达广场", kEnglish, "", "Renmin Road Wanda Plaza"},
      {"万达广场星巴克", kEnglish, "", "Wanda Plaza Starbucks"},
      // A listed chain brand counts only as its shop's name there too.
      {"人民路瑞幸咖啡", kEnglish, "", "Renmin Road Luckin Coffee"},
      // A listed county after its city, a feature of two characters: the place, as before.
      {"呼和浩特市托克托县", kPinyin, "", "Hohhot Shi Tuoketuo Xian"},
      {"人民路西湖", kPinyin, "", "Renminluxi Hu"},
      // A county at the start of a chain's name before its trade is the chain's (沙县小吃).
      {"沙县小吃人民路店", kEnglish, "", "Shaxian Snacks Renmin Road Branch"},
      {"沙县小吃人民路店", kPinyin, "", "Shaxian Xiaochi Renmin Lu Dian"},
      {"沙县城关镇", kPinyin, "", "Sha Xian Chengguan Zhen"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A shop of no listed brand: the owner's name in pinyin, the shop's dish or trade and its branch in
// English.
TEST_F(RealNameRulesTest, ShopsOfNoListedBrand) {
  const Case cases[] = {
      {"张记米线", kEnglish, "", "Zhangji Rice Noodles"},
      {"阿香米线分店", kEnglish, "", "Axiang Rice Noodles Branch"},
      {"阿香米线分店", kPinyin, "", "Axiang Mixian Fendian"},
      {"老张牛肉面", kEnglish, "", "Laozhang Beef Noodles"},
      {"王记烧烤店", kEnglish, "", "Wangji Barbecue Restaurant"},
      {"兰州拉面", kPinyin, "", "Lanzhou Lamian"},
      {"张亮麻辣烫人民路店", kEnglish, "", "Zhang Liang Malatang Renmin Road Branch"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A brand's trade after it (丰田汽车, 华为手机): the brand's English and the trade's, at the end of the
// name, before its store word or before a branch; not after a plain name or a brand of another trade.
TEST_F(RealNameRulesTest, ABrandsTradeIsTranslatedAfterIt) {
  const Case cases[] = {
      {"丰田汽车", kEnglish, "", "Toyota Motor"},
      {"丰田汽车", kPinyin, "", "Fengtian Qiche"},
      {"周大福珠宝", kEnglish, "", "Chow Tai Fook Jewelry"},
      {"周大福珠宝", kPinyin, "", "Zhoudafu Zhubao"},
      {"华为手机", kEnglish, "", "Huawei Mobile Phones"},
      {"格力电器", kEnglish, "", "Gree Electric Appliance"},
      {"华为手机专卖店", kEnglish, "", "Huawei Mobile Phones Store"},
      {"周大福珠宝人民路店", kEnglish, "", "Chow Tai Fook Jewelry Renmin Road Branch"},
      {"周大福珠宝人民路店", kPinyin, "", "Zhoudafu Zhubao Renmin Lu Dian"},
      // A brand whose English says its trade is not followed by it again.
      {"圆通速递人民路服务点", kEnglish, "", "YTO Express Renmin Road Service Point"},
      {"顺丰速运人民路营业点", kEnglish, "", "SF Express Renmin Road Service Point"},
      {"安踏体育人民路店", kEnglish, "", "Anta Sports Renmin Road Branch"},
      // A plain name, a car maker before another trade, a place: the trade stays in the name.
      {"华星电子", kEnglish, "", "Huaxingdianzi"},
      {"丰田物流", kEnglish, "", "Fengtianwuliu"},
      {"沙田物流", kEnglish, "", "Shatianwuliu"},
      {"宏达汽车有限公司", kEnglish, "", "Hongda Motor Co., Ltd."},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A branch or outlet after its road (网点, 服务点 are outlet words), also after a brand written with a
// digit, whose Chinese may be its trade alone (速8 酒店).
TEST_F(RealNameRulesTest, OutletsAndBranchesAfterARoad) {
  const Case cases[] = {
      {"中通快递人民路网点", kEnglish, "", "ZTO Express Renmin Road Outlet"},
      {"中通快递人民路网点", kPinyin, "", "Zhongtong Kuaidi Renmin Lu Wangdian"},
      {"韵达快递城东网点", kEnglish, "", "Yunda Express Chengdong Outlet"},
      {"速8酒店人民路店", kPinyin, "", "Su 8 Jiudian Renmin Lu Dian"},
      {"速8酒店人民路店", kEnglish, "", "Super 8 Hotel Renmin Road Branch"},
      {"7天酒店人民路店", kPinyin, "", "7 Tian Jiudian Renmin Lu Dian"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A listed brand of four characters is two words in pinyin, alone or before its branch, whatever the
// segmentation makes of its characters (名 创优 品); a brand of three stays one word.
TEST_F(RealNameRulesTest, AFourCharacterBrandIsTwoWordsInPinyin) {
  const Case cases[] = {
      {"名创优品", kPinyin, "", "Mingchuang Youpin"},
      {"名创优品人民路店", kPinyin, "", "Mingchuang Youpin Renmin Lu Dian"},
      {"名创优品", kEnglish, "", "Miniso"},
      {"华润万家", kPinyin, "", "Huarun Wanjia"},
      {"周黑鸭人民路店", kPinyin, "", "Zhouheiya Renmin Lu Dian"},
      {"屈臣氏", kPinyin, "", "Quchenshi"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Every listed brand, followed by a village, town or road term, is the place: its English is not
// the brand's (a brand whose English is its own pinyin says nothing and is passed over).
TEST_F(RealNameRulesTest, NoListedBrandNamesAPlace) {
  std::ifstream table(std::string(GLOSSMERE_TEST_DICTS) + "/established_names.tsv");
  ASSERT_TRUE(table.good());
  auto squeeze = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c != ' ' && c != '\'' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
  };
  int brands = 0;
  for (std::string line; std::getline(table, line);) {
    const size_t tab = line.find('\t');
    const size_t tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (line.empty() || line[0] == '#' || tab2 == std::string::npos) continue;
    if (line.compare(tab2 + 1, 5, "brand") != 0) continue;
    const std::string name = line.substr(0, tab);
    const std::string english = line.substr(tab + 1, tab2 - tab - 1);
    // Brands written with Latin letters or digits are no place's name.
    bool ascii = false;
    for (char c : name) ascii = ascii || static_cast<unsigned char>(c) < 0x80;
    if (ascii) continue;
    ++brands;
    if (squeeze(convertName(handle_, name.c_str(), kPinyin).text) == squeeze(english)) continue;
    for (const char* place : {"村", "镇", "路"}) {
      const std::string source = name + place;
      SCOPED_TRACE(source);
      EXPECT_EQ(std::string::npos, convertName(handle_, source.c_str(), kEnglish).text.find(english + " "));
    }
  }
  EXPECT_GE(brands, 150);
}

TEST_F(RealNameRulesTest, CompaniesCampusesAndNumberedInstitutions) {
  const Case cases[] = {
      // The trade before a company or factory term is translated; a trade that ends a name is
      // part of it.
      {"宏达建设有限公司", kEnglish, "", "Hongda Construction Co., Ltd."},
      {"宏达建设有限公司", kPinyin, "", "Hongda Jianshe Youxian Gongsi"},
      {"华星电子科技有限公司", kEnglish, "", "Huaxing Electronics Technology Co., Ltd."},
      {"新华五金厂", kEnglish, "", "Xinhua Hardware Factory"},
      {"华星电子", kEnglish, "", "Huaxingdianzi"},
      {"建设路", kEnglish, "", "Jianshe Road"},
      {"宏达建设有限公司湖北分公司", kEnglish, "", "Hongda Construction Co., Ltd. Hubei Branch"},
      // Trades of utilities and a unit before a trade: 市 of the prefix is left out.
      {"国家电网杭州供电公司", kEnglish, "", "State Grid Hangzhou Power Supply Company"},
      {"杭州市自来水总公司", kEnglish, "", "Hangzhou Water Supply Corporation"},
      // An institution after the place that begins the name, and a sub-bureau in its district.
      {"瑞安市公安局塘下派出所", kEnglish, "", "Rui'an Public Security Bureau Tangxia Police Station"},
      {"绍兴市公安局越城区分局", kEnglish, "", "Shaoxing Public Security Bureau Yuecheng District Sub-bureau"},
      // A one-character unit inside the chain right after a prefix is the town's own name.
      {"湖州市南浔区练市镇人民政府", kPinyin, "", "Huzhou Shi Nanxun Qu Lianshi Zhen Renmin Zhengfu"},
      // The longest institution term, even where a word of the segmentation begins before it.
      {"中国人寿保险公司杭州分公司", kEnglish, "", "China Life Insurance Company Hangzhou Branch"},
      // Campuses and branches of schools and hospitals.
      {"杭州第二中学滨江校区", kEnglish, "", "Hangzhou No. 2 Middle School Binjiang Campus"},
      {"四川大学华西校区", kEnglish, "", "Sichuan University Huaxi Campus"},
      {"市第一人民医院东院区", kEnglish, "", "First People's Hospital East Campus"},
      {"市人民医院分院", kEnglish, "", "People's Hospital Branch"},
      {"清华大学附属小学", kPinyin, "", "Qinghua Daxue Fushu Xiaoxue"},
      // Numbered institutions after a bare unit or a name.
      {"市第二中医院", kEnglish, "", "No. 2 Hospital of Traditional Chinese Medicine"},
      {"市第二中医院", kPinyin, "", "Shi Di'er Zhongyiyuan"},
      {"解放军第一五二医院", kEnglish, "", "PLA No. 152 Hospital"},
      // Only a unit is a bare unit: after Latin letters a character before a number is a name.
      {"A花二第一中学", kEnglish, "", "A Hua'er No. 1 Middle School"},
      // A body of an institution or of a zone that is a term as a whole.
      {"县委党校", kEnglish, "", "County Party Committee Party School"},
      {"高新技术开发区管委会", kEnglish, "", "High-tech Development Zone Administrative Committee"},
      {"县退役军人事务局", kPinyin, "", "Xian Tuiyi Junren Shiwuju"},
      // A city written without its unit before an institution's own name (English); an
      // established name that begins with the city stays whole.
      {"温州电子科技大学", kEnglish, "", "Wenzhou Dianzi University of Science and Technology"},
      // A university that writes its name otherwise is listed as it writes it.
      {"杭州电子科技大学", kEnglish, "", "Hangzhou Dianzi University"},
      // a landmark after its city keeps its established form
      {"南京夫子庙", kEnglish, "", "Nanjing Confucius Temple"},
      {"北京大学第一医院", kEnglish, "", "Peking University First Hospital"},
      // A city's railway station, with its direction; other stations are plain stations, and a
      // station may be named after its square or park.
      {"温州南站", kEnglish, "", "Wenzhou South Railway Station"},
      {"宁波站", kEnglish, "", "Ningbo Railway Station"},
      {"东站", kEnglish, "", "Dongzhan Station"},
      {"人民广场站", kEnglish, "", "People's Square Station"},
      {"中山公园站", kEnglish, "", "Zhongshan Park Station"},
      // 人民 of an institution or an area; its streets keep the name.
      {"人民体育场", kEnglish, "", "People's Stadium"},
      {"人民路小学", kEnglish, "", "Renmin Road Primary School"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A village's or community's unit before its committee is said once in English; a one-character
// name keeps its unit, and so does a name that does not end in the unit.
TEST_F(RealNameRulesTest, AUnitBeforeItsOwnCommitteeIsSaidOnce) {
  const Case cases[] = {
      {"李庄村村民委员会", kEnglish, "", "Lizhuang Villagers' Committee"},
      {"李庄村村委会", kEnglish, "", "Lizhuang Villagers' Committee"},
      {"李庄村村民委员会", kPinyin, "", "Lizhuang Cun Cunmin Weiyuanhui"},
      {"光明社区社区居委会", kEnglish, "", "Guangming Community Residents' Committee"},
      {"光明社区社区居民委员会", kEnglish, "", "Guangming Community Residents' Committee"},
      {"光明社区社区居委会", kPinyin, "", "Guangming Shequ Shequ Juweihui"},
      {"星岛社区社区居民委员会", kPinyin, "", "Xingdao Shequ Shequ Jumin Weiyuanhui"},
      // Where the rule must not apply.
      {"光明村委会", kEnglish, "", "Guangming Villagers' Committee"},
      {"新村村委会", kEnglish, "", "Xincun Villagers' Committee"},
      {"光明社区居委会", kEnglish, "", "Guangming Community Residents' Committee"},
      {"冬奥村社区居民委员会", kEnglish, "", "Dong'aocun Community Residents' Committee"},
      {"建设路社区居委会", kEnglish, "", "Jianshe Road Community Residents' Committee"},
      {"社区居委会", kEnglish, "", "Community Residents' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A bare unit before an established name of an institution or shop is the county's or district's
// own, as before a company term; a place that begins with the unit's character is no bare unit.
TEST_F(RealNameRulesTest, ABareUnitBeforeAnEstablishedName) {
  const Case cases[] = {
      {"县新华书店", kEnglish, "", "County Xinhua Bookstore"},
      {"区新华书店", kEnglish, "", "District Xinhua Bookstore"},
      {"市新华书店", kEnglish, "", "Xinhua Bookstore"},
      // (a bank's office is the county's branch of the bank)
      {"县中国银行", kEnglish, "", "County Branch of the Bank of China"},
      {"县供电公司", kEnglish, "", "County Power Supply Company"},
      // Where the rule must not apply.
      {"县城新华书店", kEnglish, "", "Xianchengxinhua Bookstore"},
      {"市场新华书店", kEnglish, "", "Shichangxinhua Bookstore"},
      {"县城供电公司", kEnglish, "", "Xiancheng Power Supply Company"},
      {"县人民医院", kEnglish, "", "County People's Hospital"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A company's brand and its province before a second company: the brand keeps its English and the
// province is a word of its own, as in the first company alone.
TEST_F(RealNameRulesTest, ABrandsPlaceBeforeASecondCompany) {
  const Case cases[] = {
      {"国网浙江省电力有限公司杭州供电公司", kEnglish, "",
       "State Grid Zhejiang Electric Power Co., Ltd. Hangzhou Power Supply Company"},
      {"国网浙江省电力有限公司杭州供电公司", kPinyin, "",
       "Guowang Zhejiang Sheng Dianli Youxian Gongsi Hangzhou Gongdian Gongsi"},
      // A company of no listed brand before its branch is named as before.
      {"宏达建设有限公司湖北分公司", kPinyin, "", "Hongda Jianshe Youxian Gongsi Hubei Fengongsi"},
      {"华星电子科技有限公司杭州分公司", kEnglish, "", "Huaxing Electronics Technology Co., Ltd. Hangzhou Branch"},
      {"国家电网杭州供电公司", kEnglish, "", "State Grid Hangzhou Power Supply Company"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, EstatesGatesHighwaysAndRings) {
  const Case cases[] = {
      // An estate before its compound or phase.
      {"阳光花园小区", kEnglish, "", "Yangguang Garden Residential Community"},
      {"阳光花园小区", kPinyin, "", "Yangguang Huayuan Xiaoqu"},
      {"翠湖花园二期", kEnglish, "", "Cuihu Garden Phase 2"},
      {"锦绣江南小区一区", kEnglish, "", "Jinxiu Jiangnan Residential Community Zone 1"},
      {"望京西园三区", kPinyin, "", "Wangjing Xiyuan Sanqu"},
      // A gate after the place it opens; of its own it is a name.
      {"人民公园东门", kEnglish, "", "People's Park East Gate"},
      {"人民公园东门", kPinyin, "", "Renmin Gongyuan Dongmen"},
      {"东门", kEnglish, "", "Dongmen"},
      {"东门大街", kEnglish, "", "Dongmen Street"},
      // Highways by number: the class, then the number as written.
      {"107国道", kEnglish, "", "National Highway 107"},
      {"国道107线", kEnglish, "", "National Highway 107"},
      {"S201省道", kEnglish, "", "Provincial Highway S201"},
      {"G4高速", kEnglish, "", "G4 Expressway"},
      // Rings named by number or position before a section's direction, and a direction before
      // a ring term; 环城 names its road.
      {"二环西路", kEnglish, "", "2nd Ring Road West"},
      {"北环东路", kEnglish, "", "North Ring Road East"},
      {"东外环路", kEnglish, "", "East Outer Ring Road"},
      {"环城北路", kEnglish, "", "Huancheng North Road"},
      // A numbered lane names the street's side; a direction that belongs to the name stays.
      {"中山路东一巷", kEnglish, "", "Zhongshan Road East 1st Lane"},
      {"中山路东一巷", kPinyin, "", "Zhongshan Lu Dong Yixiang"},
      {"广东一路", kEnglish, "", "Guangdong 1st Road"},
      {"河东二路", kEnglish, "", "Hedong 2nd Road"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, DykeOrMarketByRegionAndContext) {
  const Case cases[] = {
      // The region that a prefix names decides, over a place's fixed reading too (吴圩 is the
      // market of Nanning).
      {"合肥市包河区大圩镇", kPinyin, "", "Hefei Shi Baohe Qu Dawei Zhen"},
      {"桂林市灵川县大圩镇", kPinyin, "", "Guilin Shi Lingchuan Xian Daxu Zhen"},
      {"安徽省新圩镇", kPinyin, "", "Anhui Sheng Xinwei Zhen"},
      {"吴圩镇", kPinyin, "", "Wuxu Zhen"},
      {"安徽省吴圩镇", kPinyin, "", "Anhui Sheng Wuwei Zhen"},
      {"嘉兴市新圩村", kPinyin, "", "Jiaxing Shi Xinwei Cun"},
      // Without one, the name: a town named after its 圩 is a market, save the polder towns
      // whose readings are fixed ...
      {"新圩镇", kPinyin, "", "Xinxu Zhen"},
      {"大圩镇", kPinyin, "", "Daxu Zhen"},
      {"东湖圩镇", kPinyin, "", "Donghuxu Zhen"},
      {"八圩瑶族乡", kPinyin, "", "Baxu Yaozu Xiang"},
      {"耿圩镇", kPinyin, "", "Gengwei Zhen"},
      {"孙圩子镇", kPinyin, "", "Sunweizi Zhen"},
      // ... below a town the market at the name's start or the new or old market ...
      {"老圩村", kPinyin, "", "Laoxu Cun"},
      {"圩镇社区", kPinyin, "", "Xuzhen Shequ"},
      // ... and the dyke of a family or a place otherwise; a common word keeps its reading.
      {"杨圩村", kPinyin, "", "Yangwei Cun"},
      {"圩田村", kPinyin, "", "Weitian Cun"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, ReadingsDecidedByNeighboursAndRegion) {
  const Case cases[] = {
      // 涌 at a name's start is the verb, unless a part of the stream follows; a prefix of a
      // region decides for a 涌 of its own.
      {"涌金门社区", kPinyin, "", "Yongjinmen Shequ"},
      {"涌头村", kPinyin, "", "Chongtou Cun"},
      {"陈涌村", kPinyin, "", "Chenchong Cun"},
      {"宁波市涌口村", kPinyin, "", "Ningbo Shi Yongkou Cun"},
      {"广州市涌口村", kPinyin, "", "Guangzhou Shi Chongkou Cun"},
      // 堡 after a distance in li is the post station; elsewhere the fort.
      {"三里堡街道", kPinyin, "", "Sanlipu Jiedao"},
      {"二十里堡村", kPinyin, "", "Ershilipu Cun"},
      {"城堡村", kPinyin, "", "Chengbao Cun"},
      {"于家窝堡村", kPinyin, "", "Yujiawopu Cun"},
      {"榆林市王家堡村", kPinyin, "", "Yulin Shi Wangjiabu Cun"},  // northern Shaanxi
      // 柏 is the cypress, in words too, save 黄柏; 柏林 alone is Berlin.
      {"柏树庄村", kPinyin, "", "Baishuzhuang Cun"},
      {"柏林乡", kPinyin, "", "Bailin Xiang"},
      {"黄柏镇", kPinyin, "", "Huangbo Zhen"},
      {"柏林", kPinyin, "", "Bolin"},
      // 莘 is shen where a prefix shows Shandong, whose 莘县 names it; xin elsewhere.
      {"聊城市莘县莘桥村", kPinyin, "", "Liaocheng Shi Shen Xian Shenqiao Cun"},
      {"莘村", kPinyin, "", "Xin Cun"},
      {"蔚县蔚家庄村", kPinyin, "", "Yu Xian Yujiazhuang Cun"},
      {"蔚村", kPinyin, "", "Wei Cun"},
      // 石 is shi in words too: the measure dan names no place.
      {"千石社区", kPinyin, "", "Qianshi Shequ"},
      // 朝 of the morning light, 行 of a row of trees, 厦 of a mansion.
      {"朝霞街道", kPinyin, "", "Zhaoxia Jiedao"},
      {"朝阳街道", kPinyin, "", "Chaoyang Jiedao"},
      {"竹行街道", kPinyin, "", "Zhuhang Jiedao"},
      {"行宫街道", kPinyin, "", "Xinggong Jiedao"},
      {"树行村", kPinyin, "", "Shuhang Cun"},
      // 重 of renewal; heavy elsewhere.
      {"重兴寺村", kPinyin, "", "Chongxingsi Cun"},
      {"重量村", kPinyin, "", "Zhongliang Cun"},
      // 解 alone is the surname; in a word, even a name's, it unties.
      {"解村", kPinyin, "", "Xie Cun"},
      {"解放村", kPinyin, "", "Jiefang Cun"},
      {"广厦路", kPinyin, "", "Guangsha Lu"},
      {"厦滘村", kPinyin, "", "Xiajiao Cun"},
      // 曾 of its own is the surname; "once" lives in words.
      {"曾溪镇", kPinyin, "", "Zengxi Zhen"},
      {"曾村", kPinyin, "", "Zeng Cun"},  // a one-character specific too
      {"曾经路", kPinyin, "", "Cengjing Lu"},
      // 埔 of its own is pu, bu only in 大埔; 都 is du in words too; a few words read otherwise
      // in a name than in text.
      {"埔心村", kPinyin, "", "Puxin Cun"},
      {"大埔县", kPinyin, "", "Dabu Xian"},
      {"药都社区", kPinyin, "", "Yaodu Shequ"},
      {"民乐县", kPinyin, "", "Minle Xian"},
      {"洗马林镇", kPinyin, "", "Ximalin Zhen"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Characters of village and town names whose place-name reading is not the one of running text,
// each with the names where it must not hold.
TEST_F(RealNameRulesTest, PlaceNameReadingsOfTownAndVillageCharacters) {
  const Case cases[] = {
      // 咀 is a point of land, zui, in any word of a name, and beside the fixed 尖沙咀.
      {"杨咀村", kPinyin, "", "Yangzui Cun"},
      {"王家咀村", kPinyin, "", "Wangjiazui Cun"},
      {"咀头社区", kPinyin, "", "Zuitou Shequ"},
      {"尖沙咀", kPinyin, "", "Jianshazui"},
      // 垌 and 峒 are dong; a prefix of Hubei makes 垌 tong, and the fixed 垌冢 and 崆峒 keep tong.
      {"大垌镇", kPinyin, "", "Dadong Zhen"},
      {"上垌村", kPinyin, "", "Shangdong Cun"},
      {"广西壮族自治区大垌镇", kPinyin, "", "Guangxi Zhuangzu Zizhiqu Dadong Zhen"},
      {"湖北省上垌村", kPinyin, "", "Hubei Sheng Shangtong Cun"},
      {"垌冢镇", kPinyin, "", "Tongzhong Zhen"},
      {"峒中镇", kPinyin, "", "Dongzhong Zhen"},
      {"西崆峒村", kPinyin, "", "Xikongtong Cun"},
      {"崆峒山景区", kPinyin, "", "Kongtongshan Jingqu"},
      // 峤 qiao, 湫 qiu, 乾 qian, 堤 di, 齐 qi, 垸 yuan, 甽 zhen, in words too.
      {"东峤镇", kPinyin, "", "Dongqiao Zhen"},
      {"龙湫社区", kPinyin, "", "Longqiu Shequ"},
      {"乾州街道", kPinyin, "", "Qianzhou Jiedao"},
      {"乾坤湾镇", kPinyin, "", "Qiankunwan Zhen"},
      {"西堤头镇", kPinyin, "", "Xiditou Zhen"},
      {"前齐庄村", kPinyin, "", "Qianqizhuang Cun"},
      {"新垸子村", kPinyin, "", "Xinyuanzi Cun"},
      // A traditional 乾 made 干 reads as its simplified form, unless a common word holds it.
      {"乾豐鎮", kPinyin, "", "Qianfeng Zhen"},
      {"乾燥鎮", kPinyin, "", "Ganzao Zhen"},
      // 凹 is the hollow of the north, wa; a prefix of the south-east coast or Jiangxi makes it ao.
      {"王石凹街道", kPinyin, "", "Wangshiwa Jiedao"},
      {"杏树凹村", kPinyin, "", "Xingshuwa Cun"},
      {"福建省松凹村", kPinyin, "", "Fujian Sheng Song'ao Cun"},
      {"茂名市黄泥凹村", kPinyin, "", "Maoming Shi Huangni'ao Cun"},
      // 圈 after livestock is their pen, juan, in words too; elsewhere a ring, quan.
      {"马圈子镇", kPinyin, "", "Majuanzi Zhen"},
      {"牛圈村", kPinyin, "", "Niujuan Cun"},
      {"小羊圈村", kPinyin, "", "Xiaoyangjuan Cun"},
      {"圈头乡", kPinyin, "", "Quantou Xiang"},
      {"赵家圈镇", kPinyin, "", "Zhaojiaquan Zhen"},
      // 桔 is the orange, ju, except in 桔梗, the bellflower.
      {"桔园镇", kPinyin, "", "Juyuan Zhen"},
      {"桔子林村", kPinyin, "", "Juzilin Cun"},
      {"桔梗村", kPinyin, "", "Jiegeng Cun"},
      // 阿家 is a family's place, a jia, not a husband's mother.
      {"阿家沟村", kPinyin, "", "Ajiagou Cun"},
      // Fixed readings of single places: 庄行 of Shanghai, 浚州 of Xun county.
      {"庄行镇", kPinyin, "", "Zhuanghang Zhen"},
      {"浚州街道", kPinyin, "", "Xunzhou Jiedao"},
      {"甘浚镇", kPinyin, "", "Ganjun Zhen"},
      {"通州区漷县镇", kPinyin, "", "Tongzhou Qu Huoxian Zhen"},
      {"太姥山镇", kPinyin, "", "Taimushan Zhen"},
      {"祭城路街道", kPinyin, "", "Zhaichenglu Jiedao"},
      {"繁塔街道", kPinyin, "", "Pota Jiedao"},
      {"繁城镇", kPinyin, "", "Fancheng Zhen"},
      {"姥桥镇", kPinyin, "", "Laoqiao Zhen"},
      // Surnames and settlements that words of the dictionaries read otherwise.
      {"大贾庄村", kPinyin, "", "Dajiazhuang Cun"},
      {"冯河村", kPinyin, "", "Fenghe Cun"},
      {"金山屯镇", kPinyin, "", "Jinshantun Zhen"},
      {"安宅村", kPinyin, "", "Anzhai Cun"},
      {"五车堰村", kPinyin, "", "Wucheyan Cun"},
      {"麦盖提镇", kPinyin, "", "Maigaiti Zhen"},  // fixed: not the surname ge of 盖家庄
      {"盖家庄村", kPinyin, "", "Gejiazhuang Cun"},
      {"乌什塔拉回族民族乡", kPinyin, "", "Wushitala Huizu Minzu Xiang"},
      // English keeps the pinyin of the specific.
      {"沙咀村", kEnglish, "", "Shazui Village"},
      {"新垌镇", kEnglish, "", "Xindong Town"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, AReadingOfOnePlaceStaysThere) {
  const Case cases[] = {
      {"六合区", kPinyin, "", "Luhe Qu"},
      {"南京市六合区龙袍街道", kPinyin, "", "Nanjing Shi Luhe Qu Longpao Jiedao"},
      {"六合镇", kPinyin, "", "Liuhe Zhen"},
      {"六合彝族乡", kPinyin, "", "Liuhe Yizu Xiang"},
      {"六合区", kEnglish, "", "Luhe District"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, StationsCampusesAndGeneralTermsAfterAPlace) {
  const Case cases[] = {
      // A station or stop takes the square or park it is named after as a term of its own.
      {"人民广场地铁站", kEnglish, "", "People's Square Metro Station"},
      {"中山公园地铁站", kEnglish, "", "Zhongshan Park Metro Station"},
      {"人民广场公交站", kEnglish, "", "People's Square Bus Stop"},
      {"人民广场地铁站", kPinyin, "", "Renmin Guangchang Ditiezhan"},
      // A campus keeps the school's chain, with the street the school is named after.
      {"解放路小学东校区", kEnglish, "", "Jiefang Road Primary School East Campus"},
      {"人民路小学东校区", kPinyin, "", "Renmin Lu Xiaoxue Dongxiaoqu"},
      {"四川大学华西校区", kEnglish, "", "Sichuan University Huaxi Campus"},
      {"人民医院分院", kEnglish, "", "People's Hospital Branch"},
      // General terms of the glossary.
      {"县革命纪念馆", kEnglish, "", "County Revolutionary Memorial Hall"},
      {"井冈山革命纪念馆", kPinyin, "", "Jinggangshan Geming Jinianguan"},
      // 环城 names a road of its own, also without a direction.
      {"环城路", kEnglish, "", "Huancheng Road"},
      {"环城路", kPinyin, "", "Huancheng Lu"},
      {"环城北路", kEnglish, "", "Huancheng North Road"},
      // 路口 right after a name is the crossing of that name's road.
      {"人民路口", kEnglish, "", "Renmin Road Intersection"},
      {"人民路路口", kEnglish, "", "Renmin Road Intersection"},
      {"二环路口", kEnglish, "", "2nd Ring Road Intersection"},
      {"十字路口", kEnglish, "", "Crossroads"},
      {"人民路口", kPinyin, "", "Renmin Lukou"},
      // Single characters of a long term in a row are one word; a unit alone stays a word.
      {"人民路过街天桥", kPinyin, "", "Renmin Lu Guojie Tianqiao"},
      {"过街天桥", kPinyin, "", "Guojie Tianqiao"},
      {"县人民医院", kPinyin, "", "Xian Renmin Yiyuan"},
      {"公共厕所", kPinyin, "", "Gonggong Cesuo"},
      // 店 alone after a model or brand in Latin letters or digits is its store.
      {"丰田4S店", kEnglish, "", "Toyota 4S Store"},
      {"KFC店", kEnglish, "", "KFC Store"},
      // A bare unit before a park or garden is the city's or county's own, as before an institution.
      {"市植物园", kEnglish, "", "Botanical Garden"},
      {"县人民公园", kEnglish, "", "County People's Park"},
      {"市植物园", kPinyin, "", "Shi Zhiwuyuan"},
      {"7天连锁酒店丁厂店", kEnglish, "", "7 Days Inn Dingchang Branch"},
      {"好乐迪KTV人民路店", kEnglish, "", "Haoledi KTV Renmin Road Branch"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, AMinorityNameHasOneEnglishFormWhereverItStands) {
  const Case cases[] = {
      {"呼伦贝尔市", kEnglish, "", "Hulunbuir"},
      {"呼伦贝尔市海拉尔区", kEnglish, "", "Hailar District, Hulunbuir"},
      {"呼伦贝尔市人民医院", kEnglish, "", "Hulunbuir People's Hospital"},
      {"呼和浩特市新城区", kEnglish, "", "Xincheng District, Hohhot"},
      // The romanisation keeps the gazetteer's form.
      {"呼伦贝尔市海拉尔区", kPinyin, "", "Hulun Buir Shi Haila'er Qu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(RealNameRulesTest, NumberedRingsWithTheirSidesSectionsAndSideRoads) {
  const Case cases[] = {
      // A direction before the numbered ring is its side, not a name with a numeral.
      {"南一环路", kEnglish, "", "South 1st Ring Road"},
      {"南二环路", kEnglish, "", "South 2nd Ring Road"},
      {"南一环路", kPinyin, "", "Nan Yihuanlu"},
      {"南一路", kEnglish, "", "South 1st Road"},
      {"经一路", kEnglish, "", "Jingyi Road"},
      // A side and section after the ring.
      {"一环路南三段", kEnglish, "", "1st Ring Road South Section 3"},
      {"二环路西一段", kEnglish, "", "2nd Ring Road West Section 1"},
      {"二环路西一段", kPinyin, "", "Erhuanlu Xi Yiduan"},
      {"三环路北段", kEnglish, "", "3rd Ring Road North"},
      // The ring's side road.
      {"东二环辅路", kEnglish, "", "East 2nd Ring Road Side Road"},
      {"东二环辅路", kPinyin, "", "Dong Erhuan Fulu"},
      {"二环辅路", kEnglish, "", "2nd Ring Road Side Road"},
      {"二环西路", kEnglish, "", "2nd Ring Road West"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A province, city or county written with or without its unit before a name of its own, at the
// start of a name or after a bank or brand, is a word of its own; a city's characters inside a
// longer word, an established name, a village's or community's name and a city with a generic alone
// stay whole.
TEST_F(RealNameRulesTest, APlaceBeforeANameOfItsOwnIsAWordOfItsOwn) {
  const Case cases[] = {
      {"北京同仁医院", kPinyin, "", "Beijing Tongren Yiyuan"},
      {"北京同仁医院", kEnglish, "", "Beijing Tongren Hospital"},
      {"郑州黄河大桥", kEnglish, "", "Zhengzhou Yellow River Bridge"},
      // A street named after a river or sea keeps the name's pinyin (Huanghe Road, not the river).
      {"郑州黄河路", kEnglish, "", "Zhengzhou Huanghe Road"},
      {"沧州渤海路", kEnglish, "", "Cangzhou Bohai Road"},
      {"武汉解放大道", kEnglish, "", "Wuhan Jiefang Avenue"},
      {"成都人民南路", kEnglish, "", "Chengdu Renmin South Road"},
      {"杭州北收费站", kEnglish, "", "Hangzhou North Toll Station"},
      {"中国银行杭州市西湖支行", kPinyin, "", "Zhongguo Yinhang Hangzhou Shi Xihu Zhihang"},
      {"中国农业银行南京城北支行", kPinyin, "", "Zhongguo Nongye Yinhang Nanjing Chengbei Zhihang"},
      {"中国邮政储蓄银行杭州市余杭区支行", kEnglish, "", "Postal Savings Bank of China Hangzhou Yuhang District Sub-branch"},
      {"肯德基（长沙五一广场店）", kEnglish, "", "KFC (Changsha Wuyi Square Branch)"},
      {"麦当劳（北京西单店）", kPinyin, "", "Maidanglao (Beijing Xidan Dian)"},
      {"国网浙江省电力有限公司", kEnglish, "", "State Grid Zhejiang Electric Power Co., Ltd."},
      {"国网浙江省电力有限公司", kPinyin, "", "Guowang Zhejiang Sheng Dianli Youxian Gongsi"},
      {"中国银行杭州市西湖支行", kEnglish, "", "Bank of China Hangzhou Xihu Sub-branch"},
      {"中国农业银行南京城北支行", kEnglish, "", "Agricultural Bank of China Nanjing Chengbei Sub-branch"},
      // The segmentation reads the place, its unit and the district as one word.
      {"国家税务总局上海市浦东新区税务局", kPinyin, "", "Guojia Shuiwu Zongju Shanghai Shi Pudong Xinqu Shuiwuju"},
      {"国家税务总局上海市浦东新区税务局", kEnglish, "",
       "State Taxation Administration Shanghai Pudong New Area Taxation Bureau"},
      // A minority-language place keeps its English form.
      {"呼伦贝尔农垦三河农牧场有限公司", kEnglish, "", "Hulunbuir Nongkensanhenongmuchang Co., Ltd."},
      {"格尔木农垦有限公司", kEnglish, "", "Golmud Nongken Co., Ltd."},
      {"内蒙古武川经济开发区", kEnglish, "", "Inner Mongolia Wuchuan Economic Development Zone"},
      // An institution named after the place keeps it (the bank of 宁波).
      {"宁波银行江东支行", kPinyin, "", "Ningbo Yinhang Jiangdong Zhihang"},
      // Stay whole.
      {"中山大学", kEnglish, "", "Sun Yat-sen University"},
      {"广州塔", kEnglish, "", "Canton Tower"},
      {"三明治店", kPinyin, "", "Sanmingzhidian"},
      {"南京路", kEnglish, "", "Nanjing Road"},
      {"南京西路", kEnglish, "", "Nanjing West Road"},
      {"北京路步行街", kEnglish, "", "Beijing Road Pedestrian Street"},
      {"延安西路", kEnglish, "", "Yan'an West Road"},
      {"北京站", kEnglish, "", "Beijing Railway Station"},
      {"温州南站", kEnglish, "", "Wenzhou South Railway Station"},
      {"太平川机械林场", kPinyin, "", "Taipingchuanjixie Linchang"},
      // Towns, villages and communities whose names begin with a city's characters.
      {"大同夭乡", kPinyin, "", "Datongyao Xiang"},
      {"东营坊乡", kPinyin, "", "Dongyingfang Xiang"},
      {"中山门街道", kPinyin, "", "Zhongshanmen Jiedao"},
      {"平原里北区社区居委会", kPinyin, "", "Pingyuanlibeiqu Shequ Juweihui"},
      {"青阳社区居委员会", kPinyin, "", "Qingyangshequju Weiyuanhui"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
