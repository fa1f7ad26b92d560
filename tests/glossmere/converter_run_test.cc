// Whole runs through the built plug-in and the real converter library: a recording host loads
// the plug-in from a program folder made for the test, the converter beside it, and
// GlossmereDicts.ini names a dictionary folder whose name holds GBK characters (淺 is 9C 5C, a
// second byte that reads as "\"). One run per conversion kind, on one worker. And the converter
// library alone, every mode over many names.
//
// The Linux build records each run (input tables, output tables, the report, the conversions)
// under GLOSSMERE_RUN_RECORD; the Windows build reruns the same input from that record and
// expects every output byte for byte: the converter must convert alike on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "converter_fixture.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/os.h"
#include "support/program_folder.h"
#include "platform/platform.h"

namespace tessaline {
namespace test {
namespace {

namespace fs = std::filesystem;

// One conversion kind's run: its rule file and the tables of its work folders.
struct RunCase {
  const char* name;  // the record's folder
  const char* ruleFile;
  const char* rules;
};

const RunCase kRuns[] = {
    {"bilingual", "规则-双语转换.xml",
     "<Translate>\n"
     "POI,,NAME,,KIND,,,,AREA_FLAG\n"
     "TR_PY,PY_NAME,SKIP_EMP_SOU,TR_AW\n"
     "TR_ENG,EN_NAME,,TR_AW\n"
     "TR_CTN,CT_NAME,,TR_AW\n"
     "TR_PY_T,PY_TONE,,TR_AW\n"
     "TR_SPELL,SPELL,,TR_AW\n"
     "</Translate>\n"
     "<Translate>\n"
     "ROAD,,NAME\n"
     "TR_PY,PY_NAME,,TR_AW\n"
     "TR_ADDR,EN_NAME,,TR_AW\n"
     "TR_C_E,CT_NAME,,TR_AW\n"
     "</Translate>\n"},
    {"script", "规则-简繁体转换.xml",
     "<Translate>\n"
     "POI,,NAME\n"
     "TR_COMP,FT_NAME\n"
     "</Translate>\n"
     "<Translate>\n"
     "POI,,FT_NAME\n"
     "TR_SIMP,JT_NAME\n"
     "</Translate>\n"},
};

const char* const kUnits[] = {"GZ001", "淺水湾"};
const char* const kTables[] = {"POI.DBF", "ROAD.DBF"};

// The input tables of work folder `unit` (0 or 1), written to the native folder `folder`.
void writeInputTables(int unit, const std::string& folder) {
  const std::vector<DbfField> poiFields = {{"NAME", 60},    {"KIND", 10},    {"AREA_FLAG", 2, 'N'},
                                           {"PY_NAME", 120}, {"EN_NAME", 120}, {"CT_NAME", 120},
                                           {"PY_TONE", 120}, {"SPELL", 120},   {"FT_NAME", 60},
                                           {"JT_NAME", 60}};
  const std::vector<std::vector<std::string>> poiNames = {
      {"广州塔", "中山大学", "北京路步行街", "人民医院", "象山县人民医院", "市第一中学", "公用电话",
       "七里河", "中国石化加油站", "①号楼", "ABC-123", ""},
      {"淺水灣", "乾安縣人民政府", "長沙灣", "香港大学", "三江侗族自治县", "绿水村", "陕西省", "延安",
       "恒山", "重庆市", "南京市长江大桥", "天河体育中心"},
  };
  const std::vector<std::string> kinds = {"", "poi", "admin", "road", "water"};
  std::vector<DbfRecord> poi;
  for (size_t i = 0; i < poiNames[unit].size(); ++i) {
    poi.push_back({gbk(poiNames[unit][i]), gbk(kinds[i % kinds.size()]), std::to_string(i % 3), "", "", "", "",
                   "", "", ""});
  }
  ASSERT_TRUE(writeDbf(folder + "/POI.DBF", poiFields, poi));

  const std::vector<std::vector<std::string>> roadNames = {
      {"中山路", "中山北路", "人民南路一段", "广州大道中", "经一路", "高新一路"},
      {"长乐路12弄", "中山路88号2栋301室", "南京东路步行街", "湖南路", "士林区", "彌敦道"},
  };
  std::vector<DbfRecord> road;
  for (const std::string& name : roadNames[unit]) road.push_back({gbk(name), "", "", ""});
  ASSERT_TRUE(writeDbf(folder + "/ROAD.DBF", {{"NAME", 60}, {"PY_NAME", 120}, {"EN_NAME", 120}, {"CT_NAME", 120}},
                       road));
}

void copyFile(const std::string& from, const std::string& to) {
  fs::create_directories(fs::u8path(to).parent_path());
  fs::copy_file(fs::u8path(from), fs::u8path(to), fs::copy_options::overwrite_existing);
}

// A program folder with the real converter and a GBK-named dictionary folder.
class ConverterRun {
 public:
  ConverterRun() : program_(false) {
    copyFile(GLOSSMERE_BUILT_LIBRARY, program_.programPath() + "/" + converterLibraryFileName());
    const std::string dicts = program_.root() + "/地图词典/淺水";
    placeBuiltDictionaries(dicts);
    // The ini names the folder as the system writes paths, with "\" separators.
    std::string iniPath = ProgramFolder::gbkPath(dicts);
    for (char& c : iniPath) {
      if (c == '/') c = '\\';
    }
    program_.writeIni(iniPath + "\r\n");
  }

