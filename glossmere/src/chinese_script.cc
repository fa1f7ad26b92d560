/*
 * Turns a configuration name into a table index and runs the text through the shared tables.
 * load() must succeed first; until then each index is -1 and both conversions return false. They
 * differ in the flag passed to the tables: true applies the corrections, false leaves them out.
 */
#include "chinese_script.h"

#include "script/script_tables.h"
#include "utf.h"

namespace glossmere {

ChineseScript::ChineseScript() = default;
// Defined here, where ScriptTables is complete, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
ChineseScript::~ChineseScript() = default;

int ChineseScript::load(const std::string& dictFolder) {
  tables_ = script::ScriptTables::load(dictFolder + "/" + script::kTablesFileName, nullptr);
  t2s_ = tables_ == nullptr ? -1 : tables_->findConfig("t2s");
  s2t_ = tables_ == nullptr ? -1 : tables_->findConfig("s2t");
  return tables_ == nullptr ? -1 : 0;
}

int ChineseScript::configIndex(const std::string& config) const {
  if (tables_ == nullptr) return -1;
  if (config == "t2s") return t2s_;
  if (config == "s2t") return s2t_;
  return tables_->findConfig(config);
}

bool ChineseScript::convert(const std::string& config, const std::u32string& text, const Glossary& /*glossary*/,
                            std::u32string* out) const {
  // Cleared before the lookup, so a failure leaves *out empty; `out` must therefore not point to
  // `text`.
  out->clear();
  int c = configIndex(config);
  if (c < 0) return false;
  tables_->convert(c, text.data(), text.size(), true, out);
  return true;
}

bool ChineseScript::convertPlain(const std::string& config, const std::string& utf8, std::string* out) const {
  out->clear();
  int c = configIndex(config);
  if (c < 0) return false;
  std::u32string converted;
  std::u32string text = utf8ToU32(utf8);
  tables_->convert(c, text.data(), text.size(), false, &converted);
  *out = u32ToUtf8(converted);
  return true;
}

}  // namespace glossmere
