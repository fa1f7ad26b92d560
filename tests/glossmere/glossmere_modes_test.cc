// What each mode code makes of a name, through the library's C functions on the built
// dictionaries: romanisation, translation, segmentation and script conversion.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

using ModesTest = LoadedConverterTest;

// One name goes through the codes in turn, so a difference between two rows comes from the mode
// alone. Each _N code is its partner plus 0x100, as 0x40601 and 0x40701, and since 中山路 holds no
// digits or symbols the two must agree here; the next test shows where they part.
TEST_F(ModesTest, ZhongshanRoadInEveryMode) {
  struct Case {
    const char* name;
    int mode;
    const char* want;
    // 1 goes with a name that was only romanised or cut into words, 0x200000 with a translated
    // generic term (路 to Road), 2 with the script conversions. 中山路 is written the same in both
    // scripts and still gives 2, so 2 does not mean that the text changed.
    int status;
  };
  // The C_E and C_ADDR codes mix two sources: 0x4065E reads 中山 in Cantonese (Zungsaan) but
  // translates 路 (Road). The SPELL codes join the syllables in lower case, 0x42701 joins them and
  // keeps the capitals, and 0x601 parts every syllable where 0x40601 makes one word of 中山.
  const Case cases[] = {
      {"TR_PY", 0x40601, "Zhongshan Lu", 1},
      {"TR_PY_N", 0x40701, "Zhongshan Lu", 1},
      {"TR_PY_T", 0x406D8, "Zhōngshān Lù", 1},
      {"TR_PY_N_T", 0x407D8, "Zhōngshān Lù", 1},
      {"TR_CTN", 0x40604, "Zungsaan Lou", 1},
      {"TR_CTN_N", 0x40704, "Zungsaan Lou", 1},
      {"TR_CTN_T", 0x40684, "Zung1saan1 Lou6", 1},
      {"TR_CTN_N_T", 0x40784, "Zung1saan1 Lou6", 1},
      {"TR_ENG", 0x4065A, "Zhongshan Road", 0x200000},
      {"TR_ENG_N", 0x4075A, "Zhongshan Road", 0x200000},
      {"TR_C_E", 0x4065E, "Zungsaan Road", 0x200000},
      {"TR_C_E_N", 0x4075E, "Zungsaan Road", 0x200000},
      {"TR_SPELL", 0x42401, "zhongshanlu", 1},
      {"TR_SPELL_N", 0x42501, "zhongshanlu", 1},
      {"TR_C_SPL", 0x42405, "zungsaanlou", 1},
      {"TR_C_SPL_N", 0x42505, "zungsaanlou", 1},
      {"TR_ADDR", 0x6065A, "Zhongshan Road", 0x200000},
      {"TR_ADDR_N", 0x6075A, "Zhongshan Road", 0x200000},
      {"TR_C_ADDR", 0x6065E, "Zungsaan Road", 0x200000},
      {"TR_C_ADDR_N", 0x6075E, "Zungsaan Road", 0x200000},
      {"TR_FULL_SPELL", 0x601, "Zhong Shan Lu", 1},
      {"ratio test", 0x42701, "ZhongshanLu", 1},
      {"TR_SEG", 0x800000, "中山路", 1},
      {"TR_SIMP", 0x10000000, "中山路", 2},
      {"TR_COMP", 0x20000000, "中山路", 2},
  };
  for (const Case& c : cases) {
    // The trace puts the row's name into the failure message. The checks are EXPECT, not ASSERT,
    // so a wrong row does not hide the ones after it.
    SCOPED_TRACE(c.name);
    Converted r = convertName(handle_, "中山路", c.mode);
    EXPECT_EQ(c.want, r.text);
    EXPECT_EQ(c.status, r.status);
  }
}

