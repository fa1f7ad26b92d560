// The plug-in's exports seen through POSIX tools: loaded in-process with dlopen, and its dynamic
// symbol table as nm lists it.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tessaline_plugin.h"
#include "support/gbk.h"
#include "support/program_folder.h"
#include "support/shell.h"

namespace tessaline {
namespace {

using test::ProgramFolder;

// A host may hand back the text its cell leads to, as either folder, in its next call: the
// texts are copied before the stored ones are replaced (a use after free shows under ASan).
TEST(ExportsTest, GetHandleAcceptsTheTextOfItsOwnCell) {
  ProgramFolder program;
  const std::string library = program.programPath() + "/libtessaline.so";
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(nullptr, handle) << ::dlerror();
  auto getHandle = reinterpret_cast<QZRGetHandleFn>(::dlsym(handle, "QZRGetHandle"));
  ASSERT_NE(nullptr, getHandle);
  struct Case {
    const char* name;
    std::string first;   // stored first; long enough to live on the heap
    std::string second;  // the new fixed folder; the old one's text becomes the variable folder
  };
  const Case cases[] = {
      {"longer new fixed folder", std::string(40, 'F'), std::string(200, 'G')},
      {"shorter new fixed folder", std::string(200, 'F'), "G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* cell = getHandle(c.first.c_str(), "V", nullptr, nullptr);
    ASSERT_NE(nullptr, cell);
    const char* stored = *static_cast<const char* const*>(cell);
    EXPECT_EQ(c.first, stored);
    EXPECT_EQ(cell, getHandle(c.second.c_str(), stored, nullptr, nullptr));
    EXPECT_EQ(c.second, *static_cast<const char* const*>(cell));
    // The same text as both folders, and the cell's own text as the fixed folder again.
    stored = *static_cast<const char* const*>(cell);
    getHandle(stored, stored, nullptr, nullptr);
    EXPECT_EQ(c.second, *static_cast<const char* const*>(cell));
  }
  ::dlclose(handle);
}

// Only the four functions leave the library: nothing of the core or the C++ runtime.
TEST(ExportsTest, ExactlyTheFourFunctionsAreExported) {
  ProgramFolder program;
  const std::string library = program.programPath() + "/libtessaline.so";
  int status = -1;
  const std::string listing =
      test::runShell("nm -D --defined-only '" + library + "' 2>/dev/null", &status);
  ASSERT_NE(-1, status);
  std::set<std::string> names;
  std::istringstream lines(listing);
  for (std::string text; std::getline(lines, text);) {
    while (!text.empty() && text.back() == '\r') text.pop_back();
    const std::size_t space = text.rfind(' ');
    names.insert(space == std::string::npos ? text : text.substr(space + 1));
  }
  if (status != 0 && names.empty()) GTEST_SKIP() << "nm is not available";
  EXPECT_EQ((std::set<std::string>{"QZRCompile", "QZRDestroy", "QZRGetHandle", "QZRGetInfo"}), names);

  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(nullptr, handle) << ::dlerror();
  for (const char* name : {"QZRGetInfo", "QZRGetHandle", "QZRCompile", "QZRDestroy"}) {
    EXPECT_NE(nullptr, ::dlsym(handle, name)) << name;
  }
  // Names of the core, plain and mangled, stay inside.
  for (const char* name : {"runCompile", "_ZN9tessaline10runCompileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKNS_15CompileSettingsE",
                           "_ZN9tessaline13sharedJobListEv"}) {
    EXPECT_EQ(nullptr, ::dlsym(handle, name)) << name;
  }
  ::dlclose(handle);
}

}  // namespace
}  // namespace tessaline
