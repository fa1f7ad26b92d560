// The converter's data files: GBK paths reaching the disk on every system, whole-file reads
// into word images, the dictionary folder as the plug-in passes it, and lexicon.bin's checks
// on a small lexicon built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "data_file.h"
#include "large_table.h"
#include "dictionary_path.h"
#include "lexicon.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace glossmere {
namespace {

using tessaline::test::gbk;
using tessaline::test::TempDir;

TEST(DataFileTest, GbkPathsReachTheDisk) {
  // 淺 is 9C 5C and 乗 81 5C: their second bytes read as "\" to anything that splits bytes.
  TempDir dir;
  dir.write("词典淺乗/表.bin", "abc");
  std::string bytes;
  ASSERT_EQ(0, readDataFile(gbk(dir.path() + "/词典淺乗/表.bin"), &bytes));
  EXPECT_EQ("abc", bytes);
  EXPECT_TRUE(canOpenDataFile(gbk(dir.path() + "/词典淺乗/表.bin")));
  EXPECT_FALSE(canOpenDataFile(gbk(dir.path() + "/词典淺乗/无.bin")));
  EXPECT_EQ(-1, readDataFile(gbk(dir.path() + "/词典淺乗/无.bin"), &bytes));
  EXPECT_EQ("", bytes);
}

// Reads `path` into words of type Word held in Words and expects `content`, zero-padded to whole
// words.
template <typename Word, typename Words = std::vector<Word>>
void expectImage(const std::string& path, const std::string& content) {
  SCOPED_TRACE(sizeof(Word));
  Words words(3, 7);
  uint64_t size = 99;
  ASSERT_EQ(0, readDataFile(path, &words, &size));
  EXPECT_EQ(content.size(), size);
  ASSERT_EQ((content.size() + sizeof(Word) - 1) / sizeof(Word), words.size());
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(words.data());
  EXPECT_EQ(0, std::memcmp(bytes, content.data(), content.size()));
  for (size_t k = content.size(); k < words.size() * sizeof(Word); ++k) EXPECT_EQ(0, bytes[k]);
}

TEST(DataFileTest, WordImagesHoldTheWholeFileZeroPadded) {
  constexpr size_t kPiece = 1 << 18;  // the helper reads in pieces of this size
  // The last sizes put the image on either side of the size from which it takes large pages.
  const size_t sizes[] = {0, 1, 5, 8, kPiece - 1, kPiece, kPiece + 3, 3 * kPiece + 1,
                          kLargeTableBytes - 8, kLargeTableBytes + 5};
  for (size_t size : sizes) {
    SCOPED_TRACE(size);
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(0xA0 + i % 37);
    TempDir dir;
    const std::string path = dir.write("image.bin", content);

    expectImage<uint32_t>(path, content);
    expectImage<uint64_t>(path, content);
    expectImage<uint64_t, LargeTable<uint64_t>>(path, content);
  }
  std::vector<uint32_t> words(2, 1);
  uint64_t size = 5;
  TempDir dir;
  EXPECT_EQ(-1, readDataFile(dir.path() + "/missing.bin", &words, &size));
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(0u, size);
}

TEST(LargeTableTest, ContentsSurviveGrowingAndShrinkingAcrossTheLargePageSize) {
  // Growth moves the contents from heap memory into a large-page mapping and back on shrinking;
  // each side must free what it allocated, whatever the size the other side had.
  const size_t large = kLargeTableBytes / sizeof(uint32_t) + 1000;
  LargeTable<uint32_t> table;
  for (uint32_t i = 0; i < large; ++i) table.push_back(i * 2654435761u);
  LargeTable<uint32_t> copy = table;
  table.resize(10);
  table.shrink_to_fit();
  ASSERT_EQ(10u, table.size());
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(i * 2654435761u, table[i]);
  ASSERT_EQ(large, copy.size());
  bool same = true;
  for (uint32_t i = 0; i < large; ++i) same = same && copy[i] == i * 2654435761u;
  EXPECT_TRUE(same);
  copy.swap(table);
  EXPECT_EQ(10u, copy.size());
  EXPECT_EQ(large, table.size());
  table.assign(3 * large, 0xA5A5A5A5u);  // a larger mapping in place of the first
  EXPECT_EQ(0xA5A5A5A5u, table.back());
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(table.data()) % alignof(std::max_align_t));
}

