// The curated tables as the converter reads them from a dictionary folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "glossary.h"
#include "support/temp_dir.h"

namespace glossmere {
namespace {

using tessaline::test::TempDir;

// A few generic terms of each kind that matters below: water and mountain terms give the words
// of a natural feature's English (capitalised words only), the others give none.
const char kTerms[] =
    "湖\thu2\tLake\twater\n"
    "山\tshan1\tMountain\tmountain\n"
    "瀑布\tpu4 bu4\tWaterfall\twater\n"
    "河\the2\triver\twater\n"
    "公园\tgong1 yuan2\tPark\tpoi\n"
    "壮族自治区\tzhuang4 zu2 zi4 zhi4 qu1\tZhuang Autonomous Region\tadmin\n";

TEST(GlossaryTest, TellsAnEnglishNameThatNamesANaturalFeature) {
  TempDir dir;
  dir.write("generic_terms.tsv", kTerms);
  Glossary g;
  g.load(dir.path());
  struct Case {
    const char* english;
    bool feature;
  };
  const Case cases[] = {
      {"West Lake", true},
      {"Lake", true},
      {"  Lake  ", true},             // spaces around the word
      {"Huangguoshu\tWaterfall", true},  // any white space parts words
      {"Mount Hua", true},            // the established forms' word before the name
      {"Tai Mountain Hotel", true},
      {"Lakeside Hotel", false},      // a word that begins with a feature's word
      {"Lakes", false},
      {"Mounts", false},
      {"Yellow river", false},        // "river" is no capitalised word of the table
      {"Central Park", false},        // a park is no natural feature
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(c.feature, g.namesFeature(c.english));
  }
}

TEST(GlossaryTest, ATermsSyllablesAreItsPinyin) {
  TempDir dir;
  dir.write("generic_terms.tsv", kTerms);
  Glossary g;
  g.load(dir.path());
  const std::u32string name = U"广西壮族自治区瀑布公园山";
  const GenericTerm* found[] = {
      g.genericEqualTo(name.data(), 2, 7),        // 壮族自治区
      g.ethnicNameEndingAt(name.data(), 0, 4),    // 壮族, taken from the unit's row
      g.genericEqualTo(name.data(), 7, 9),        // 瀑布
      g.genericEndingAt(name.data(), 0, 11, TermClass::kOther, 2),  // 公园
      g.genericEqualTo(name.data(), 11, 12),      // 山
  };
  for (const GenericTerm* t : found) {
    ASSERT_NE(nullptr, t);
    SCOPED_TRACE(t->english);
    ASSERT_EQ(t->term.size(), t->pinyin.size());
    for (size_t k = 0; k < t->pinyin.size(); ++k) EXPECT_STREQ(t->pinyin[k].c_str(), t->syllable(k));
  }
  EXPECT_STREQ("zu2", found[1]->syllable(1));

  // A term made outside the glossary reads its own strings.
  const GenericTerm own{U"店", {"dian4"}, "Branch", TermClass::kPoi};
  EXPECT_STREQ("dian4", own.syllable(0));
}

}  // namespace
}  // namespace glossmere
