// Splitting a run of Chinese characters into its specific part and the chain of generic terms
// at its end, with the cases where a term that seems to be there belongs to the name.
#include <cstring>

#include "name_converter.h"
#include "name_text.h"
#include "surname_reading.h"
#include "trade_words.h"

namespace glossmere {
namespace {

// True for the classes that continue a chain of generic terms towards the front of a name:
// behind an institution, a building, a transport term or a street the rest may be a street or
// an administrative name again; behind a direction or an ordinal, the street they qualify
// (广州大道中, 人民南路一段).
bool chainsOn(TermClass c) {
  return c == TermClass::kPoi || c == TermClass::kBuilding || c == TermClass::kTransport || c == TermClass::kRoad ||
         c == TermClass::kDirection || c == TermClass::kOrdinal;
}

// True for a ring road named by its number (一环, 二环路, 三环线).
bool numberedRing(const GenericTerm& t) {
  const std::string& e = t.english;
  return t.termClass == TermClass::kOrdinal && t.term.find(U'环') != std::u32string::npos && e.size() >= 9 &&
         e.compare(e.size() - 9, 9, "Ring Road") == 0;
}

// True for an inner or outer ring (内环, 外环路), whose side a direction before it names (北外环路 North
// Outer Ring Road), as it names a numbered ring's.
bool innerOrOuterRing(const GenericTerm& t) {
  return t.termClass == TermClass::kRoad && (t.term[0] == U'内' || t.term[0] == U'外') && t.term.size() >= 2 &&
         t.term[1] == U'环';
}

// True for a campus or branch of a school or hospital (东校区, 院区, 分校, 分院).
bool campusTerm(const GenericTerm& t) {
  if (t.termClass != TermClass::kPoi || t.term.size() < 2) return false;
  const std::u32string end = t.term.substr(t.term.size() - 2);
  return end == U"校区" || end == U"院区" || end == U"分校" || end == U"分院";
}

// True for a stop or station term (站, 地铁站, 公交站): the square or park it is named after comes
// before it as a term of its own (人民广场地铁站 People's Square Metro Station).
bool stationTerm(const GenericTerm& t) {
  return t.term.back() == U'站' && (t.term.size() == 1 || t.termClass == TermClass::kTransport);
}

// A car park (停车场, 地下停车场, 停车楼): the park, square or estate it serves comes before it as a term
// of its own (人民公园停车场 People's Park Parking Lot), as before a station.
bool parkingTerm(const GenericTerm& t) {
  return t.termClass == TermClass::kTransport && t.term.find(U"停车") != std::u32string::npos;
}

// A city's or county's port: 港 after the name of a division is the port of that city (大连港 Dalian
// Port, 连云港港 Lianyungang Port); after any other name it stays a harbour or a creek.
const GenericTerm kCityPort{U"港", {"gang3"}, "Port", TermClass::kTransport};

// An office of a bank or a company named after the place it is at (支行, 营业部, 营业厅, 营业所).
bool branchOffice(const GenericTerm& t) {
  return t.term == U"支行" || t.term == U"营业部" || t.term == U"营业厅" || t.term == U"营业所";
}

// Whether a term of class `c` may stand before an already split-off term of class `after`.
bool mayPrecede(TermClass c, TermClass after) {
  if (after == TermClass::kEntrance) return poiLike(c) || c == TermClass::kArea;
  if (after == TermClass::kTrade) return false;  // before a trade only another trade (taken apart)
  // A numbered lane of a street may name the street's side too: 中山路东一巷 (路 | 东 | 一巷).
  if (after == TermClass::kOrdinal) return c == TermClass::kRoad || c == TermClass::kDirection;
  if (after == TermClass::kDirection) return c == TermClass::kRoad;
  if (c == TermClass::kRoad) return true;
  return c == TermClass::kAdmin && after != TermClass::kRoad;
}

// An estate's zone named by its side (东区, 西区, 中区): an ordinal of two characters, a direction and 区.
bool estateZone(const GenericTerm& t) {
  if (t.termClass != TermClass::kOrdinal || t.term.size() != 2 || t.term[1] != U'区') return false;
  const char32_t side = t.term[0];
  return side == U'东' || side == U'西' || side == U'南' || side == U'北' || side == U'中';
}

// The longest unit a place-name prefix is read with (土家族苗族自治州).
constexpr size_t kMaxPrefixUnit = 12;

// The districts of two characters whose first may as well end the name: 林区, 新区, 矿区, 特区.
bool twoCharacterDistrict(std::u32string_view unit) {
  return unit == U"林区" || unit == U"新区" || unit == U"矿区" || unit == U"特区";
}

// Villages and communities name no place a longer name lies in (杏花村街道 is the subdistrict of
// 杏花村): their units never end a prefix.
bool villageLevel(const std::u32string& unit) { return unit == U"村" || unit == U"社区" || unit == U"嘎查"; }

// A town's, township's, subdistrict's or village's unit, or a body named after it (镇人民政府,
// 街道办事处): what stands before it is the division's name, romanised whole, not a bridge or an
// ancient city (太平桥街道 Taipingqiao Jiedao, 古城镇人民政府 Gucheng Town People's Government).
bool townOrVillageUnit(const GenericTerm& t) {
  const std::u32string& s = t.term;
  if (t.termClass == TermClass::kAdmin) {
    return s == U"镇" || s == U"乡" || s == U"街道" || s == U"街道办事处" || villageLevel(s);
  }
  if (!poiLike(t.termClass) || s.size() < 3) return false;
  return (s[0] == U'镇' || (s[0] == U'乡' && s[1] != U'村') || s.compare(0, 2, U"街道") == 0) &&
         s.find(U"委") == std::u32string::npos;
}

// A part of a named estate: its residential compound (阳光花园小区), one of its phases (翠湖花园二期) or
// numbered zones (锦绣花园一区).
// The estate's own area term may stand before it.
bool estatePart(const GenericTerm& t) {
  return t.term == U"小区" || (t.termClass == TermClass::kOrdinal && (t.term.back() == U'期' || t.term.back() == U'区'));
}

}  // namespace

void NameConverter::splitParts(size_t begin, size_t end, TermClass filter, std::vector<Part>* parts) {
  parts->clear();
  placedBrand_ = static_cast<size_t>(-1);
  if (const size_t brand = brandAfterPlace(begin, end)) {
    // A brand after the place of its shop (人民路肯德基, 南山区星巴克): the place is divided as a name of
    // its own, the brand is the specific.
    splitParts(begin, brand, filter, parts);
    for (Part& p : *parts) p.prefix = true;
    parts->push_back({brand, end, nullptr});
    placedBrand_ = brand;
    return;
  }
  // A sight listed whole, generic and all, after its city (西安大雁塔广场, 珠海长隆海洋王国); not an
  // institution of the same characters (温州电子科技大学 is no university of 电子科技大学's city).
  if (end - begin >= 4 && data_->glossary.endsSight(text_[end - 2], text_[end - 1]) &&
      landmarkAfterPlaces(begin, end, parts, true)) {
    return;
  }
  const Glossary& g = data_->glossary;
  constexpr int kMaxTail = 8;
  Part tail[kMaxTail];
  int tailCount = 0;
  size_t e = end;
  size_t maxLength = static_cast<size_t>(-1);
  if (const GenericTerm* branch = branchTermAt(begin, e)) {
    // A shop's branch: the branch's own place comes before it (肯德基人民路店: 人民 路 | 店).
    tail[tailCount++] = {e - branch->term.size(), e, branch};
    e -= branch->term.size();
  }
  while (tailCount < kMaxTail) {
    const GenericTerm* term = g.genericEndingAt(text_.data(), begin, e, filter, maxLength);
    if (term == nullptr) break;
    size_t start = e - term->term.size();
    if (estateZone(*term)) {
      // A zone named by its side is an estate's only right after the estate's area term (阳光花园东区
      // Yangguang Garden East Zone); elsewhere 区 is the district (攀枝花市东区, 城东区).
      const GenericTerm* estate =
          (tailCount == 0 || (tailCount == 1 && estatePart(*tail[0].generic))) && start >= begin + 2
              ? g.genericEndingAt(text_.data(), begin, start, filter, static_cast<size_t>(-1))
              : nullptr;
      // (or after a florid estate name of its own: 锦绣江南北区 Jinxiu Jiangnan North Zone)
      const bool florid = tailCount == 0 && floridEstateName(begin, start, e, filter, false);
      if (!florid && (estate == nullptr || estate->termClass != TermClass::kArea || estate->term.size() < 2 ||
                      estate->term.size() >= start - begin)) {
        maxLength = 1;
        continue;
      }
    }
    // A school's number ends the name or stands before its campus, after its place (八中村委会 is the
    // village 八中's committee, 张一中 a name).
    if (numberedSchoolAbbreviation(*term) && ((tailCount > 0 && !campusTerm(*tail[tailCount - 1].generic)) ||
                                              !placeOfNumberedSchool(begin, start))) {
      break;
    }
    const bool oneCharacterName = start > begin && oneCharacterNameBefore(begin, start);
    // 南一环路: the direction before a numbered ring is the ring's side, whatever the segmentation.
    const GenericTerm* side = start == begin + 1 ? g.genericEqualTo(text_.data(), begin, start) : nullptr;
    const bool ringAfterDirection =
        side != nullptr && side->termClass == TermClass::kDirection && (numberedRing(*term) || innerOrOuterRing(*term));
    // (a school's number is its own even where the lexicon lists the school: 合肥一中)
    const bool numberedSchool = numberedSchoolAbbreviation(*term) && placeOfNumberedSchool(begin, start);
    // A street's direction after a one-character name is the name's: 府西街 is Fuxi Jie, 站北路
    // Zhanbei Lu; after a longer name it is the street's side (中山北路 Zhongshan Beilu).
    const bool directionOfOneCharacterName =
        oneCharacterName && term->termClass == TermClass::kRoad && directionFirst(*term);
    if (term->term.size() >= 2 && start > begin && !ringAfterDirection && !numberedSchool &&
        (gluedAcross(start, oneCharacterName) || directionOfOneCharacterName) &&
        (term->termClass == TermClass::kAdmin || directionFirst(*term) || (pinyinRead_ && wordStarts_[start] == 0))) {
      // The first character of a compound unit or of a street with a direction belongs to the
      // name when it forms a word with the character before it: 士林区 is Shilin Qu, not Shi
      // Linqu; 湖南路 is Hunan Lu, not Hu Nanlu; any term when the segmentation reads it so too
      // (辛集市 is Xinji Shi, not Xin Jishi "market").
      maxLength = term->term.size() - 1;
      continue;
    }
    if (term->term.size() >= 2 && start > begin && poiLike(term->termClass) && pinyinRead_ && wordStarts_[start] == 0 &&
        data_->glossary.genericEqualTo(term->term.data(), 0, 1) != nullptr &&
        data_->glossary.genericEqualTo(term->term.data(), 0, 1)->termClass == TermClass::kDirection) {
      // An institution's part named by a direction begins a word: 四川大学华西校区 is the campus of
      // 华西, not the west campus of 华 (东校区 of 解放路小学东校区 is one).
      maxLength = term->term.size() - 1;
      continue;
    }
    if (twoCharacterDistrict(term->term) && start > begin && (oneCharacterName || endsWordAt(start))) {
      // A two-character unit in 区 does not leave a one-character name, nor split a word of the
      // name: 金林区 (伊春市金林区) is Jinlin Qu, 清新区 Qingxin Qu, 万柏林区 Wanbailin Qu; the
      // forestry district and the new area have names of their own (神农架林区, 浦东新区).
      maxLength = 1;
      continue;
    }
    if (term->term.size() >= 3 && term->term.front() == U'区' && poiLike(term->termClass) && start > begin &&
        pinyinRead_ && wordStarts_[start] == 0) {
      if (twoCharacterDistrict(std::u32string_view(text_).substr(start - 1, 2)) ||
          (start >= begin + 2 && text_.compare(start - 2, 3, U"自治区") == 0)) {
        // (so is an autonomous region's: 内蒙古自治区人民医院 is 内蒙古 自治区 | 人民医院)
        // A new area's institution: 浦东新区人民政府 is 浦东 新区 | 人民政府, not 浦东新 区人民政府.
        maxLength = term->term.size() - 1;
        continue;
      }
    }
    if (term->term.size() >= 3 && poiLike(term->termClass) && start >= begin + 4 &&
        (term->term.front() == U'县' || term->term.front() == U'州' || term->term.front() == U'旗') &&
        text_.compare(start - 2, 2, U"自治") == 0) {
      // An autonomous county's, prefecture's or banner's body keeps the unit whole: 丰宁满族自治县人民政府
      // is 丰宁 满族 自治县 | 人民政府, not 丰宁满族自治 县人民政府.
      maxLength = term->term.size() - 1;
      continue;
    }
    if (term->term.size() >= 3 && poiLike(term->termClass) && start >= begin + 3 && term->term.front() == U'区' &&
        text_[start - 1] == U'地') {
      // So does a prefecture's (喀什地区人民医院 is 喀什 地区 | 人民医院, not a district of 喀什地).
      maxLength = term->term.size() - 1;
      continue;
    }
    if (term->term.size() >= 2 && start > begin && fixedNameEndsInside(begin, start, e)) {
      // A name of the fixed readings ends inside the term: the term's first characters are the
      // name's (万柏林区 is 万柏林 区, Wanbailin Qu, not 万柏 林区).
      maxLength = term->term.size() - 1;
      continue;
    }
    if (start > begin && splitsFixedReading(start, e, *term)) {
      // A word of the name reads the term's characters otherwise: they are not that term
      // (洪洞 hong2 tong2 is Hongtong, not Hong Dong "cave"). A shorter term may still fit.
      maxLength = term->term.size() - 1;
      if (maxLength == 0) break;
      continue;
    }
    maxLength = static_cast<size_t>(-1);
    // Before a town's or village's unit or a villagers' committee only the units it lies in and the
    // street a community is named after are terms of their own; any other term is part of the
    // division's name (刘路桥村委会 is the committee of the village 刘路桥, not of a bridge). A
    // residents' committee may be a compound's or a works' (康乐小区居委会, 工业园区居委会), but a
    // bridge or a crossing before it is its place's name (陈罗桥居委会 Chenluoqiao, 丁路口居委会).
    const GenericTerm* unitAfter = tailCount > 0 ? tail[tailCount - 1].generic : nullptr;
    if (unitAfter != nullptr &&
        (townOrVillageUnit(*unitAfter) ||
         (villageCommittee(*unitAfter) &&
          (unitAfter->term[0] == U'村' || term->term.size() == 1 || term->term == U"路口"))) &&
        term->termClass != TermClass::kAdmin &&
        term->termClass != TermClass::kEthnic && !communityStreet(*term)) {
      break;
    }
    if (term->term.size() >= e - begin) {
      // A name that is nothing but a term is that term (公园 is a park); a specific part that
      // happens to be a term stays the specific (公园路 is Gongyuan Road).
      if (tailCount == 0 && (term->termClass == TermClass::kEntrance || term->termClass == TermClass::kTrade)) {
        break;  // 东门 and 建设 of their own are names
      }
      if (tailCount == 0) {
        parts->push_back({begin, end, term});
        return;
      }
      if (term->termClass == TermClass::kTrade && tradeBeforeTerm(*term, *tail[tailCount - 1].generic)) {
        // A trade or subject that is all of the name before its generic describes it (恐龙博物馆
        // Dinosaur Museum, 塑料制品厂 Plastic Products Factory).
        parts->push_back({begin, e, term});
        for (int k = tailCount - 1; k >= 0; --k) parts->push_back(tail[k]);
        return;
      }
      if (tail[tailCount - 1].generic->termClass == TermClass::kEntrance ||
          ((tail[tailCount - 1].generic->termClass == TermClass::kDirection ||
            (tail[tailCount - 1].generic->termClass == TermClass::kRoad && !directionFirst(*tail[tailCount - 1].generic))) &&
           numberedRing(*term)) ||
          (tailCount == 1 && isBranchTerm(tail[0].generic) &&
           (poiLike(term->termClass) || (term->termClass == TermClass::kArea && term->term.size() > 2) ||
            term->termClass == TermClass::kRoad)) ||
          // (an office at a place that is a POI by its generic: 人民广场营业厅 People's Square Business Hall;
          // a bare street before it is the street's name, 南街支行 Nanjie Sub-branch)
          (tailCount == 1 && branchOffice(*tail[0].generic) &&
           (poiLike(term->termClass) || (term->termClass == TermClass::kArea && term->term.size() > 2))) ||
          (tailCount == 1 && (stationTerm(*tail[0].generic) || parkingTerm(*tail[0].generic)) &&
           term->termClass == TermClass::kArea) ||
          (poiLike(tail[tailCount - 1].generic->termClass) && term->term.size() >= 2 &&
           !villageCommittee(*tail[tailCount - 1].generic) &&
           (poiLike(term->termClass) || (term->termClass == TermClass::kArea && term->term.back() == U'区') ||
            prefectureShortForm(*term)))) {
        // A numbered ring before the side and section it is divided into or its side road (一环路南三段
        // 1st Ring Road South Section 3, 二环辅路 2nd Ring Road Side Road), a gate of a place that is a term as a whole (人民公园东门, 火车站出口), the branch at
        // one (麦当劳（火车站店）: Railway Station Branch), the station of a square (人民广场站), an
        // institution's or a zone's own body (县委党校, 高新技术开发区管委会).
        parts->push_back({begin, e, term});
        for (int k = tailCount - 1; k >= 0; --k) parts->push_back(tail[k]);
        return;
      }
      break;
    }
    const GenericTerm* last = tailCount > 0 ? tail[tailCount - 1].generic : nullptr;
    if (term->termClass == TermClass::kQualifier) break;
    if (term->termClass == TermClass::kEntrance) {
      // A gate or an entrance ends the name right after the place it opens (人民公园东门 People's
      // Park East Gate, 火车站出口); 东门 and 南门 of their own, or after a name, are names.
      const GenericTerm* place = last == nullptr && start > begin
                                     ? g.genericEndingAt(text_.data(), begin, start, filter, static_cast<size_t>(-1))
                                     : nullptr;
      if (place == nullptr || (!poiLike(place->termClass) && place->termClass != TermClass::kArea)) break;
      tail[tailCount++] = {start, e, term};
      e = start;
      continue;
    }
    if (term->termClass == TermClass::kTrade) {
      // A trade is a term only before a company, body, facility or venue term, or before another trade
      // (华星电子科技有限公司, 自贡恐龙博物馆; trade_words.cc); a trade that ends a name stays in it.
      // A trade right after a chain brand, at the name's end or before its store word, names the
      // brand's shop or outlet (丰田汽车 Toyota Motor, 周大福珠宝 Chow Tai Fook Jewelry, 华为手机专卖店
      // Huawei Mobile Phones Store).
      if ((last == nullptr || (tailCount == 1 && poiLike(last->termClass))) && tradeOfBrand(begin, start, e)) {
        tail[tailCount++] = {start, e, term};
        e = start;
        break;
      }
      if (last == nullptr || !tradeBeforeTerm(*term, *last)) break;
      // A company or brand listed whole with its trade keeps its own English (华为技术有限公司 Huawei
      // Technologies Co., Ltd., 青岛啤酒博物馆 Tsingtao Beer Museum).
      if (start > begin && establishedAt(begin, e - begin) != nullptr) break;
      tail[tailCount++] = {start, e, term};
      e = start;
      continue;
    }
    // A community is named after its street, not after a village, unit, bridge or estate (冬奥村社区居委会:
    // 冬奥村 is the community's name; 建设路社区居委会 is the community of 建设路).
    if (last != nullptr && communityCommittee(*last) && !communityStreet(*term)) break;
    // A lane, 弄, is one after its street and number (临汾路三七五弄居委会); before a village's or a town's
    // unit or a villagers' committee the village is named so (五弄村, 下后弄村委会: the valleys of the
    // south-west and lanes that became villages), as any name is before its generic.
    if (last != nullptr && term->term == U"弄" &&
        ((villageCommittee(*last) && last->term[0] == U'村') || last->term == U"村" || last->term == U"屯" ||
         last->term == U"乡" || last->term == U"镇")) {
      break;
    }
    // (a bank's sub-branch or a company's sales office is named after its place as a shop's branch
    // is: 中国银行人民广场支行 People's Square Sub-branch, 顺丰速运五四路营业部 Wusi Road Branch)
    const bool afterBranch = tailCount == 1 && (isBranchTerm(tail[0].generic) || branchOffice(*tail[0].generic));
    const bool stationOfArea = tailCount == 1 && (stationTerm(*tail[0].generic) || parkingTerm(*tail[0].generic)) &&
                               term->termClass == TermClass::kArea &&
                               term->term.size() >= 2;
    if (afterBranch && term->termClass == TermClass::kArea && term->term.size() <= 2 && start > begin &&
        brandEnd(begin, e) == start) {
      break;  // 美宜佳便利店新城店: a bare area word right after the brand names the branch (Xincheng)
    }
    if (last != nullptr && term->term == U"村" && pinyinRead_ && wordStarts_[start] == 0) {
      // Inside the chain 村 does not split an established name that ends with it: 北京银行中关村支行
      // is the sub-branch at 中关村 (Zhongguancun), not at a village. (The divisions of a prefix are
      // established too, with their units: 浙江省人民医院.)
      size_t wordBegin = start;
      while (wordBegin > begin && wordStarts_[wordBegin] == 0) --wordBegin;
      if (establishedAt(wordBegin, e - wordBegin) != nullptr) break;
    }
    const bool bodyOfZone = last != nullptr && poiLike(last->termClass) && term->termClass == TermClass::kArea &&
                            term->term.size() >= 2 && term->term.back() == U'区';
    if (stationOfArea || bodyOfZone) {
      // (the committee of a zone: 高新技术开发区管委会 High-tech Development Zone Administrative Committee)
      // 人民广场站 People's Square Station, 中山公园站 Zhongshan Park Station.
    } else if (last != nullptr && last->termClass == TermClass::kRoad && !directionFirst(*last) && numberedRing(*term)) {
      // The side road of a ring: 东二环辅路 Dong Erhuan Fulu / East 2nd Ring Road Side Road.
    } else if (last != nullptr && campusTerm(*last) && poiLike(term->termClass) && term->term.size() >= 2) {
      // The school or hospital a campus belongs to, with the street it is named after before it:
      // 解放路小学东校区 Jiefang Road Primary School East Campus.
    } else if (last != nullptr && last->term == U"小区" && term->term == U"苑" && start - begin >= 2) {
      break;  // 西湖苑小区: the compound of the estate 西湖苑 (Xihuyuan Residential Community)
    } else if (last != nullptr && (term->termClass == TermClass::kArea || estateZone(*term)) && estatePart(*last)) {
      // The estate before its compound or phase: 阳光花园小区 Yangguang Garden Residential Community;
      // a zone before its phase (阳光小区北区二期).
    } else if (afterBranch && term->termClass != TermClass::kDirection &&
        (term->termClass != TermClass::kOrdinal || numberedStreetTerm(*term)) &&
        term->termClass != TermClass::kWater && term->termClass != TermClass::kMountain &&
        (term->term.size() >= 2 || term->termClass == TermClass::kRoad)) {
      // Before a branch any place, street or building names it (火车站店, 人民广场店, 万达广场店);
      // of the one-character terms only a street (丁厂店 is the shop at 丁厂, not a factory).
    } else if (tailCount > 0 && !mayPrecede(term->termClass, tail[tailCount - 1].generic->termClass)) {
      break;  // 香港大学: the harbour is part of the name, not a second generic
    }
    if (last != nullptr && term->term == U"桥" && start - begin >= 2 &&
        (last->termClass == TermClass::kRoad || last->termClass == TermClass::kOrdinal)) {
      break;  // 白石桥路: the street is named after a bridge, whose name is the street's (Baishiqiao Road)
    }
    if (tailCount > 0 && term->term.size() == 1 && term->termClass == TermClass::kAdmin &&
        poiLike(tail[tailCount - 1].generic->termClass) && tail[tailCount - 1].generic->term[0] != U'村' &&
        tail[tailCount - 1].generic->term[0] != U'居' && divisionNameEndsWith(begin, start)) {
      break;  // 中国银行新乡分行: 新乡 is the city, not a township 新 (Xinxiang Branch)
    }
    if (tailCount > 0 && term->term.size() == 1 && (start - begin == 1 || oneCharacterNameBefore(begin, start))) {
      // (also right after a prefix: 南浔区练市镇人民政府 is the town 练市, not a city 练)
      break;  // 双桥路: a one-character term inside the chain leaves no name of its own
    }
    if (start - begin == 1 && estateOwnWord(*term)) break;  // 丽景苑 Lijingyuan: one character keeps the estate's word
    tail[tailCount++] = {e - term->term.size(), e, term};
    e -= term->term.size();
    if (!chainsOn(term->termClass) && !estatePart(*term)) {
      // A park, square or farm described by its subject or trade goes on to that word (城北恐龙公园
      // Chengbei Dinosaur Park); any other word before it is the place's own name.
      // (only where it ends the name: 顺丰速运人民广场营业部 is the brand's office at a square)
      const GenericTerm* before = tailCount == 1 && e > begin
                                      ? g.genericEndingAt(text_.data(), begin, e, filter, static_cast<size_t>(-1))
                                      : nullptr;
      if (before == nullptr || before->termClass != TermClass::kTrade || !tradeBeforeTerm(*before, *term)) break;
    }
  }
  // The ethnic names before an autonomous unit or an ethnic township are words of their own
  // (广西壮族自治区 Guangxi Zhuangzu Zizhiqu, 茅兰沟满族蒙古族乡 Maolangou Manzu Mengguzu Xiang).
  if (tailCount > 0 && takesEthnicNames(*tail[tailCount - 1].generic)) {
    const std::u32string& unit = tail[tailCount - 1].generic->term;
    const bool withoutZu = unit.compare(0, 2, U"自治") == 0 || unit.find(U"民族") != std::u32string::npos;
    while (tailCount < kMaxTail) {
      const GenericTerm* ethnic = g.ethnicNameEndingAt(text_.data(), begin, e, withoutZu);
      if (ethnic == nullptr || ethnic->term.size() >= e - begin) break;
      // A people's name written without 族 that would leave a one-character name is the name's
      // own (内蒙古自治区: 内蒙古 is the region; 博尔塔拉蒙古自治州 Bo'ertala Menggu Zizhizhou).
      if (ethnic->term.back() != U'族' && e - ethnic->term.size() - begin < 2) break;
      tail[tailCount++] = {e - ethnic->term.size(), e, ethnic};
      e -= ethnic->term.size();
    }
  }
  // A direction word with no street before it belongs to the name: 陕西, 河南 and 山东 are
  // names, not the west, south and east of something.
  // Not after a place of Hong Kong or Macao, whose quarters are named so: 尖沙咀東 is the east of
  // 尖沙咀 (Tsim Sha Tsui East).
  // Nor between a name of two characters or more and a numbered street, where the direction is a
  // word of its own: 高新南五路 is Gaoxin South 5th Road (河东二路 stays Hedong: 河东 is a word).
  const bool sideOfNumberedStreet =
      tailCount >= 2 && pinyinRead_ && tail[tailCount - 2].generic->termClass == TermClass::kOrdinal &&
      !numberedRing(*tail[tailCount - 2].generic) && tail[tailCount - 1].begin - begin >= 2 &&
      wordStarts_[tail[tailCount - 1].begin] != 0 && wordStarts_[tail[tailCount - 1].end] != 0;
  if (tailCount > 0 && tail[tailCount - 1].generic->termClass == TermClass::kDirection &&
      !hongKongPlace(begin, tail[tailCount - 1].begin) && !sideOfNumberedStreet) {
    e = tail[--tailCount].end;
  }
  // (a village's committee holds no institution: 包子铺村委会 is the committee of the village 包子铺)
  const bool institution =
      tailCount > 0 && poiLike(tail[0].generic->termClass) && !villageCommittee(*tail[tailCount - 1].generic);
  // A district, a new area or a zone (区, 新区, 管理区, 经济技术开发区): a place it lies in may begin
  // its name without a unit (邯郸冀南新区), also where an institution of the district follows it
  // (杭州西湖区 人民政府, 北京朝阳 区人民政府: the innermost term of the chain is the district, or a
  // district's institution); so may a park or a zone named 园 (深圳南山科技园, 北京朝阳公园).
  int innermost = tailCount - 1;
  while (innermost > 0 && tail[innermost].generic->termClass == TermClass::kEthnic) --innermost;
  const GenericTerm* unit = innermost >= 0 ? tail[innermost].generic : nullptr;
  const bool districtFollows =
      unit != nullptr &&
      ((unit->term.back() == U'区' && (unit->termClass == TermClass::kAdmin || unit->termClass == TermClass::kArea)) ||
       (unit->term.back() == U'园' && unit->term.size() >= 2 && unit->termClass == TermClass::kArea) ||
       (unit->term.front() == U'区' && unit->term.size() >= 3 && poiLike(unit->termClass)));
  // Before an institution, a street, a building or a shop (no division's unit in the chain) a
  // province, city or county written without its unit is a place of its own too (北京同仁医院 北京 |
  // 同仁 医院, 武汉解放大道, 杭州北收费站); towns and villages whose names begin with a city's
  // characters keep them (大同庄村, 中山堡村).
  bool nameFollows = tailCount > 0 && !districtFollows;
  for (int k = 0; k < tailCount && nameFollows; ++k) {
    // (a village's or community's committee is named after the village or community: 平原里北区社区居委会)
    nameFollows = tail[k].generic->termClass != TermClass::kAdmin && tail[k].generic->termClass != TermClass::kEthnic &&
                  !villageCommittee(*tail[k].generic) && !communityCommittee(*tail[k].generic);
  }
  // A direction alone is a name only before a generic of two characters or more (温州南站 is the
  // south station of 温州, a station of its own).
  const bool directionFollows = nameFollows && unit->term.size() >= 2;
  // A numeral before an ordinal street is the street's own number going on (经十一路 Jingshiyi Road,
  // 五四路 Wusi Road, 福州五四路店: the road 五四 in 福州), not a name and a numbered street: the
  // number joins the name and the street keeps its plain term. A ring keeps its number (东二环路).
  if (tailCount > 0 && e - begin >= 2 && numberedStreetTerm(*tail[tailCount - 1].generic)) {
    const int digit = chineseDigit(text_[e - 1]);
    Part& ordinal = tail[tailCount - 1];
    size_t k = ordinal.begin;
    while (k < ordinal.end && chineseDigit(text_[k]) >= 0) ++k;
    const GenericTerm* street = k > ordinal.begin && k < ordinal.end
                                    ? g.genericEqualTo(text_.data(), k, ordinal.end)
                                    : nullptr;
    if (digit >= 1 && digit <= 10 && street != nullptr && street->termClass == TermClass::kRoad) {
      ordinal.begin = k;
      ordinal.generic = street;
      e = k;
    }
  }
  if (tailCount == 1 && tail[0].generic->term == U"港" && cityOrCountyName(begin, e)) tail[0].generic = &kCityPort;
  if (tailCount == 0 && landmarkAfterPlaces(begin, e, parts, false)) return;
  const size_t specificBegin =
      splitPrefixes(begin, e, tailCount > 0, institution, districtFollows, nameFollows, directionFollows, parts);
  parts->push_back({specificBegin, e, nullptr});
  for (int k = tailCount - 1; k >= 0; --k) parts->push_back(tail[k]);
  joinOrdinalNumeral(parts);
}

// A name with no generic term that is a landmark or a shopping centre after the city and district
// it lies in (北京朝阳大悦城: 北京 | 朝阳 | 大悦城, 重庆渝中区解放碑: 重庆 | 渝中 区 | 解放碑): the places
// are divided off as before a district, where the rest is an established name or a proper name
// that is one word of the segmentation; with `establishedOnly`, only where the rest is a sight's row. Fills `parts` and returns true, or leaves them empty.
bool NameConverter::landmarkAfterPlaces(size_t begin, size_t end, std::vector<Part>* parts, bool establishedOnly) const {
  if (!pinyinRead_ || end - begin < 4) return false;
  size_t rest = splitPrefixes(begin, end, true, false, true, false, false, parts);
  if (rest > begin && rest < end && wordStarts_[rest] != 0) {
    // The district after its city, one word of the dictionary's names (渝中区).
    size_t wordEnd = rest + 1;
    while (wordEnd < end && wordStarts_[wordEnd] == 0) ++wordEnd;
    const GenericTerm* unit = data_->glossary.genericEqualTo(text_.data(), wordEnd - 1, wordEnd);
    if (wordEnd - rest >= 3 && wordEnd < end && text_[wordEnd - 1] == U'区' && unit != nullptr &&
        properNameEntry(data_->lexicon->find(text_.data() + rest, static_cast<uint32_t>(wordEnd - rest)))) {
      parts->push_back({rest, wordEnd - 1, nullptr, true});
      parts->push_back({wordEnd - 1, wordEnd, unit, true});
      rest = wordEnd;
    }
  }
  // An established sight or landmark may follow its city alone (北京故宫 Beijing The Palace Museum is
  // 北京 | 故宫, 南京中山陵 Nanjing Sun Yat-sen Mausoleum); a proper name only after city and district.
  const bool placed = rest > begin && end - rest >= 2 && !parts->empty();
  const bool established =
      placed && establishedAt(rest, end - rest) != nullptr &&
      (!establishedOnly ||
       data_->glossary.establishedArea(std::u32string_view(text_).substr(rest, end - rest)) == NameArea::kSight);
  bool landmark = placed && (established || (!establishedOnly && parts->size() >= 2 && end - begin >= 5));
  if (landmark && !established) {
    for (size_t k = rest + 1; k < end && landmark; ++k) landmark = wordStarts_[k] == 0;
    landmark = landmark && properNameEntry(data_->lexicon->find(text_.data() + rest, static_cast<uint32_t>(end - rest)));
  }
  if (!landmark) {
    parts->clear();
    return false;
  }
  parts->push_back({rest, end, nullptr});
  return true;
}

// Splits off the place names that text[begin..end), a specific part, begins with, each with its
// unit (杭州市西湖 is 杭州 市 | 西湖; 浙江省杭州市西湖 is 浙江 省 | 杭州 市 | 西湖), pushing them to
// *parts as prefix parts. Returns where the rest of the specific begins.
size_t NameConverter::splitPrefixes(size_t begin, size_t end, bool tailFollows, bool institution, bool districtFollows,
                                    bool nameFollows, bool directionFollows, std::vector<Part>* parts) const {
  if (!pinyinRead_) return begin;
  const Glossary& g = data_->glossary;
  size_t from = begin;
  // At least two characters of a name before the unit, and after it one more, or the generic
  // terms of the name (宣城市经济开发区: 宣城 市 | 经济开发区).
  const size_t after = tailFollows ? 0 : 1;
  // After digits or Latin letters a brand may have one Chinese character (7天连锁酒店: 7天 | 连锁酒店).
  const size_t shortest = institution && from > 0 && isAsciiAlnum(text_[from - 1]) ? 1 : 2;
  // A bare unit is the city's or county's own institution's name (市第一人民医院东院区: 市 | 第一人民医院).
  const GenericTerm* bareUnit =
      institution && from < end && g.startsTerm(text_[from]) ? g.genericEqualTo(text_.data(), from, from + 1) : nullptr;
  const size_t institutionShortest = bareUnit != nullptr && bareUnit->termClass == TermClass::kAdmin ? 1 : shortest;
  // A name may begin with an institution of its own, also after its place (国家税务总局北京市税务局,
  // 人民医院分院, 瑞安市公安局塘下派出所): the longest institution term of three characters or more
  // there that ends a word.
  auto leadingInstitution = [&]() {
    if (!institution || from >= end || !g.startsTerm(text_[from])) return;
    for (size_t len = std::min<size_t>(kMaxPrefixUnit, end - from); len >= 3; --len) {
      const GenericTerm* t = g.genericEqualTo(text_.data(), from, from + len);
      if (t == nullptr || !poiLike(t->termClass) || !institutionEnd(from, from + len)) continue;
      parts->push_back({from, from + len, t, true});
      from += len;
      return;
    }
  };
  leadingInstitution();
  const bool bareUnitFirst = bareUnit != nullptr && bareUnit->termClass == TermClass::kAdmin;
  if (bareUnitFirst && from == begin && end - from >= 2 && numberedRest(from + 1, end)) {
    // The city's or county's numbered institution: 市第二中医院 is 市 | 第二 中医院, 县第三人民医院.
    parts->push_back({from, from + 1, bareUnit, true});
    return from + 1;
  }
  // A county of a one-character name before the rest (单县时楼镇: 单 县 | 时楼镇).
  auto takeCounty = [&] {
    if (!tailFollows || !oneCharacterCountyAt(from, end)) return;
    parts->push_back({from, from + 1, nullptr, true});
    parts->push_back({from + 1, from + 2, g.genericEqualTo(text_.data(), from + 1, from + 2), true});
    from += 2;
  };
  takeCounty();
  // The province, city or county a district or zone lies in, written without its unit, before a
  // name of its own: 邯郸冀南新区 is 邯郸 | 冀南 新区, 河北唐山芦台经济开发区 河北 | 唐山 | 芦台, also
  // after a prefix with its unit (郑州市郑州航空港经济综合实验区).
  // Before a name of another generic only one such place is taken, and the name may be a direction
  // before the generic (杭州北收费站 Hangzhou North Toll Station).
  auto takeWithoutUnit = [&] {
    if (districtFollows) {
      while (const size_t len = divisionWithoutUnitAt(from, end)) {
        parts->push_back({from, from + len, nullptr, true});
        from += len;
      }
    } else if (nameFollows) {
      // Not where an institution of the place's name follows (宁波银行江东支行: 宁波银行 is the bank).
      const size_t len = divisionWithoutUnitAt(from, end, directionFollows);
      bool institutionInside = false;
      for (size_t k = from + len; len != 0 && k < end && !institutionInside; ++k) {
        for (size_t m = k + 2; m <= end && !institutionInside; ++m) {
          const GenericTerm* t = g.genericEqualTo(text_.data(), k, m);
          institutionInside = t != nullptr && poiLike(t->termClass) && (m == end || wordStarts_[m] != 0);
        }
      }
      // The rest begins with a word of its own (太平川 keeps 川), and holds no village or community
      // (青阳社区居委员会 is the community 青阳).
      // (or is all numerals, a road's number: 福州八一路店 is the road 八一 in 福州, whatever the
      // segmentation makes of 一路)
      bool numerals = len != 0 && end - from - len >= 2;
      for (size_t k = from + len; numerals && k < end; ++k) numerals = chineseDigit(text_[k]) >= 0;
      bool ownName = len != 0 && (end - from - len == 1 || numerals ||
                                  (from + len + 1 < wordStarts_.size() && wordStarts_[from + len + 1] == 0));
      for (size_t k = from + len; ownName && k < end; ++k) {
        ownName = text_[k] != U'村' && text_.compare(k, 2, U"社区") != 0 && text_.compare(k, 2, U"嘎查") != 0;
      }
      if (ownName && !institutionInside) {
        parts->push_back({from, from + len, nullptr, true});
        from += len;
      }
    }
  };
  takeWithoutUnit();
  for (size_t k = from + std::min(shortest, institutionShortest); k + after < end; ++k) {
    if (!g.startsTerm(text_[k])) continue;
    for (size_t len = std::min<size_t>(kMaxPrefixUnit, end - k - after); len >= 1; --len) {
      const GenericTerm* unit = g.genericEqualTo(text_.data(), k, k + len);
      if (unit == nullptr) continue;
      if (institution && len >= 2 && poiLike(unit->termClass)) {
        // The longest institution term that ends there is the institution, even where the
        // segmentation begins it inside a word (中国人寿保险公司: 人寿保险 is a word, 保险公司 the term).
        size_t termBegin = k;
        const GenericTerm* institutionTerm = unit;
        const GenericTerm* longer = g.genericEndingAt(text_.data(), from + institutionShortest, k + len, TermClass::kOther,
                                                      static_cast<size_t>(-1));
        if (longer != nullptr && longer->term.size() > len && poiLike(longer->termClass)) {
          termBegin = k + len - longer->term.size();
          institutionTerm = longer;
        }
        if (termBegin < k ? institutionEnd(from, k + len) : institutionName(from, k, k + len)) {
          // A name that ends in an institution holds the institution it belongs to: 开滦集团范各庄煤矿
          // is 开滦 集团 | 范各庄 煤矿, 广州医科大学附属第二医院 is 广州 医科大学 | 附属第二医院.
          // A company's trade stands apart before it (宏达建设 | 有限公司: Hongda Construction Co., Ltd.).
          std::vector<Part> trades;
          while (companyTerm(*institutionTerm) && termBegin > from + 2) {
            const GenericTerm* trade = g.genericEndingAt(text_.data(), from + 2, termBegin, TermClass::kOther,
                                                         static_cast<size_t>(-1));
            if (trade == nullptr || trade->termClass != TermClass::kTrade) break;
            termBegin -= trade->term.size();
            trades.insert(trades.begin(), Part{termBegin, termBegin + trade->term.size(), trade, true});
          }
          parts->push_back({from, termBegin, nullptr, true});
          parts->insert(parts->end(), trades.begin(), trades.end());
          parts->push_back({trades.empty() ? termBegin : trades.back().end, k + len, institutionTerm, true});
          from = k + len;
          takeWithoutUnit();  // 中国农业银行南京城北支行: the bank | 南京 | 城北 支行
          k = from + 1;
          break;
        }
      }
      if (unit->termClass != TermClass::kAdmin || k < from + shortest || villageLevel(unit->term)) continue;
      // A district that a longer name begins with may itself begin with its city written without a
      // unit, whether the segmentation reads the district or the city and district as one word
      // (杭州西湖区留下街道: 杭州 | 西湖 区; 上海浦东新区张江镇: 上海 | 浦东 新区).
      const size_t place = unit->term.back() == U'区' ? divisionWithoutUnitAt(from, k) : 0;
      if (!prefixName(from, k, k + len, end) && (place == 0 || !prefixName(from + place, k, k + len, end))) continue;
      if (place != 0) {
        parts->push_back({from, from + place, nullptr, true});
        from += place;
      }
      // An autonomous prefecture before its county: its peoples are words of their own too.
      size_t nameEnd = k;
      std::vector<Part> peoples;
      if (takesEthnicNames(*unit)) {
        while (const GenericTerm* ethnic = g.ethnicNameEndingAt(text_.data(), from, nameEnd)) {
          if (ethnic->term.size() >= nameEnd - from) break;
          peoples.insert(peoples.begin(), Part{nameEnd - ethnic->term.size(), nameEnd, ethnic, true});
          nameEnd -= ethnic->term.size();
        }
      }
      parts->push_back({from, nameEnd, nullptr, true});
      parts->insert(parts->end(), peoples.begin(), peoples.end());
      parts->push_back({k, k + len, unit, true});
      from = k + len;
      leadingInstitution();
      takeCounty();
      takeWithoutUnit();
      k = from + 1;
      break;
    }
  }
  if (institution && end - from > 2) {
    // 附属瑞金 of 上海交通大学医学院附属瑞金医院: the qualifier stands apart before the institution's own
    // name (Affiliated Ruijin Hospital).
    const GenericTerm* q = g.genericEqualTo(text_.data(), from, from + 2);
    if (q != nullptr && q->termClass == TermClass::kQualifier) {
      parts->push_back({from, from + 2, q, true});
      from += 2;
    }
  }
  return from;
}

// True when text[at..at+2) is a county of a one-character name (单县, 莘县, 蔚县: a word of the
// lexicon, a name, not a common word such as 郡县) that the segmentation ends, with a name of two
// characters or more after it before `end` that does not begin with a word of settlement (营, 庄,
// 屯 ...), not only a unit. Only before the name's generic terms (tailFollows in splitPrefixes).
bool NameConverter::oneCharacterCountyAt(size_t at, size_t end) const {
  if (at + 4 > end || text_[at + 1] != U'县' || wordStarts_[at + 2] == 0) return false;
  if (data_->glossary.genericEqualTo(text_.data(), at + 1, at + 2) == nullptr) return false;
  // A place named after an old county seat or a county's people keeps it whole: 旧县镇 Jiuxian
  // Zhen, 古县渡镇 Guxiandu Zhen, 潍县营子, 林县庄.
  if (text_[at] == U'旧' || text_[at] == U'古' || text_[at] == U'老') return false;
  if (startsSettlementName(text_[at + 2])) return false;
  if (data_->glossary.genericEqualTo(text_.data(), at + 2, end) != nullptr) return false;
  // Nor before a shop or institution term that begins the rest: the county names a trade's or an
  // institution's name there (沙县小吃人民路店 is a shop of 沙县小吃, Shaxian Snacks).
  for (size_t len = 2; len <= 4 && at + 2 + len < end; ++len) {
    const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), at + 2, at + 2 + len);
    if (t != nullptr && poiLike(t->termClass)) return false;
  }
  const LexiconEntry* county = data_->lexicon->find(text_.data() + at, 2);
  return properNameEntry(county);
}

