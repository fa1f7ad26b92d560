// Helpers of the converter tests: a loaded handle, a conversion in UTF-8 terms, and a copy of
// the built dictionary folder with small curated tables of the test's own.
#ifndef TESSALINE_TESTS_GLOSSMERE_CONVERTER_FIXTURE_H_
#define TESSALINE_TESTS_GLOSSMERE_CONVERTER_FIXTURE_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "glossmere_converter.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

extern "C" {
void* GMRLoadGlossmere(const char* dictionaryPath);
int GMTranslateName(void* handle, const char* sourceText, char** resultOut, int modeCode, const char* kindText,
                    const char* extraText);
int GMUnloadGlossmere(void** handleSlot);
}

namespace tessaline {
namespace test {

// The mode codes the name tables use: map-style pinyin, English with a pinyin specific, and
// English with a jyutping specific (the Cantonese area's).
constexpr int kPinyin = 0x40601;
constexpr int kEnglish = 0x4065A;
constexpr int kCantoneseAreaEnglish = 0x4065E;

struct Converted {
  std::string text;  // UTF-8
  int status;
};

// Converts the UTF-8 `text` on `handle` and gives the result back in UTF-8.
inline Converted convertName(void* handle, const std::string& text, int mode, const std::string& kind = "") {
  char* result = nullptr;
  int status = GMTranslateName(handle, gbk(text).c_str(), &result, mode, gbk(kind).c_str(), "");
  EXPECT_NE(nullptr, result);
  return {result == nullptr ? "" : utf8(result), status};
}

// A test with a converter handle on the built dictionary folder, unloaded after the test.
class LoadedConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
    ASSERT_NE(nullptr, handle_);
  }
  void TearDown() override { GMUnloadGlossmere(&handle_); }
  void* handle_ = nullptr;
};

// A test that runs a table of names through the converter: each case a UTF-8 source, a mode, a
// kind text and the UTF-8 result it must give.
class NameTableTest : public LoadedConverterTest {
 protected:
  struct Case {
    const char* source;
    int mode;
    const char* kind;
    const char* want;
  };
  void expectAll(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(std::string(c->source) + " kind '" + c->kind + "'");
      EXPECT_EQ(c->want, convertName(handle_, c->source, c->mode, c->kind).text);
    }
  }
};

// Makes the built dictionary files appear in the native folder `folder` (created when
// missing), but those named in `except`: linked where the OS lets the test make links, copied
// where it does not (Wine).
inline void placeBuiltDictionaries(const std::string& folder, const std::vector<std::string>& except = {}) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::u8path(folder));
  for (const auto& entry : fs::directory_iterator(fs::u8path(GLOSSMERE_TEST_DICTS))) {
    const fs::path name = entry.path().filename();
    if (std::find(except.begin(), except.end(), name.u8string()) != except.end()) continue;
    std::error_code linkError;
    fs::create_symlink(entry.path(), fs::u8path(folder) / name, linkError);
    if (linkError) fs::copy_file(entry.path(), fs::u8path(folder) / name);
  }
}

// A dictionary folder of the test: the built files, the curated tables replaced by the given
// ones.
class DictCopy {
 public:
  DictCopy(const std::string& generic, const std::string& established, const std::string& overrides) {
    placeBuiltDictionaries(dir_.path(), {"generic_terms.tsv", "established_names.tsv", "opencc_overrides.tsv"});
    dir_.write("generic_terms.tsv", generic);
    dir_.write("established_names.tsv", established);
    dir_.write("opencc_overrides.tsv", overrides);
  }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_GLOSSMERE_CONVERTER_FIXTURE_H_