  const ProgramFolder& program() const { return program_; }
  std::string work(int unit) const { return program_.root() + "/work/" + kUnits[unit]; }

  // Runs `c` on one worker over the work folders; the tables must already be in place.
  HostRun run(const RunCase& c) const {
    const std::string fixed = program_.makeFixedFolder(c.ruleFile, gbk(c.rules));
    std::string jobs = program_.workBase() + "\n";
    for (const char* unit : kUnits) jobs += gbk(unit) + "\n";
    const std::string data = program_.makeDataFolder(jobs);
    return program_.compile(fixed, program_.makeFolder("variable"), data, 1);
  }

  // The one report of the run.
  std::string report() const {
    const std::vector<std::string> names = program_.reportNames();
    EXPECT_EQ(1u, names.size());
    return names.empty() ? std::string() : program_.readReport(names.front());
  }

 private:
  ProgramFolder program_;
};

std::string recordOf(const RunCase& c) { return std::string(GLOSSMERE_RUN_RECORD) + "/" + c.name; }
std::string tableIn(const std::string& folder, int unit, const char* table) {
  return folder + "/" + kUnits[unit] + "/" + table;
}

// A value each run must write, on every system: what shows that the real converter ran.
struct Sample {
  const char* run;
  int unit;
  const char* table;
  const char* field;
  int record;
  const char* value;  // UTF-8
};

const Sample kSamples[] = {
    {"bilingual", 0, "ROAD.DBF", "PY_NAME", 0, "Zhongshan Lu"},
    {"bilingual", 0, "ROAD.DBF", "EN_NAME", 1, "Zhongshan North Road"},
    {"bilingual", 0, "POI.DBF", "EN_NAME", 0, "Canton Tower"},
    {"bilingual", 1, "POI.DBF", "EN_NAME", 0, "Repulse Bay"},
    {"bilingual", 1, "ROAD.DBF", "EN_NAME", 1, "Room 301, Building 2, No. 88 Zhongshan Road"},
    {"script", 0, "POI.DBF", "FT_NAME", 0, "廣州塔"},
    {"script", 1, "POI.DBF", "JT_NAME", 1, "乾安县人民政府"},
};

TEST(ConverterRunTest, BilingualAndScriptRunsConvertAlikeOnEverySystem) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    const std::string record = recordOf(c);
    ConverterRun run;
    if (!GLOSSMERE_RUN_COMPARE) fs::remove_all(fs::u8path(record));
    for (int unit = 0; unit < 2; ++unit) {
      fs::create_directories(fs::u8path(run.work(unit)));
      if (GLOSSMERE_RUN_COMPARE) {
        for (const char* table : kTables) {
          const std::string input = tableIn(record + "/input", unit, table);
          ASSERT_TRUE(fs::exists(fs::u8path(input)))
              << "no Linux run recorded at " << input << ": run the Linux build's ConverterRunTest first";
          copyFile(input, run.work(unit) + "/" + table);
        }
      } else {
        writeInputTables(unit, run.work(unit));
        for (const char* table : kTables) copyFile(run.work(unit) + "/" + table, tableIn(record + "/input", unit, table));
      }
    }

    const HostRun result = run.run(c);
    ASSERT_EQ(1, result.compileResult()) << result.output;
    const std::string report = run.report();
    ASSERT_FALSE(report.empty());
    for (const Sample& s : kSamples) {
      if (std::string(s.run) != c.name) continue;
      SCOPED_TRACE(std::string(s.table) + " " + s.field);
      const std::vector<std::string> column = readDbfColumn(run.work(s.unit) + "/" + s.table, s.field);
      ASSERT_LT(static_cast<size_t>(s.record), column.size());
      EXPECT_EQ(s.value, utf8(column[s.record]));
    }