// True when the institution term text[termBegin..termEnd) inside a name that starts at `begin`
// ends an institution's name: a word of the segmentation ends with it, and either one begins with
// it or the word that covers its start ends with it too (the lexicon's 北京分行), and the name up
// to it is not an established name as a whole (中国工商银行 is one name, not 中国工商 and a bank).
bool NameConverter::institutionName(size_t begin, size_t termBegin, size_t termEnd) const {
  if (termEnd < wordStarts_.size() && wordStarts_[termEnd] == 0) return false;
  if (wordStarts_[termBegin] == 0) {
    for (size_t k = termBegin + 1; k < termEnd; ++k) {
      if (wordStarts_[k] != 0) return false;
    }
  }
  return data_->glossary.establishedEnglish(std::u32string_view(text_).substr(begin, termEnd - begin)) == nullptr;
}

// The length of the name of a city or province that text[begin..end), an institution's specific,
// begins with and that is written without its unit: a proper name of the lexicon that is a word of
// the segmentation and, with 市 or 省, a word of the lexicon (杭州 of 杭州电子, 南京 of 南京夫子). At least
// two characters must follow, none of them the start of an institution term or of an established
// name that begins with the place (北京大学 is Peking University). 0 when there is none.
size_t NameConverter::placeWithoutUnit(size_t begin, size_t end) const {
  if (!pinyinRead_ || wordStarts_[begin] == 0) return 0;
  const Lexicon& lex = *data_->lexicon;
  for (size_t len = 2; len <= 3 && begin + len + 2 <= end; ++len) {
    if (wordStarts_[begin + len] == 0) continue;
    bool wordInside = true;
    for (size_t k = begin + 1; k < begin + len; ++k) wordInside = wordInside && wordStarts_[k] == 0;
    if (!wordInside) continue;
    const LexiconEntry* name = lex.find(text_.data() + begin, static_cast<uint32_t>(len));
    if (!properNameEntry(name)) continue;
    bool division = false;
    for (char32_t unit : {U'市', U'省'}) {
      std::u32string withUnit = text_.substr(begin, len) + unit;
      const LexiconEntry* e = lex.find(withUnit.data(), static_cast<uint32_t>(withUnit.size()));
      division = division || (e != nullptr && (e->flags & kEntryWord) != 0);
    }
    if (!division) continue;
    const GenericTerm* first = nullptr;
    for (size_t k = begin + len + 2; k <= end && first == nullptr; ++k) {
      const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), begin + len, k);
      if (t != nullptr && poiLike(t->termClass)) first = t;
    }
    if (first != nullptr) return 0;
    for (size_t k = begin + len + 1; k <= end; ++k) {
      if (establishedAt(begin, k - begin) != nullptr) return 0;
    }
    return len;
  }
  return 0;
}

