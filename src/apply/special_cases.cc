/*
 * Each rule checks its own conditions from its arguments alone and changes the caller's string
 * only when they hold; no state is kept between calls.
 */
#include "apply/special_cases.h"

#include "convert/transforms.h"
#include "rules/keywords.h"
#include "rules/rule_records.h"
#include "text/gbk_text.h"
#include "texts.h"

namespace tessaline {

bool lengthRatioTest(const std::string& source, const std::string& converted) {
  std::string cleaned = source;
  // Punctuation and spacing inside a name carry no syllable of their own.
  for (const char* mark : {texts::kMiddleDot, texts::kFullWidthHyphen, texts::kOpenTitleMark,
                           texts::kCloseTitleMark, texts::kIdeographicSpace}) {
    replaceAll(&cleaned, mark, "");
  }
  // Counts two bytes per character, so a single-byte character counts as half and an odd byte is
  // dropped.
  const long long characters = static_cast<long long>(cleaned.size() / 2);
  // Without this exit, a source made only of removed marks would pass with an empty conversion, as
  // 0 <= 0.
  if (characters <= 0) return false;
  // For 5 characters, 3 converted bytes pass (15 <= 15) and 4 do not (20 > 15).
  const long long length = static_cast<long long>(converted.size());
  // (n - L) / n >= 0.4 in integers.
  return 5 * length <= 3 * characters;
}

int stripAddressBrackets(std::string* value, std::int32_t mode, int writeMode) {
  if (writeMode != kWriteModeAppend) return 0;
  if (!modeInfo(mode).has(kTraitAddress)) return 0;
  if (value->empty()) return 0;
  removeBracketedParts(value, "(", ")", 1);
  // Reports that the rule applied, even if the value held no brackets.
  return 1;
}

int poiKindName(const std::string& fieldName, const std::string& kindValue, std::string* value) {
  if (!equalsIgnoringAsciiCase(fieldName, "NAMEENG") &&
      !equalsIgnoringAsciiCase(fieldName, "NAME_ENG")) {
    return -1;
  }
  struct KindName {
    const char* kind;
    const char* name;
  };
  static const KindName kNames[] = {
      {"200100", "Newsstand"},
      {"200200", "Public Phone"},
      {"200300", "Toilet"},
  };
  for (const KindName& entry : kNames) {
    if (kindValue == entry.kind) {
      *value = entry.name;
      return 1;
    }
  }
  return -1;
}

void applySouthChinaSea(const std::string& sourceValue, std::int32_t mode, std::string* value) {
  // The whole value must match; a longer name containing these characters is left alone.
  if (sourceValue == texts::kSouthChinaSea && modeInfo(mode).has(kTraitSouthChinaSea)) {
    *value = "South China Sea";
  }
}

}  // namespace tessaline