TEST(DictionaryPathTest, SeparatorsBecomeSlashesButNotInsideCharacters) {
  struct Case {
    const char* name;
    std::string path;
    int result;
    std::string folder;
  };
  const Case cases[] = {
      {"backslashes", "C:\\maps\\dicts", 0, "C:/maps/dicts"},
      {"trailing separators dropped", "C:\\maps\\dicts\\\\", 0, "C:/maps/dicts"},
      {"mixed separators", "/maps\\dicts/", 0, "/maps/dicts"},
      {"the root stays", "/", 0, "/"},
      {"9C 5C is one character", "D:\\\x9C\x5C\\\x81\x5C", 0, "D:/\x9C\x5C/\x81\x5C"},
      {"a trail byte 5C before a separator", "D:\\\x9C\x5C\\", 0, "D:/\x9C\x5C"},
      {"lead byte cut off", "D:\\\x9C", -1, ""},
      {"the byte 80", "D:\\\x80", -1, ""},
      {"a pair that maps to nothing", "D:\\\xA1\x20", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string folder = "unchanged";
    ASSERT_EQ(c.result, dictionaryFolderFromGbk(c.path.c_str(), &folder));
    if (c.result == 0) {
      EXPECT_EQ(c.folder, folder);
    }
  }
}

// A lexicon of one word, 中 zhong1, laid out as the data build lays it out.
// A lexicon.bin whose words are `keys`, each read with the one syllable "zhong1" per character.
std::string lexiconOf(const std::vector<std::u32string>& keys) {
  auto align = [](uint64_t v) { return (v + 7) & ~uint64_t{7}; };
  uint32_t keyCount = 0;
  uint32_t maxKeyLength = 0;
  for (const std::u32string& k : keys) {
    keyCount += static_cast<uint32_t>(k.size());
    maxKeyLength = std::max(maxKeyLength, static_cast<uint32_t>(k.size()));
  }
  uint32_t slotCount = 4;
  while (slotCount < 2 * keys.size()) slotCount *= 2;
  LexiconHeader h{};
  std::memcpy(h.magic, kLexiconMagic, sizeof h.magic);
  h.version = kLexiconVersion;
  h.byteOrder = kLexiconByteOrderMarker;
  h.headerSize = sizeof h;
  h.syllableCount = 1;
  h.entryCount = static_cast<uint32_t>(keys.size());
  h.keyCount = keyCount;
  h.readingCount = keyCount;
  h.slotCount = slotCount;
  h.maxKeyLength = maxKeyLength;
  h.syllableOffset = align(sizeof h);
  h.entryOffset = align(h.syllableOffset + kSyllableSlot);
  h.keyOffset = align(h.entryOffset + sizeof(LexiconEntry) * keys.size());
  h.readingOffset = align(h.keyOffset + 4 * keyCount);
  h.slotOffset = align(h.readingOffset + 2 * keyCount);
  h.fileSize = h.slotOffset + 4 * slotCount;
  std::string image(h.fileSize, '\0');
  std::memcpy(&image[0], &h, sizeof h);
  std::memcpy(&image[h.syllableOffset], "zhong1", 6);
  uint32_t start = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    LexiconEntry e{};
    e.keyStart = start;
    e.readingStart = start;
    e.keyLength = static_cast<uint16_t>(keys[i].size());
    e.flags = kEntryWord;
    std::memcpy(&image[h.entryOffset + sizeof e * i], &e, sizeof e);
    std::memcpy(&image[h.keyOffset + 4 * start], keys[i].data(), 4 * keys[i].size());
    start += e.keyLength;
    uint32_t at = lexiconHash(keys[i].data(), e.keyLength) & (slotCount - 1);
    while (image[h.slotOffset + 4 * at] != 0) at = (at + 1) & (slotCount - 1);
    const uint32_t slot = static_cast<uint32_t>(i + 1);
    std::memcpy(&image[h.slotOffset + 4 * at], &slot, 4);
  }
  return image;
}

std::string tinyLexicon() { return lexiconOf({U"中"}); }

TEST(LexiconLoadTest, ATinyLexiconLoadsAndFindsItsWord) {
  TempDir dir;
  std::unique_ptr<const Lexicon> lexicon = Lexicon::load(dir.write("lexicon.bin", tinyLexicon()));
  ASSERT_NE(nullptr, lexicon);
  const char32_t key = U'中';
  const LexiconEntry* e = lexicon->find(&key, 1);
  ASSERT_NE(nullptr, e);
  EXPECT_STREQ("zhong1", lexicon->syllable(lexicon->reading(*e)[0]));
  const char32_t other = U'国';
  EXPECT_EQ(nullptr, lexicon->find(&other, 1));
}