// The length of the name of a province, city or county that text[begin..end) begins with, written
// without its unit, where a name of its own follows: a proper name of the lexicon, two to four
// characters, that is a word of the segmentation and, with 省, 市, 县 or 自治区, a word of the lexicon
// (邯郸 of 邯郸冀南, 内蒙古 of 内蒙古阿拉善). The rest must be two characters or more and begin a word
// (岳阳楼 and 黄石港 keep their names whole); a word of the segmentation that only begins with the
// same characters is no such name (南京华 of 南京华庭). 0 when there is none.
size_t NameConverter::divisionWithoutUnitAt(size_t begin, size_t end, bool directionRest) const {
  if (!pinyinRead_ || begin >= end || wordStarts_[begin] == 0) return 0;
  // A direction of its own right before the generic is a name too (杭州 | 北 收费站).
  auto directionAt = [&](size_t at) {
    const GenericTerm* t = data_->glossary.genericEqualTo(text_.data(), at, at + 1);
    return t != nullptr && t->termClass == TermClass::kDirection;
  };
  for (size_t len = 2; directionRest && len <= 4 && begin + len + 1 == end; ++len) {
    if (wordStarts_[begin + len] == 0 || !directionAt(begin + len)) continue;
    // (a listed division is one before its direction whatever the dictionary tags it: 宝鸡 | 南 收费站)
    bool wordInside = true;
    for (size_t k = begin + 1; k < begin + len; ++k) wordInside = wordInside && wordStarts_[k] == 0;
    if (wordInside && data_->glossary.divisionName(std::u32string_view(text_).substr(begin, len))) return len;
    return divisionWithoutUnitAt(begin, end + 1, false) == len ? len : 0;
  }
  const Lexicon& lex = *data_->lexicon;
  auto properName = [&](size_t from, size_t length) {
    return properNameEntry(lex.find(text_.data() + from, static_cast<uint32_t>(length)));
  };
  // A listed division's name is a place whatever the dictionary tags it (大连, 信阳, 包头).
  auto division = [&](size_t length) {
    return data_->glossary.divisionName(std::u32string_view(text_).substr(begin, length));
  };
  for (size_t len = 2; len <= 4 && begin + len + 2 <= end; ++len) {
    if (begin + len < wordStarts_.size() && wordStarts_[begin + len] == 0) {
      // The segmentation may read the place and the name after it as one word (上海浦东, 杭州西湖):
      // the place is taken there only where the rest of that word up to the generic is a proper
      // name of two characters or more (浦东, 西湖), not a common word (包头稀土) or a character.
      size_t wordEnd = begin + len + 1;
      while (wordEnd < end && wordStarts_[wordEnd] == 0) ++wordEnd;
      if (wordEnd - (begin + len) < 2 || !properName(begin + len, wordEnd - (begin + len))) continue;
    }
    bool wordInside = true;
    for (size_t k = begin + 1; k < begin + len; ++k) wordInside = wordInside && wordStarts_[k] == 0;
    if (!wordInside) return 0;
    // A listed name that the dictionary takes for a common word is a place only before a name: the
    // word after it is no common word (大连 | 中山区, 信阳 | 平桥区; not 东光 | 农场).
    bool listed = !properName(begin, len) && division(len);
    if (listed) {
      size_t restEnd = begin + len + 1;
      while (restEnd < end && wordStarts_[restEnd] == 0) ++restEnd;
      const LexiconEntry* rest = lex.find(text_.data() + begin + len, static_cast<uint32_t>(restEnd - begin - len));
      if (restEnd - begin - len == 1) {
        // A character of its own there: the rest up to the generic is a name, and no term (大连 |
        // 中山区, the dictionary's 中 山区; not 奇台 镇丽苑, 银川 西路).
        rest = lex.find(text_.data() + begin + len, static_cast<uint32_t>(end - begin - len));
        listed = properNameEntry(rest) && data_->glossary.genericEqualTo(text_.data(), begin + len, end) == nullptr;
      } else {
        listed = (rest == nullptr || (rest->flags & kEntryCommonWord) == 0) &&
                 data_->glossary.genericEqualTo(text_.data(), begin + len, restEnd) == nullptr;
      }
    }
    if (!listed && !properName(begin, len)) continue;
    for (const char32_t* unit : {U"省", U"市", U"县", U"自治区"}) {
      // Written with its unit, the place is a prefix of the usual kind (昌都市卡若区).
      if (text_.compare(begin + len, std::char_traits<char32_t>::length(unit), unit) == 0) return 0;
    }
    if (listed) return len;
    for (const char32_t* unit : {U"省", U"市", U"县", U"自治区"}) {
      std::u32string withUnit = text_.substr(begin, len) + unit;
      const LexiconEntry* e = lex.find(withUnit.data(), static_cast<uint32_t>(withUnit.size()));
      if (e != nullptr && (e->flags & kEntryWord) != 0) return len;
    }
  }
  return 0;
}

