// The generic terms that end the POI names of a national map, walked class by class: each name
// carries a realistic specific (a town's quarter, a village, a bare county or city unit, a company
// name) so that a missing term shows as a specific glued to the untranslated generic. Names that
// bear the terms' characters as a place of their own must keep their place reading.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

// Checks the English and pinyin that the converter gives for the generic words ending POI names.
// Each test fills a local table of source name, output mode and expected text, then hands it to
// expectAll, which the class takes from its base; the class itself adds only the suite's name.
// Most rows have a translated term after a romanised specific or a bare 县. The last test pulls the
// other way with names that hold the same characters as part of a place, so a term added for the
// earlier tests has to pass that one too.
class PoiVocabularyTest : public NameTableTest {};

// A bare 县 stays as "County", but the bare 市 before 第一中等专业学校 leaves no word in the English, which
// starts at "No. 1". Terms whose English puts the qualifier last still keep the unit in front, as
// in "County School for the Deaf".
TEST_F(PoiVocabularyTest, SchoolsAndHealthServices) {
  // In 市第一中等专业学校 the characters 一中 run across two words: 第一 gives "No. 1" and 中等 gives
  // "Secondary". Reading 一中 as a numbered middle school, right for 郑州一中, would break this row.
  const Case cases[] = {
      {"李家村完全小学", kEnglish, "", "Lijia Village Complete Primary School"},
      {"李家村完全小学", kPinyin, "", "Lijia Cun Wanquan Xiaoxue"},
      {"通达驾驶员培训学校", kEnglish, "", "Tongda Driver Training School"},
      {"县聋哑学校", kEnglish, "", "County School for the Deaf"},
      {"城关镇成人文化技术学校", kEnglish, "", "Chengguan Town Adult Culture and Technical School"},
      {"红星民族中学", kEnglish, "", "Hongxing Ethnic Middle School"},
      {"市第一中等专业学校", kEnglish, "", "No. 1 Secondary Specialized School"},
      {"湖南工业职业技术学院", kEnglish, "", "Hunan Industrial Vocational and Technical College"},
      {"牙科诊所", kEnglish, "", "Dental Clinic"},
      {"县皮肤病防治院", kEnglish, "", "County Dermatosis Prevention and Treatment Hospital"},
      {"城关镇计生服务站", kEnglish, "", "Chengguan Town Family Planning Service Station"},
      {"县卫生监督所", kEnglish, "", "County Health Supervision Institute"},
      {"县残疾人康复中心", kEnglish, "", "County Rehabilitation Center for Persons with Disabilities"},
      {"夕阳红老年公寓", kEnglish, "", "Xiyanghong Senior Apartments"},
      {"城北血液透析中心", kEnglish, "", "Chengbei Hemodialysis Center"},
      {"县耳鼻喉医院", kEnglish, "", "County ENT Hospital"},
      {"城东安宁疗护中心", kEnglish, "", "Chengdong Hospice Care Center"},
  };
  // The range is taken from the array itself, so a row can be added or removed without touching a
  // count.
  expectAll(std::begin(cases), std::end(cases));
}

