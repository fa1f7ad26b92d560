// GBK <-> UTF-8 conversion: characters, bytes that pass unchanged, round trips, first use from
// several threads. Expected values are literal bytes.
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

// Holds gbkToUtf8 and utf8ToGbk to literal bytes in both directions, then to each other over a
// sweep of two-byte sequences, and last under concurrent calls. The tables are needed beside the
// sweep, since two conversions with matching mistakes would still round-trip. Bytes that cannot be
// converted pass through unchanged, and the text after them is still converted.
struct Case {
  const char* name;
  std::string gbk;
  std::string utf8;
};

TEST(EncodingTest, GbkToUtf8) {
  // Literals are split after some escapes because a hex escape takes in every hex digit that
  // follows: "\x80b" would be read as one escape. The 0xFF row shows pairing: 0xFF keeps the D6
  // after it, so the next D6 D0 still converts to 中.
  const Case cases[] = {
      {"ascii", "POI.DBF \\/", "POI.DBF \\/"},
      {"two characters", "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},                 // 中文
      {"second byte 0x5C", "\x9C\x5C\x81\x5C", "\xE6\xB7\xBA\xE4\xB9\x97"},               // 淺乗
      {"one-byte euro sign", "a\x80" "b", "a\xE2\x82\xAC" "b"},                          // €
      {"unmapped A2E3 stays", "\xA2\xE3", "\xA2\xE3"},
      {"first byte at the end stays", "\xD6\xD0\xD6", "\xE4\xB8\xAD\xD6"},
      {"unmapped character stays whole", "\xAA\xA1\xD6\xD0", "\xAA\xA1\xE4\xB8\xAD"},
      {"0xFF takes its second byte", "\xFF\xD6\xD6\xD0", "\xFF\xD6\xE4\xB8\xAD"},
      {"invalid second byte", "\x81\x30" "a", "\x81\x30" "a"},
      {"rule file name", "\xB9\xE6\xD4\xF2-\xCB\xAB\xD3\xEF\xD7\xAA\xBB\xBB.xml",
       "\xE8\xA7\x84\xE5\x88\x99-\xE5\x8F\x8C\xE8\xAF\xAD\xE8\xBD\xAC\xE6\x8D\xA2.xml"},  // 规则-双语转换.xml
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.utf8, gbkToUtf8(c.gbk));
  }
}

TEST(EncodingTest, Utf8ToGbk) {
  struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string gbk;
    // False as soon as any byte had to pass unconverted, even when the rest of the text was
    // converted.
    bool exact;
  };
  const Utf8Case cases[] = {
      {"ascii", "abc\\/", "abc\\/", true},
      {"two characters", "\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4", true},
      {"second byte 0x5C", "\xE6\xB7\xBA\xE4\xB9\x97", "\x9C\x5C\x81\x5C", true},
      {"euro sign is one byte", "\xE2\x82\xAC" "a", "\x80" "a", true},
      {"rule file name",
       "\xE8\xA7\x84\xE5\x88\x99-\xE5\x8F\x8C\xE8\xAF\xAD\xE8\xBD\xAC\xE6\x8D\xA2.xml",
       "\xB9\xE6\xD4\xF2-\xCB\xAB\xD3\xEF\xD7\xAA\xBB\xBB.xml", true},
      {"invalid byte stays", "a\xFF\xE4\xB8\xAD", "a\xFF\xD6\xD0", false},
      {"cut-off sequence stays", "\xE4\xB8\xAD\xE4\xB8", "\xD6\xD0\xE4\xB8", false},
      {"overlong form stays", "\xC0\xAF" "a", "\xC0\xAF" "a", false},
      {"surrogate stays", "\xED\xA0\x80\xE4\xB8\xAD", "\xED\xA0\x80\xD6\xD0", false},
      {"character GBK lacks stays", "\xED\x95\x9C\xE4\xB8\xAD", "\xED\x95\x9C\xD6\xD0", false},  // 한中
      {"outside the BMP stays", "\xF0\x9F\x98\x80" "a", "\xF0\x9F\x98\x80" "a", false},
      {"empty", "", "", true},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as the opposite of the expected value, so a call that never sets the flag fails.
    bool exact = !c.exact;
    EXPECT_EQ(c.gbk, utf8ToGbk(c.utf8, &exact));
    EXPECT_EQ(c.exact, exact);
    EXPECT_EQ(c.gbk, utf8ToGbk(c.utf8));  // the flag is optional
  }
}

// Every two-byte sequence either converts and comes back to the same bytes, or passes both
// ways unchanged.
TEST(EncodingTest, EveryTwoByteCharacterRoundTrips) {
  // Counts real conversions, because a converter that passed everything through unchanged would
  // satisfy the round trip alone.
  int converted = 0;
  // Starts above 0x80, which is the one-byte euro sign.
  for (int lead = 0x81; lead <= 0xFF; ++lead) {
    for (int trail = 0x00; trail <= 0xFF; ++trail) {
      // Built from a list of two chars, so a trail byte of 0x00 is kept instead of ending the
      // string.
      std::string gbk = {static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8 = gbkToUtf8(gbk);
      bool exact = false;
      ASSERT_EQ(gbk, utf8ToGbk(utf8, &exact)) << std::hex << lead << " " << trail;
      if (utf8 != gbk) {
        ++converted;
        EXPECT_TRUE(exact);
      }
    }
  }
  // GBK holds 21886 two-byte codes, a few of them without a Unicode mapping in iconv.
  EXPECT_GT(converted, 21000);
  EXPECT_LE(converted, 21886);
}

TEST(EncodingTest, FirstUseFromSeveralThreads) {
  const std::string gbk = "\xB5\xD8\xCD\xBC\x9C\x5C\\POI";  // 地图淺\POI
  const std::string utf8 = "\xE5\x9C\xB0\xE5\x9B\xBE\xE6\xB7\xBA\\POI";
  std::vector<std::thread> threads;
  std::vector<int> good(8, 0);
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop goes on changing it. Each thread counts in its own
    // element of good, which is read only after the joins, so no lock is needed.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (gbkToUtf8(gbk) == utf8 && utf8ToGbk(utf8) == gbk) ++good[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(200, good[t]) << "thread " << t;
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
