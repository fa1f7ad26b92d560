#include "convert/converter.h"

#include <memory>
#include <utility>

#include "platform/platform.h"

namespace tessaline {

const ConverterApi* loadConverterLibrary(const std::string& libraryPath) {
  // Loaded once and kept until the plug-in itself is unloaded: engines of later runs reuse it.
  static std::unique_ptr<platform::SharedLibrary> library;
  static ConverterApi api;
  if (library != nullptr) return &api;

  auto candidate = std::make_unique<platform::SharedLibrary>();
  if (!candidate->open(libraryPath)) return nullptr;
  ConverterApi found;
  found.load = reinterpret_cast<GMRLoadGlossmereFn>(candidate->symbol(GM_LOAD_NAME));
  found.translate = reinterpret_cast<GMTranslateNameFn>(candidate->symbol(GM_TRANSLATE_NAME));
  found.unload = reinterpret_cast<GMUnloadGlossmereFn>(candidate->symbol(GM_UNLOAD_NAME));
  // A library that lacks one of the three functions is as good as none; it unloads again.
  if (found.load == nullptr || found.translate == nullptr || found.unload == nullptr) {
    return nullptr;
  }
  library = std::move(candidate);
  api = found;
  return &api;
}

int callConverter(const ConverterSlot& converter, const std::string& text, int modeCode,
                  const std::string& kindText, std::string* output) {
  if (converter.api == nullptr) return -1;
  // The handle is passed as it is, null included: under a conversion kind that loads no
  // engine the library itself answers for a null handle.
  char* result = nullptr;
  const int status = converter.api->translate(converter.handle, text.c_str(), &result, modeCode,
                                              kindText.c_str(), "");
  // The library promises to set the pointer; a library that does not gives an empty result.
  output->assign(result != nullptr ? result : "");
  return status;
}

}  // namespace tessaline
