// The GBK codec against the OS's own converter on every code, and its UTF-16 direction: the
// kept bytes, the round trip of any byte string, and separators that must not appear.
#include "gbk_codec.h"

#include <cstdint>
#include <random>
#include <string>

#include "gtest/gtest.h"
#include "support/gbk.h"

namespace tessaline {
namespace gbk {
namespace {

using test::referenceBuiltTheCodec;
using test::referenceGbkToUtf8;

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(GbkCodecTest, EveryCodeAgreesWithTheReference) {
  int both = 0;
  int onlyReference = 0;
  int onlyCodec = 0;
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0x00; trail <= 0xFF; ++trail) {
      if (lead == 0x80 && trail > 0) break;  // 0x80 is a character of one byte
      const std::string code = lead == 0x80 ? bytes({lead}) : bytes({lead, trail});
      std::string expected;
      const bool referenceMaps = referenceGbkToUtf8(code, &expected);
      const std::string ours = toUtf8(code);
      const bool codecMaps = ours != code;
      if (referenceMaps && codecMaps) {
        ++both;
        ASSERT_EQ(expected, ours) << std::hex << lead << " " << trail;
        // Back to the same code, or to the first code of a character GBK holds twice.
        const std::string back = fromUtf8(ours);
        std::string again;
        ASSERT_TRUE(referenceGbkToUtf8(back, &again));
        EXPECT_EQ(expected, again) << std::hex << lead << " " << trail;
        const std::u16string wide = toUtf16(code);
        ASSERT_EQ(1u, wide.size());
        EXPECT_EQ(decodePair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)), wide[0]);
        EXPECT_EQ(back, fromUtf16(wide));
      } else if (referenceMaps) {
        ++onlyReference;
      } else if (codecMaps) {
        ++onlyCodec;
      }
    }
  }
  EXPECT_GT(both, 21000);
  EXPECT_EQ(0, onlyCodec);
  // The OS's code page 936 may map more (the user-defined areas); iconv, the tables' source,
  // maps exactly what the codec maps.
  if (referenceBuiltTheCodec()) {
    EXPECT_EQ(0, onlyReference);
  }
}

TEST(GbkCodecTest, ToUtf16) {
  struct Case {
    const char* name;
    std::string gbk;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"ascii and separators", "A\\b/", u"A\\b/"},
      {"second byte 0x5C", bytes({0x9C, 0x5C, 0x81, 0x5C}), u"\u6DFA\u4E57"},  // 淺乗
      {"euro sign", bytes({0x80}), u"\u20AC"},
      {"unmapped pair kept as escapes", bytes({0xA2, 0xE3}), u"\xDCA2\xDCE3"},
      {"unmapped second byte 0x5C is no separator", bytes({0xFF, 0x5C}), u"\xDCFF\xDC5C"},
      {"lead byte at the end", bytes({0xD6, 0xD0, 0xD6}), u"\u4E2D\xDCD6"},
      {"zero byte", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"empty", "", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.utf16, toUtf16(c.gbk));
  }
}

TEST(GbkCodecTest, FromUtf16) {
  struct Case {
    const char* name;
    std::u16string utf16;
    std::string gbk;
    bool exact;
  };
  const Case cases[] = {
      {"characters", u"\u4E2D\u6587.dbf", bytes({0xD6, 0xD0, 0xCE, 0xC4}) + ".dbf", true},
      {"kept bytes restored", u"\xDCA2\xDCE3", bytes({0xA2, 0xE3}), false},
      {"kept pair with a low second byte", u"\xDCFF\xDC5C", bytes({0xFF, 0x5C}), false},
      // A lone U+DC5C from the OS is no kept byte: it must not turn into a "\".
      {"lone low unit stays a non-ASCII character", u"a\xDC5C", "a\xED\xB1\x9C", false},
      {"character GBK lacks passes as UTF-8", u"\uD55C", "\xED\x95\x9C", false},            // 한
      {"outside the BMP passes as UTF-8", u"\xD83D\xDE00", "\xF0\x9F\x98\x80", false},      // 😀
      {"lone high surrogate", u"\xD83D" "a", "\xED\xA0\xBD" "a", false},
      {"empty", u"", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool exact = !c.exact;
    EXPECT_EQ(c.gbk, fromUtf16(c.utf16, &exact));
    EXPECT_EQ(c.exact, exact);
  }
}

// Any byte string comes back from UTF-16 exactly, and no "\" appears in the UTF-16 form that
// was not a separator of the GBK text.
TEST(GbkCodecTest, AnyBytesSurviveUtf16) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int sample = 0; sample < 20000; ++sample) {
    std::string text;
    const int length = 1 + sample % 12;
    for (int i = 0; i < length; ++i) {
      const int b = byte(random);
      text.push_back(static_cast<char>(b % 3 == 0 ? 0x5C : b));
    }
    ASSERT_EQ(text, fromUtf16(toUtf16(text))) << sample;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (static_cast<unsigned char>(text[i]) >= 0x80) {
        if (static_cast<unsigned char>(text[i]) >= 0x81) ++i;
      } else if (text[i] == '\\') {
        ++separators;
      }
    }
    const std::u16string wide = toUtf16(text);
    std::size_t wideSeparators = 0;
    for (char16_t unit : wide) wideSeparators += unit == u'\\';
    ASSERT_EQ(separators, wideSeparators) << sample;
  }
}

}  // namespace
}  // namespace gbk
}  // namespace tessaline
