// Simplified/traditional conversion with the curated place-name corrections, over the tables
// the data build makes (script.bin in the dictionary folder). The tables are read once per
// loaded data set and shared by all handles; conversion is thread-safe.
#ifndef GLOSSMERE_SRC_CHINESE_SCRIPT_H_
#define GLOSSMERE_SRC_CHINESE_SCRIPT_H_

#include <memory>
#include <string>

#include "glossary.h"

namespace glossmere {

namespace script {
class ScriptTables;
}

class ChineseScript {
 public:
  ChineseScript();
  ~ChineseScript();
  ChineseScript(const ChineseScript&) = delete;
  ChineseScript& operator=(const ChineseScript&) = delete;

  // Reads the conversion tables of the dictionary folder `dictFolder` (UTF-8). Returns 0, or -1
  // when the file is missing or fails its checks (conversion then fails until a load succeeds).
  int load(const std::string& dictFolder);

  // Converts `text` with the configuration `config` ("t2s" or "s2t"). A span that starts an
  // entry of the place-name corrections for that configuration is written as the correction
  // says; the text between such spans is converted on its own. The corrections are those the
  // data build put into the tables (from opencc_overrides.tsv); `glossary` is not consulted.
  // Returns false when the tables are not loaded or lack the configuration. Allocates nothing
  // but the growth of *out.
  bool convert(const std::string& config, const std::u32string& text, const Glossary& glossary,
               std::u32string* out) const;

  // The dictionary conversion alone, without the corrections, UTF-8 in and out; false when the
  // tables are not loaded or lack the configuration.
  bool convertPlain(const std::string& config, const std::string& utf8, std::string* out) const;

 private:
  int configIndex(const std::string& config) const;

  std::unique_ptr<const script::ScriptTables> tables_;
  int t2s_ = -1;
  int s2t_ = -1;
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_CHINESE_SCRIPT_H_
