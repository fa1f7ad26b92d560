/*
 * Answers information queries by writing into the caller's buffers: an empty key yields the
 * module's name and function, other keys try the constant table, then the live progress counters.
 */
#include "plugin/module_info.h"

#include <cstring>

#include "run/run_progress.h"
#include "tessaline_plugin.h"
#include "texts.h"

namespace tessaline {

const ModuleInfoRow kModuleInfo[] = {
    {"MDLNAME", "Tessaline"},
    {"VERSION", "2.0.5.2"},
    {"FUNCTION", texts::kFunctionText},
    {"DLLINI", ""},
    {"DLLSET", texts::kDictionaryListText},
    {"COMPSET", "TargetMesh.txt"},
    {"DATE", "Feb 17 2011"},
    {"AUTHOR", "Brannock"},
};
const int kModuleInfoRows = sizeof(kModuleInfo) / sizeof(kModuleInfo[0]);

int getModuleInfo(char* key, char* value) {
  if (key == nullptr || value == nullptr) return TESSALINE_INFO_NO_KEY;
  // The key is an output here too: the name replaces it, so its buffer needs 10 bytes for
  // "Tessaline" and the terminator.
  if (key[0] == '\0') {
    std::strcpy(key, kModuleInfo[0].value);
    std::strcpy(value, texts::kFunctionText);
    return TESSALINE_INFO_MODULE;
  }
  for (int i = 0; i < kModuleInfoRows; ++i) {
    // The match is exact and case-sensitive: "version" finds no row.
    if (std::strcmp(key, kModuleInfo[i].key) == 0) {
      std::strcpy(value, kModuleInfo[i].value);
      return TESSALINE_INFO_VALUE;
    }
  }
  // Our extension: the counters of the run, read while the workers update them.
  if (std::strcmp(key, kProgressKey) == 0) {
    std::strcpy(value, progressAnswer().c_str());
    return TESSALINE_INFO_VALUE;
  }
  return TESSALINE_INFO_NO_KEY;
}

}  // namespace tessaline
