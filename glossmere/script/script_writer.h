// Building the image of script.bin from dictionaries and conversion chains held in memory: the
// data build's writer, also used by tests to make small tables of their own.
#ifndef GLOSSMERE_SCRIPT_SCRIPT_WRITER_H_
#define GLOSSMERE_SCRIPT_SCRIPT_WRITER_H_

#include <string>
#include <utility>
#include <vector>

namespace glossmere {
namespace script {

// One dictionary: keys and the text each converts to. When a key is listed twice, its first
// entry counts. Keys are not empty.
struct DictSource {
  std::string name;  // at most 31 bytes
  std::vector<std::pair<std::u32string, std::u32string>> entries;
};

// One conversion: groups are lists of indices into the dictionaries given with it.
struct ConfigSource {
  std::string name;  // at most 31 bytes
  std::vector<int> segmentation;
  std::vector<std::vector<int>> stages;
  int overrides = -1;  // a dictionary whose keys win before segmentation, or -1
};

// Writes the file image of `dicts` and `configs` to *image (little-endian whatever the machine).
// Returns 0, or -1 when an index is out of range, a name too long, a group empty, a key empty,
// or the tables exceed the format's 32-bit sizes; *error then says which.
int writeScriptImage(const std::vector<DictSource>& dicts, const std::vector<ConfigSource>& configs,
                     std::string* image, std::string* error);

}  // namespace script
}  // namespace glossmere

#endif  // GLOSSMERE_SCRIPT_SCRIPT_WRITER_H_
