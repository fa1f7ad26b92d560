// Addresses in English order: house numbers and units read off the name, from the smallest unit
// to the largest (Room 301, Building 2, No. 88 Zhongshan Road).
#include "name_converter.h"
#include "name_text.h"

namespace glossmere {
namespace {

// Reads a house number at text[i]: ASCII digits (with letters or a dash glued to them, as in
// "12A" or "3-5"), or Chinese numerals. Sets *digits and returns the end; returns i when no
// number starts there.
size_t readNumber(const std::u32string& text, size_t i, size_t end, std::u32string* digits) {
  digits->clear();
  size_t j = i;
  if (j < end && isDigit(text[j])) {
    while (j < end && (isAsciiAlnum(text[j]) || (text[j] == '-' && j + 1 < end && isDigit(text[j + 1])))) {
      digits->push_back(text[j]);
      ++j;
    }
    return j;
  }
  return readChineseNumber(text, i, end, digits);
}

struct AddressUnit {
  const char32_t* unit;
  const char* english;  // the number goes after it
  bool houseNumber;     // "No. 88" stands before the street without a comma
};

constexpr AddressUnit kAddressUnits[] = {
    {U"号楼", "Building ", false}, {U"号院", "Courtyard ", false}, {U"单元", "Unit ", false},
    {U"号", "No. ", true},          {U"弄", "Lane ", false},        {U"巷", "Lane ", false},
    {U"栋", "Building ", false},    {U"幢", "Building ", false},    {U"座", "Block ", false},
    {U"室", "Room ", false},        {U"层", "Floor ", false},       {U"楼", "Floor ", false},
};

}  // namespace

int NameConverter::address(const ModeFlags& f, TermClass filter, std::u32string* out) {
  struct Component {
    std::u32string text;
    bool houseNumber;
    bool name;
  };
  std::vector<Component> components;
  int status = kStatusNothing;
  const size_t n = text_.size();
  size_t nameStart = 0;
  std::u32string digits;
  auto flushName = [&](size_t end) {
    if (end <= nameStart) return;
    std::u32string part;
    // A whole address that is one established name is curated, as in the English modes.
    bool whole = nameStart == 0 && end == n && components.empty();
    int s = english(f, filter, nameStart, end, whole, &part);
    if (s == kStatusCurated) {
      status = kStatusCurated;
      while (!part.empty() && part.back() == ' ') part.pop_back();
      if (!part.empty()) components.push_back({part, false, true});
      return;
    }
    if (s == kStatusTranslated || s == kStatusCurated) status = kStatusTranslated;
    if (status == kStatusNothing) status = s;
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) components.push_back({part, false, true});
  };
  size_t i = 0;
  while (i < n) {
    size_t j = readNumber(text_, i, n, &digits);
    if (j == i) {
      ++i;
      continue;
    }
    const AddressUnit* unit = nullptr;
    size_t unitLength = 0;
    for (const AddressUnit& u : kAddressUnits) {
      size_t len = std::char_traits<char32_t>::length(u.unit);
      if (text_.compare(j, len, u.unit) == 0) {
        unit = &u;
        unitLength = len;
        break;
      }
    }
    // A numbered line, gate or exit (地铁1号线, 2号门, 3号口) is part of the name, not a house number.
    const bool partOfName = unit != nullptr && unit->houseNumber && j + 2 <= n &&
                            (text_[j + 1] == U'线' || text_[j + 1] == U'门' || text_[j + 1] == U'口');
    if (unit == nullptr || partOfName) {
      i = j;
      continue;
    }
    flushName(i);
    std::u32string text = utf8ToU32(unit->english) + digits;
    components.push_back({text, unit->houseNumber, false});
    status = kStatusTranslated;
    i = j + unitLength;
    nameStart = i;
  }
  flushName(n);
  // English addresses go from the smallest unit to the largest: Room 301, Building 2,
  // No. 88 Zhongshan Road.
  for (size_t k = components.size(); k-- > 0;) {
    if (!out->empty()) {
      const Component& before = components[k + 1];
      *out += before.houseNumber && components[k].name ? U" " : U", ";
    }
    *out += components[k].text;
  }
  return status;
}

}  // namespace glossmere
