// Cantonese readings against the built dictionary folder: words whose readings are settled,
// simplified and traditional input, characters without readings, and files that must not load.

#include "cantonese/cantonese.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cantonese/cantonese_format.h"
#include "cantonese/cantonese_model.h"
#include "utf.h"
#include "support/temp_dir.h"

#ifndef GLOSSMERE_TEST_DICTS
// Used when the build does not set the macro. The path is relative, so the tests then have to be
// started from the directory that contains build/.
#define GLOSSMERE_TEST_DICTS "build/bin/dicts"
#endif

namespace glossmere {
namespace {

using tessaline::test::TempDir;
using Syllables = std::vector<std::string>;

// The dictionary is loaded on the first call and kept in a function-local static, so the tests
// that call this share one const object and the reference stays valid between them.
const CantoneseReadings& builtReadings() {
  static const std::unique_ptr<const CantoneseReadings> readings = CantoneseReadings::load(GLOSSMERE_TEST_DICTS);
  // ADD_FAILURE only records the message. An ASSERT_ macro cannot be used in a function that
  // returns a value, so abort is what stops the run before the null pointer is dereferenced.
  if (readings == nullptr) {
    ADD_FAILURE() << "no Cantonese dictionary in " << GLOSSMERE_TEST_DICTS;
    std::abort();
  }
  return *readings;
}

// Whole vectors are compared, so a missing, extra or misplaced syllable fails as well as a wrong
// one.
TEST(CantoneseReadingsTest, KnownWords) {
  struct Case {
    const char* name;
    const char* text;
    Syllables syllables;
  };
  const Case cases[] = {
      {"place name", "香港", {"hoeng1", "gong2"}},
      {"place name with a tone the characters alone do not give", "旺角", {"wong6", "gok3"}},
      {"specific part and generic", "中山路", {"zung1", "saan1", "lou6"}},
      {"one character", "路", {"lou6"}},
      {"simplified input", "广州", {"gwong2", "zau1"}},
      {"traditional input", "廣州", {"gwong2", "zau1"}},
      {"simplified word whose characters map to several traditional ones", "头发", {"tau4", "faat3"}},
      {"polyphone decided by its word: hong4 in 銀行", "銀行", {"ngan4", "hong4"}},
      {"polyphone decided by its word: haang4 in 行路", "行路", {"haang4", "lou6"}},
      {"vernacular reading of a colloquial word", "成日", {"seng4", "jat6"}},
      {"Hong Kong form of a word the tables write otherwise", "因為", {"jan1", "wai6"}},
      {"two words in one name", "尖沙咀道", {"zim1", "saa1", "zeoi2", "dou6"}},
      // Characters beyond U+FFFF are found in the sorted list, not by the table of code points.
      {"a character beyond U+FFFF alone", "𨋢", {"lip1"}},
      {"a character beyond U+FFFF beside others", "大𠮶路", {"daai6", "go2", "lou6"}},
  };
  const CantoneseReadings& readings = builtReadings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // romanise takes code points, not bytes: 𨋢 is four bytes in UTF-8 but one element after
    // utf8ToU32, and so gives one syllable.
    EXPECT_EQ(c.syllables, readings.romanise(utf8ToU32(c.text)));
  }
}

// The result keeps one entry for each code point, with an empty string where there is no reading,
// so that entry i belongs to character i. G香港-1 has five code points and gives five entries, of
// which only the second and third are filled.
TEST(CantoneseReadingsTest, CharactersWithoutReadingsAreEmpty) {
  struct Case {
    const char* name;
    // Held as code points rather than UTF-8, so that values such as 0x10FFFF and 0xE000 reach
    // romanise without passing through the decoder.
    std::u32string text;
    Syllables syllables;
  };
  const Case cases[] = {
      {"empty text", U"", {}},
      {"Latin letters and digits", U"A1", {"", ""}},
      {"mixed, the Han part still read as a word", U"G香港-1", {"", "hoeng1", "gong2", "", ""}},
      {"punctuation between Han characters splits nothing it should not", U"中山·路", {"zung1", "saan1", "", "lou6"}},
      {"a code point that is no character", std::u32string(1, char32_t(0x10FFFF)), {""}},
      {"private use", std::u32string(1, char32_t(0xE000)), {""}},
  };
  const CantoneseReadings& readings = builtReadings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.syllables, readings.romanise(c.text));
  }
}

