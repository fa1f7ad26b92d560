// The simplified/traditional conversion tables of script.bin, checked on load, and the
// longest-match conversion over them. Immutable after load; any thread may convert.
#ifndef GLOSSMERE_SCRIPT_SCRIPT_TABLES_H_
#define GLOSSMERE_SCRIPT_SCRIPT_TABLES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/script_format.h"

namespace glossmere {
namespace script {

class ScriptTables {
 public:
  // Reads and checks the file at `path` (UTF-8). Null when it cannot be read or is not a whole,
  // valid file of this format and version; *error (when not null) then says why.
  static std::unique_ptr<const ScriptTables> load(const std::string& path, std::string* error);

  // The same from an image in memory (copied).
  static std::unique_ptr<const ScriptTables> fromImage(const std::string& image, std::string* error);

  // The index of the config named `name`, or -1.
  int findConfig(const std::string& name) const;

  // Appends to *out the conversion of text[0..length) by config `config` (an index from
  // findConfig). With `withOverrides`, a span that starts a key of the config's override
  // dictionary becomes that key's text and the text between such spans is converted on its own.
  // Allocates nothing but the growth of *out (a thread's scratch space is kept between calls).
  void convert(int config, const char32_t* text, size_t length, bool withOverrides, std::u32string* out) const;

  size_t configCount() const { return configs_.size(); }

 private:
  struct Dict {
    const EdgeEntry* edges;
    uint32_t mask;  // slots - 1
    uint32_t root;
    uint32_t maxKeyLength;
    // One bit per character of the Basic Multilingual Plane that starts a key, made on load: most
    // characters start no key of the correction and phrase dictionaries, and this small table
    // answers that without touching the large edge table.
    const uint64_t* starts;
  };
  struct Group {
    const uint32_t* dicts;
    uint32_t count;
  };
  struct Config {
    std::string name;
    Group segmentation;
    std::vector<Group> stages;
    const Dict* overrides;  // null when none
    // One stage whose group starts with the one segmentation dictionary: segments are converted
    // while they are found.
    bool fused;
  };

  ScriptTables() = default;
  int check(std::string* error);

  // The length of the longest key of `d` that starts text[0..length), 0 if none; *value is
  // then that key's node.
  size_t match(const Dict& d, const char32_t* text, size_t length, const NodeEntry** value) const;
  size_t matchGroup(const Group& g, uint32_t from, const char32_t* text, size_t length,
                    const NodeEntry** value) const;
  void appendValue(const NodeEntry* value, std::u32string* out) const;

  // A run of text without overrides, through segmentation and the stages.
  void convertSpan(const Config& c, const char32_t* text, size_t length, std::u32string* out) const;
  void convertFused(const Config& c, const char32_t* text, size_t length, std::u32string* out) const;
  void convertStaged(const Config& c, const char32_t* text, size_t length, std::u32string* out) const;
  // One segment through one stage's group.
  void convertSegment(const Group& g, uint32_t from, const char32_t* text, size_t length, std::u32string* out) const;

  std::vector<uint32_t> image_;
  uint32_t imageBytes_ = 0;
  const NodeEntry* nodes_ = nullptr;
  const uint32_t* values_ = nullptr;
  std::vector<Dict> dicts_;
  std::vector<uint64_t> startBits_;  // kStartWords per dictionary
  std::vector<Config> configs_;
};

}  // namespace script
}  // namespace glossmere

#endif  // GLOSSMERE_SCRIPT_SCRIPT_TABLES_H_