TEST_F(ModesTest, NonChineseCharactersAndTheNVariants) {
  struct Case {
    const char* name;
    const char* source;
    int mode;
    const char* want;
  };
  // An address is turned round, from Chinese order (largest unit first) to English order (smallest
  // first): 中山路88号2栋301室 starts with Room 301 and ends with the road. The house number joins its
  // road without a comma, the other units take one. An _N code removes the digit but not its unit,
  // so 号 is still read as Hao. In 南京市长江大桥 the characters 市长 are a word too (mayor), and the cut
  // must not fall around them.
  const Case cases[] = {
      {"digits kept", "中山路3号", 0x40601, "Zhongshan Lu 3 Hao"},
      {"_N drops digits", "中山路3号", 0x40701, "Zhongshan Lu Hao"},
      {"full-width letters become ASCII", "Ｇ４高速", 0x40601, "G4 Gaosu"},
      {"brackets become ASCII", "中山路（东段）", 0x40601, "Zhongshan Lu (Dongduan)"},
      {"ratio mode keeps only romanised characters", "ABC-123", 0x42701, ""},
      {"address units in English", "中山路88号2栋301室", 0x6065A, "Room 301, Building 2, No. 88 Zhongshan Road"},
      {"address with Chinese numerals", "中山路三号", 0x6065A, "No. 3 Zhongshan Road"},
      {"lane", "长乐路12弄", 0x6065A, "Lane 12, Changle Road"},
      {"segmentation into words", "南京市长江大桥", 0x800000, "南京市 长江大桥"},
      {"segmentation keeps other text as words", "长江大桥G4", 0x800000, "长江大桥 G4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, convertName(handle_, c.source, c.mode).text);
  }
}

TEST_F(ModesTest, PlaceNameRulesInPinyin) {
  struct Case {
    const char* name;
    const char* source;
    // Limits which generic terms may be split off. 河 is no administrative term, so 七里河 as "admin"
    // stays one word, Qilihe; with no kind given it is a river, Qili He.
    const char* kind;
    const char* want;
  };
  // The fixed readings are names whose characters are usually read otherwise: 重 as zhong, 六 as
  // liu, 单 as dan. The apostrophe stands inside a word before a syllable that starts with a vowel,
  // since Yanan could also be read ya-nan. 士林区 must split before 区; taking 林区 as the unit would
  // leave 士 alone.
  const Case cases[] = {
      {"fixed reading 重庆", "重庆市", "", "Chongqing Shi"},
      {"fixed reading 厦门", "厦门", "", "Xiamen"},
      {"fixed reading 六安 with apostrophe", "六安", "", "Lu'an"},
      {"fixed reading 蚌埠", "蚌埠", "", "Bengbu"},
      {"fixed reading 乐亭", "乐亭县", "", "Laoting Xian"},
      {"fixed reading 单县", "单县", "", "Shan Xian"},
      {"fixed reading 番禺", "番禺区", "", "Panyu Qu"},
      {"apostrophe before a", "延安", "", "Yan'an"},
      {"apostrophe before an e syllable", "西鄂", "", "Xi'e"},
      {"no apostrophe across words", "兴安 岭", "", "Xing'an Ling"},
      {"specific, ethnic name and unit apart", "三江侗族自治县", "", "Sanjiang Dongzu Zizhixian"},
      {"one-syllable specific stays apart in pinyin", "恒山", "", "Heng Shan"},
      {"a kind limits the generics", "七里河", "admin", "Qilihe"},
      {"without a kind every generic counts", "七里河", "", "Qili He"},
      {"a compound unit does not split a word", "士林区", "", "Shilin Qu"},
      {"the unit of an autonomous county", "三江侗族自治县", "admin", "Sanjiang Dongzu Zizhixian"},
      {"ü after l", "绿水村", "", "Lüshui Cun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, convertName(handle_, c.source, 0x40601, c.kind).text);
  }
}

TEST_F(ModesTest, EnglishTranslatesGenericsAndRomanisesTheSpecific) {
  struct Case {
    const char* name;
    const char* source;
    const char* want;
    // Tells how the English came about: 8 when the whole name has an established form, 0x200000
    // when a generic term was translated, 1 when the Chinese was only romanised, 0 when there was
    // no Chinese to convert.
    int status;
  };
  // 北路 is taken as one term, so the direction follows the name: Zhongshan North Road. 王家庄 has no
  // term to translate and comes out as in pinyin, with status 1 although the mode is English.
  const Case cases[] = {
      {"road", "中山路", "Zhongshan Road", 0x200000},
      {"established form", "恒山", "Mount Heng", 8},
      {"compound generic with a direction", "中山北路", "Zhongshan North Road", 0x200000},
      {"point of interest by meaning", "人民医院", "People's Hospital", 0x200000},
      {"nothing to translate", "王家庄", "Wangjiazhuang", 1},
      {"no Chinese at all", "G4", "G4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Converted r = convertName(handle_, c.source, 0x4065A);
    EXPECT_EQ(c.want, r.text);
    EXPECT_EQ(c.status, r.status);
  }
}

// The names a map-data team checks first, in map-style pinyin and in English, on the built
// dictionaries and the project's curated tables.
TEST_F(ModesTest, NamesMapTeamsCheckFirst) {
  struct Case {
    const char* name;
    const char* source;
    const char* pinyin;   // 0x40601
    const char* english;  // 0x4065A
  };
  // Several rows are pairs that mark where a rule stops. 经 has one syllable and takes the numeral
  // into the name (Jingyi Road), 高新 has two and leaves it to the street (1st Road). A bare 市
  // before a school is dropped in English, a bare 县 stays, and pinyin keeps both. Shaanxi is spelt
  // with a double a to tell 陕西 from 山西, which would otherwise read the same without tones.
  const Case cases[] = {
      {"a fixed whole-name reading keeps a term in the name", "洪洞", "Hongtong", "Hongtong"},
      {"the fixed reading stays before a generic", "洪洞县", "Hongtong Xian", "Hongtong County"},
      {"county and hospital chain, 山 of the name untranslated", "象山县人民医院", "Xiangshan Xian Renmin Yiyuan",
       "Xiangshan County People's Hospital"},
      {"town and government chain, 关 of the name untranslated", "城关镇人民政府", "Chengguan Zhen Renmin Zhengfu",
       "Chengguan Town People's Government"},
      {"河 of the name before a POI term untranslated", "天河体育中心", "Tianhe Tiyu Zhongxin", "Tianhe Sports Center"},
      {"one-syllable name with an ordinal", "经一路", "Jingyi Lu", "Jingyi Road"},
      {"one-syllable name with a two-digit ordinal", "经十路", "Jingshi Lu", "Jingshi Road"},
      {"longer name keeps the ordinal", "高新一路", "Gaoxin Yilu", "Gaoxin 1st Road"},
      {"a section after the road", "人民南路一段", "Renmin Nanlu Yiduan", "Renmin South Road Section 1"},
      {"a direction after the road", "广州大道中", "Guangzhou Dadao Zhong", "Guangzhou Avenue Middle"},
      {"a bare city before a school is left out", "市第一中学", "Shi Diyi Zhongxue", "No. 1 Middle School"},
      {"a bare county before a school stays", "县第一中学", "Xian Diyi Zhongxue", "County No. 1 Middle School"},
      {"a bare province is an adjective", "省人民医院", "Sheng Renmin Yiyuan", "Provincial People's Hospital"},
      {"an established brand before a transport term, in its words", "中国石化加油站", "Zhongguo Shihua Jiayouzhan",
       "Sinopec Gas Station"},
      {"village before its committee", "光明村村民委员会", "Guangming Cun Cunmin Weiyuanhui",
       "Guangming Villagers' Committee"},
      {"Shaanxi", "陕西", "Shaanxi", "Shaanxi"},
      {"Shaanxi inside a longer name", "陕西北路", "Shaanxi Beilu", "Shaanxi North Road"},
      {"a final direction with no street before it is the name", "河南", "Henan", "Henan"},
      {"a direction glued to a one-character name", "湖南路", "Hunan Lu", "Hunan Road"},
      {"fixed reading 宕昌", "宕昌县", "Tanchang Xian", "Tanchang County"},
      {"fixed reading 红寺堡", "红寺堡", "Hongsibao", "Hongsibao"},
      {"藏 of Tibet in a route name", "京藏高速", "Jingzang Gaosu", "Jingzang Expressway"},
      {"common words apart without a generic", "公用电话", "Gongyong Dianhua", "Gongyong Dianhua"},
      {"a long term cut into its words", "公共厕所", "Gonggong Cesuo", "Public Toilet"},
      {"a newsstand is not a pavilion", "报刊亭", "Baokanting", "Newsstand"},
      {"a proper name stays one word", "王家庄", "Wangjiazhuang", "Wangjiazhuang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both modes run on the same handle, pinyin first, so the English conversion also shows that
    // nothing left over from the pinyin one disturbs it.
    EXPECT_EQ(c.pinyin, convertName(handle_, c.source, 0x40601).text);
    EXPECT_EQ(c.english, convertName(handle_, c.source, 0x4065A).text);
  }
}

TEST_F(ModesTest, SpellingsAndReadingsOutsideMapStyle) {
  struct Case {
    const char* name;
    const char* source;
    int mode;
    // Only one row gives a kind: 公用电话 as "admin" is a single name, Gongyongdianhua, while the test
    // above expects Gongyong Dianhua for the same text without a kind.
    const char* kind;
    const char* want;
  };
  // The double a of Shaanxi stands in for the tone, so it appears in the search key but not in
  // Shǎnxī, where the mark already does the work, nor in 0x601, which spells single syllables. 長沙灣
  // and 长沙湾 must agree to the last tone digit, whichever script the source uses.
  const Case cases[] = {
      {"tone marks keep the plain syllable", "陕西", 0x406D8, "", "Shǎnxī"},
      {"the search key spells Shaanxi too", "陕西省", 0x42401, "", "shaanxisheng"},
      {"every syllable apart", "陕西", 0x601, "", "Shan Xi"},
      {"an administrative name is never a description", "公用电话", 0x40601, "admin", "Gongyongdianhua"},
      {"jyutping words apart too", "公用电话", 0x40604, "", "Gungjung Dinwaa"},
      {"traditional script is read as its simplified form", "長沙灣", 0x40684, "", "Coeng4saa1 Waan1"},
      {"curated Cantonese reading in simplified script", "长沙湾", 0x40684, "", "Coeng4saa1 Waan1"},
      {"Shek Kip Mei", "石硤尾", 0x40684, "", "Sek6gip3mei5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, convertName(handle_, c.source, c.mode, c.kind).text);
  }
}

TEST_F(ModesTest, ScriptConversionFallsBackToTheSourceOutsideGbk) {
  // OpenCC writes 倲 as 㑈 (U+3448), which GBK lacks: the source character stays.
  EXPECT_EQ("倲", convertName(handle_, "倲", 0x10000000).text);
  // The fallback works by character, not by name: 東 still becomes 东 although its neighbour has to
  // stay.
  EXPECT_EQ("东倲", convertName(handle_, "東倲", 0x10000000).text);
  // A source of mixed script: 臺 is already traditional and stays, 湾 becomes 灣.
  EXPECT_EQ("臺灣", convertName(handle_, "臺湾", 0x20000000).text);
  EXPECT_EQ("简体", convertName(handle_, "簡體", 0x10000000).text);
}

TEST_F(ModesTest, CharactersWithoutRomanisationStayAsTheyAre) {
  // GBK symbols have no reading: they are passed on as they are, as words of their own.
  char* result = nullptr;
  // The C function is called directly so that the GBK bytes themselves can be compared.
  GMTranslateName(handle_, gbk("中山路①").c_str(), &result, 0x40601, "", "");
  // Stops the test before a null pointer reaches std::string, which would be undefined behaviour.
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(gbk("Zhongshan Lu ①"), std::string(result));
  // This call may overwrite the text of the one before, which is why that result was checked
  // first. The _N code drops ① and must leave no space behind after Lu.
  GMTranslateName(handle_, gbk("中山路①").c_str(), &result, 0x40701, "", "");
  EXPECT_EQ("Zhongshan Lu", std::string(result));
}

TEST(CuratedTablesTest, EstablishedNamesAndOverrides) {
  // The three tables are the generic terms (term, pinyin, English, class), the established English
  // names and the script conversion overrides. 乾 is usually simplified to 干, so the last table is
  // what keeps 乾安县 as the county writes it.
  DictCopy dicts("路\tlu4\tRoad\troad\n南路\tnan2 lu4\tSouth Road\troad\n山\tshan1\tMountain\tmountain\n"
                 "河\the2\tRiver\twater\n",
                 "# name\tenglish\n峨眉山\tMount Emei\n黄河\tYellow River\n赤鱲角\tChek Lap Kok\n",
                 "t2s\t乾安縣\t乾安县\n");
  void* h = GMRLoadGlossmere(gbk(dicts.path()).c_str());
  // Leaves the test before a conversion on a null handle; there is nothing to unload at this
  // point.
  ASSERT_NE(nullptr, h);
  // Without an established form, a one-syllable specific keeps its generic in pinyin.
  Converted r = convertName(h, "恒山", 0x4065A);
  // The pinyin takes in 山 and the term is then translated as well, because Heng Mountain would
  // leave a bare syllable as the name. The project's own tables list 恒山, hence Mount Heng in the
  // tests above.
  EXPECT_EQ("Hengshan Mountain", r.text);
  EXPECT_EQ(0x200000, r.status);
  r = convertName(h, "峨眉山", 0x4065A);
  EXPECT_EQ("Mount Emei", r.text);
  EXPECT_EQ(8, r.status);
  r = convertName(h, "峨眉山", 0x6065A);  // an address that is one established name
  EXPECT_EQ("Mount Emei", r.text);
  EXPECT_EQ(8, r.status);
  // An established form also wins in the mode that reads names in Cantonese, so no Cantonese
  // reading of 黄河 appears.
  r = convertName(h, "黄河", 0x4065E);
  EXPECT_EQ("Yellow River", r.text);
  EXPECT_EQ(8, r.status);
  // Part of a longer name, the established name of a natural feature is the feature's, not the
  // street's; the established name of a place stays with its generic.
  r = convertName(h, "黄河路", 0x4065A);
  EXPECT_EQ("Huanghe Road", r.text);
  // The status follows the road term that was translated, not the established name found inside
  // the source.
  EXPECT_EQ(0x200000, r.status);
  // 角 is no generic term of this table and the name is no natural feature's, so its English form
  // is kept in front of 南路.
  EXPECT_EQ("Chek Lap Kok South Road", convertName(h, "赤鱲角南路", 0x4065A).text);
  EXPECT_EQ("Chek Lap Kok South Road", convertName(h, "赤鱲角南路", 0x4075A).text);
  EXPECT_EQ("乾安县", convertName(h, "乾安縣", 0x10000000).text);
  // The override also applies inside a longer text: 吉林 is converted as usual and 乾安縣 by its row.
  EXPECT_EQ("吉林乾安县", convertName(h, "吉林乾安縣", 0x10000000).text);
  // Gives up this handle's share of the loaded data and sets h to null; a handle left open would
  // keep the data loaded for later tests.
  GMUnloadGlossmere(&h);
}

// The splitting rules on a glossary of the test's own, so that they do not hang on the
// project's tables.
TEST(CuratedTablesTest, ChainsOfTermsAndEstablishedParts) {
  // Some rows are there to tempt the splitter: 洞, 山 and 南 are terms, yet 洪洞, 象山 and 河南 must keep
  // them as part of the name.
  DictCopy dicts(
      "路\tlu4\tRoad\troad\n南路\tnan2 lu4\tSouth Road\troad\n大道\tda4 dao4\tAvenue\troad\n"
      "中\tzhong1\tMiddle\tdirection\n南\tnan2\tSouth\tdirection\n一段\tyi1 duan4\tSection 1\tordinal\n"
      "一路\tyi1 lu4\t1st Road\tordinal\n洞\tdong4\tCave\twater\n山\tshan1\tMountain\tmountain\n"
      "县\txian4\tCounty\tadmin\n市\tshi4\tCity\tadmin\n村\tcun1\tVillage\tadmin\n"
      "第一中学\tdi4 yi1 zhong1 xue2\tNo. 1 Middle School\tpoi\n加油站\tjia1 you2 zhan4\tGas Station\ttransport\n"
      "村民委员会\tcun1 min2 wei3 yuan2 hui4\tVillagers' Committee\tpoi\n",
      "中国石化\tSinopec\n北京\tBeijing\n", "");
  void* h = GMRLoadGlossmere(gbk(dicts.path()).c_str());
  ASSERT_NE(nullptr, h);
  struct Case {
    const char* source;
    const char* pinyin;
    const char* english;
  };
  // 象山 shows that position decides: before 县 or 加油站 its 山 stays in the name, while 恒山 ends in 山
  // and is translated. 经一路 could match the row 一路, but 一 goes to the one-syllable name and 路 alone
  // is the term. In 光明村村民委员会 the English drops Village, since Villagers' Committee already says
  // it; the pinyin keeps Cun.
  const Case cases[] = {
      {"洪洞", "Hongtong", "Hongtong"},
      {"象山县第一中学", "Xiangshan Xian Diyi Zhongxue", "Xiangshan County No. 1 Middle School"},
      {"人民南路一段", "Renmin Nanlu Yiduan", "Renmin South Road Section 1"},
      {"广州大道中", "Guangzhou Dadao Zhong", "Guangzhou Avenue Middle"},
      {"河南", "Henan", "Henan"},
      {"经一路", "Jingyi Lu", "Jingyi Road"},
      {"市第一中学", "Shi Diyi Zhongxue", "No. 1 Middle School"},
      {"中国石化北京加油站", "Zhongguo Shihua Beijing Jiayouzhan", "Sinopec Beijing Gas Station"},
      {"中国石化象山加油站", "Zhongguo Shihua Xiangshan Jiayouzhan", "Sinopec Xiangshan Gas Station"},
      {"光明村村民委员会", "Guangming Cun Cunmin Weiyuanhui", "Guangming Villagers' Committee"},
      {"恒山", "Heng Shan", "Hengshan Mountain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(c.pinyin, convertName(h, c.source, 0x40601).text);
    EXPECT_EQ(c.english, convertName(h, c.source, 0x4065A).text);
  }
  GMUnloadGlossmere(&h);
}

TEST(CuratedTablesTest, HowGenericTermsAreSplitOff) {
  // Most of these terms end in another term of the table (东路 in 路, 新区 in 区, 侗族自治县 in 自治县), so the
  // rows test that the longer one is taken.
  DictCopy dicts(
      "路\tlu4\tRoad\troad\n东路\tdong1 lu4\tEast Road\troad\n步行街\tbu4 xing2 jie1\tPedestrian Street\troad\n"
      "大学\tda4 xue2\tUniversity\tpoi\n港\tgang3\tHarbour\twater\n人民医院\tren2 min2 yi1 yuan4\tPeople's Hospital\tpoi\n"
      "市\tshi4\tCity\tadmin\n区\tqu1\tDistrict\tadmin\n新区\txin1 qu1\tNew Area\tadmin\n"
      "一路\tyi1 lu4\t1st Road\tordinal\n自治县\tzi4 zhi4 xian4\tAutonomous County\tadmin\n"
      "侗族自治县\tdong4 zu2 zi4 zhi4 xian4\tDong Autonomous County\tadmin\n"
      "仡佬族苗族自治县\tge1 lao3 zu2 miao2 zu2 zi4 zhi4 xian4\tGelao and Miao Autonomous County\tadmin\n",
      "", "");
  void* h = GMRLoadGlossmere(gbk(dicts.path()).c_str());
  ASSERT_NE(nullptr, h);
  struct Case {
    const char* source;
    const char* pinyin;
    const char* english;
  };
  // With 区 alone, 浦东新区 would become a district called Pudongxin. 香港大学 must not be cut at 港, though
  // Harbour is in the table. The long autonomous county is one row in English, but its pinyin is
  // parted by ethnic name: Gelaozu Miaozu Zizhixian. 新区 has no name before it and is still
  // translated as a term on its own.
  const Case cases[] = {
      {"南京东路步行街", "Nanjing Donglu Buxingjie", "Nanjing East Road Pedestrian Street"},
      {"香港大学", "Xianggang Daxue", "Xianggang University"},
      {"北京市人民医院", "Beijing Shi Renmin Yiyuan", "Beijing People's Hospital"},
      {"经一路", "Jingyi Lu", "Jingyi Road"},
      {"三江侗族自治县", "Sanjiang Dongzu Zizhixian", "Sanjiang Dong Autonomous County"},
      {"务川仡佬族苗族自治县", "Wuchuan Gelaozu Miaozu Zizhixian", "Wuchuan Gelao and Miao Autonomous County"},
      {"士林区", "Shilin Qu", "Shilin District"},
      {"浦东新区", "Pudong Xinqu", "Pudong New Area"},
      {"新区", "Xinqu", "New Area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(c.pinyin, convertName(h, c.source, 0x40601).text);
    EXPECT_EQ(c.english, convertName(h, c.source, 0x4065A).text);
  }
  GMUnloadGlossmere(&h);
}

}  // namespace
}  // namespace test
}  // namespace tessaline
