// A chain's own word 连锁 after its brand, with and without a branch, on the built dictionaries.
#include <string>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

class ChainWordAfterBrandTest : public NameTableTest {};

// 连锁 is Chain, on its own and before a shop word; the pinyin writes it apart from the brand.
TEST_F(ChainWordAfterBrandTest, ChainAfterTheBrand) {
  const Case cases[] = {
      {"红旗连锁（双楠店）", kEnglish, "", "Hongqi Chain (Shuangnan Branch)"},
      {"红旗连锁（双楠店）", kPinyin, "", "Hongqi Liansuo (Shuangnan Dian)"},
      {"华联连锁", kEnglish, "", "Hualian Chain"},
      {"舞东风连锁超市", kEnglish, "", "Wudongfeng Chain Supermarket"},
      {"连锁店", kEnglish, "", "Chain Store"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace test
}  // namespace tessaline