// The same ending does not fix the English: 水务局 is a "Bureau" and 港务局 an "Authority", while 监督管理所
// is an "Office". The whole term has to match, not its last character. 城关镇 keeps "Town", and 城关
// without its unit is just "Chengguan".
TEST_F(PoiVocabularyTest, OfficesAndPublicServices) {
  // 县城市管理综合行政执法局 must be cut after 县, giving "County" and then "Urban Management". Taking 县城 as
  // the first word would leave 市 stranded and lose the term.
  const Case cases[] = {
      {"城关市场监督管理所", kEnglish, "", "Chengguan Market Regulation Office"},
      {"城关市场监督管理所", kPinyin, "", "Chengguan Shichang Jiandu Guanlisuo"},
      {"县水务局", kEnglish, "", "County Water Affairs Bureau"},
      {"城关镇畜牧兽医站", kEnglish, "", "Chengguan Town Animal Husbandry and Veterinary Station"},
      {"县农业技术推广中心", kEnglish, "", "County Agricultural Technology Extension Center"},
      {"城关镇武装部", kEnglish, "", "Chengguan Town Armed Forces Department"},
      {"县城市管理综合行政执法局", kEnglish, "", "County Urban Management and Comprehensive Law Enforcement Bureau"},
      {"城关公路养护站", kEnglish, "", "Chengguan Highway Maintenance Station"},
      {"县人民代表大会常务委员会", kEnglish, "", "County People's Congress Standing Committee"},
      {"李家村新时代文明实践站", kEnglish, "", "Lijia Village New Era Civilization Practice Station"},
      {"县融媒体中心", kEnglish, "", "County Media Convergence Center"},
      {"县港务局", kEnglish, "", "County Port Authority"},
      {"县军分区", kEnglish, "", "County Military Subdistrict"},
      {"城关干休所", kEnglish, "", "Chengguan Retired Cadres' Sanatorium"},
      {"县律师协会", kEnglish, "", "County Bar Association"},
      {"县就业服务中心", kEnglish, "", "County Employment Service Center"},
      {"县气象台", kEnglish, "", "County Meteorological Observatory"},
      {"县煤田地质队", kEnglish, "", "County Coalfield Geological Team"},
      {"县病虫害测报站", kEnglish, "", "County Pest Forecasting Station"},
      {"城关渔政管理站", kEnglish, "", "Chengguan Fishery Administration Station"},
      {"亚秀牧委会", kEnglish, "", "Yaxiu Herders' Committee"},
      {"亚秀牧委会", kPinyin, "", "Yaxiu Muweihui"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The offices of a county and a town are often signed by their short names.
TEST_F(PoiVocabularyTest, LocalOfficesByShortNameAndVillageServices) {
  // The English spells out what the short name stands for, while the pinyin follows the characters
  // as written: 发改委 is "Development and Reform Commission" but stays "Fagaiwei". The English may
  // also carry words that no character shows, such as "Rural" for 经管站, so these terms can't be
  // built up from their parts.
  const Case cases[] = {
      {"县发改委", kEnglish, "", "County Development and Reform Commission"},
      {"县发改委", kPinyin, "", "Xian Fagaiwei"},
      {"县住建局", kEnglish, "", "County Housing and Urban-Rural Development Bureau"},
      {"城关镇经管站", kEnglish, "", "Chengguan Town Rural Economic Management Station"},
      {"县森林防火检查站", kEnglish, "", "County Forest Fire Prevention Checkpoint"},
      {"县公共法律服务中心", kEnglish, "", "County Public Legal Service Center"},
      {"城东社区日间照料中心", kEnglish, "", "Chengdong Community Day Care Center"},
      {"李家村幸福院", kEnglish, "", "Lijia Village Senior Care Home"},
      {"诚信会计师事务所", kEnglish, "", "Chengxin Accounting Firm"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// 站 takes its English from the term around it: "Bus Stop" for 招呼站, "Taxi Stand" for 出租车停靠站,
// "Marshalling Yard" for 编组站. A fallback to "Station" would fail these rows.
TEST_F(PoiVocabularyTest, TransportAndShops) {
  // 城东手机城 has 城 at both ends: the first belongs to the specific "Chengdong", the last to the term
  // "Mobile Phone Mall". The river in 湘江船闸 stays romanised as "Xiangjiang", unlike the great
  // rivers that have an English name before a bridge.
  const Case cases[] = {
      {"湘江船闸", kEnglish, "", "Xiangjiang Ship Lock"},
      {"湘江船闸", kPinyin, "", "Xiangjiang Chuanzha"},
      {"李家村招呼站", kEnglish, "", "Lijia Village Bus Stop"},
      {"县机动车检测站", kEnglish, "", "County Motor Vehicle Inspection Station"},
      {"城东出租车停靠站", kEnglish, "", "Chengdong Taxi Stand"},
      {"城东电动汽车充电站", kEnglish, "", "Chengdong Electric Vehicle Charging Station"},
      {"李家村渡船码头", kEnglish, "", "Lijia Village Ferry Pier"},
      {"李家道班", kEnglish, "", "Lijia Road Maintenance Squad"},
      {"城东编组站", kEnglish, "", "Chengdong Marshalling Yard"},
      {"城南公交停保场", kEnglish, "", "Chengnan Bus Depot"},
      {"城关智能快递柜", kEnglish, "", "Chengguan Smart Parcel Locker"},
      {"城南汽配城", kEnglish, "", "Chengnan Auto Parts Mall"},
      {"李家村小卖部", kEnglish, "", "Lijia Village Grocery Store"},
      {"城关照相馆", kEnglish, "", "Chengguan Photo Studio"},
      {"城东旅行社", kEnglish, "", "Chengdong Travel Agency"},
      {"城东兽药店", kEnglish, "", "Chengdong Veterinary Drug Store"},
      {"县出租车公司", kEnglish, "", "County Taxi Company"},
      {"城关福利彩票投注站", kEnglish, "", "Chengguan Welfare Lottery Station"},
      {"城东家电维修部", kEnglish, "", "Chengdong Home Appliance Repair Shop"},
      {"城东门市部", kEnglish, "", "Chengdong Retail Shop"},
      {"城南洗车店", kEnglish, "", "Chengnan Car Wash"},
      {"城东手机城", kEnglish, "", "Chengdong Mobile Phone Mall"},
      {"城东月子中心", kEnglish, "", "Chengdong Postpartum Care Center"},
      // a county's state trading companies, by their trade
      {"县糖酒公司", kEnglish, "", "County Sugar and Liquor Company"},
      {"城东烟叶站", kEnglish, "", "Chengdong Tobacco Leaf Station"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A bank's established English comes first, then the office's own specific, then its generic, in
// the order of the source.
TEST_F(PoiVocabularyTest, BanksPostAndTelecom) {
  // 中国农业银行城关分理处 divides into 中国农业银行, 城关 and 分理处. In pinyin the bank is written as three words,
  // "Zhongguo Nongye Yinhang", and the generic as one, "Fenlichu".
  const Case cases[] = {
      {"中国农业银行城关分理处", kEnglish, "", "Agricultural Bank of China Chengguan Banking Office"},
      {"中国农业银行城关分理处", kPinyin, "", "Zhongguo Nongye Yinhang Chengguan Fenlichu"},
      {"城东自助银行", kEnglish, "", "Chengdong Self-service Bank"},
      {"城东证券营业部", kEnglish, "", "Chengdong Securities Branch"},
      {"李家村邮政代办所", kEnglish, "", "Lijia Village Postal Agency"},
      {"城南快递驿站", kEnglish, "", "Chengnan Express Station"},
      {"城东通信基站", kEnglish, "", "Chengdong Communication Base Station"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// The pinyin rows test where the specific ends: 河 stays joined in "Enge'erhe" and 泡 in
// "Hongqipao", with the generic starting a new word. The apostrophe marks a syllable that begins
// with a vowel inside a word.
TEST_F(PoiVocabularyTest, FarmsPlantsAndUtilities) {
  // 张三家庭农场 must be cut before 家庭, giving "Zhangsan" and "Family Farm"; joining 家 to the name would
  // destroy the term.
  const Case cases[] = {
      {"宏发种植专业合作社", kEnglish, "", "Hongfa Planting Professional Cooperative"},
      {"张三家庭农场", kEnglish, "", "Zhangsan Family Farm"},
      {"城关蔬菜种植基地", kEnglish, "", "Chengguan Vegetable Planting Base"},
      {"县国营林场", kEnglish, "", "County State-owned Forest Farm"},
      {"红旗奶牛场", kEnglish, "", "Hongqi Dairy Farm"},
      {"李家村碾米厂", kEnglish, "", "Lijia Village Rice Mill"},
      {"城北光伏电站", kEnglish, "", "Chengbei Photovoltaic Power Station"},
      {"县沥青拌合站", kEnglish, "", "County Asphalt Mixing Plant"},
      {"李家村提灌站", kEnglish, "", "Lijia Village Irrigation Pumping Station"},
      {"城东换热站", kEnglish, "", "Chengdong Heat Exchange Station"},
      {"恩格尔河灌区", kPinyin, "", "Enge'erhe Guanqu"},
      {"城东再生资源回收站", kEnglish, "", "Chengdong Recycling Station"},
      {"城南雨水泵站", kEnglish, "", "Chengnan Stormwater Pumping Station"},
      {"红旗泡水库管理所", kPinyin, "", "Hongqipao Shuiku Guanlisuo"},
      // mines and oilfields, with a mining group's trade before its company
      {"城关选矿厂", kEnglish, "", "Chengguan Ore Dressing Plant"},
      {"李家尾矿库", kEnglish, "", "Lijia Tailings Pond"},
      {"县矿业有限公司", kEnglish, "", "County Mining Co., Ltd."},
      {"胜利油田河口采油厂", kPinyin, "", "Shengli Youtian Hekou Caiyouchang"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// Some generics contain a unit's character without being that unit: 民俗村 is "Folk Village" after
// 城关, and 安置小区 is "Resettlement Community", not the "Residential Community" that a plain 小区 gives.
// 土楼 stays in pinyin even in English.
TEST_F(PoiVocabularyTest, TemplesMemorialsLeisureAndHousing) {
  // In 一八六团一连生活区 both numbered units form the specific, so they are written as one word,
  // "Yibaliutuanyilian", before "Shenghuoqu".
  const Case cases[] = {
      {"县革命烈士纪念碑", kEnglish, "", "County Revolutionary Martyrs' Monument"},
      {"县骨灰堂", kEnglish, "", "County Columbarium"},
      {"城南古窑址", kEnglish, "", "Chengnan Ancient Kiln Site"},
      {"李家村采摘园", kEnglish, "", "Lijia Village Fruit-picking Garden"},
      {"城东水上乐园", kEnglish, "", "Chengdong Water Park"},
      {"城南爱国主义教育基地", kEnglish, "", "Chengnan Patriotic Education Base"},
      {"城南露营地", kEnglish, "", "Chengnan Campsite"},
      {"城关森林管护站", kEnglish, "", "Chengguan Forest Protection Station"},
      {"城关民俗村", kEnglish, "", "Chengguan Folk Village"},
      {"城南摩崖石刻", kEnglish, "", "Chengnan Cliff Inscriptions"},
      {"李家村史馆", kEnglish, "", "Lijia Village History Museum"},
      {"城关会议旧址", kEnglish, "", "Chengguan Conference Site"},
      {"城北邻里中心", kEnglish, "", "Chengbei Neighborhood Center"},
      {"城北中西医诊所", kEnglish, "", "Chengbei Integrated Chinese and Western Medicine Clinic"},
      {"城南健身步道", kEnglish, "", "Chengnan Fitness Trail"},
      {"城东攀岩馆", kEnglish, "", "Chengdong Climbing Gym"},
      {"城关棋牌室", kEnglish, "", "Chengguan Chess and Card Room"},
      {"城关马术俱乐部", kEnglish, "", "Chengguan Equestrian Club"},
      {"李家土楼", kEnglish, "", "Lijia Tulou"},
      {"城关风雨桥", kEnglish, "", "Chengguan Wind and Rain Bridge"},
      {"城东栈道", kEnglish, "", "Chengdong Plank Road"},
      {"城南索道", kEnglish, "", "Chengnan Cableway"},
      {"县旅游集散中心", kEnglish, "", "County Tourist Distribution Center"},
      {"城关安置小区", kEnglish, "", "Chengguan Resettlement Community"},
      {"城南家属院", kEnglish, "", "Chengnan Residential Compound"},
      {"城东公租房", kEnglish, "", "Chengdong Public Rental Housing"},
      {"一八六团一连生活区", kPinyin, "", "Yibaliutuanyilian Shenghuoqu"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

// A term's characters that name a village, town, road or the specific of a POI stay in the name.
TEST_F(PoiVocabularyTest, PlacesBearingTheTermsKeepTheirNames) {
  // In 卧佛堂一村村民委员会 the first 村 is the unit "Cun" and the second opens "Cunmin", with the numeral
  // joined to the name as "Wofotangyi". 东古井子村民委员会 has a single 村, which goes to "Cunmin", so no
  // separate "Cun" appears. In English the doubled 村 of 吊脚楼村村民委员会 adds no "Village" before
  // "Villagers' Committee".
  const Case cases[] = {
      {"金店镇", kEnglish, "", "Jindian Town"},
      {"冷库村", kEnglish, "", "Lengku Village"},
      {"良种场社区", kEnglish, "", "Liangzhongchang Community"},
      {"泵站路", kEnglish, "", "Bengzhan Road"},
      {"商厦路", kEnglish, "", "Shangsha Road"},
      {"滨江公园", kEnglish, "", "Binjiang Park"},
      {"人大附中", kEnglish, "", "Renda Affiliated Middle School"},
      {"卧佛堂一村村民委员会", kPinyin, "", "Wofotangyi Cun Cunmin Weiyuanhui"},
      {"龙王庙下村村民委员会", kPinyin, "", "Longwangmiaoxia Cun Cunmin Weiyuanhui"},
      {"东古井子村民委员会", kPinyin, "", "Donggujingzi Cunmin Weiyuanhui"},
      {"思古桥村委会", kEnglish, "", "Siguqiao Villagers' Committee"},
      {"俱乐部街居委会", kEnglish, "", "Julebu Street Residents' Committee"},
      {"黄石港区", kPinyin, "", "Huangshigang Qu"},
      {"上古道村民委员会", kPinyin, "", "Shanggudao Cunmin Weiyuanhui"},
      {"查干敖包嘎查委员会", kPinyin, "", "Chagan'aobao Gacha Weiyuanhui"},
      {"天府民居北社区居民委员会", kPinyin, "", "Tianfuminjubei Shequ Jumin Weiyuanhui"},
      {"吊脚楼村村民委员会", kEnglish, "", "Diaojiaolou Villagers' Committee"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
