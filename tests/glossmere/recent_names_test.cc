// A handle's cache of recent names: repeated requests must get exactly what a handle that has
// never seen them gets, whatever came between. The sequence repeats names often enough to be
// cached, under modes and kinds that differ by little (a kind that is null or empty, text that
// could move between kind and name).
#include <map>
#include <string>
#include <vector>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

struct Request {
  std::string name;  // GBK
  int mode;
  bool nullKind;
  std::string kind;  // GBK
};

struct Answer {
  int status;
  std::string text;
};

Answer convertOn(void* handle, const Request& r) {
  char* result = nullptr;
  const int status = GMTranslateName(handle, r.name.c_str(), &result, r.mode, r.nullKind ? nullptr : r.kind.c_str(), "");
  return {status, result == nullptr ? "<null>" : result};
}

TEST(RecentNamesTest, RepeatedRequestsGetWhatAFreshHandleGets) {
  const std::vector<std::string> names = {gbk("公共厕所"), gbk("中山路"), gbk("长沙湾"), gbk("中山"),
                                          gbk("路"), gbk("银行"), gbk("中国银行天河支行"), ""};
  const std::vector<int> modes = {0x40601, 0x4065A, 0x40604, 0x10000000, 0x20000000, 0x800000, 0x12345};
  const std::vector<std::pair<bool, std::string>> kinds = {
      {false, ""}, {true, ""}, {false, "road"}, {false, gbk("中")}, {false, "180400"}};
  std::vector<Request> sequence;
  // Each request three times in a row and again after the others, so that the cache takes it.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& name : names) {
      for (int mode : modes) {
        for (const auto& kind : kinds) {
          for (int k = 0; k < 3; ++k) sequence.push_back({name, mode, kind.first, kind.second});
        }
      }
    }
  }
  // Text that moves between kind and name: "roa" + "d中山路" against "road" + "中山路".
  for (int k = 0; k < 3; ++k) {
    sequence.push_back({gbk("d中山路"), 0x40601, false, "roa"});
    sequence.push_back({gbk("中山路"), 0x40601, false, "road"});
  }

  void* cached = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, cached);
  for (const Request& r : sequence) {
    void* fresh = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
    ASSERT_NE(nullptr, fresh);
    const Answer expected = convertOn(fresh, r);
    GMUnloadGlossmere(&fresh);
    const Answer got = convertOn(cached, r);
    ASSERT_EQ(expected.status, got.status) << utf8(r.name) << " mode " << r.mode << " kind " << utf8(r.kind);
    ASSERT_EQ(expected.text, got.text) << utf8(r.name) << " mode " << r.mode << " kind " << utf8(r.kind);
  }
  GMUnloadGlossmere(&cached);
}

TEST(RecentNamesTest, ACachedResultStaysUntilTheNextCall) {
  void* h = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, h);
  const std::string name = gbk("中山路");
  char* result = nullptr;
  for (int k = 0; k < 3; ++k) GMTranslateName(h, name.c_str(), &result, 0x40601, "", "");
  const std::string first = result;
  // Other names pass through the cache; the answer given for the repeated one is unchanged.
  for (int k = 0; k < 3; ++k) {
    char* other = nullptr;
    GMTranslateName(h, gbk("长沙湾").c_str(), &other, 0x40601, "", "");
    GMTranslateName(h, name.c_str(), &result, 0x40601, "", "");
    EXPECT_EQ(first, result);
  }
  GMUnloadGlossmere(&h);
}

// A table whose names hardly repeat makes the cache sit out long stretches of requests, and
// come back after them; whether it is asked or not, a name gets the answer it got the first
// time, when the converter itself gave it.
TEST(RecentNamesTest, AnswersStayExactWhileTheCacheSitsOutAndAfterItComesBack) {
  void* h = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, h);
  const std::string chars = gbk("东南西北山水河湖石桥新城村田林花岭塘口港");
  std::vector<std::string> names;
  for (size_t a = 0; a < chars.size(); a += 2) {
    for (size_t b = 0; b < chars.size(); b += 2) {
      for (size_t c = 0; c < chars.size(); c += 2) names.push_back(chars.substr(a, 2) + chars.substr(b, 2) + chars.substr(c, 2));
    }
  }
  std::map<std::string, std::string> first;
  auto check = [&](const std::string& name) {
    char* result = nullptr;
    GMTranslateName(h, name.c_str(), &result, 0x40601, "", "");
    auto known = first.emplace(name, result);
    ASSERT_EQ(known.first->second, result) << utf8(name);
  };
  // Distinct names past a window, so that the cache finds it does not pay, then a long run of a
  // few names repeated, through the stretch it sits out and the window where it tries again.
  for (const std::string& name : names) check(name);
  for (int k = 0; k < 80000; ++k) check(names[(k / 3) % 40]);
  for (const std::string& name : names) check(name);
  GMUnloadGlossmere(&h);
}

}  // namespace
}  // namespace test
}  // namespace tessaline
