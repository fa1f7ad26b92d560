// Chain brands a national map's POI layer shows, by sector: each brand's own English where the
// name is its shop, office or outlet (alone, before its store or trade word, before a branch, in
// brackets), the place reading where the same characters name a village, road or county, and the
// branch, counter and service words of the outlets.
#include <iterator>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class ChainBrandsBySectorTest : public NameTableTest {};

TEST_F(ChainBrandsBySectorTest, SupermarketsAndFoodChains) {
  const Case cases[] = {
      {"物美", kEnglish, "", "Wumart"},
      {"物美超市（学院路店）", kEnglish, "", "Wumart Supermarket (Xueyuan Road Branch)"},
      {"物美超市（学院路店）", kPinyin, "", "Wumei Chaoshi (Xueyuan Lu Dian)"},
      {"物美大卖场人民路店", kEnglish, "", "Wumart Hypermarket Renmin Road Branch"},
      {"欧尚（城北店）", kEnglish, "", "Auchan (Chengbei Branch)"},
      {"好利来人民路店", kEnglish, "", "Holiland Renmin Road Branch"},
      {"巴黎贝甜万达广场店", kEnglish, "", "Paris Baguette Wanda Plaza Branch"},
      {"星巴克（凯德广场店）", kEnglish, "", "Starbucks (CapitaMall Branch)"},
      {"小肥羊火锅", kEnglish, "", "Little Sheep Hot Pot"},
      // A brand that ends in a street's character is the brand, not a lane.
      {"鹿角巷（万象城店）", kEnglish, "", "The Alley (The MixC Branch)"},
      // Dumplings and braised chicken rice name the shops of no listed brand too.
      {"张记水饺", kEnglish, "", "Zhangji Dumplings"},
      {"李记黄焖鸡米饭", kEnglish, "", "Liji Braised Chicken Rice"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(ChainBrandsBySectorTest, HotelsPharmaciesAndElectronics) {
  const Case cases[] = {
      {"宜必思酒店（火车站店）", kEnglish, "", "ibis Hotel (Railway Station Branch)"},
      {"福朋喜来登酒店", kEnglish, "", "Four Points by Sheraton"},
      {"锦江都城酒店", kEnglish, "", "Metropolo Hotel"},
      {"老百姓大药房解放路店", kEnglish, "", "LBX Pharmacy Jiefang Road Branch"},
      {"老百姓大药房解放路店", kPinyin, "", "Laobaixing Dayaofang Jiefang Lu Dian"},
      {"松下专卖店", kEnglish, "", "Panasonic Store"},
      {"荣耀授权体验店", kEnglish, "", "Honor Authorized Experience Store"},
      {"浪琴（万达广场店）", kEnglish, "", "Longines (Wanda Plaza Branch)"},
      {"鼎泰丰（国贸店）", kEnglish, "", "Din Tai Fung (Guomao Branch)"},
      {"爱康国宾体检中心", kEnglish, "", "iKang Physical Examination Center"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(ChainBrandsBySectorTest, CouriersPetrolAndCars) {
  const Case cases[] = {
      // A courier whose English says Express is not followed by its trade's Express again.
      {"韵达速递", kEnglish, "", "Yunda Express"},
      {"韵达速递（城关网点）", kEnglish, "", "Yunda Express (Chengguan Outlet)"},
      {"宅急送人民路营业部", kEnglish, "", "ZJS Express Renmin Road Branch"},
      {"中海油（城南加油站）", kEnglish, "", "CNOOC (Chengnan Gas Station)"},
      {"延长石油加油站", kEnglish, "", "Yanchang Petroleum Gas Station"},
      // The petrol companies' own shops by their brand, not the pinyin of its characters.
      {"中国石化易捷便利店", kEnglish, "", "Sinopec easy joy"},
      {"昆仑好客（城南店）", kEnglish, "", "uSmile (Chengnan Branch)"},
      {"比亚迪汽车展厅", kEnglish, "", "BYD Motor Showroom"},
      {"东风标致4S店", kEnglish, "", "Dongfeng Peugeot 4S Store"},
      {"领克4S店", kEnglish, "", "Lynk & Co 4S Store"},
      {"雅迪电动车人民路店", kEnglish, "", "Yadea Renmin Road Branch"},
      {"新奥燃气（城南营业厅）", kEnglish, "", "ENN Gas (Chengnan Business Hall)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// City and provincial banks by their own English, "Bank of <city>" or "<city> Bank" as each writes
// it, before their sub-branches too; rural banks and credit cooperatives by the glossary's pattern.
TEST_F(ChainBrandsBySectorTest, BanksAndCreditCooperatives) {
  const Case cases[] = {
      {"杭州银行西湖支行", kEnglish, "", "Bank of Hangzhou Xihu Sub-branch"},
      {"杭州银行西湖支行", kPinyin, "", "Hangzhou Yinhang Xihu Zhihang"},
      {"西藏银行", kEnglish, "", "Bank of Tibet"},
      {"哈尔滨银行", kEnglish, "", "Harbin Bank"},
      {"华融湘江银行", kEnglish, "", "Huarong Xiangjiang Bank"},
      {"汇丰银行北京分行", kEnglish, "", "HSBC Beijing Branch"},
      {"城关农信社", kEnglish, "", "Chengguan Rural Credit Cooperative"},
      {"浙江省农村信用社联合社", kEnglish, "", "Zhejiang Provincial Rural Credit Cooperative Union"},
      {"某县农村合作银行", kEnglish, "", "Mouxian Rural Cooperative Bank"},
      // Insurers by their companies' full names, with their offices.
      {"中国平安人寿保险股份有限公司", kEnglish, "", "Ping An Life Insurance Co., Ltd."},
      {"中国人民财产保险股份有限公司某某市分公司", kEnglish, "", "PICC Property and Casualty Co., Ltd. Moumou Branch"},
      {"中国人寿保险公司城关营销服务部", kEnglish, "", "China Life Insurance Company Chengguan Marketing Service Department"},
      // The national banks' short forms on their outlets' signs.
      {"工行", kEnglish, "", "ICBC"},
      {"中行（人民路支行）", kEnglish, "", "Bank of China (Renmin Road Sub-branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(ChainBrandsBySectorTest, CinemasEducationLotteryAndAgents) {
  const Case cases[] = {
      {"嘉禾影城（人民路店）", kEnglish, "", "Golden Harvest Cinema (Renmin Road Branch)"},
      {"保利国际影城", kEnglish, "", "Poly International Cinema"},
      {"中公教育（城关分校）", kEnglish, "", "Offcn Education (Chengguan Branch School)"},
      {"中国福利彩票（人民路投注站）", kEnglish, "", "China Welfare Lottery (Renmin Road Lottery Station)"},
      {"体彩投注站", kEnglish, "", "Sports Lottery Station"},
      {"我爱我家（西直门店）", kEnglish, "", "5i5j (Xizhimen Branch)"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The outlets' service words: a service station, an after-sales centre, a counter in a mall.
TEST_F(ChainBrandsBySectorTest, OutletWords) {
  const Case cases[] = {
      {"中国移动服务站", kEnglish, "", "China Mobile Service Station"},
      {"农机服务站", kEnglish, "", "Agricultural Machinery Service Station"},
      {"华为售后服务中心", kEnglish, "", "Huawei After-sales Service Center"},
      {"小米之家专柜", kEnglish, "", "Xiaomi Home Counter"},
      {"中国移动营业网点", kEnglish, "", "China Mobile Outlet"},
      {"物美便利超市", kEnglish, "", "Wumart Convenience Store"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The same characters as a place's name keep the place's reading: only a shop is the brand's.
TEST_F(ChainBrandsBySectorTest, PlacesWithABrandsCharacters) {
  const Case cases[] = {
      {"荣耀村", kEnglish, "", "Rongyao Village"},
      {"中行村", kEnglish, "", "Zhonghang Village"},
      {"浪琴村", kEnglish, "", "Langqin Village"},
      {"鹿角巷村", kEnglish, "", "Lujiaoxiang Village"},
      {"新日村", kEnglish, "", "Xinri Village"},
      {"松下村", kEnglish, "", "Songxia Village"},
      {"元祖村", kEnglish, "", "Yuanzu Village"},
      {"林肯路", kEnglish, "", "Linken Road"},
      {"嘉禾县", kEnglish, "", "Jiahe County"},
      {"嘉禾", kEnglish, "", "Jiahe"},
      {"水饺村", kEnglish, "", "Shuijiao Village"},
      {"服务站村", kEnglish, "", "Fuwuzhan Village"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
