#include "surname_reading.h"

namespace glossmere {
namespace {

struct Surname {
  char32_t character;
  const char* reading;
};
// Surnames whose reading differs from the one the dictionaries give the character (单 of its own
// is read shan by the name readings already, but not inside a word such as 东单).
constexpr Surname kSurnames[] = {{U'解', "xie4"}, {U'查', "zha1"},  {U'覃', "qin2"}, {U'仇', "qiu2"},
                                 {U'曾', "zeng1"}, {U'缪', "miao4"}, {U'单', "shan4"}, {U'区', "ou1"},
                                 {U'盖', "ge3"},   {U'朴', "piao2"}, {U'折', "she2"},  {U'种', "chong2"}};

// Characters that follow a family's name in the name of its settlement.
constexpr char32_t kSettlements[] = {U'家', U'庄', U'寨', U'屯', U'营', U'集', U'圩', U'坊', U'楼',
                                     U'宅', U'窑', U'岗', U'湾', U'堡', U'户', U'寨'};

// Words before a family's name that tell one of its villages from another: 东解庄, 前查庄, 大曾家.
constexpr char32_t kQualifiers[] = {U'东', U'西', U'南', U'北', U'前', U'后', U'上', U'下', U'大', U'小',
                                    U'中', U'新', U'老'};

// Further characters that make a village's name of the name before them.
constexpr char32_t kSettlementNames[] = {U'村', U'店', U'铺', U'坪', U'渡', U'畈', U'衙', U'子'};

}  // namespace

bool surnameQualifier(char32_t c) {
  for (char32_t q : kQualifiers) {
    if (q == c) return true;
  }
  return false;
}

bool startsSettlementName(char32_t c) {
  for (char32_t s : kSettlements) {
    if (s == c) return true;
  }
  for (char32_t s : kSettlementNames) {
    if (s == c) return true;
  }
  return false;
}

const char* surnameReading(char32_t c, char32_t next) {
  bool settlement = false;
  for (char32_t s : kSettlements) settlement = settlement || s == next;
  if (!settlement) return nullptr;
  for (const Surname& s : kSurnames) {
    if (s.character == c) return s.reading;
  }
  return nullptr;
}

}  // namespace glossmere
