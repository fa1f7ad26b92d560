// The simplified/traditional tables on small dictionaries of the tests' own: the conversion
// chain's rules, the override pass, the byte layout on disk and the checks of a bad file.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "chinese_script.h"
#include "glossary.h"
#include "script/script_format.h"
#include "script/script_tables.h"
#include "script/script_writer.h"
#include "support/temp_dir.h"
#include "utf.h"

// Every allocation of the test program is counted, so that a test can see a conversion make none.
std::atomic<long> g_allocations{0};

// malloc(0) may return null, which operator new must not do, so an empty request asks for one
// byte. The default array form calls this function too, so arrays are counted as well.
void* operator new(size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The memory comes from malloc, so both forms have to give it back with free. The sized form is
// replaced too, because a compiler may call it where the size is known.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace glossmere {
namespace script {
namespace {

using tessaline::test::TempDir;

// Entries keep the order they are given in, and a key given twice stays twice. The override test
// depends on this to show which of two equal keys wins.
DictSource dict(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
  DictSource d;
  d.name = name;
  for (const auto& e : entries) d.entries.emplace_back(utf8ToU32(e.first), utf8ToU32(e.second));
  return d;
}

// A function that returns a value cannot use ASSERT, so a write error is only recorded here and
// the callers check the loaded tables themselves.
std::string imageOf(const std::vector<DictSource>& dicts, const std::vector<ConfigSource>& configs) {
  std::string image, error;
  EXPECT_EQ(0, writeScriptImage(dicts, configs, &image, &error)) << error;
  return image;
}

// An unknown config name gives index -1, for which the conversion adds nothing, so a mistyped name
// shows up as an empty result.
std::string convert(const ScriptTables& t, const std::string& config, const std::string& text, bool overrides) {
  std::u32string in = utf8ToU32(text), out;
  t.convert(t.findConfig(config), in.data(), in.size(), overrides, &out);
  return u32ToUtf8(out);
}

// Phrases and characters in the shape of the real tables, letters standing for characters.
const DictSource kPhrases = dict("P", {{"ab", "AB"}, {"abc", "ABC"}, {"cd", "CD"}});
// Phrases turn into capitals and single characters into digits, so a result shows which dictionary
// made each part: ABC4 is the phrase abc followed by the character d.
const DictSource kChars = dict("C", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});

TEST(ScriptConversionTest, ChainRules) {
  struct Case {
    const char* name;
    std::vector<DictSource> dicts;
    ConfigSource config;
    const char* text;
    const char* want;
  };
  // The numbers are positions in the case's own list of dictionaries. Dictionary 0 cuts the text
  // into segments, one stage looks in 0 and then in 1, and -1 means no overrides.
  const ConfigSource plain{"x", {0}, {{0, 1}}, -1};
  // Segments hold through all the stages. With ab and cd as segments, the key bc lies across their
  // edge and is not found, so abcd stays; with no segment key in the text, abcd is one segment and
  // becomes aXd. In the last case the first dictionary takes a although the second has abc, which
  // leaves bc as an unmatched run and gives 123, not ABC.
  const Case cases[] = {
      {"the longest key wins", {kPhrases, kChars}, plain, "abcd", "ABC4"},
      {"a shorter key where the longer one stops", {kPhrases, kChars}, plain, "abd", "AB4"},
      {"characters outside every dictionary pass", {kPhrases, kChars}, plain, "xay", "x1y"},
      {"nothing to convert", {kPhrases, kChars}, plain, "", ""},
      {"segmentation finds the phrase after an unmatched character", {kPhrases, kChars}, plain, "bcd", "2CD"},
      {"a key of the other dictionaries does not run into the next phrase",
       {kPhrases, dict("C", {{"bc", "Q"}, {"b", "2"}})}, plain, "bcd", "2CD"},
      {"a group uses its first dictionary that has a key, not the longest key",
       {dict("S", {{"ab", "ab"}}), dict("C", {{"a", "1"}}), kPhrases}, ConfigSource{"x", {0}, {{1, 2}}, -1}, "ab",
       "1b"},
      {"a later stage sees the segments of the first",
       {dict("S", {{"ab", "ab"}, {"cd", "cd"}}), dict("T", {{"bc", "X"}})}, ConfigSource{"x", {0}, {{0}, {1}}, -1},
       "abcd", "abcd"},
      {"an unmatched run is one segment",
       {dict("S", {{"zz", "zz"}}), dict("T", {{"bc", "X"}})}, ConfigSource{"x", {0}, {{0}, {1}}, -1}, "abcd",
       "aXd"},
      {"each stage converts the output of the one before",
       {kPhrases, kChars, dict("T", {{"AB", "ok"}, {"4", "four"}})}, ConfigSource{"x", {0}, {{0, 1}, {2}}, -1},
       "abd", "okfour"},
      {"keys that start beyond the Basic Multilingual Plane",
       {dict("P", {{"\xF0\xA0\xAE\xB7\xE9\x87\x8E", "A"}, {"\xEF\xBF\xBF", "C"}}),  // 𠮷野, U+FFFF
        dict("C", {{"\xF0\xA0\xAE\xB7", "B"}})},
       plain, "\xF0\xA0\xAE\xB7\xE9\x87\x8E\xF0\xA0\xAE\xB7\xEF\xBF\xBF", "ABC"},
      {"a segmentation group takes its first dictionary that has a key",
       {dict("S", {{"a", "a"}}), kPhrases, kChars}, ConfigSource{"x", {0, 1}, {{1, 2}}, -1}, "abc", "123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Each case is written to an image and loaded back, so the writer and the loader take part in
    // every result.
    auto t = ScriptTables::fromImage(imageOf(c.dicts, {c.config}), &error);
    ASSERT_NE(nullptr, t) << error;
    EXPECT_EQ(c.want, convert(*t, "x", c.text, false));
  }
}

TEST(ScriptConversionTest, OverridesWinAtEveryPosition) {
  // Three keys start with b, so the length has to decide between them, and bc comes twice with
  // different values, so the order has to decide as well.
  const DictSource overrides = dict("O", {{"bc", "!"}, {"b", "?"}, {"bcd", "#"}, {"bc", "not the first"}});
  auto t = ScriptTables::fromImage(imageOf({kPhrases, kChars, overrides}, {{"x", {0}, {{0, 1}}, 2}}), nullptr);
  ASSERT_NE(nullptr, t);
  struct Case {
    const char* text;
    const char* want;
  };
  // In abcd no correction starts at a, and bcd is the longest at b. The a is then converted
  // without its neighbours and gives 1, where the phrase abc would have given ABC. In bbcd the
  // first b matches only the key b, and the second starts bcd.
  const Case cases[] = {
      {"abcd", "1#"},   // inside the phrase abc: the text before it is converted alone
      {"abce", "1!e"},  // the longest correction that starts there; its first entry
      {"ab", "1?"},
      {"cd", "CD"},
      {"bbcd", "?#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, convert(*t, "x", c.text, true));
  }
  // The same tables serve both ways: the dictionary of corrections has no effect until the caller
  // asks for it.
  EXPECT_EQ("ABC4", convert(*t, "x", "abcd", false));  // the plain conversion ignores them
}

// The one-stage chain is converted while it is segmented; a chain that only differs in naming a
// copy of the segmentation dictionary goes through the general path. Both must agree.
TEST(ScriptConversionTest, OneStageShortcutAgreesWithTheGeneralChain) {
  DictSource copy = kPhrases;
  copy.name = "P2";
  // The keys bd and dx can lie across the end of a phrase. In cdx the phrase cd closes its segment
  // before x, so without overrides both paths must give CDx and not use dx.
  const DictSource chars = dict("C", {{"a", "1"}, {"b", "2"}, {"bd", "BD"}, {"dx", "DX"}});
  const DictSource overrides = dict("O", {{"ca", "!"}, {"d", "?"}});
  auto t = ScriptTables::fromImage(
      imageOf({kPhrases, chars, copy, overrides}, {{"fused", {0}, {{0, 1}}, 3}, {"staged", {2}, {{0, 1}}, 3}}),
      nullptr);
  ASSERT_NE(nullptr, t);
  // The seed is fixed and the standard defines this generator's sequence, so a text that fails
  // comes back on the next run.
  std::mt19937 random(11);
  const std::string letters = "abcdx";
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    // Lengths run from 0 to 13, so the empty text is tried too. With five letters, phrases,
    // corrections and overlaps meet often.
    for (int k = random() % 14; k > 0; --k) text.push_back(letters[random() % letters.size()]);
    SCOPED_TRACE(text);
    ASSERT_EQ(convert(*t, "staged", text, false), convert(*t, "fused", text, false));
    ASSERT_EQ(convert(*t, "staged", text, true), convert(*t, "fused", text, true));
  }
}

TEST(ScriptConversionTest, ConversionAppendsToTheOutput) {
  auto t = ScriptTables::fromImage(imageOf({kPhrases, kChars}, {{"x", {0}, {{0, 1}}, -1}}), nullptr);
  ASSERT_NE(nullptr, t);
  std::u32string in = U"ab", out = U">";
  // Overrides are asked for although this config names none (-1). The request changes nothing, and
  // AB follows the mark already in the output.
  t->convert(0, in.data(), in.size(), true, &out);
  EXPECT_EQ(U">AB", out);
  t->convert(-1, in.data(), in.size(), true, &out);  // no such config: nothing added
  t->convert(1, in.data(), in.size(), true, &out);
  EXPECT_EQ(U">AB", out);
  EXPECT_EQ(-1, t->findConfig("t2s"));
}

// A worker converts millions of short names: once its output buffer and its thread's scratch
// space have grown, a conversion allocates nothing, on either path and with the override pass.
TEST(ScriptConversionTest, AllocatesNothingOnceWarm) {
  DictSource copy = kPhrases;
  copy.name = "P2";
  const DictSource overrides = dict("O", {{"bc", "!"}});
  // The second config has two stages and its own segmentation dictionary, so it takes the general
  // path and needs space for the text between stages.
  auto t = ScriptTables::fromImage(
      imageOf({kPhrases, kChars, copy, overrides}, {{"fused", {0}, {{0, 1}}, 3}, {"staged", {2}, {{0, 1}, {1}}, 3}}),
      nullptr);
  ASSERT_NE(nullptr, t);
  const std::u32string texts[] = {U"abcdxabd", U"xy", U"abcabcabcabcabcabcabcabcabcabcabc", U""};
  std::u32string out;
  for (int config = 0; config < 2; ++config) {
    SCOPED_TRACE(config);
    // The warm-up runs every text with and without overrides, because the counted loop uses both
    // and space that first grew there would be counted.
    for (const std::u32string& text : texts) {
      t->convert(config, text.data(), text.size(), true, &out);
      t->convert(config, text.data(), text.size(), false, &out);
    }
    // Reserved before the counter is read. No text here grows when converted, so 256 characters
    // hold any of the results, and clear() keeps the buffer for the next one.
    out.reserve(256);
    // Read after the trace above, which may allocate. The loop below has no test macro in it for
    // the same reason; the count is compared once at the end.
    const long before = g_allocations.load();
    for (int n = 0; n < 100; ++n) {
      for (const std::u32string& text : texts) {
        out.clear();
        t->convert(config, text.data(), text.size(), n % 2 == 0, &out);
      }
    }
    EXPECT_EQ(before, g_allocations.load());
  }
}

TEST(ScriptWriterTest, RejectsWhatTheFormatCannotHold) {
  struct Case {
    const char* name;
    std::vector<DictSource> dicts;
    ConfigSource config;
  };
  // Each case breaks one rule and is valid otherwise, so a refusal belongs to the rule it names.
  // An override index of -1 would mean none, while 5 points past the single dictionary.
  const Case cases[] = {
      {"an empty key", {dict("P", {{"", "x"}})}, {"x", {0}, {{0}}, -1}},
      {"a dictionary index out of range", {kPhrases}, {"x", {0}, {{1}}, -1}},
      {"an override index out of range", {kPhrases}, {"x", {0}, {{0}}, 5}},
      {"no stage", {kPhrases}, {"x", {0}, {}, -1}},
      {"an empty group", {kPhrases}, {"x", {}, {{0}}, -1}},
      {"a config name too long", {kPhrases}, {std::string(32, 'n'), {0}, {{0}}, -1}},
      {"a dictionary name too long", {dict(std::string(40, 'n'), {{"a", "b"}})}, {"x", {0}, {{0}}, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string image, error;
    EXPECT_EQ(-1, writeScriptImage(c.dicts, {c.config}, &image, &error));
    EXPECT_FALSE(error.empty());
  }
}

// --- the file ---------------------------------------------------------------------------------

uint32_t get32(const std::string& image, size_t at) {
  uint32_t v = 0;
  // Runs from the highest byte down to the lowest, so the result does not depend on the machine's
  // byte order: 54 00 00 00 reads as 84. The cast keeps bytes from 0x80 up from being extended
  // with their sign.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(image[at + k]);
  return v;
}

// The inverse of get32, lowest byte first. It leaves the checksum alone; a caller that changes the
// tables and wants the sum to match calls resum afterwards.
void put32(std::string* image, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) (*image)[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Offsets of the header fields, in the order the format lists them.
constexpr size_t kVersionAt = 8, kByteOrderAt = 12, kHeaderSizeAt = 16, kFileSizeAt = 20, kChecksumAt = 24;
// The offset fields count from the start of the file, so their value can be used directly as a
// position in the image.
constexpr size_t kGroupDictOffsetAt = 48, kDictOffsetAt = 56, kEdgeCountAt = 68, kEdgeOffsetAt = 72;

// The sum covers only what follows the header and is stored in the header, so writing it does not
// change what it covers.
void resum(std::string* image) {
  put32(image, kChecksumAt,
        checksum(reinterpret_cast<const unsigned char*>(image->data()) + sizeof(Header), image->size() - sizeof(Header)));
}

// The config is called t2s because the folder test asks for it by that name. There are two
// dictionaries, 0 and 1, which makes 7 a missing one below.
std::string goodImage() { return imageOf({kPhrases, kChars}, {{"t2s", {0}, {{0, 1}}, -1}}); }

TEST(ScriptFileTest, WrittenLittleEndianWithItsSizes) {
  const std::string image = goodImage();
  // Checked first because substr throws when it starts past the end. The fields are then compared
  // as raw bytes, which tests the byte order itself, and the explicit length 4 keeps the zero
  // bytes of the literals.
  ASSERT_GE(image.size(), 84u);
  EXPECT_EQ("GMSCRIPT", image.substr(0, 8));
  EXPECT_EQ(std::string("\x01\x00\x00\x00", 4), image.substr(kVersionAt, 4));
  EXPECT_EQ(std::string("\x04\x03\x02\x01", 4), image.substr(kByteOrderAt, 4));
  EXPECT_EQ(std::string("\x54\x00\x00\x00", 4), image.substr(kHeaderSizeAt, 4));  // 84
  EXPECT_EQ(image.size(), get32(image, kFileSizeAt));
}

TEST(ScriptFileTest, BadFilesFailTheLoad) {
  const std::string good = goodImage();
  // If the unchanged image did not load, every case below would be refused for a reason other than
  // its own.
  ASSERT_NE(nullptr, ScriptTables::fromImage(good, nullptr));
  struct Case {
    const char* name;
    std::string image;
  };
  std::vector<Case> cases = {
      {"empty", ""},
      {"part of the header", good.substr(0, 40)},
      {"the header alone", good.substr(0, sizeof(Header))},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one word short", good.substr(0, good.size() - 4)},
      {"a byte too many", good + std::string(1, '\0')},
  };
  // Works on a fresh copy each time, so changes do not add up. With the checksum renewed, a change
  // in the tables gets past the sum and reaches the check that the case is about.
  auto changed = [&good](const char* name, size_t at, uint32_t value, bool fixChecksum) {
    std::string image = good;
    put32(&image, at, value);
    if (fixChecksum) resum(&image);
    return Case{name, image};
  };
  cases.push_back(changed("another magic", 0, 0x4E4F4D47, false));
  cases.push_back(changed("a later version", kVersionAt, kVersion + 1, false));
  cases.push_back(changed("written big-endian", kByteOrderAt, 0x04030201, false));
  cases.push_back(changed("another header size", kHeaderSizeAt, 88, false));
  cases.push_back(changed("a file size that is not the file's", kFileSizeAt, good.size() - 4, false));
  // The section still starts inside the file, eight bytes before its end; it is its length that
  // carries it past.
  cases.push_back(changed("a section past the end", kEdgeOffsetAt, good.size() - 8, true));
  cases.push_back(changed("a section off a word boundary", kDictOffsetAt, get32(good, kDictOffsetAt) + 2, true));
  cases.push_back(changed("more edges than the file holds", kEdgeCountAt, 0x10000000, true));
  // The header field is read to find the list of dictionary numbers, and the first number there is
  // overwritten. This changes the tables themselves, so the sum has to be renewed.
  cases.push_back(changed("a group naming a missing dictionary", get32(good, kGroupDictOffsetAt), 7, true));
  // The sum is left as it was here, so the changed byte no longer agrees with it.
  std::string flipped = good;
  flipped[good.size() - 2] ^= 0x20;  // a code point of a converted text
  cases.push_back({"one byte of the tables changed", flipped});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(nullptr, ScriptTables::fromImage(c.image, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScriptFileTest, LoadsFromTheDictionaryFolder) {
  TempDir dir;
  // One object goes through all three loads, so a failed load must leave it able to take a good
  // file later, and must not let it convert in the meantime.
  ChineseScript script;
  Glossary glossary;
  std::u32string out;
  EXPECT_EQ(-1, script.load(dir.path()));  // no tables
  EXPECT_FALSE(script.convert("t2s", U"ab", glossary, &out));

  // 100 bytes hold the whole header of 84 and 16 bytes of the tables, so the header can be read
  // but the size it states does not match.
  dir.write(kTablesFileName, goodImage().substr(0, 100));  // truncated
  EXPECT_EQ(-1, script.load(dir.path()));
  EXPECT_FALSE(script.convert("t2s", U"ab", glossary, &out));

  dir.write(kTablesFileName, goodImage());
  ASSERT_EQ(0, script.load(dir.path()));
  // The glossary was never loaded, so the result comes from the tables alone: ab is a phrase and d
  // a single character.
  ASSERT_TRUE(script.convert("t2s", U"abd", glossary, &out));
  EXPECT_EQ(U"AB4", out);
  std::string plain;
  ASSERT_TRUE(script.convertPlain("t2s", "xab", &plain));
  EXPECT_EQ("xAB", plain);
  EXPECT_FALSE(script.convert("s2t", U"ab", glossary, &out));  // a config the tables lack
  EXPECT_FALSE(script.convertPlain("s2t", "ab", &plain));
}

}  // namespace
}  // namespace script
}  // namespace glossmere
