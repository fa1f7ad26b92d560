// The plug-in's constant module-information table.
#ifndef TESSALINE_PLUGIN_MODULE_INFO_H_
#define TESSALINE_PLUGIN_MODULE_INFO_H_

#include "tessaline_plugin.h"

namespace tessaline {

// One key and its value (GBK).
struct ModuleInfoRow {
  const char* key;
  const char* value;
};

// The table, in the order in which keys are compared.
extern const ModuleInfoRow kModuleInfo[];
extern const int kModuleInfoRows;

// The information key of our extension that answers the run's progress (tessaline_plugin.h).
inline constexpr char kProgressKey[] = TESSALINE_INFO_PROGRESS_KEY;

// QZRGetInfo's work; see tessaline_plugin.h for the results. The PROGRESS key may be asked
// from any thread; the table keys only from the host's.
int getModuleInfo(char* key, char* value);

}  // namespace tessaline

#endif  // TESSALINE_PLUGIN_MODULE_INFO_H_
