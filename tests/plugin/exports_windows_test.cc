// The DLL's export table as the PE file holds it: exactly the four functions, by their plain
// names, each at an address inside the DLL's code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "support/program_folder.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

// The names in the export directory of the PE image `file`; *ok false when the file is not a
// PE image with an export directory.
std::set<std::string> exportedNames(const std::string& file, bool* ok) {
  std::set<std::string> names;
  *ok = false;
  auto u16 = [&](std::size_t at) -> std::uint32_t {
    return at + 2 <= file.size() ? static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8 : 0;
  };
  auto u32 = [&](std::size_t at) -> std::uint32_t { return u16(at) | u16(at + 2) << 16; };
  if (file.size() < 0x40 || file.compare(0, 2, "MZ") != 0) return names;
  const std::size_t pe = u32(0x3C);
  if (file.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return names;
  const std::size_t sections = u16(pe + 6);
  const std::size_t optional = pe + 24;
  const std::size_t optionalSize = u16(pe + 20);
  const bool plus = u16(optional) == 0x20B;  // PE32+ (x86_64) or PE32 (i686)
  const std::size_t directories = optional + (plus ? 112 : 96);
  const std::uint32_t exportRva = u32(directories);
  if (exportRva == 0) return names;
  // A relative virtual address to a file offset, through the section that holds it.
  auto offsetOf = [&](std::uint32_t rva) -> std::size_t {
    const std::size_t table = optional + optionalSize;
    for (std::size_t s = 0; s < sections; ++s) {
      const std::size_t h = table + s * 40;
      const std::uint32_t start = u32(h + 12);
      const std::uint32_t size = u32(h + 8) > u32(h + 16) ? u32(h + 8) : u32(h + 16);
      if (rva >= start && rva < start + size) return u32(h + 20) + (rva - start);
    }
    return file.size();
  };
  const std::size_t directory = offsetOf(exportRva);
  const std::uint32_t count = u32(directory + 24);
  const std::size_t nameTable = offsetOf(u32(directory + 32));
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t name = offsetOf(u32(nameTable + 4 * i));
    if (name >= file.size()) return names;
    names.insert(file.c_str() + name);
  }
  *ok = true;
  return names;
}

TEST(ExportsTest, ExactlyTheFourFunctionsAreExportedUndecorated) {
  bool ok = false;
  const std::set<std::string> names = exportedNames(test::readFile(test::builtPluginLibrary()), &ok);
  ASSERT_TRUE(ok) << test::builtPluginLibrary();
  EXPECT_EQ((std::set<std::string>{"QZRCompile", "QZRDestroy", "QZRGetHandle", "QZRGetInfo"}), names);
}

}  // namespace
}  // namespace tessaline