// True when text[begin..end) is a number an institution is named by: numerals after 第 (第二), or
// numerals alone.
bool NameConverter::numberedRest(size_t begin, size_t end) const {
  size_t k = begin;
  if (k < end && text_[k] == U'第') ++k;
  if (k == end) return false;
  while (k < end && chineseDigit(text_[k]) >= 0) ++k;
  return k == end;
}

// True when an institution's name ends at text[termEnd): a word of the segmentation ends there and
// the name up to it, from `begin`, is not an established name as a whole.
bool NameConverter::institutionEnd(size_t begin, size_t termEnd) const {
  if (termEnd < wordStarts_.size() && wordStarts_[termEnd] == 0) return false;
  return data_->glossary.establishedEnglish(std::u32string_view(text_).substr(begin, termEnd - begin)) == nullptr;
}

// True when text[begin..unitBegin) is a place name and text[unitBegin..unitEnd) its unit: the
// name is a proper name of the lexicon, or the name with its unit a word; the segmentation has a
// word boundary at the name's start and at the unit's end (北京市场 is 北京 市场, a market, not
// 北京 市 场), and either one between name and unit or none from the name's start to the unit's end.
bool NameConverter::prefixName(size_t begin, size_t unitBegin, size_t unitEnd, size_t end) const {
  if (wordStarts_[begin] == 0) return false;
  if (unitEnd < wordStarts_.size() && wordStarts_[unitEnd] == 0) {
    // The segmentation may read the place, its unit and the name after it as one word (上海市浦东新区):
    // the place is divided off where that word begins with it, the place with its unit is a word and
    // the rest of the word up to the generic a proper name of two characters or more (浦东).
    size_t k = unitEnd;
    while (k > begin && wordStarts_[k] == 0) --k;
    size_t wordEnd = unitEnd;
    while (wordEnd < end && wordStarts_[wordEnd] == 0) ++wordEnd;
    if (k != begin && unitAgainstTownName(begin, unitBegin, unitEnd, wordEnd)) return true;
    if (k != begin || wordEnd - unitEnd < 2) return false;
    const Lexicon& lex = *data_->lexicon;
    const LexiconEntry* name = lex.find(text_.data() + begin, static_cast<uint32_t>(unitBegin - begin));
    const LexiconEntry* withUnit = lex.find(text_.data() + begin, static_cast<uint32_t>(unitEnd - begin));
    const LexiconEntry* rest = lex.find(text_.data() + unitEnd, static_cast<uint32_t>(wordEnd - unitEnd));
    return properNameEntry(name) && withUnit != nullptr && (withUnit->flags & kEntryWord) != 0 &&
           properNameEntry(rest);
  }
  if (wordStarts_[unitBegin] == 0) {
    // The unit is inside a word: only a word that is the name with its unit (保定市) says so.
    size_t k = unitBegin;
    while (k > begin && wordStarts_[k] == 0) --k;
    if (k != begin) return false;
  }
  const LexiconEntry* name = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(unitBegin - begin));
  if (properNameEntry(name)) return true;
  if (unitAgainstTownName(begin, unitBegin, unitEnd, end)) return true;
  // A word of the lexicon that ends in the unit is a division's name (保定市, 大同市, whatever the
  // name alone is tagged), unless a longer generic term ends it (开发区 is a zone, not a place).
  const LexiconEntry* withUnit = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(unitEnd - begin));
  if (withUnit == nullptr || (withUnit->flags & kEntryWord) == 0) return false;
  const GenericTerm* longest = data_->glossary.genericEndingAt(text_.data(), begin, unitEnd, TermClass::kOther,
                                                              static_cast<size_t>(-1));
  return longest != nullptr && longest->term.size() == unitEnd - unitBegin;
}

