// The four exported functions: thin guards around the stored host values and the compile driver.
#include "tessaline_plugin.h"

#include <string>

#include "platform/platform.h"
#include "plugin/host_values.h"
#include "plugin/module_info.h"
#include "run/compile_driver.h"
#include "run/host_messages.h"
#include "texts.h"

namespace tessaline {
namespace {

// The folder part of `path`: everything before its last separator.
std::string folderOf(const std::string& path) {
  const std::size_t separator = platform::lastSeparator(path);
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

// GlossmereDicts.ini and the reports belong to the host program, whichever folder the plug-in
// was loaded from.
std::string programFolder() { return folderOf(platform::executablePath()); }

// The converter library is looked for beside the plug-in only, never on a search path, so a
// stray copy elsewhere can never be picked up. The plug-in is found by the address of this
// function: an exported name could be bound to another module (a preloaded library, a host
// linked against the plug-in), a hidden one cannot.
std::string converterLibraryPath() {
  const std::string pluginFolder =
      folderOf(platform::modulePathOf(reinterpret_cast<const void*>(&converterLibraryPath)));
  return pluginFolder + "/" + platform::sharedLibraryFileName("GlossmereToolDLL");
}

}  // namespace
}  // namespace tessaline

using tessaline::CompileSettings;
using tessaline::hostValues;
using tessaline::HostValues;
using tessaline::kMessageHeader;
using tessaline::sendToHost;

extern "C" TESSALINE_EXPORT int TESSALINE_CALL QZRGetInfo(char* key, char* value) {
  try {
    return tessaline::getModuleInfo(key, value);
  } catch (...) {
    return TESSALINE_INFO_NO_KEY;
  }
}

extern "C" TESSALINE_EXPORT void* TESSALINE_CALL QZRGetHandle(const char* fixedFolder,
                                                              const char* variableFolder,
                                                              void* userData, HostCallback callback) {
  try {
    HostValues& values = hostValues();
    // Both texts are copied before anything stored changes: the host may hand back the text
    // its cell leads to as one of the folders, and a failed copy must leave the cell valid.
    std::string fixedCopy = fixedFolder != nullptr ? fixedFolder : "";
    std::string variableCopy = variableFolder != nullptr ? variableFolder : "";
    values.fixedFolder.swap(fixedCopy);
    values.variableFolder.swap(variableCopy);
    values.userData = userData;
    values.callback = callback;
    values.fixedFolderCell = values.fixedFolder.c_str();
    sendToHost(kMessageHeader, std::string(tessaline::texts::kReportHeader) + "\n");
    return static_cast<void*>(&values.fixedFolderCell);
  } catch (...) {
    return static_cast<void*>(&hostValues().fixedFolderCell);
  }
}

extern "C" TESSALINE_EXPORT int TESSALINE_CALL QZRCompile(void* /*unused*/, const char* dataFolder) {
  try {
    const HostValues& values = hostValues();
    CompileSettings settings;
    settings.fixedFolder = values.fixedFolder;
    settings.variableFolder = values.variableFolder;
    settings.sendMessage = [](int code, const std::string& text) { sendToHost(code, text); };
    settings.programFolder = tessaline::programFolder();
    settings.converterLibraryPath = tessaline::converterLibraryPath();
    const int result = tessaline::runCompile(dataFolder != nullptr ? dataFolder : "", settings);
    return result == -1 ? TESSALINE_COMPILE_FAILED : TESSALINE_COMPILE_RAN;
  } catch (...) {
    return TESSALINE_COMPILE_FAILED;
  }
}

extern "C" TESSALINE_EXPORT void TESSALINE_CALL QZRDestroy(void) {}
