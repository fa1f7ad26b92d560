// What the host handed over with QZRGetHandle, kept for the plug-in's whole life.
#ifndef TESSALINE_PLUGIN_HOST_VALUES_H_
#define TESSALINE_PLUGIN_HOST_VALUES_H_

#include <string>

#include "tessaline_plugin.h"

namespace tessaline {

// Process-wide; read and written only on the host's thread.
struct HostValues {
  std::string fixedFolder;
  std::string variableFolder;
  void* userData = nullptr;
  HostCallback callback = nullptr;
  // Holds fixedFolder.c_str(); its address is what QZRGetHandle returns.
  const char* fixedFolderCell = "";
};

// The single instance, created on first use and destroyed when the library unloads.
HostValues& hostValues();

// Sends `text` with `code` through the stored callback and user data; nothing when no callback
// is stored.
void sendToHost(int code, const std::string& text);

}  // namespace tessaline

#endif  // TESSALINE_PLUGIN_HOST_VALUES_H_