    if (GLOSSMERE_RUN_COMPARE) {
      for (int unit = 0; unit < 2; ++unit) {
        for (const char* table : kTables) {
          SCOPED_TRACE(std::string(kUnits[unit]) + "/" + table);
          const std::string onLinux = readFile(tableIn(record + "/output", unit, table));
          ASSERT_FALSE(onLinux.empty());
          EXPECT_TRUE(onLinux == readFile(run.work(unit) + "/" + table)) << "the table differs from the Linux run's";
        }
      }
      EXPECT_EQ(utf8(readFile(record + "/output/report.csv")), utf8(report));
    } else {
      for (int unit = 0; unit < 2; ++unit) {
        for (const char* table : kTables) copyFile(run.work(unit) + "/" + table, tableIn(record + "/output", unit, table));
      }
      TempDir scratch;
      copyFile(scratch.write("report.csv", report), record + "/output/report.csv");
    }
  }
}

// The names of the benchmark's name parts: every specific alone and before every POI and road
// generic (UTF-8).
std::vector<std::string> benchmarkNames() {
  std::istringstream in(readFile(GLOSSMERE_TEST_NAME_PARTS));
  std::vector<std::string> specifics, generics;
  std::string section, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      section = line;
      continue;
    }
    const std::string name = line.substr(0, line.find('\t'));
    if (section == "[specific]") specifics.push_back(name);
    if (section == "[poi-generic]" || section == "[road-generic]") generics.push_back(name);
  }
  std::vector<std::string> names = specifics;
  for (const std::string& s : specifics) {
    for (const std::string& g : generics) names.push_back(s + g);
  }
  return names;
}

TEST(ConverterOutputTest, EveryModeOverManyNamesConvertsAlikeOnEverySystem) {
  platform::SharedLibrary library;
  ASSERT_TRUE(library.open(ProgramFolder::gbkPath(GLOSSMERE_BUILT_LIBRARY)));
  auto load = reinterpret_cast<GMRLoadGlossmereFn>(library.symbol(GM_LOAD_NAME));
  auto translate = reinterpret_cast<GMTranslateNameFn>(library.symbol(GM_TRANSLATE_NAME));
  auto unload = reinterpret_cast<GMUnloadGlossmereFn>(library.symbol(GM_UNLOAD_NAME));
  ASSERT_TRUE(load != nullptr && translate != nullptr && unload != nullptr);
  void* handle = load(ProgramFolder::gbkPath(GLOSSMERE_TEST_DICTS).c_str());
  ASSERT_NE(nullptr, handle);

  const std::vector<std::string> names = benchmarkNames();
  ASSERT_GT(names.size(), 5000u);
  std::vector<std::string> gbkNames;
  for (const std::string& name : names) gbkNames.push_back(gbk(name));
  const int modes[] = {0x40601, 0x40701, 0x406D8, 0x40604, 0x40684,  0x4065A,    0x4065E,    0x42401,
                       0x42405, 0x6065A, 0x6075E, 0x601,   0x800000, 0x10000000, 0x20000000, 0x42701};
  const char* const kinds[] = {"", "admin", "poi"};
  std::string conversions;
  for (int mode : modes) {
    for (const char* kind : kinds) {
      for (const std::string& name : gbkNames) {
        char* result = nullptr;
        const int status = translate(handle, name.c_str(), &result, mode, kind, "");
        conversions += std::to_string(mode) + "\t" + kind + "\t" + name + "\t" + std::to_string(status) + "\t" +
                       (result == nullptr ? "(null)" : result) + "\n";
      }
    }
  }
  EXPECT_EQ(1, unload(&handle));

  const std::string record = std::string(GLOSSMERE_RUN_RECORD) + "/names/conversions.txt";
  if (!GLOSSMERE_RUN_COMPARE) {
    fs::create_directories(fs::u8path(record).parent_path());
    std::ofstream(fs::u8path(record), std::ios::binary) << conversions;
    ASSERT_EQ(conversions, readFile(record));
    return;
  }
  const std::string onLinux = readFile(record);
  ASSERT_FALSE(onLinux.empty()) << "no Linux run recorded at " << record << ": run the Linux build's tests first";
  if (onLinux == conversions) return;
  // The first line that differs, readable.
  std::istringstream expected(onLinux), actual(conversions);
  std::string want, got;
  while (std::getline(expected, want) && std::getline(actual, got) && want == got) {
  }
  ADD_FAILURE() << "Linux: " << utf8(want) << "\nhere:  " << utf8(got);
}

}  // namespace
}  // namespace test
}  // namespace tessaline
