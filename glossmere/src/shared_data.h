// The converter's data, loaded once per process: the first load reads it, every handle holds a
// reference, and the last unload releases it.
#ifndef GLOSSMERE_SRC_SHARED_DATA_H_
#define GLOSSMERE_SRC_SHARED_DATA_H_

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "chinese_script.h"
#include "gbk_characters.h"
#include "glossary.h"
#include "lexicon.h"
#include "cantonese/cantonese.h"

namespace glossmere {

struct SharedData {
  std::string folder;  // the dictionary folder: GBK, "/" separators, no trailing one
  const GbkCodec* gbk = nullptr;
  std::unique_ptr<const Lexicon> lexicon;
  Glossary glossary;
  ChineseScript script;
  std::unique_ptr<const CantoneseReadings> cantonese;  // null when cantonese.bin is missing or damaged
  // The characters of GBK that the traditional-to-simplified conversion changes when they stand
  // alone, and their simplified form: a name holding none of them is read as it is.
  std::vector<bool> traditionalChar;  // indexed by code point below 0x10000
  std::unordered_map<char32_t, char32_t> simplifiedChar;
  // The characters whose simplified form depends on the phrase: those of the simplified set that
  // the conversion changes alone (後, 乾), and those of the place-name corrections.
  std::vector<bool> phraseChar;
  bool hasTraditional(const std::u32string& text) const { return any(traditionalChar, text); }
  bool needsPhrases(const std::u32string& text) const { return any(phraseChar, text); }

 private:
  static bool any(const std::vector<bool>& set, const std::u32string& text) {
    for (char32_t c : text) {
      if (c < set.size() && set[c]) return true;
    }
    return false;
  }
};

// Returns the process's data, reading it from `folder` (GBK, "/" separators, as
// dictionaryFolderFromGbk gives it) when no handle holds it yet, and
// counts one more user. Null when the folder lacks the dictionaries. While data is loaded, a
// request for another folder gets the loaded data too: there is one copy per process. Takes the
// process-wide data lock; any thread may call.
std::shared_ptr<const SharedData> acquireSharedData(const std::string& folder);

// Counts one user less; the last one drops the process's reference (the data is freed when the
// last handle that holds it goes). Takes the data lock.
void releaseSharedData();

// Reads the data of `folder` without the process-wide sharing (for tools and benchmarks).
std::shared_ptr<const SharedData> loadSharedData(const std::string& folder);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_SHARED_DATA_H_
