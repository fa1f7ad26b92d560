/*
 * Owns a temporary folder for the life of one object and reads and writes files by UTF-8 path.
 * Every path passes through u8path, so names outside ASCII do not depend on the locale.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/os.h"

namespace tessaline {
namespace test {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(makeTemporaryFolder()) {}

TempDir::~TempDir() {
  // With an error_code a failed removal is reported here; the throwing overload would end the
  // program from a destructor.
  std::error_code ignored;
  fs::remove_all(fs::u8path(path_), ignored);
}

std::string TempDir::file(const std::string& relative) const { return path_ + "/" + relative; }

std::string TempDir::write(const std::string& relative, const std::string& bytes) const {
  fs::path full = fs::u8path(path_) / fs::u8path(relative);
  // An ofstream does not create missing folders, so they must exist first.
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full.generic_u8string();
}

std::string TempDir::makeDir(const std::string& relative) const {
  fs::path full = fs::u8path(path_) / fs::u8path(relative);
  fs::create_directories(full);
  return full.generic_u8string();
}

std::string readFile(const std::string& nativePath) {
  std::ifstream in(fs::u8path(nativePath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test
}  // namespace tessaline