TEST(CantoneseReadingsTest, EveryHanCharacterOfCommonTextHasOneSyllable) {
  // Each character yields exactly one toneful syllable, also inside long names.
  const std::u32string text = utf8ToU32("香港特別行政區九龍城區東頭村道二十三號");
  const Syllables got = builtReadings().romanise(text);
  // Must stop the test on a mismatch, since the loop takes got[i] to be the reading of character
  // i.
  ASSERT_EQ(text.size(), got.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    // A syllable needs at least one letter and its tone digit. The check is fatal because back()
    // on an empty string is undefined.
    ASSERT_GE(got[i].size(), 2u);
    EXPECT_TRUE(got[i].back() >= '1' && got[i].back() <= '6') << got[i];
  }
}

// Each damaged file is the good one with one thing changed, so a case that loads points to the one
// check that did not work.
TEST(CantoneseReadingsTest, BadFoldersAndFilesDoNotLoad) {
  std::string good = tessaline::test::readFile(std::string(GLOSSMERE_TEST_DICTS) + "/cantonese.bin");
  // Fatal, because the edits below index into the bytes and copy a header out of them, which an
  // empty or very short file could not supply.
  ASSERT_GT(good.size(), 64u);
  std::string badMagic = good;
  badMagic[0] = 'X';
  // A header field replaced by `value`, as a writer of another version or byte order leaves it.
  auto withField = [&good](size_t offset, uint32_t value) {
    // Works on a copy, so edits do not add up from one call to the next. The offset must leave
    // four bytes before the end.
    std::string bytes = good;
    // Shifts give little-endian bytes on any host: 0x04030201 is written as 01 02 03 04.
    const unsigned char le[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                 static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    std::memcpy(&bytes[offset], le, 4);
    return bytes;
  };
  // The first character entry follows the header and the syllable text; pointing its syllable
  // past the syllable table must be caught at load, not at romanise.
  uint32_t syllableBytes;
  std::memcpy(&syllableBytes, good.data() + offsetof(canto::Header, syllableBytes), 4);
  // withField writes four bytes, here FF FF 00 00, so the two bytes after the FF FF are
  // overwritten with zeros too.
  const std::string badIndex =
      withField(sizeof(canto::Header) + syllableBytes + offsetof(canto::CharEntry, syllable), 0xFFFFu);
  // The first character's score, the first section after the pools, made a NaN.
  canto::Header header;
  std::memcpy(&header, good.data(), sizeof(header));
  // Adds up the sections in file order: header, syllable text, character entries, word entries,
  // then pools taking six bytes per unit of poolLength. A change to the layout has to be followed
  // here, or the NaN lands in another section.
  const size_t firstScore = sizeof(canto::Header) + header.syllableBytes + header.charCount * sizeof(canto::CharEntry) +
                            header.wordCount * sizeof(canto::WordEntry) + header.poolLength * 6;
  std::string badScore = withField(firstScore, 0);
  // Bytes 4 to 7 of the score become 00 00 F8 7F after four zero bytes, which as a little-endian
  // double is 0x7FF8000000000000, a quiet NaN. The explicit length 4 is needed because the literal
  // starts with a NUL. Four bytes replace four, so the file keeps its size and a size check cannot
  // be what rejects it.
  badScore = badScore.substr(0, firstScore + 4) + std::string("\0\0\xF8\x7F", 4) + badScore.substr(firstScore + 8);

  struct Case {
    const char* name;
    const char* file;  // null: the folder has no cantonese.bin
    std::string bytes;
  };
  // The truncated and lengthened files change the byte count under an unchanged header; the last
  // case does the reverse, with a header that claims four bytes more than there are.
  const Case cases[] = {
      {"missing file", nullptr, ""},
      {"empty file", "cantonese.bin", ""},
      {"wrong magic", "cantonese.bin", badMagic},
      {"truncated by one byte", "cantonese.bin", good.substr(0, good.size() - 1)},
      {"one byte too many", "cantonese.bin", good + '\0'},
      {"syllable index out of range", "cantonese.bin", badIndex},
      {"a score that is not a number", "cantonese.bin", badScore},
      {"another version", "cantonese.bin", withField(offsetof(canto::Header, version), canto::kVersion + 1)},
      {"big-endian byte order", "cantonese.bin", withField(offsetof(canto::Header, byteOrder), 0x04030201u)},
      {"another header size", "cantonese.bin", withField(offsetof(canto::Header, headerSize), 44)},
      {"file size of a longer file", "cantonese.bin",
       withField(offsetof(canto::Header, fileSize), static_cast<uint32_t>(good.size() + 4))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that a file written for one is not found by the next.
    TempDir dir;
    if (c.file != nullptr) dir.write(c.file, c.bytes);
    EXPECT_EQ(nullptr, CantoneseReadings::load(dir.path()));
  }
  EXPECT_EQ(nullptr, CantoneseReadings::load("/nonexistent/glossmere/dicts"));

  // The control for the cases above: the unchanged bytes do load from a temporary folder, here
  // also with a slash at the end of the path.
  TempDir copy;
  copy.write("cantonese.bin", good);
  EXPECT_NE(nullptr, CantoneseReadings::load(copy.path() + "/"));
}

TEST(CantoneseModelTest, RimeWeights) {
  struct Case {
    const char* name;
    const char* column;
    // The divisor for plain counts, as in 300 / 600 = 0.5. The other rows pass 0 and still expect
    // finite weights, so it must not be divided by there.
    double maxInteger;
    double weight;
  };
  const Case cases[] = {
      {"no weight: the usual reading", "", 0, 1.0},
      {"percentage", "5%", 0, 0.05},
      {"zero percent: listed but rare, still above nothing", "0%", 0, 0.001},
      {"count scaled by the character's largest count", "300", 600, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.weight, canto::rimeWeight(c.column, c.maxInteger));
  }
}

TEST(CantoneseModelTest, CharacterReadingChoice) {
  using canto::CharEvidence;
  struct Case {
    const char* name;
    // In order: rime readings with their weights, Unihan readings, whether the character is in the
    // corpus, and readings with their counts in words.
    CharEvidence evidence;
    // Decides the vernacular bonus: the same evidence gives seng4 when true and sing4 when false.
    bool isolated;
    std::string reading;
  };
  // A twin differs in its vowel but keeps initial and tone: seng4 pairs with sing4, while leng3
  // and ling4 differ in tone and get no bonus. On a tie the list order does not count: wui6 stands
  // first, yet wui5 is chosen.
  const Case cases[] = {
      {"usual reading beats a 5 % one", {{{"haa5", 0.05}, {"haa6", 1.0}}, {}, true, {}}, true, "haa6"},
      {"alone, the vernacular twin of the usual reading wins", {{{"seng4", 0.03}, {"sing4", 1.0}}, {}, true, {}}, true,
       "seng4"},
      {"inside a compound, the literary reading stays", {{{"seng4", 0.03}, {"sing4", 1.0}}, {}, true, {}}, false,
       "sing4"},
      {"-aak answers -ak", {{{"haak1", 0.03}, {"hak1", 1.0}}, {}, true, {}}, true, "haak1"},
      {"no bonus without the literary twin", {{{"leng3", 0.05}, {"ling4", 1.0}}, {}, true, {}}, true, "ling4"},
      {"equal weights: the first in alphabetical order", {{{"wui6", 0.05}, {"wui5", 0.05}}, {}, true, {}}, true, "wui5"},
      {"outside the corpus, the Unihan reading wins even unlisted", {{{"lo4", 1.0}}, {"lo1"}, false, {}}, true, "lo1"},
      {"in the corpus, the rime reading stays", {{{"lo4", 1.0}}, {"lo1"}, true, {}}, true, "lo4"},
      {"outside the corpus, Unihan picks among the rime rows", {{{"la4", 1.0}, {"laa3", 0.05}}, {"laa3"}, false, {}},
       true, "laa3"},
      {"no rime rows: the reading most used in words", {{}, {"ni1"}, true, {{"lei1", 2}, {"ni1", 9}}}, true, "ni1"},
      {"no rime rows nor words: Unihan's first", {{}, {"gaa3", "gaa1"}, true, {}}, true, "gaa3"},
      {"no reading at all", {{}, {}, true, {}}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reading, canto::chooseCharReading(c.evidence, c.isolated));
  }
}

// chooseWordReading returns an index into the candidates. 日 reads jat6 in all of them, so the
// first syllable alone decides.
TEST(CantoneseModelTest, WordReadingChoice) {
  std::map<char32_t, canto::CharEvidence> evidence;
  evidence[U'成'].dict = {{"seng4", 0.03}, {"sing4", 1.0}};
  evidence[U'日'].dict = {{"jat6", 1.0}};
  evidence[U'下'].dict = {{"haa5", 0.05}, {"haa6", 1.0}};
  const std::vector<std::vector<std::string>> seng = {{"sing4", "jat6"}, {"seng4", "jat6"}};
  EXPECT_EQ(1u, canto::chooseWordReading(U"成日", seng, evidence));  // the colloquial reading
  const std::vector<std::vector<std::string>> haa = {{"haa6", "jat6"}, {"haa5", "jat6"}};
  EXPECT_EQ(0u, canto::chooseWordReading(U"下日", haa, evidence));   // no twin: the usual one
  // zz1 is not among the readings of 下, so it loses even to haa5 with its weight of 0.05, and
  // although it stands first.
  const std::vector<std::vector<std::string>> unknown = {{"zz1", "jat6"}, {"haa5", "jat6"}};
  EXPECT_EQ(1u, canto::chooseWordReading(U"下日", unknown, evidence));  // unlisted syllable loses
}

}  // namespace
}  // namespace glossmere
