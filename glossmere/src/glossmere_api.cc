// The converter library's three C functions. Every one catches everything (`catch (...)`):
// nothing may unwind into the plug-in, whatever the standard library or the engine throws.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "glossmere_converter.h"
#include "dictionary_path.h"
#include "name_converter.h"
#include "recent_names.h"
#include "shared_data.h"

namespace {

// What a handle points to: one converter with its own result buffer, and the names it
// converted lately.
struct Handle {
  explicit Handle(std::shared_ptr<const glossmere::SharedData> data) : converter(std::move(data)) {}
  glossmere::NameConverter converter;
  glossmere::RecentNames recent;
};

char g_emptyResult[1] = {'\0'};  // the result of calls that convert nothing; never written

}  // namespace

extern "C" {

TESSALINE_EXPORT void* TESSALINE_CALL GMRLoadGlossmere(const char* dictionaryPath) {
  try {
    if (dictionaryPath == nullptr) return nullptr;
    std::string folder;
    if (glossmere::dictionaryFolderFromGbk(dictionaryPath, &folder) != 0) return nullptr;
    std::shared_ptr<const glossmere::SharedData> data = glossmere::acquireSharedData(folder);
    if (data == nullptr) return nullptr;
    Handle* h = new (std::nothrow) Handle(data);
    if (h == nullptr) glossmere::releaseSharedData();
    return h;
  } catch (...) {
    return nullptr;
  }
}

TESSALINE_EXPORT int TESSALINE_CALL GMTranslateName(void* handle, const char* sourceText, char** resultOut,
                                                   int modeCode, const char* kindText, const char* extraText) {
  (void)extraText;
  if (resultOut == nullptr) return glossmere::kStatusFailed;
  *resultOut = g_emptyResult;
  if (handle == nullptr || sourceText == nullptr) return glossmere::kStatusUnknownMode;
  Handle* h = static_cast<Handle*>(handle);
  try {
    if (!h->recent.worthAsking()) {
      const int status = h->converter.translate(sourceText, modeCode, kindText);
      *resultOut = const_cast<char*>(h->converter.result().c_str());
      return status;
    }
    const glossmere::RecentNames::Request request = glossmere::RecentNames::request(modeCode, kindText, sourceText);
    int status = 0;
    if (const std::string* remembered = h->recent.find(request, &status)) {
      *resultOut = const_cast<char*>(remembered->c_str());
      return status;
    }
    status = h->converter.translate(sourceText, modeCode, kindText);
    if (status != glossmere::kStatusFailed) h->recent.remember(request, status, h->converter.result());
    *resultOut = const_cast<char*>(h->converter.result().c_str());
    return status;
  } catch (...) {
    *resultOut = g_emptyResult;
    return glossmere::kStatusFailed;
  }
}

TESSALINE_EXPORT int TESSALINE_CALL GMUnloadGlossmere(void** handleSlot) {
  try {
    if (handleSlot == nullptr || *handleSlot == nullptr) return 0;
    Handle* h = static_cast<Handle*>(*handleSlot);
    *handleSlot = nullptr;
    delete h;
    glossmere::releaseSharedData();
    return 1;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
