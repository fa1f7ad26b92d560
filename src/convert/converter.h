// The converter library as the plug-in uses it: loaded once per process from the plug-in's own
// folder, and one engine handle per worker.
#ifndef TESSALINE_CONVERT_CONVERTER_H_
#define TESSALINE_CONVERT_CONVERTER_H_

#include <string>

#include "glossmere_converter.h"

namespace tessaline {

// The three functions of a loaded converter library.
struct ConverterApi {
  GMRLoadGlossmereFn load = nullptr;
  GMTranslateNameFn translate = nullptr;
  GMUnloadGlossmereFn unload = nullptr;
};

// A worker's converter: the library's functions and the engine handle the worker loaded.
// `handle` is null when the conversion kind needs no converter or the load failed.
struct ConverterSlot {
  const ConverterApi* api = nullptr;
  void* handle = nullptr;
};

// Loads the converter library at `libraryPath` the first time it is called with a path that
// loads, and returns its functions; later calls return the same functions. Returns null when
// the library is missing or lacks one of the three functions (a later call tries again).
// REQUIRES: the caller holds the job lock.
const ConverterApi* loadConverterLibrary(const std::string& libraryPath);

// One converter call: passes `text`, `modeCode`, `kindText` and an empty extra text to the
// engine and sets *output to a copy of the result. The handle is passed unchecked, null
// included (a kind that loads no engine). Without a library no call is made, *output is left
// untouched and the result is -1. Otherwise returns the library's status.
int callConverter(const ConverterSlot& converter, const std::string& text, int modeCode,
                  const std::string& kindText, std::string* output);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_CONVERTER_H_
