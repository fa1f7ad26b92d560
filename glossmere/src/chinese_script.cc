#include "chinese_script.h"

#include <opencc/SimpleConverter.hpp>

#include "utf.h"

namespace glossmere {

ChineseScript::ChineseScript() = default;
ChineseScript::~ChineseScript() = default;

int ChineseScript::load() {
  try {
    t2s_.reset(new opencc::SimpleConverter("t2s.json"));
    s2t_.reset(new opencc::SimpleConverter("s2t.json"));
    return 0;
  } catch (...) {
    t2s_.reset();
    s2t_.reset();
    return -1;
  }
}

bool ChineseScript::convertPlain(const std::string& config, const std::string& utf8, std::string* out) const {
  const opencc::SimpleConverter* c = config == "t2s" ? t2s_.get() : config == "s2t" ? s2t_.get() : nullptr;
  if (c == nullptr) return false;
  try {
    *out = c->Convert(utf8);
    return true;
  } catch (...) {
    return false;
  }
}

bool ChineseScript::convert(const std::string& config, const std::u32string& text, const Glossary& glossary,
                            std::u32string* out) const {
  const std::vector<OpenccOverride>& fixes = glossary.overrides(config);
  out->clear();
  std::u32string pending;
  auto flush = [&]() -> bool {
    if (pending.empty()) return true;
    std::string converted;
    if (!convertPlain(config, u32ToUtf8(pending), &converted)) return false;
    *out += utf8ToU32(converted);
    pending.clear();
    return true;
  };
  size_t i = 0;
  while (i < text.size()) {
    const OpenccOverride* hit = nullptr;
    for (const OpenccOverride& f : fixes) {  // longest first
      if (text.compare(i, f.from.size(), f.from) == 0) {
        hit = &f;
        break;
      }
    }
    if (hit == nullptr) {
      pending.push_back(text[i]);
      ++i;
      continue;
    }
    if (!flush()) return false;
    *out += hit->to;
    i += hit->from.size();
  }
  return flush();
}

}  // namespace glossmere
