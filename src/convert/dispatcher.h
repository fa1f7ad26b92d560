// What a step's mode does to one value: a converter call or a local transform, with the area
// and selector alternates, the multi-value split and the status the record loop acts on.
#ifndef TESSALINE_CONVERT_DISPATCHER_H_
#define TESSALINE_CONVERT_DISPATCHER_H_

#include <cstdint>
#include <string>

#include "convert/converter.h"
#include "rules/rule_records.h"

namespace tessaline {

// Converter statuses the record loop tells apart.
constexpr int kStatusDictionary = 8;           // the whole name came from curated dictionaries
constexpr int kStatusTranslated = 0x200000;    // a generic or point-of-interest term was translated

// The values a record binds for its steps: the source text (trailing spaces removed), the kind
// and selector texts, and the area flag (1 picks a mode's Cantonese-area form).
struct BoundValues {
  std::string source;
  std::string kind;
  std::string selector;
  int areaFlag = -1;
};

// The mode a step of `mode` really runs for a record: an address mode written in append mode
// (`writeMode`) with the selector "2" becomes its English mode, then, when `areaFlag` is 1, a
// mode with a Cantonese-area form (TR_ENG, TR_ENG_N, TR_SPELL, TR_SPELL_N, TR_ADDR, TR_ADDR_N)
// becomes that form. Every other mode is its own.
std::int32_t effectiveMode(std::int32_t mode, int writeMode, const std::string& selectorValue,
                           int areaFlag);

// The local transforms among the modes: for TR_UPP, TR_LOW, TR_ANSI, TR_GBK, TR_COPY and
// "TR_DIRECT   " (`mode` as it runs, see effectiveMode) sets *output from `source` (reusing its
// storage), sets *status as convertByMode returns it and returns true; false for every other
// mode, with nothing set.
bool transformLocally(std::int32_t mode, const std::string& source, std::string* output,
                      int* status);
// The same from `length` bytes at `source`, which must not lie inside *output.
bool transformLocally(std::int32_t mode, const char* source, std::size_t length, std::string* output,
                      int* status);

// Converts values.source by the effective mode of `mode` into *output. `mode` is the step's
// own modeCode or, for a step that converts in passes (TR_COMP), the mode of the pass; the
// step gives the write mode and the options. Local transforms always set *output; a converter
// mode sets it only when the call is made (a loaded library, whatever the handle), and a
// mode that is neither leaves it untouched and returns -1. Returns the converter's status, the
// output length for the width and case transforms, 1 for TR_COPY and 0x100000 for
// "TR_DIRECT   ". When `produced` is not null it is set to whether *output was set. Runs on
// the calling worker's thread only.
int convertByMode(const TranslateStep& step, std::int32_t mode, const BoundValues& values,
                  const ConverterSlot& converter, std::string* output, bool* produced = nullptr);

// The name-step conversion, `mode` as for convertByMode. With splRcd the source is split at
// "｜" (empty pieces kept), every piece converted and the results joined with "|", and
// *output is always set. Without it, an address step in append mode first loses its
// full-width bracketed parts, then convertByMode runs on the rest. Returns, for the modes
// whose status reaches the record loop (English and address, by `mode` itself), 8 or 0x200000
// as the converter gave them; with splRcd 8 when every piece gave 8, else 0x200000 when any
// piece gave 8 or 0x200000. Every other case returns 0.
int convertValue(const TranslateStep& step, std::int32_t mode, const BoundValues& values,
                 const ConverterSlot& converter, std::string* output);

// One converter call with the romanisation mode of the length-ratio test and an empty kind
// text. Sets *output only when the call is made. Returns the converter's status, -1 when no
// call was made.
int convertForRatioTest(const std::string& sourceValue, const ConverterSlot& converter,
                        std::string* output);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_DISPATCHER_H_
