// The index of the curated tables: lookups by view, the first value of a key kept, and the
// length and hash filters that let a search skip texts no key has.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "view_index.h"

namespace glossmere {
namespace {

TEST(ViewIndexTest, FindsItsKeysByViewsIntoOtherTexts) {
  const std::u32string keys[] = {U"路", U"大道", U"中路", U"公园", U"广州白云国际机场", U"𠮶村"};
  ViewIndex index;
  for (uint32_t i = 0; i < 6; ++i) EXPECT_TRUE(index.add(keys[i], i));
  EXPECT_FALSE(index.add(U"中路", 9));  // the first value stays
  EXPECT_FALSE(index.add(U"", 9));
  EXPECT_EQ(6u, index.size());

  const std::u32string name = U"天河中路大道公园广州白云国际机场𠮶村";
  struct Case {
    size_t begin, length;
    int want;  // -1: absent
  };
  const Case cases[] = {
      {2, 2, 2}, {3, 1, 0}, {4, 2, 1}, {6, 2, 3}, {8, 8, 4}, {16, 2, 5},
      {0, 2, -1}, {2, 3, -1}, {8, 7, -1}, {9, 7, -1}, {1, 2, -1}, {0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.begin << "+" << c.length);
    const std::u32string_view key = std::u32string_view(name).substr(c.begin, c.length);
    const uint32_t* value = index.find(key);
    if (c.want < 0) {
      EXPECT_EQ(nullptr, value);
    } else {
      ASSERT_NE(nullptr, value);
      EXPECT_EQ(static_cast<uint32_t>(c.want), *value);
    }
  }
}

TEST(ViewIndexTest, KeepsItsKeysWhenTheTextsTheyCameFromChange) {
  ViewIndex index;
  {
    std::u32string row = U"人民路";
    EXPECT_TRUE(index.add(row, 1));
    row = U"中山路";  // same length, other characters: a view would now see 中山路
    EXPECT_TRUE(index.add(row, 2));
  }
  EXPECT_EQ(1u, *index.find(U"人民路"));
  EXPECT_EQ(2u, *index.find(U"中山路"));
  EXPECT_EQ(nullptr, index.find(U"解放路"));
}

TEST(ViewIndexTest, TheLengthFilterNeverHidesAKey) {
  // Enough keys to grow the table several times and to share length masks between characters;
  // keys of 31 characters and more share one bit.
  std::deque<std::u32string> keys;
  ViewIndex index;
  for (uint32_t i = 0; i < 5000; ++i) {
    std::u32string k(1 + i % 40, U'一');
    for (size_t j = 0; j < k.size(); ++j) k[j] = static_cast<char32_t>(0x4E00 + (i * 7919 + j * 104729) % 20000);
    keys.push_back(k);
    index.add(keys.back(), i);
  }
  for (uint32_t i = 0; i < keys.size(); ++i) {
    const std::u32string& k = keys[i];
    ASSERT_TRUE(index.mayEndWith(k.back(), k.size())) << i;
    ASSERT_NE(0u, index.lengthsEndingWith(k.back()) & (k.size() >= 31 ? 0x80000000u : 1u << k.size())) << i;
    const uint32_t* value = index.find(k);
    ASSERT_NE(nullptr, value) << i;
    // A key met twice in the loop keeps the value of its first place.
    EXPECT_EQ(k, keys[*value]) << i;
    EXPECT_LE(*value, i);
  }
  ViewIndex empty;
  EXPECT_EQ(nullptr, empty.find(U"路"));
  EXPECT_FALSE(empty.mayEndWith(U'路', 1));
}

}  // namespace
}  // namespace glossmere
