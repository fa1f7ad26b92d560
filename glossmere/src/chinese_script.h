// Simplified/traditional conversion through OpenCC, with the curated corrections applied
// around it. The OpenCC converters are built once per loaded data set and shared by all
// handles (their conversion is thread-safe).
#ifndef GLOSSMERE_SRC_CHINESE_SCRIPT_H_
#define GLOSSMERE_SRC_CHINESE_SCRIPT_H_

#include <memory>
#include <string>

#include "glossary.h"

namespace opencc {
class SimpleConverter;
}

namespace glossmere {

class ChineseScript {
 public:
  ChineseScript();
  ~ChineseScript();
  ChineseScript(const ChineseScript&) = delete;
  ChineseScript& operator=(const ChineseScript&) = delete;

  // Builds the t2s and s2t converters from the system OpenCC configurations. Returns 0, or -1
  // when OpenCC cannot load them (its errors are caught here).
  int load();

  // Converts `text` with the configuration `config` ("t2s" or "s2t"). A span that starts an
  // entry of the corrections for that configuration is written as the correction says and is
  // not given to OpenCC. Returns false when the converter is missing or OpenCC failed.
  bool convert(const std::string& config, const std::u32string& text, const Glossary& glossary,
               std::u32string* out) const;

  // OpenCC alone, UTF-8 in and out; false when the converter is missing or failed.
  bool convertPlain(const std::string& config, const std::string& utf8, std::string* out) const;

 private:
  std::unique_ptr<opencc::SimpleConverter> t2s_;
  std::unique_ptr<opencc::SimpleConverter> s2t_;
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_CHINESE_SCRIPT_H_
