#include "shared_data.h"

#include <mutex>

#include "data_file.h"
#include "utf.h"

namespace glossmere {
namespace {

std::mutex& dataLock() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const SharedData> g_data;  // guarded by dataLock()
int g_users = 0;                           // guarded by dataLock()

// Converts every Chinese character of GBK alone, one a line, and keeps those that change.
void findTraditionalChars(SharedData* data) {
  data->traditionalChar.assign(0x10000, false);
  data->phraseChar.assign(0x10000, false);
  std::u32string chars;
  std::string lines;
  std::string gbk;
  for (char32_t c = 0x3400; c < 0xA000; ++c) {
    gbk.clear();
    if (!isHan(c) || !data->gbk->encodeChar(c, &gbk) || gbk.size() != 2) continue;
    chars.push_back(c);
    appendUtf8(c, &lines);
    lines.push_back('\n');
  }
  for (const OpenccOverride& o : data->glossary.overrides("t2s")) {
    for (char32_t c : o.from) {
      if (c < data->phraseChar.size()) data->phraseChar[c] = true;
    }
  }
  std::string converted;
  if (!data->script.convertPlain("t2s", lines, &converted)) return;
  std::u32string out = utf8ToU32(converted);
  size_t line = 0, k = 0;
  while (k < out.size() && line < chars.size()) {
    size_t e = out.find(U'\n', k);
    if (e == std::u32string::npos) e = out.size();
    if (e == k + 1 && out[k] != chars[line]) {
      // The characters of the simplified national set (GB 2312, lead bytes B0 to F7 with a trail
      // byte from A1) are simplified script even where the conversion has a mapping for them
      // (乾县 is Qian Xian, not 干县); in a name of traditional script their phrases decide (後旗).
      std::string code;
      data->gbk->encodeChar(chars[line], &code);
      const unsigned char lead = static_cast<unsigned char>(code[0]), trail = static_cast<unsigned char>(code[1]);
      if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1) {
        data->phraseChar[chars[line]] = true;
      } else {
        data->traditionalChar[chars[line]] = true;
        data->simplifiedChar[chars[line]] = out[k];
      }
    }
    k = e + 1;
    ++line;
  }
}

}  // namespace

std::shared_ptr<const SharedData> loadSharedData(const std::string& folder) {
  std::shared_ptr<SharedData> data = std::make_shared<SharedData>();
  data->folder = folder;
  data->gbk = GbkCodec::instance();
  data->lexicon = Lexicon::load(folder + "/" + kLexiconFileName);
  if (data->lexicon == nullptr) return nullptr;
  data->glossary.load(folder);
  // Without the script tables the romanisation still works; the script modes then return the input.
  data->script.load(folder);
  findTraditionalChars(data.get());
  data->cantonese = CantoneseReadings::load(folder);
  return data;
}

std::shared_ptr<const SharedData> acquireSharedData(const std::string& folder) {
  std::lock_guard<std::mutex> lock(dataLock());
  if (g_data == nullptr) {
    g_data = loadSharedData(folder);
    if (g_data == nullptr) return nullptr;
  } else if (folder != g_data->folder) {
    // Another folder must still hold the dictionaries, or the load fails as it would alone.
    if (!canOpenDataFile(folder + "/" + kLexiconFileName)) return nullptr;
  }
  ++g_users;
  return g_data;
}

void releaseSharedData() {
  std::lock_guard<std::mutex> lock(dataLock());
  if (g_users > 0 && --g_users == 0) g_data.reset();
}

}  // namespace glossmere
