// The library boundary: loading and unloading with shared, reference-counted data, the result
// pointer on every path, conversions in a row on one handle, and parallel use of distinct handles.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "converter_fixture.h"

namespace tessaline {
namespace test {
namespace {

std::string dictsWithBackslashes() {
  std::string path = GLOSSMERE_TEST_DICTS;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

TEST(LoadTest, MissingFolderOrDictionariesGiveNull) {
  TempDir empty;
  EXPECT_EQ(nullptr, GMRLoadGlossmere(gbk(empty.path() + "/nothing-here").c_str()));
  EXPECT_EQ(nullptr, GMRLoadGlossmere(gbk(empty.path()).c_str()));
  EXPECT_EQ(nullptr, GMRLoadGlossmere(nullptr));
}

TEST(LoadTest, BackslashesAndGbkTrailBytesInThePath) {
  // 淺 is 9C 5C in GBK: its second byte is a backslash that must not split the path.
  TempDir dir;
  placeBuiltDictionaries(dir.path() + "/淺");
  std::string gbkPath = gbk(dir.path());
  for (char& c : gbkPath) {
    if (c == '/') c = '\\';
  }
  gbkPath += "\\\x9C\x5C\\";
  void* h = GMRLoadGlossmere(gbkPath.c_str());
  ASSERT_NE(nullptr, h);
  EXPECT_EQ("Zhongshan Lu", convertName(h, "中山路", 0x40601).text);
  GMUnloadGlossmere(&h);
  void* h2 = GMRLoadGlossmere(gbk(dictsWithBackslashes()).c_str());
  EXPECT_NE(nullptr, h2);
  GMUnloadGlossmere(&h2);
}

TEST(LoadTest, TwoLoadsShareTheDataUntilTheLastUnload) {
  void* a = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  void* b = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);
  EXPECT_NE(a, b);
  EXPECT_EQ(1, GMUnloadGlossmere(&a));
  EXPECT_EQ(nullptr, a);
  // The second handle still converts after the first is gone.
  EXPECT_EQ("Zhongshan Road", convertName(b, "中山路", 0x4065A).text);
  EXPECT_EQ(1, GMUnloadGlossmere(&b));
  EXPECT_EQ(nullptr, b);
  EXPECT_EQ(0, GMUnloadGlossmere(&b));
  EXPECT_EQ(0, GMUnloadGlossmere(nullptr));
  // After the last unload, a new load reads the data again.
  void* c = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("Zhongshan Lu", convertName(c, "中山路", 0x40601).text);
  GMUnloadGlossmere(&c);
}

TEST(TranslateTest, ResultPointerIsAlwaysSet) {
  void* h = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, h);
  struct Case {
    const char* name;
    void* handle;
    int mode;
  };
  const Case cases[] = {
      {"null handle", nullptr, 0x40601},
      {"unknown mode", h, 0x12345},
      {"mode 0", h, 0},
      {"a bit of a mode alone", h, 0x01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char* result = reinterpret_cast<char*>(0x1);
    int status = GMTranslateName(c.handle, gbk("中山路").c_str(), &result, c.mode, "", "");
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(std::string(), result);
    EXPECT_EQ(-1, status);
  }
  char* result = nullptr;
  GMTranslateName(h, "", &result, 0x40601, "", "");
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::string(), result);
  GMUnloadGlossmere(&h);
}

TEST(TranslateTest, ResultStaysUntilTheNextCallOnTheSameHandle) {
  void* a = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  void* b = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  char* ra = nullptr;
  char* rb = nullptr;
  GMTranslateName(a, gbk("中山路").c_str(), &ra, 0x40601, "", "");
  GMTranslateName(b, gbk("人民医院").c_str(), &rb, 0x4065A, "", "");
  EXPECT_EQ("Zhongshan Lu", std::string(ra));
  EXPECT_EQ("People's Hospital", std::string(rb));
  GMUnloadGlossmere(&a);
  GMUnloadGlossmere(&b);
}

// The steps of a record convert one name by several modes in a row, and a handle keeps what it
// read off the last name for the next call: each conversion must still give what it gives on a
// handle of its own. The names take the paths that leave something behind: traditional text read
// as simplified (and segmented as written), readings a term or a name rewrites (恒山, 三都), the
// Cantonese readings, full-width letters and an ideographic space; names of several runs whose
// first run's readings are rewritten before the next is split; a name whose split depends on the
// Cantonese-area mode (青衣); the kinds change from call to call as the records of a table do.
TEST(TranslateTest, ModesInARowGiveWhatEachGivesAlone) {
  const char* names[] = {"深圳灣公園", "乾安縣後街", "恒山", "三都水族自治县", "中国工商银行ＡＴＭ", "北京　大学",
                         "呼和浩特市", "西湖公园", "广州大道中", "沙涌村", "濉溪峡", "单县时楼镇",
                         "合肥市包河区大圩镇", "麦当劳（火车站店）", "青衣街道", "7天连锁酒店人民路店",
                         "恒山路（洪洞店）", "三都路2号单家村"};
  const int modes[] = {0x40601, 0x4065A, 0x40604, 0x800000, 0x4065E, 0x406D8, 0x40684, 0x10000000,
                       0x601,   0x42405, 0x6065A, 0x20000000, 0x40701, 0x4075A};
  const char* kinds[] = {"", "road", "poi"};
  void* keep = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());  // keeps the data loaded
  ASSERT_NE(nullptr, keep);
  auto alone = [](const std::string& name, int mode, const std::string& kind) {
    void* h = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
    Converted c = convertName(h, name, mode, kind);
    GMUnloadGlossmere(&h);
    return c;
  };
  void* forward = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  void* backward = GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str());
  const int count = static_cast<int>(sizeof modes / sizeof modes[0]);
  for (const char* name : names) {
    for (const char* kind : kinds) {
      for (int k = 0; k < count; ++k) {
        const Converted want = alone(name, modes[k], kind);
        const Converted f = convertName(forward, name, modes[k], kind);
        EXPECT_EQ(want.text, f.text) << name << " mode " << std::hex << modes[k] << " after the modes before it";
        EXPECT_EQ(want.status, f.status) << name << " mode " << std::hex << modes[k];
        const int back = modes[count - 1 - k];
        const Converted b = convertName(backward, name, back, kind);
        EXPECT_EQ(alone(name, back, kind).text, b.text) << name << " mode " << std::hex << back << " after the modes after it";
      }
    }
  }
  GMUnloadGlossmere(&forward);
  GMUnloadGlossmere(&backward);
  GMUnloadGlossmere(&keep);
}

TEST(TranslateTest, DistinctHandlesConvertInParallel) {
  const int kThreads = 8;
  std::vector<void*> handles;
  for (int i = 0; i < kThreads; ++i) {
    handles.push_back(GMRLoadGlossmere(gbk(GLOSSMERE_TEST_DICTS).c_str()));
    ASSERT_NE(nullptr, handles.back());
  }
  const std::string sources[] = {gbk("中山路"), gbk("人民医院"), gbk("重庆市"), gbk("乾安縣")};
  const int modes[] = {0x40601, 0x4065A, 0x40604, 0x10000000};
  std::string want[4];
  for (int k = 0; k < 4; ++k) {
    char* r = nullptr;
    GMTranslateName(handles[0], sources[k].c_str(), &r, modes[k], "", "");
    want[k] = r;
  }
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 2000; ++round) {
        int k = (round + t) % 4;
        char* r = nullptr;
        GMTranslateName(handles[t], sources[k].c_str(), &r, modes[k], "", "");
        if (r == nullptr || want[k] != r) ++mismatches;
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(0, mismatches.load());
  for (void*& h : handles) GMUnloadGlossmere(&h);
}

}  // namespace
}  // namespace test
}  // namespace tessaline
