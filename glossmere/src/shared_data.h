// The converter's data, loaded once per process: the first load reads it, every handle holds a
// reference, and the last unload releases it.
#ifndef GLOSSMERE_SRC_SHARED_DATA_H_
#define GLOSSMERE_SRC_SHARED_DATA_H_

#include <memory>
#include <string>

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
