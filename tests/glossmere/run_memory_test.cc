// The memory of a name's runs between the modes that convert it: an answer only for the same
// name, run and state, and never more than a few entries of one name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_memory.h"

namespace glossmere {
namespace {

const char* const kShan = "shan1";
const char* const kDan = "dan1";

struct NameState {
  std::u32string text = U"单县时楼镇";
  std::u32string scriptSource;
  std::vector<uint8_t> wordStarts = {1, 0, 1, 0, 1};
  bool segmented = true;
  std::vector<const char*> readings = std::vector<const char*>(5, kDan);

  RunMemory::Name name() const { return {text, scriptSource, wordStarts, segmented}; }
  RunMemory::Question question(size_t begin = 0, size_t end = 5, TermClass filter = TermClass::kOther,
                               bool cantoneseArea = false) const {
    return {begin, end, filter, cantoneseArea, readings};
  }
};

void keep(RunMemory* memory, const NameState& s, const RunMemory::Question& q, size_t partEnd) {
  RunMemory::Entry* e = memory->add(s.name(), q);
  ASSERT_NE(nullptr, e);
  e->parts.push_back({0, partEnd, nullptr});
}

TEST(RunMemoryTest, AnswersOnlyTheSameNameRunAndState) {
  RunMemory memory;
  NameState s;
  keep(&memory, s, s.question(), 2);
  RunMemory::Entry* found = memory.find(s.name(), s.question());
  ASSERT_NE(nullptr, found);
  ASSERT_EQ(1u, found->parts.size());
  EXPECT_EQ(2u, found->parts[0].end);
  EXPECT_FALSE(found->readingsKnown);

  // Each thing a split is made from, changed alone, is another question.
  EXPECT_EQ(nullptr, memory.find(s.name(), s.question(1, 5)));
  EXPECT_EQ(nullptr, memory.find(s.name(), s.question(0, 4)));
  EXPECT_EQ(nullptr, memory.find(s.name(), s.question(0, 5, TermClass::kRoad)));
  EXPECT_EQ(nullptr, memory.find(s.name(), s.question(0, 5, TermClass::kOther, true)));
  NameState rewritten = s;
  rewritten.readings[0] = kShan;  // a reading rewritten since, by an earlier run's rules
  EXPECT_EQ(nullptr, memory.find(rewritten.name(), rewritten.question()));
  NameState unsegmented = s;
  unsegmented.segmented = false;
  EXPECT_EQ(nullptr, memory.find(unsegmented.name(), unsegmented.question()));
  // None of those looks emptied the memory: the same name is still answered.
  EXPECT_NE(nullptr, memory.find(s.name(), s.question()));
}

TEST(RunMemoryTest, AnotherNameOrFormOfTheNameEmptiesIt) {
  NameState s;
  NameState otherText = s;
  otherText.text = U"单县时楼乡";
  NameState traditional = s;
  traditional.scriptSource = U"單縣時樓鎮";
  NameState otherWords = s;
  otherWords.wordStarts = {1, 1, 1, 0, 1};
  for (const NameState* other : {&otherText, &traditional, &otherWords}) {
    RunMemory memory;
    keep(&memory, s, s.question(), 2);
    EXPECT_EQ(nullptr, memory.find(other->name(), other->question()));
    // Asked back for the first name, the memory has let it go.
    EXPECT_EQ(nullptr, memory.find(s.name(), s.question()));
  }
}

TEST(RunMemoryTest, KeepsAFewRunsOfOneNameAndNoLongName) {
  RunMemory memory;
  NameState s;
  const size_t runs = RunMemory::kEntries + 3;
  for (size_t k = 0; k < runs; ++k) keep(&memory, s, s.question(0, 5, TermClass::kOther, false), k);
  for (size_t k = 0; k < runs; ++k) keep(&memory, s, s.question(k % 5, 5, TermClass::kRoad), k);
  size_t kept = 0;
  for (size_t k = 0; k < 5; ++k) kept += memory.find(s.name(), s.question(k, 5, TermClass::kRoad)) != nullptr;
  EXPECT_EQ(5u, kept);  // the latest runs are there

  NameState longName;
  longName.text.assign(RunMemory::kLongestName + 1, U'路');
  longName.wordStarts.assign(longName.text.size(), 1);
  longName.readings.assign(longName.text.size(), nullptr);
  EXPECT_EQ(nullptr, memory.add(longName.name(), longName.question(0, longName.text.size())));
  EXPECT_EQ(nullptr, memory.find(longName.name(), longName.question(0, longName.text.size())));
}

}  // namespace
}  // namespace glossmere
