// The plug-in's constant module-information table.
#ifndef TESSALINE_PLUGIN_MODULE_INFO_H_
#define TESSALINE_PLUGIN_MODULE_INFO_H_

namespace tessaline {

// One key and its value (GBK).
struct ModuleInfoRow {
  const char* key;
  const char* value;
};

// The table, in the order in which keys are compared.
extern const ModuleInfoRow kModuleInfo[];
extern const int kModuleInfoRows;

// QZRGetInfo's work; see tessaline_plugin.h for the results.
int getModuleInfo(char* key, char* value);

}  // namespace tessaline

#endif  // TESSALINE_PLUGIN_MODULE_INFO_H_