// True for the units an ethnic name may stand before: the autonomous units (自治县, 自治州, 自治区,
// 自治旗 and the listed compounds that end in them) and the township and town of an ethnic group.
bool NameConverter::takesEthnicNames(const GenericTerm& unit) const {
  if (unit.termClass != TermClass::kAdmin) return false;
  const std::u32string& t = unit.term;
  return t.compare(0, 2, U"自治") == 0 || t.find(U"族") != std::u32string::npos || t == U"乡" || t == U"镇";
}

// True when the word of the segmentation that covers text[start] also covers characters before
// it, has its reading fixed by the curated place-name table, and reads a character of the term
// [start, end) otherwise than the glossary does: the fixed reading of the name wins over the
// term. (The general dictionaries' phrase readings are not trusted that far: their 北京分行
// reads xing.)
bool NameConverter::splitsFixedReading(size_t start, size_t end, const GenericTerm& term) const {
  if (!pinyinRead_ || start == 0 || start >= wordStarts_.size() || wordStarts_[start] != 0) return false;
  size_t wordBegin = start;
  while (wordBegin > 0 && wordStarts_[wordBegin] == 0) --wordBegin;
  size_t wordEnd = start + 1;
  while (wordEnd < wordStarts_.size() && wordStarts_[wordEnd] == 0) ++wordEnd;
  const LexiconEntry* word =
      data_->lexicon->find(text_.data() + wordBegin, static_cast<uint32_t>(wordEnd - wordBegin));
  if (word == nullptr || (word->flags & kEntryCurated) == 0) return false;
  for (size_t k = start; k < end && k < wordEnd; ++k) {
    if (pinyin_[k] == nullptr) return false;
    const char* a = pinyin_[k];
    const char* b = term.pinyin[k - start].c_str();
    size_t la = std::strlen(a);
    size_t lb = std::strlen(b);
    if (la > 0 && a[la - 1] >= '0' && a[la - 1] <= '9') --la;
    if (lb > 0 && b[lb - 1] >= '0' && b[lb - 1] <= '9') --lb;
    if (la != lb || std::strncmp(a, b, la) != 0) return true;
  }
  return false;
}

