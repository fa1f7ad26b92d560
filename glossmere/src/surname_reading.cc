#include "surname_reading.h"

namespace glossmere {
namespace {

struct Surname {
  char32_t character;
  const char* reading;
};
// Surnames whose reading differs from the one the dictionaries give the character of its own (单
// is read shan as a name by the name readings already).
constexpr Surname kSurnames[] = {{U'解', "xie4"}, {U'查', "zha1"}, {U'覃', "qin2"},
                                 {U'仇', "qiu2"}, {U'曾', "zeng1"}, {U'缪', "miao4"}};

// Characters that follow a family's name in the name of its settlement.
constexpr char32_t kSettlements[] = {U'家', U'庄', U'寨', U'屯', U'营', U'集', U'圩', U'坊', U'楼',
                                     U'宅', U'窑', U'岗', U'湾', U'堡', U'户', U'寨'};

}  // namespace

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
