// Our simplified/traditional conversion against OpenCC itself on large texts: every installed
// configuration must give OpenCC's output line for line, and the converter's own t2s and s2t with
// the place-name corrections must give what OpenCC with the corrections applied around it gives.
#include <gtest/gtest.h>
#include <opencc/SimpleConverter.hpp>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chinese_script.h"
#include "glossary.h"
#include "script/script_tables.h"
#include "utf.h"

namespace glossmere {
namespace {

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> filesIn(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> files;
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return files;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      files.push_back(folder + "/" + name);
    }
  }
  closedir(d);
  return files;
}

// The "input" strings of OpenCC's regression cases (JSON string escapes decoded).
std::vector<std::string> caseInputs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<std::string> inputs;
  for (size_t i = s.find("\"input\""); i != std::string::npos; i = s.find("\"input\"", i)) {
    i = s.find('"', s.find(':', i));
    std::string text;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] != '\\' || i + 1 >= s.size()) {
        text.push_back(s[i]);
        continue;
      }
      char e = s[++i];
      if (e == 'u' && i + 4 < s.size()) {
        appendUtf8(static_cast<char32_t>(std::stoul(s.substr(i + 1, 4), nullptr, 16)), &text);
        i += 4;
      } else if (e == 'n') {
        text.push_back('\n');
      } else {
        text.push_back(e);
      }
    }
    inputs.push_back(text);
  }
  return inputs;
}

// The texts both implementations convert: general sentences with polyphones, place names,
// OpenCC's own test inputs, and every key and value of every installed dictionary, alone and
// run together six at a time (so that phrases meet at their edges).
struct Corpus {
  std::vector<std::string> lines;
  size_t characters = 0;
};

const Corpus& corpus() {
  static const Corpus* c = [] {
    auto* c = new Corpus;
    const std::string eval = GLOSSMERE_TEST_EVAL;
    if (eval.empty()) std::printf("no development sets configured (GLOSSMERE_EVAL_DIR): dictionary texts only\n");
    for (std::string line : readLines(eval + "/cpp_polyphone/dev.sent")) {
      // The marks around the polyphone are the set's annotation, not text.
      for (size_t at; (at = line.find("\xE2\x96\x81")) != std::string::npos;) line.erase(at, 3);
      c->lines.push_back(line);
    }
    for (const std::string& f : filesIn(eval + "/opencc/v1.1.6", ".in")) {
      for (const std::string& line : readLines(f)) c->lines.push_back(line);
    }
    for (const std::string& f : filesIn(eval + "/opencc/golden/input", "")) {
      for (const std::string& line : readLines(f)) c->lines.push_back(line);
    }
    for (const std::string& input : caseInputs(eval + "/opencc/testcases.json")) c->lines.push_back(input);
    for (const std::string& f : filesIn(GLOSSMERE_SCRIPT_EXPORT_DIR, ".txt")) {
      std::string joined;
      int n = 0;
      for (const std::string& line : readLines(f)) {
        size_t tab = line.find('\t');
        std::string key = line.substr(0, tab);
        std::string value = line.substr(tab + 1);
        c->lines.push_back(key);
        c->lines.push_back(value);  // all its values, space-separated
        joined += key;
        if (++n % 6 == 0) {
          c->lines.push_back(joined);
          joined.clear();
        }
      }
    }
    for (const std::string& line : c->lines) c->characters += utf8ToU32(line).size();
    return c;
  }();
  return *c;
}

std::string ours(const script::ScriptTables& tables, int config, const std::string& utf8, bool withOverrides) {
  std::u32string text = utf8ToU32(utf8);
  std::u32string out;
  tables.convert(config, text.data(), text.size(), withOverrides, &out);
  return u32ToUtf8(out);
}

// Checks the texts of the corpus through `config` and prints the first differences.
void expectSameAsOpencc(const script::ScriptTables& tables, const std::string& config,
                        const std::vector<std::string>& lines) {
  int index = tables.findConfig(config);
  ASSERT_GE(index, 0) << config;
  opencc::SimpleConverter reference(std::string(GLOSSMERE_OPENCC_DIR) + "/" + config + ".json");
  int differences = 0;
  for (const std::string& line : lines) {
    std::string want = reference.Convert(line);
    std::string got = ours(tables, index, line, false);
    if (got == want) continue;
    if (++differences <= 5) ADD_FAILURE() << config << ": " << line << "\n  ours   " << got << "\n  OpenCC " << want;
  }
  EXPECT_EQ(0, differences) << config << " over " << lines.size() << " lines";
}

class EveryConfigTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryConfigTest, SameOutputAsOpenccOnLargeTexts) {
  std::string error;
  std::unique_ptr<const script::ScriptTables> tables = script::ScriptTables::load(GLOSSMERE_SCRIPT_ALL_TABLES, &error);
  ASSERT_NE(nullptr, tables) << error;
  const Corpus& c = corpus();
  ASSERT_GT(c.lines.size(), 100000u);  // the evaluation sets and the dictionaries were all found
  // Both ways: the traditional output of every text is converted too.
  std::vector<std::string> lines = c.lines;
  opencc::SimpleConverter s2t(std::string(GLOSSMERE_OPENCC_DIR) + "/s2t.json");
  for (const std::string& line : c.lines) lines.push_back(s2t.Convert(line));
  std::printf("%zu texts, %zu characters, and their traditional output\n", c.lines.size(), c.characters);
  expectSameAsOpencc(*tables, GetParam(), lines);
}

// Every configuration OpenCC installs, whether the converter uses it or not: they exercise the
// chains of several stages and groups of three dictionaries.
INSTANTIATE_TEST_SUITE_P(Installed, EveryConfigTest,
                         ::testing::Values("s2t", "t2s", "s2tw", "tw2s", "s2hk", "hk2s", "s2twp", "tw2sp", "t2tw",
                                           "tw2t", "t2hk", "hk2t", "t2jp", "jp2t"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The corrections as they were applied around OpenCC: at each position the longest correction
// that starts there wins, and the text between corrections goes to OpenCC on its own.
std::u32string withCorrections(const opencc::SimpleConverter& reference, const std::vector<OpenccOverride>& fixes,
                               const std::u32string& text) {
  std::u32string out, pending;
  auto flush = [&] {
    if (!pending.empty()) out += utf8ToU32(reference.Convert(u32ToUtf8(pending)));
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    const OpenccOverride* hit = nullptr;
    for (const OpenccOverride& f : fixes) {  // longest first
      if (text.compare(i, f.from.size(), f.from) == 0) {
        hit = &f;
        break;
      }
    }
    if (hit == nullptr) {
      pending.push_back(text[i++]);
      continue;
    }
    flush();
    out += hit->to;
    i += hit->from.size();
  }
  flush();
  return out;
}

TEST(ShippedTablesTest, CorrectionsAppliedAsAroundOpencc) {
  ChineseScript script;
  ASSERT_EQ(0, script.load(GLOSSMERE_TEST_DICTS));
  Glossary glossary;
  glossary.load(GLOSSMERE_TEST_DICTS);
  const Corpus& c = corpus();
  for (const char* config : {"t2s", "s2t"}) {
    SCOPED_TRACE(config);
    const std::vector<OpenccOverride>& fixes = glossary.overrides(config);
    ASSERT_FALSE(fixes.empty());
    opencc::SimpleConverter reference(std::string(GLOSSMERE_OPENCC_DIR) + "/" + config + ".json");
    std::vector<std::u32string> texts;
    for (size_t k = 0; k < c.lines.size(); k += 3) texts.push_back(utf8ToU32(c.lines[k]));
    // Every correction inside ordinary text, next to another correction, and cut short.
    const std::u32string before = utf8ToU32("\xE4\xBD\x8D\xE4\xBA\x8E");  // 位于
    const std::u32string after = utf8ToU32("\xE7\x9A\x84\xE5\x8D\x97\xE9\x83\xA8");  // 的南部
    for (size_t k = 0; k < fixes.size(); ++k) {
      const std::u32string& from = fixes[k].from;
      texts.push_back(before + from + after);
      texts.push_back(from + fixes[(k + 1) % fixes.size()].from);
      texts.push_back(before + from.substr(0, from.size() - 1) + after);
    }
    int differences = 0;
    for (const std::u32string& text : texts) {
      std::u32string got;
      ASSERT_TRUE(script.convert(config, text, glossary, &got));
      std::u32string want = withCorrections(reference, fixes, text);
      if (got == want) continue;
      if (++differences <= 5) {
        ADD_FAILURE() << u32ToUtf8(text) << "\n  ours      " << u32ToUtf8(got) << "\n  reference " << u32ToUtf8(want);
      }
    }
    EXPECT_EQ(0, differences) << texts.size() << " texts";
  }
}

TEST(ShippedTablesTest, PlainConversionIsOpenccOutput) {
  ChineseScript script;
  ASSERT_EQ(0, script.load(GLOSSMERE_TEST_DICTS));
  const Corpus& c = corpus();
  for (const char* config : {"t2s", "s2t"}) {
    opencc::SimpleConverter reference(std::string(GLOSSMERE_OPENCC_DIR) + "/" + config + ".json");
    int differences = 0;
    for (size_t k = 0; k < c.lines.size(); k += 2) {
      std::string got;
      ASSERT_TRUE(script.convertPlain(config, c.lines[k], &got));
      if (got != reference.Convert(c.lines[k]) && ++differences <= 5) ADD_FAILURE() << config << ": " << c.lines[k];
    }
    EXPECT_EQ(0, differences) << config;
  }
}

}  // namespace
}  // namespace glossmere
