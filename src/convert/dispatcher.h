// What a step's mode does to one value: a converter call or a local transform, with the area
// and selector alternates, the multi-value split and the status the record loop acts on.
#ifndef TESSALINE_CONVERT_DISPATCHER_H_
#define TESSALINE_CONVERT_DISPATCHER_H_

#include <string>

#include "convert/converter.h"
#include "rules/rule_records.h"

namespace tessaline {

// Converter statuses the record loop tells apart.
constexpr int kStatusDictionary = 8;           // the whole name came from curated dictionaries
constexpr int kStatusTranslated = 0x200000;    // a generic or point-of-interest term was translated

// The mode a step really runs: TR_ENG, TR_ENG_N, TR_SPELL and TR_SPELL_N switch to their C_
// forms when `areaFlag` is 1; TR_ADDR and TR_ADDR_N become the English modes in append mode
// with the selector "2", else their C_ADDR forms when `areaFlag` is 1. Every other mode is
// its own.
int effectiveMode(const TranslateStep& step, const std::string& selectorValue, int areaFlag);

// Converts `sourceValue` by the step's effective mode into *output. Local transforms always
// set *output; a converter mode sets it only when the call is made (a converter with a
// library and a handle), and a mode that is neither leaves it untouched and returns -1.
// Returns the converter's status, the output length for the width and case transforms, 1 for
// TR_COPY and 0x100000 for "TR_DIRECT   ". When `produced` is not null it is set to whether
// *output was set. Runs on the calling worker's thread only.
int convertByMode(const TranslateStep& step, const std::string& sourceValue,
                  const std::string& kindValue, const std::string& selectorValue,
                  std::string* output, const ConverterSlot& converter, int areaFlag,
                  bool* produced = nullptr);

// The name-step conversion. With splRcd the value is split at "｜" (empty pieces kept), every
// piece converted and the results joined with "|", and *output is always set. Without it, an
// address step in append mode first loses its full-width bracketed parts, then convertByMode
// runs on the rest. Returns, for the English and address modes only (by the step's own code),
// 8 or 0x200000 as the converter gave them; with splRcd 8 when every piece gave 8, else
// 0x200000 when any piece gave 8 or 0x200000. Every other case returns 0.
int convertValue(const TranslateStep& step, const std::string& sourceValue,
                 const std::string& kindValue, const std::string& selectorValue,
                 std::string* output, const ConverterSlot& converter, int areaFlag);

// One converter call with the romanisation mode of the length-ratio test and an empty kind
// text. Sets *output only when the call is made. Returns the converter's status, -1 when no
// call was made.
int convertForRatioTest(const TranslateStep& step, const std::string& sourceValue,
                        std::string* output, const ConverterSlot& converter);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_DISPATCHER_H_