// Keys of every shape the lookup table holds: one character (direct, and beyond 0xFFFF), short
// words kept in the slot, a word too long for it and a word with a character beyond 0xFFFF; and
// texts that are each one character or one length away from a key.
TEST(LexiconLoadTest, FindsEveryKeyAndNothingBesides) {
  const std::vector<std::u32string> keys = {U"中",         U"𠮶",       U"中国",        U"中国人",
                                            U"中华人民共和国", U"中华人民", U"大𠮶村",      U"广州白云机场"};
  TempDir dir;
  std::unique_ptr<const Lexicon> lexicon = Lexicon::load(dir.write("lexicon.bin", lexiconOf(keys)));
  ASSERT_NE(nullptr, lexicon);
  for (const std::u32string& k : keys) {
    SCOPED_TRACE(::testing::PrintToString(k.size()));
    const LexiconEntry* e = lexicon->find(k.data(), static_cast<uint32_t>(k.size()));
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(k.size(), e->keyLength);
    const Lexicon::Slot* s = lexicon->lookup(k.data(), static_cast<uint32_t>(k.size()));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(e, &s->entry);  // the slot holds the entry: a find reads no other table
    EXPECT_STREQ("zhong1", lexicon->syllable(lexicon->reading(*s)[k.size() - 1]));
  }
  const std::u32string absent[] = {U"国",       U"𠮷",     U"中囯",  U"中国大",      U"中华人民共和",
                                   U"中华人民共和囯", U"大𠮷村", U"大𠮶", U"广州白云机场站", U"广州白云机"};
  for (const std::u32string& k : absent) {
    SCOPED_TRACE(::testing::PrintToString(k.size()));
    EXPECT_EQ(nullptr, lexicon->find(k.data(), static_cast<uint32_t>(k.size())));
  }
}

TEST(LexiconLoadTest, DamagedOrForeignFilesDoNotLoad) {
  const std::string good = tinyLexicon();
  const LexiconHeader* h = reinterpret_cast<const LexiconHeader*>(good.data());
  // The file with the four bytes at `offset` replaced by the little-endian `value`.
  auto with32 = [&good](uint64_t offset, uint32_t value) {
    std::string bytes = good;
    for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>(value >> (8 * k));
    return bytes;
  };
  auto with64 = [&good](uint64_t offset, uint64_t value) {
    std::string bytes = good;
    for (int k = 0; k < 8; ++k) bytes[offset + k] = static_cast<char>(value >> (8 * k));
    return bytes;
  };
  std::string badMagic = good;
  badMagic[7] = '?';
  std::string unterminated = good;
  std::memset(&unterminated[h->syllableOffset], 'a', kSyllableSlot);
  std::string fullSlots = good;
  for (uint32_t i = 0; i < h->slotCount; ++i) std::memcpy(&fullSlots[h->slotOffset + 4 * i], "\x01\0\0\0", 4);

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"wrong magic", badMagic},
      {"another version", with32(offsetof(LexiconHeader, version), kLexiconVersion + 1)},
      {"written big-endian", with32(offsetof(LexiconHeader, byteOrder), 0x04030201u)},
      {"another header size", with32(offsetof(LexiconHeader, headerSize), sizeof(LexiconHeader) - 8)},
      {"truncated by one byte", good.substr(0, good.size() - 1)},
      {"one byte too many", good + '\0'},
      {"file size of a longer file", with64(offsetof(LexiconHeader, fileSize), good.size() + 8)},
      {"slot count not a power of two", with32(offsetof(LexiconHeader, slotCount), 3)},
      {"entries overlap the keys", with32(offsetof(LexiconHeader, entryCount), 2)},
      {"misaligned section", with64(offsetof(LexiconHeader, keyOffset), h->keyOffset + 4)},
      {"syllables overlap the entries", with32(offsetof(LexiconHeader, syllableCount), 3)},
      {"a syllable without its NUL", unterminated},
      {"a slot names a missing entry", with32(h->slotOffset + 4 * (lexiconHash(U"中", 1) & 3), 2)},
      {"no empty slot to end a probe", fullSlots},
      {"a reading past the syllables", with32(h->readingOffset, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    EXPECT_EQ(nullptr, Lexicon::load(dir.write("lexicon.bin", c.bytes)));
  }
}

}  // namespace
}  // namespace glossmere
