// A temporary folder for one test, removed with everything in it by the destructor.
#ifndef TESSALINE_TESTS_SUPPORT_TEMP_DIR_H_
#define TESSALINE_TESTS_SUPPORT_TEMP_DIR_H_

#include <string>

namespace tessaline {
namespace test {

// Paths here are native (UTF-8, "/"): the test's own view of the disk, not the GBK paths the plug-in sees.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Absolute native path of the folder, without a trailing "/".
  const std::string& path() const { return path_; }
  // path() + "/" + relative.
  std::string file(const std::string& relative) const;
  // Writes `bytes` to path() + "/" + relative, creating missing folders. Returns the full path.
  std::string write(const std::string& relative, const std::string& bytes) const;
  // Creates the folder path() + "/" + relative and its parents. Returns the full path.
  std::string makeDir(const std::string& relative) const;

 private:
  std::string path_;
};

// The whole content of a native file; empty when it cannot be read.
std::string readFile(const std::string& nativePath);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_TEMP_DIR_H_
