// Wordings a map editor prints for common generics, the state-owned groups with their numbered
// bureaus, plants and branches, and the places of Taiwan by their own English, on the built
// dictionaries. Each table also holds the mainland places of the same characters, which keep the
// reading of a place.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class EditorWordingsAndStateGroupsTest : public NameTableTest {};

TEST_F(EditorWordingsAndStateGroupsTest, CommonGenericsInTheEditorsWording) {
  const Case cases[] = {
      {"柳林村党群服务中心", kEnglish, "", "Liulin Village Party and Mass Service Center"},
      {"滨河社区党群服务中心", kEnglish, "", "Binhe Community Party and Mass Service Center"},
      {"众诚汽车销售服务有限公司", kEnglish, "", "Zhongcheng Auto Sales and Service Co., Ltd."},
      {"城关邮政支局", kEnglish, "", "Chengguan Post Office"},
      {"马家清真餐厅", kEnglish, "", "Majia Muslim Restaurant"},
      {"县人才交流中心", kEnglish, "", "County Talent Exchange Center"},
      {"北京友谊医院", kEnglish, "", "Beijing Friendship Hospital"},
      {"德阳文庙", kEnglish, "", "Deyang Wenmiao Temple"},
      {"平遥古城", kEnglish, "", "Pingyao Ancient City"},
      {"红星机械厂", kEnglish, "", "Hongxing Machinery Factory"},
      {"城东消防救援站", kEnglish, "", "Chengdong Fire Station"},
      {"县客运码头", kEnglish, "", "County Passenger Terminal"},
      {"县行政审批服务中心", kEnglish, "", "County Administrative Examination and Approval Service Center"},
      {"镇广播电视站", kEnglish, "", "Town Radio and Television Station"},
      {"110千伏变电站", kEnglish, "", "110 kV Substation"},
      {"兰州牛肉拉面", kEnglish, "", "Lanzhou Beef Noodles"},
      {"县棉麻公司", kEnglish, "", "County Cotton and Jute Company"},
      {"平安保险代理有限公司", kEnglish, "", "Ping'an Insurance Agency Co., Ltd."},
      // A city's government, procuratorate and police are written without "Municipal".
      {"喀什市人民政府", kEnglish, "", "Kashi People's Government"},
      {"市人民检察院", kEnglish, "", "People's Procuratorate"},
      {"市公安局交通警察支队", kEnglish, "", "Public Security Bureau Traffic Police Detachment"},
      {"瑞幸咖啡（科技园店）", kEnglish, "", "Luckin Coffee (Science Park Branch)"},
      // The pinyin keeps the glossary's syllables, one word per lexicon word.
      {"众诚汽车销售服务有限公司", kPinyin, "", "Zhongcheng Qiche Xiaoshou Fuwu Youxian Gongsi"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EditorWordingsAndStateGroupsTest, StateGroupsBureausAndPlants) {
  const Case cases[] = {
      {"中铁十一局集团有限公司", kEnglish, "", "China Railway 11th Bureau Group Co., Ltd."},
      {"中铁二十二局", kEnglish, "", "China Railway 22nd Bureau"},
      {"中铁十一局集团第三工程有限公司", kEnglish, "", "China Railway 11th Bureau Group No. 3 Engineering Co., Ltd."},
      {"中建三局", kEnglish, "", "China Construction Third Engineering Bureau"},
      {"中建八局第一建设有限公司", kEnglish, "", "China Construction Eighth Engineering Bureau No. 1 Construction Co., Ltd."},
      {"中交一航局", kEnglish, "", "CCCC First Harbor Engineering Bureau"},
      {"中国水利水电第十一工程局", kEnglish, "", "Sinohydro Bureau 11"},
      // The group before its plant, mine or branch, the plant's place a word of its own.
      {"华能岳阳电厂", kEnglish, "", "Huaneng Yueyang Power Plant"},
      {"大唐洛阳热电厂", kEnglish, "", "Datang Luoyang Thermal Power Plant"},
      {"国能岳阳电厂", kEnglish, "", "CHN Energy Yueyang Power Plant"},
      {"中煤平朔集团", kEnglish, "", "China Coal Pingshuo Group"},
      {"中石化广州分公司", kEnglish, "", "Sinopec Guangzhou Branch"},
      {"中国石油兰州石化分公司", kEnglish, "", "PetroChina Lanzhou Petrochemical Branch"},
      {"中建七局第四建筑有限公司", kEnglish, "", "China Construction Seventh Engineering Bureau No. 4 Construction Co., Ltd."},
      {"中铁医院", kEnglish, "", "China Railway Hospital"},
      {"武钢第二医院", kEnglish, "", "WISCO Second Hospital"},
      // Communities, villages and towns named after the works or the dynasty keep their pinyin.
      {"中铁社区", kEnglish, "", "Zhongtie Community"},
      {"首钢社区", kEnglish, "", "Shougang Community"},
      {"中煤社区居民委员会", kEnglish, "", "Zhongmei Community Residents' Committee"},
      {"水电五局社区居民委员会", kEnglish, "", "Shuidianwuju Community Residents' Committee"},
      {"大唐庄村委会", kPinyin, "", "Datangzhuang Cunweihui"},
      {"大唐镇", kEnglish, "", "Datang Town"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST_F(EditorWordingsAndStateGroupsTest, TaiwanPlacesByTheirOwnEnglish) {
  const Case cases[] = {
      {"台北车站", kEnglish, "", "Taipei Main Station"},
      {"台北101", kEnglish, "", "Taipei 101"},
      {"高雄", kEnglish, "", "Kaohsiung"},
      {"基隆市", kEnglish, "", "Keelung City"},
      {"新竹县", kEnglish, "", "Hsinchu County"},
      {"桃园国际机场", kEnglish, "", "Taoyuan International Airport"},
      {"台中公园", kEnglish, "", "Taichung Park"},
      {"台北市信义区", kEnglish, "", "Xinyi District, Taipei"},
      // Traditional script reads as its simplified form.
      {"臺北車站", kEnglish, "", "Taipei Main Station"},
      // Mainland streets, villages and communities of the same characters are romanised.
      {"台东路", kEnglish, "", "Taidong Road"},
      {"新竹村", kEnglish, "", "Xinzhu Village"},
      {"新北区", kEnglish, "", "Xinbei District"},
      {"高雄社区", kEnglish, "", "Gaoxiong Community"},
      {"台北岭村委会", kPinyin, "", "Taibeiling Cunweihui"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
