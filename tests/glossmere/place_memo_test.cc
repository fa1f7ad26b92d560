// The memory of a name's established pieces: an answer only for the piece it was kept for and
// only until the text changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "place_memo.h"

namespace glossmere {
namespace {

TEST(PlaceMemoTest, GivesBackAPieceUntilTheTextChanges) {
  auto memo = std::make_unique<PlaceMemo>();
  const std::string bank = "Bank of China";
  EXPECT_EQ(nullptr, memo->find(0, 4));
  memo->keep(0, 4, {&bank, NameArea::kAnywhere});
  memo->keep(4, 2, {nullptr, NameArea::kAnywhere});  // looked up, not established
  memo->keep(2, 3, {&bank, NameArea::kHongKongMacao});

  ASSERT_NE(nullptr, memo->find(0, 4));
  EXPECT_EQ(&bank, memo->find(0, 4)->english);
  ASSERT_NE(nullptr, memo->find(4, 2));
  EXPECT_EQ(nullptr, memo->find(4, 2)->english);
  EXPECT_EQ(NameArea::kHongKongMacao, memo->find(2, 3)->area);
  EXPECT_EQ(nullptr, memo->find(0, 3));  // another piece of the same start
  EXPECT_EQ(nullptr, memo->find(1, 4));

  memo->forget();
  EXPECT_EQ(nullptr, memo->find(0, 4));
  EXPECT_EQ(nullptr, memo->find(4, 2));
  memo->keep(0, 4, {nullptr, NameArea::kAnywhere});
  EXPECT_EQ(nullptr, memo->find(0, 4)->english);  // the new text's answer, not the old one
}

TEST(PlaceMemoTest, PiecesOutOfItsBoundsAreNeverKept) {
  auto memo = std::make_unique<PlaceMemo>();
  const std::string name = "Guangzhou";
  const size_t pieces[][2] = {
      {PlaceMemo::kMaxBegin, 2},
      {0, PlaceMemo::kMaxLength + 1},
      {PlaceMemo::kMaxBegin - 1, PlaceMemo::kMaxLength},  // the last piece it keeps
  };
  for (const auto& p : pieces) memo->keep(p[0], p[1], {&name, NameArea::kAnywhere});
  EXPECT_EQ(nullptr, memo->find(pieces[0][0], pieces[0][1]));
  EXPECT_EQ(nullptr, memo->find(pieces[1][0], pieces[1][1]));
  ASSERT_NE(nullptr, memo->find(pieces[2][0], pieces[2][1]));
  EXPECT_EQ(&name, memo->find(pieces[2][0], pieces[2][1])->english);
}

}  // namespace
}  // namespace glossmere