// A one-syllable specific before an ordinal street takes the numeral into its name and keeps
// the plain street term: 经一路 is Jingyi Lu / Jingyi Road, as 恒山 is Hengshan.
void NameConverter::joinOrdinalNumeral(std::vector<Part>* parts) const {
  size_t main = 0;
  while (main < parts->size() && (*parts)[main].prefix) ++main;
  if (main + 1 >= parts->size()) return;
  Part& name = (*parts)[main];
  Part& ordinal = (*parts)[main + 1];
  if (name.generic != nullptr || name.end - name.begin != 1 || ordinal.generic == nullptr ||
      ordinal.generic->termClass != TermClass::kOrdinal) {
    return;
  }
  // A direction before a numbered ring is its side (南一环路 South 1st Ring Road).
  const GenericTerm* side = data_->glossary.genericEqualTo(text_.data(), name.begin, name.end);
  if (side != nullptr && side->termClass == TermClass::kDirection && numberedRing(*ordinal.generic)) return;
  size_t k = ordinal.begin;
  while (k < ordinal.end && chineseDigit(text_[k]) >= 0) ++k;
  if (k == ordinal.begin || k == ordinal.end) return;
  const GenericTerm* street = data_->glossary.genericEqualTo(text_.data(), k, ordinal.end);
  if (street == nullptr || street->termClass != TermClass::kRoad) return;
  name.end = k;
  ordinal.begin = k;
  ordinal.generic = street;
}

