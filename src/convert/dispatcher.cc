#include "convert/dispatcher.h"

#include <vector>

#include "convert/transforms.h"
#include "rules/keywords.h"
#include "text/split_join.h"
#include "texts.h"

namespace tessaline {

namespace {

bool isConverterMode(int mode) {
  switch (mode) {
    case kModePy:
    case kModePyN:
    case kModePyT:
    case kModePyNT:
    case kModeCtn:
    case kModeCtnN:
    case kModeCtnT:
    case kModeCtnNT:
    case kModeEng:
    case kModeEngN:
    case kModeCE:
    case kModeCEN:
    case kModeSpell:
    case kModeSpellN:
    case kModeCSpl:
    case kModeCSplN:
    case kModeAddr:
    case kModeAddrN:
    case kModeCAddr:
    case kModeCAddrN:
    case kModeSimp:
    case kModeComp:
      return true;
    default:
      return false;
  }
}

// The modes whose converter status reaches the record loop.
bool reportsStatus(int mode) {
  switch (mode) {
    case kModeEng:
    case kModeEngN:
    case kModeCE:
    case kModeCEN:
    case kModeAddr:
    case kModeAddrN:
    case kModeCAddr:
    case kModeCAddrN:
      return true;
    default:
      return false;
  }
}

bool canCall(const ConverterSlot& converter) {
  return converter.api != nullptr && converter.handle != nullptr;
}

// A converter call that says whether it was made; *output is set only then.
int callIfLoaded(const ConverterSlot& converter, const std::string& text, int mode,
                 const std::string& kindText, std::string* output, bool* produced) {
  *produced = canCall(converter);
  return callConverter(converter, text, mode, kindText, output);
}

void removeSpaces(std::string* text) {
  std::string out;
  out.reserve(text->size());
  for (char c : *text) {
    if (c != ' ') out += c;
  }
  text->swap(out);
}

}  // namespace

int effectiveMode(const TranslateStep& step, const std::string& selectorValue, int areaFlag) {
  const bool alternate = areaFlag == 1;
  const bool appendWithSelector2 = step.writeMode == kWriteModeAppend && selectorValue == "2";
  switch (step.modeCode) {
    case kModeEng:
      return alternate ? kModeCE : kModeEng;
    case kModeEngN:
      return alternate ? kModeCEN : kModeEngN;
    case kModeSpell:
      return alternate ? kModeCSpl : kModeSpell;
    case kModeSpellN:
      return alternate ? kModeCSplN : kModeSpellN;
    case kModeAddr:
      if (appendWithSelector2) return alternate ? kModeCE : kModeEng;
      return alternate ? kModeCAddr : kModeAddr;
    case kModeAddrN:
      if (appendWithSelector2) return alternate ? kModeCEN : kModeEngN;
      return alternate ? kModeCAddrN : kModeAddrN;
    default:
      return step.modeCode;
  }
}

int convertByMode(const TranslateStep& step, const std::string& sourceValue,
                  const std::string& kindValue, const std::string& selectorValue,
                  std::string* output, const ConverterSlot& converter, int areaFlag,
                  bool* produced) {
  bool made = true;
  int status = -1;
  const int mode = effectiveMode(step, selectorValue, areaFlag);
  switch (mode) {
    case kModeUpper:
      *output = sourceValue;
      status = upperFilter(output, 0);
      break;
    case kModeLower:
      *output = sourceValue;
      status = lowerFilter(output, 0);
      break;
    case kModeAnsi:
      *output = sourceValue;
      status = fullToHalfWidth(output, false);
      break;
    case kModeGbk:
      *output = sourceValue;
      status = halfToFullWidth(output);
      break;
    case kModeCopy:
      *output = sourceValue;
      status = 1;
      break;
    case kModeDirect:
      *output = sourceValue;
      status = kModeDirect;
      break;
    case kModeFullSpell:
      status = callIfLoaded(converter, sourceValue, mode, kindValue, output, &made);
      if (made) removeSpaces(output);
      break;
    case kModeSegment:
      // Segmentation works on the characters alone; the kind would steer it off.
      status = callIfLoaded(converter, sourceValue, mode, "", output, &made);
      break;
    default:
      if (isConverterMode(mode)) {
        status = callIfLoaded(converter, sourceValue, mode, kindValue, output, &made);
      } else {
        made = false;
        status = -1;
      }
      break;
  }
  if (!made) status = -1;
  if (produced != nullptr) *produced = made;
  return status;
}

int convertValue(const TranslateStep& step, const std::string& sourceValue,
                 const std::string& kindValue, const std::string& selectorValue,
                 std::string* output, const ConverterSlot& converter, int areaFlag) {
  const bool reports = reportsStatus(step.modeCode);
  if (step.splRcd != 0) {
    // A multi-value field holds several names separated by full-width bars; each is converted
    // on its own so that the converter never sees the separator.
    std::vector<std::string> pieces;
    splitText(sourceValue, &pieces, texts::kFullWidthBar, true);
    std::vector<std::string> results;
    results.reserve(pieces.size());
    bool all8 = !pieces.empty();
    bool any = false;
    for (const std::string& piece : pieces) {
      std::string result;
      const int status =
          convertByMode(step, piece, kindValue, selectorValue, &result, converter, areaFlag);
      if (status != kStatusDictionary) all8 = false;
      if (status == kStatusDictionary || status == kStatusTranslated) any = true;
      results.push_back(result);
    }
    joinText(output, results, "|", true);
    if (!reports) return 0;
    if (all8) return kStatusDictionary;
    if (any) return kStatusTranslated;
    return 0;
  }

  std::string text = sourceValue;
  // Full-width brackets in an appended address hold a note (a building, an entrance) that the
  // address translation must not see.
  if (step.writeMode == kWriteModeAppend &&
      (step.modeCode == kModeAddr || step.modeCode == kModeAddrN) && !text.empty()) {
    removeBracketedParts(&text, texts::kFullWidthOpenBracket, texts::kFullWidthCloseBracket, 2);
  }
  const int status = convertByMode(step, text, kindValue, selectorValue, output, converter, areaFlag);
  if (reports && (status == kStatusDictionary || status == kStatusTranslated)) return status;
  return 0;
}

int convertForRatioTest(const TranslateStep& /*step*/, const std::string& sourceValue,
                        std::string* output, const ConverterSlot& converter) {
  bool made = false;
  const int status = callIfLoaded(converter, sourceValue, kModeRatioTest, "", output, &made);
  return made ? status : -1;
}

}  // namespace tessaline
