// recent_names_bench DICT_DIR NAMES: how often a converter handle's cache of recent names
// answers, on the names of one table in their order (make_names.py's "name<TAB>kind" lines),
// converted as the bilingual kind converts each record: pinyin, English and Cantonese, with
// the record's kind. Prints lookups, hits and the conversion time with and without the cache
// (the best of three passes each; with the cache as a handle uses it, sitting out stretches where
// it answers too little); the hit rate and the check of every answer against the converter's come
// from a pass that asks the cache for every request.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "name_converter.h"
#include "recent_names.h"
#include "shared_data.h"
#include "tools/iconv_text.h"

namespace {

struct Record {
  std::string name;  // GBK
  std::string kind;
};

constexpr int kModes[] = {0x40601, 0x4065A, 0x40604};  // TR_PY, TR_ENG, TR_CTN

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DICT_DIR NAMES\n", argv[0]);
    return 2;
  }
  std::shared_ptr<const glossmere::SharedData> data = glossmere::loadSharedData(argv[1]);
  if (data == nullptr) {
    std::fprintf(stderr, "cannot load the dictionaries of %s\n", argv[1]);
    return 1;
  }
  std::vector<Record> records;
  std::ifstream in(argv[2]);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    Record r{glossmere::iconvText(line.substr(0, tab), "UTF-8", "GBK"),
             tab == std::string::npos ? "" : line.substr(tab + 1)};
    if (!r.name.empty()) records.push_back(std::move(r));  // the run skips empty names
  }

  double plainBest = 1e30, cachedBest = 1e30;
  uint64_t lookups = 0, hits = 0, asked = 0, mismatches = 0;
  for (int pass = 0; pass < 3; ++pass) {
    glossmere::NameConverter converter(data);
    auto start = std::chrono::steady_clock::now();
    for (const Record& r : records) {
      for (int mode : kModes) converter.translate(r.name.c_str(), mode, r.kind.c_str());
    }
    plainBest = std::min(plainBest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    glossmere::NameConverter cachedConverter(data);
    glossmere::RecentNames recent;
    start = std::chrono::steady_clock::now();
    for (const Record& r : records) {
      for (int mode : kModes) {
        if (!recent.worthAsking()) {
          cachedConverter.translate(r.name.c_str(), mode, r.kind.c_str());
          continue;
        }
        const auto request = glossmere::RecentNames::request(mode, r.kind.c_str(), r.name.c_str());
        int status = 0;
        if (recent.find(request, &status) != nullptr) continue;
        status = cachedConverter.translate(r.name.c_str(), mode, r.kind.c_str());
        recent.remember(request, status, cachedConverter.result());
      }
    }
    cachedBest = std::min(cachedBest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    asked = recent.lookups();
  }
  // Every answer of the cache, against a fresh conversion.
  {
    glossmere::NameConverter converter(data);
    glossmere::RecentNames recent;
    for (const Record& r : records) {
      for (int mode : kModes) {
        const auto request = glossmere::RecentNames::request(mode, r.kind.c_str(), r.name.c_str());
        int status = 0;
        const std::string* remembered = recent.find(request, &status);
        const int fresh = converter.translate(r.name.c_str(), mode, r.kind.c_str());
        if (remembered != nullptr && (*remembered != converter.result() || status != fresh)) ++mismatches;
        if (remembered == nullptr) recent.remember(request, fresh, converter.result());
      }
    }
    lookups = recent.lookups();
    hits = recent.hits();
  }
  std::printf("recent-names cache: %zu records, %llu lookups, %llu hits (%.1f %%), answers differing from the converter: %llu\n",
              records.size(), static_cast<unsigned long long>(lookups), static_cast<unsigned long long>(hits),
              lookups > 0 ? 100.0 * hits / lookups : 0.0, static_cast<unsigned long long>(mismatches));
  std::printf("recent-names cache: conversion %.3f s without, %.3f s with (%.1f %% less; %.1f %% of the requests asked it,\n"
              "  the rest passed while it sat out the windows where too few were answered)\n",
              plainBest, cachedBest, 100.0 * (plainBest - cachedBest) / plainBest,
              lookups > 0 ? 100.0 * asked / lookups : 0.0);
  return 0;
}
