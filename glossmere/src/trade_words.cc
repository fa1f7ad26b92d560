// Where a trade, product or subject word before a generic is translated (宏发塑料制品有限公司 Hongfa
// Plastic Products Co., Ltd., 自贡恐龙博物馆 Zigong Dinosaur Museum, 县火力发电厂 County Thermal Power
// Plant) and where it stays in the name (建设农场 Jianshe Farm, 华星电子 Huaxingdianzi).
#include "trade_words.h"

#include <string_view>

#include "name_text.h"

namespace glossmere {
namespace {

bool endsWith(const std::u32string& s, std::u32string_view tail) {
  return s.size() >= tail.size() && std::u32string_view(s).substr(s.size() - tail.size()) == tail;
}

// Trade words that name villages, farms, streets and estates as often as a business's trade: a
// term only before a company or factory (建设有限公司 Construction Co., Ltd.; 建设农场 and 发展广场
// are named so).
constexpr std::u32string_view kCompanyOnly[] = {
    U"建设", U"发展", U"交通", U"实业", U"黄金", U"投资", U"控股", U"置业", U"工程", U"贸易", U"商贸",
    U"工贸", U"进出口", U"销售", U"劳务", U"咨询", U"石油", U"运输", U"电力", U"能源", U"物资", U"水务",
    U"热力", U"燃气", U"公交", U"地铁", U"通信", U"通讯", U"保险", U"证券", U"自来水", U"供电", U"科技",
};

bool companyOnly(const GenericTerm& t) {
  for (std::u32string_view w : kCompanyOnly) {
    if (t.term == w) return true;
  }
  return false;
}

// One-character terms that are a body, facility or venue after a trade (服装店, 恐龙馆, 农机站, 果蔬场);
// the rest (寺, 庙, 宫, 观, 塔, 亭 …) are named by their own words.
bool venueCharacter(char32_t c) { return c == U'店' || c == U'馆' || c == U'站' || c == U'场' || c == U'社' || c == U'行'; }

// Residential estates and state farms are named, not described by a trade (建设花园, 创业农场); parks,
// squares and industrial parks are described (恐龙公园, 新材料产业园).
bool venueArea(const GenericTerm& t) {
  const std::u32string& s = t.term;
  if (endsWith(s, U"花园") || endsWith(s, U"庄园") || endsWith(s, U"家园") || endsWith(s, U"小区")) return false;
  // State farms are named, most by a word of the times (创业农场, 青年农场, 保安林场)
  if (endsWith(s, U"农场") || endsWith(s, U"林场") || endsWith(s, U"牧场") || endsWith(s, U"渔场")) return false;
  return endsWith(s, U"公园") || endsWith(s, U"广场") || endsWith(s, U"场") || endsWith(s, U"园") ||
         endsWith(s, U"园区") || endsWith(s, U"基地");
}

bool schoolOrHotel(const std::u32string& s) {
  return endsWith(s, U"大学") || endsWith(s, U"学院") || endsWith(s, U"学校") || endsWith(s, U"中学") ||
         endsWith(s, U"小学") || endsWith(s, U"幼儿园") || endsWith(s, U"饭店") || endsWith(s, U"酒店") ||
         endsWith(s, U"宾馆");
}

// A body, facility or venue a trade or subject may describe.
bool venueTerm(const GenericTerm& t) {
  if (t.term.size() == 1) return venueCharacter(t.term[0]) && t.termClass != TermClass::kAdmin;
  switch (t.termClass) {
    case TermClass::kPoi:
      // Committees and offices of places, and a person's residence, are named after the place or
      // the person (建设村委会, 黄金社区居委会).
      // Schools and hotels keep the words of their own names (电子科技大学, 海鲜饭店).
      return !villageCommittee(t) && !communityCommittee(t) && !endsWith(t.term, U"政府") &&
             !endsWith(t.term, U"故居") && !endsWith(t.term, U"旧居") && !endsWith(t.term, U"办事处") &&
             !schoolOrHotel(t.term);
    case TermClass::kBuilding:
      return endsWith(t.term, U"中心") || endsWith(t.term, U"大厦") || endsWith(t.term, U"大楼");
    case TermClass::kTransport:
      return t.term.back() == U'站';
    case TermClass::kArea:
      return venueArea(t);
    default:
      return false;
  }
}

}  // namespace

bool companyTerm(const GenericTerm& t) {
  const std::u32string& s = t.term;
  if (t.termClass != TermClass::kPoi) return false;
  return s.back() == U'厂' || s == U"集团" || (s.size() >= 2 && s.compare(s.size() - 2, 2, U"公司") == 0);
}

bool tradeBeforeTerm(const GenericTerm& trade, const GenericTerm& next) {
  if (next.termClass == TermClass::kTrade) return true;
  if (companyTerm(next)) return true;
  return !companyOnly(trade) && venueTerm(next);
}

}  // namespace glossmere
