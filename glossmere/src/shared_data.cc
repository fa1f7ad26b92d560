#include "shared_data.h"

#include <mutex>

#include "data_file.h"

namespace glossmere {
namespace {

std::mutex& dataLock() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const SharedData> g_data;  // guarded by dataLock()
int g_users = 0;                           // guarded by dataLock()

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
