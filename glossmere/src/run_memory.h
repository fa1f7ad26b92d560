// What the conversions of one name by several modes have in common. The steps of a record
// convert the same name by pinyin, English and jyutping one after the other; how a run of its
// characters splits into terms, and the readings the place-name rules then give its characters,
// come out the same in each of those calls. A handle keeps them for the name it converts now.
//
// Exact by construction: a kept answer is only given back for the same text, script form,
// segmentation and current readings of every character of the name, the same run, kind class,
// Cantonese area and state of the segmentation; any other name or state empties the memory.
// Bounded: a few runs of one name, and names of at most kLongestName characters.
#ifndef GLOSSMERE_SRC_RUN_MEMORY_H_
#define GLOSSMERE_SRC_RUN_MEMORY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "glossary.h"
#include "name_part.h"

namespace glossmere {

class RunMemory {
 public:
  // Everything a run's split and readings are computed from, besides the shared data.
  struct Name {
    const std::u32string& text;
    const std::u32string& scriptSource;
    const std::vector<uint8_t>& wordStarts;
    bool segmented;
  };
  struct Question {
    size_t begin;
    size_t end;
    TermClass filter;
    bool cantoneseArea;
    const std::vector<const char*>& readings;  // the current reading of every character
  };

  struct Entry {
    size_t begin = 0;
    size_t end = 0;
    TermClass filter = TermClass::kOther;
    bool cantoneseArea = false;
    bool segmented = false;
    std::vector<const char*> readingsBefore;  // the readings the run was split with
    std::vector<NamePart> parts;
    bool readingsKnown = false;               // readingsAfter holds the name readings' result
    std::vector<const char*> readingsAfter;
  };

  // The entry of `question` on `name`, or null. A different name empties the memory first.
  Entry* find(const Name& name, const Question& question);

  // A new entry for `question` on the current name, to be filled with its parts; null for a name
  // too long to be kept.
  Entry* add(const Name& name, const Question& question);

  static constexpr size_t kLongestName = 256;
  static constexpr size_t kEntries = 8;

 private:
  bool sameName(const Name& name) const;
  void takeName(const Name& name);

  bool named_ = false;
  std::u32string text_;
  std::u32string scriptSource_;
  std::vector<uint8_t> wordStarts_;
  Entry entries_[kEntries];
  size_t used_ = 0;  // entries_[0..used_) belong to the current name
  size_t next_ = 0;  // the entry the next add() takes once all are used
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_RUN_MEMORY_H_