// True for a compound street term that begins with a direction word (南路, 东大街, 北段).
bool NameConverter::directionFirst(const GenericTerm& term) const {
  if (term.termClass != TermClass::kRoad && term.termClass != TermClass::kOrdinal) return false;
  const GenericTerm* first = data_->glossary.genericEqualTo(term.term.data(), 0, 1);
  return first != nullptr && first->termClass == TermClass::kDirection;
}

// True when the name before text[start] is one character: the run begins there or a place-name
// prefix ends in a one-character unit right before it (伊春市金林区: 金 after 伊春市).
bool NameConverter::oneCharacterNameBefore(size_t begin, size_t start) const {
  if (start - begin == 1) return true;
  if (start - begin < 4 || !pinyinRead_ || wordStarts_[start - 1] == 0) return false;
  const GenericTerm* unit = data_->glossary.genericEqualTo(text_.data(), start - 2, start - 1);
  return unit != nullptr && unit->termClass == TermClass::kAdmin;
}

// True when the segmentation has a word that begins before text[at] and ends with it (柏林 of
// 万柏林区).
bool NameConverter::endsWordAt(size_t at) const {
  return pinyinRead_ && wordStarts_[at] == 0 && (at + 1 >= wordStarts_.size() || wordStarts_[at + 1] != 0);
}

