#include "convert/dispatcher.h"

#include <vector>

#include "convert/transforms.h"
#include "rules/keywords.h"
#include "text/gbk_text.h"
#include "text/split_join.h"
#include "texts.h"

namespace tessaline {

namespace {

// The handle is not looked at: a kind that loaded no engine calls the library with a null
// handle, and what the library answers for it is converted like any other answer.
bool canCall(const ConverterSlot& converter) { return converter.api != nullptr; }

// A converter call that says whether it was made; *output is set only then.
int callIfLoaded(const ConverterSlot& converter, const std::string& text, int mode,
                 const std::string& kindText, std::string* output, bool* produced) {
  *produced = canCall(converter);
  return callConverter(converter, text, mode, kindText, output);
}

}  // namespace

std::int32_t effectiveMode(std::int32_t mode, int writeMode, const std::string& selectorValue,
                           int areaFlag) {
  std::int32_t run = mode;
  const ModeInfo& own = modeInfo(mode);
  if (own.selectorTwoMode != 0 && writeMode == kWriteModeAppend && selectorValue == "2") {
    run = own.selectorTwoMode;
  }
  if (areaFlag == 1) {
    const std::int32_t areaMode = modeInfo(run).areaMode;
    if (areaMode != 0) run = areaMode;
  }
  return run;
}

bool transformLocally(std::int32_t mode, const char* source, std::size_t length, std::string* output,
                      int* status) {
  switch (mode) {
    case kModeUpper:
      upperFilter(source, length, 0, output);
      *status = static_cast<int>(output->size());
      return true;
    case kModeLower:
      lowerFilter(source, length, 0, output);
      *status = static_cast<int>(output->size());
      return true;
    case kModeAnsi:
      fullToHalfWidth(source, length, false, output);
      *status = static_cast<int>(output->size());
      return true;
    case kModeGbk:
      halfToFullWidth(source, length, output);
      *status = static_cast<int>(output->size());
      return true;
    case kModeCopy:
      output->assign(source, length);
      *status = 1;
      return true;
    case kModeDirect:
      output->assign(source, length);
      *status = kModeDirect;
      return true;
    default:
      return false;
  }
}

bool transformLocally(std::int32_t mode, const std::string& source, std::string* output,
                      int* status) {
  if (output == &source) {
    // The transforms read one buffer and write another.
    std::string result;
    const bool local = transformLocally(mode, source.data(), source.size(), &result, status);
    if (local) output->swap(result);
    return local;
  }
  return transformLocally(mode, source.data(), source.size(), output, status);
}

int convertByMode(const TranslateStep& step, std::int32_t mode, const BoundValues& values,
                  const ConverterSlot& converter, std::string* output, bool* produced) {
  bool made = true;
  int status = -1;
  const std::string& sourceValue = values.source;
  const std::int32_t run = effectiveMode(mode, step.writeMode, values.selector, values.areaFlag);
  if (transformLocally(run, sourceValue, output, &status)) {
    if (produced != nullptr) *produced = true;
    return status;
  }
  switch (run) {
    case kModeFullSpell:
      status = callIfLoaded(converter, sourceValue, run, values.kind, output, &made);
      if (made) removeSpaces(output);
      break;
    case kModeSegment:
      // Segmentation works on the characters alone; the kind would steer it off.
      status = callIfLoaded(converter, sourceValue, run, "", output, &made);
      break;
    default:
      if (modeInfo(run).has(kTraitConverter)) {
        status = callIfLoaded(converter, sourceValue, run, values.kind, output, &made);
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

int convertValue(const TranslateStep& step, std::int32_t mode, const BoundValues& values,
                 const ConverterSlot& converter, std::string* output) {
  const ModeInfo& info = modeInfo(mode);
  const bool reports = info.has(kTraitStatus);
  if (step.splRcd != 0) {
    // A multi-value field holds several names separated by full-width bars; each is converted
    // on its own so that the converter never sees the separator.
    std::vector<std::string> pieces;
    splitText(values.source, &pieces, texts::kFullWidthBar, true);
    std::vector<std::string> results;
    results.reserve(pieces.size());
    bool all8 = !pieces.empty();
    bool any = false;
    BoundValues pieceValues = values;
    for (const std::string& piece : pieces) {
      std::string result;
      pieceValues.source = piece;
      const int status = convertByMode(step, mode, pieceValues, converter, &result);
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

  // Full-width brackets in an appended address hold a note (a building, an entrance) that the
  // address translation must not see.
  int status = 0;
  if (step.writeMode == kWriteModeAppend && info.has(kTraitAddress) && !values.source.empty()) {
    BoundValues cut = values;
    removeBracketedParts(&cut.source, texts::kFullWidthOpenBracket, texts::kFullWidthCloseBracket,
                         2);
    status = convertByMode(step, mode, cut, converter, output);
  } else {
    status = convertByMode(step, mode, values, converter, output);
  }
  if (reports && (status == kStatusDictionary || status == kStatusTranslated)) return status;
  return 0;
}

int convertForRatioTest(const std::string& sourceValue, const ConverterSlot& converter,
                        std::string* output) {
  bool made = false;
  const int status = callIfLoaded(converter, sourceValue, kModeRatioTest, "", output, &made);
  return made ? status : -1;
}

}  // namespace tessaline
