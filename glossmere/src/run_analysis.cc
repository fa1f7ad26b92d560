// The split and name readings of a run, kept between the modes that convert the same name.
#include "name_converter.h"

namespace glossmere {

void NameConverter::splitRun(size_t begin, size_t end, TermClass filter, bool nameReadings,
                             std::vector<Part>* parts) {
  const RunMemory::Name name{text_, scriptSource_, wordStarts_, pinyinRead_};
  const RunMemory::Question question{begin, end, filter, cantoneseArea_, pinyin_};
  RunMemory::Entry* kept = runMemory_.find(name, question);
  if (kept != nullptr) {
    *parts = kept->parts;
  } else {
    splitParts(begin, end, filter, parts);
    kept = runMemory_.add(name, question);
    if (kept != nullptr) kept->parts = *parts;
  }
  if (!nameReadings) return;
  // The kept entry was found for the readings as they are now, and its readings after were made
  // from those, on the same text, segmentation and parts.
  if (kept != nullptr && kept->readingsKnown) {
    pinyin_ = kept->readingsAfter;
    return;
  }
  applyNameReadings(*parts);
  if (kept != nullptr) {
    kept->readingsAfter = pinyin_;
    kept->readingsKnown = true;
  }
}

}  // namespace glossmere