// True when a word of the fixed place readings begins in text[begin..start) and ends inside the
// term text[start..termEnd), after its first character and before its end.
bool NameConverter::fixedNameEndsInside(size_t begin, size_t start, size_t termEnd) const {
  // Such a name is a word of the lexicon: the segmentation has the term start inside a word.
  if (!pinyinRead_ || wordStarts_[start] != 0) return false;
  constexpr size_t kLongestName = 6;
  for (size_t x = start > begin + kLongestName ? start - kLongestName : begin; x < start; ++x) {
    for (size_t y = start + 1; y < termEnd; ++y) {
      const LexiconEntry* w = data_->lexicon->find(text_.data() + x, static_cast<uint32_t>(y - x));
      if (w != nullptr && (w->flags & kEntryCurated) != 0) return true;
    }
  }
  return false;
}

// True when text[begin..end) is an established place of Hong Kong or Macao, as read or as written.
bool NameConverter::hongKongPlace(size_t begin, size_t end) const {
  if (end - begin < 2) return false;
  NameArea area = NameArea::kAnywhere;
  return establishedAt(begin, end - begin, &area) != nullptr && area != NameArea::kAnywhere;
}

// True when the character at `at`, the first of a compound unit, rather belongs to the name:
// the unit would leave a one-character name that forms a word with it (士林区 is Shilin Qu,
// not Shi Linqu).
bool NameConverter::gluedAcross(size_t at, bool oneCharacterLeft) const {
  const LexiconEntry* across = data_->lexicon->find(text_.data() + at - 1, 2);
  return oneCharacterLeft && across != nullptr && (across->flags & kEntryWord) != 0;
}


// True when text[begin..end) is the name of a city or county without its unit: a division's name
// of the list, or a word of the lexicon that with 市 or 县 is a word (日照, 日照市: the dictionary
// tags 日照 as sunshine).
bool NameConverter::cityOrCountyName(size_t begin, size_t end) const {
  if (!pinyinRead_ || end - begin < 2 || end - begin > 4) return false;
  if (data_->glossary.divisionName(std::u32string_view(text_).substr(begin, end - begin))) return true;
  const LexiconEntry* name = data_->lexicon->find(text_.data() + begin, static_cast<uint32_t>(end - begin));
  if (name == nullptr || (name->flags & kEntryWord) == 0) return false;
  std::u32string withUnit = text_.substr(begin, end - begin);
  for (char32_t unit : {U'市', U'县'}) {
    withUnit.push_back(unit);
    const LexiconEntry* e = data_->lexicon->find(withUnit.data(), static_cast<uint32_t>(withUnit.size()));
    if (e != nullptr && (e->flags & kEntryWord) != 0) return true;
    withUnit.pop_back();
  }
  return false;
}

}  // namespace glossmere
