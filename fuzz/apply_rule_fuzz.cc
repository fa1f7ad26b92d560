// Fuzzes rule application with arbitrary bytes as a work folder's DBF table: the input becomes
// T.DBF (and a copy S.DBF for a rule that reads its source from another table), a fixed set of
// rules over two of its fields runs under each conversion kind through an in-process
// converter, and a last rule writes a sound table M.DBF from values read in the input. Besides
// crashes and sanitizer reports, a run aborts when it leaves a table in a state the plug-in
// must never leave one in: a header changed otherwise than shapelib rewrites it, a table that
// does not fit changed at all, bytes outside a target field changed, bytes past the records
// shapelib reads changed, a value handed to shapelib longer than its field (shapelib would cut
// it at the byte, inside a two-byte character), a read-only table changed, or the file grown by
// more than the end-of-file mark. A table shorter than its header's record count is converted
// as far as its records read, like any other.
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <shapefil.h>

#include "apply/apply_rule.h"
#include "report/change_report.h"
#include "rules/rule_records.h"
#include "texts.h"

namespace tessaline {
namespace {

// The converter's answer depends on the source's first byte, so the fuzzer reaches every
// status the record loop tells apart: dictionary, translated, fallback and failure.
int fuzzTranslate(void* handle, const char* source, char** resultOut, int mode,
                  const char* /*kind*/, const char* /*extra*/) {
  static std::string result;
  static char empty[] = "";
  if (handle == nullptr) {
    *resultOut = empty;
    return -1;
  }
  const std::string text = source;
  const unsigned first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  switch (first % 5) {
    case 0:
      result = text + "\xB1\xB1";  // grows by a two-byte character
      break;
    case 1:
      result = text + "\xB1";  // ends in a lone lead byte
      break;
    case 2:
      result.clear();
      break;
    case 3:
      result = text + text;
      break;
    default:
      result = text;
      break;
  }
  *resultOut = &result[0];
  const int statuses[] = {8, 0x200000, 0, -1};
  return statuses[(first / 5 + static_cast<unsigned>(mode)) % 4];
}

void* fuzzLoad(const char*) { return nullptr; }
int fuzzUnload(void** slot) {
  *slot = nullptr;
  return 1;
}
const ConverterApi kFuzzApi = {fuzzLoad, fuzzTranslate, fuzzUnload};

std::string readAll(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

bool writeAll(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

unsigned byteAt(const std::string& bytes, std::size_t i) {
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

// A field as the header describes it, read without shapelib.
struct Field {
  std::string name;
  std::size_t offset = 0;  // within a record
  std::size_t width = 0;
  char type = 0;
};

struct Layout {
  std::size_t headerLength = 0;
  std::size_t recordLength = 0;
  std::uint64_t count = 0;  // as shapelib reads it: the stored count without its top bit
  std::vector<Field> fields;
};

Layout layoutOf(const std::string& bytes) {
  Layout layout;
  layout.headerLength = byteAt(bytes, 8) | byteAt(bytes, 9) << 8;
  layout.recordLength = byteAt(bytes, 10) | byteAt(bytes, 11) << 8;
  for (int i = 0; i < 4; ++i) {
    layout.count |= static_cast<std::uint64_t>(byteAt(bytes, 4 + i)) << (8 * i);
  }
  layout.count &= 0x7FFFFFFF;
  std::size_t offset = 1;
  for (std::size_t d = 32; d + 32 <= layout.headerLength && d + 32 <= bytes.size(); d += 32) {
    if (byteAt(bytes, d) == 0x0D) break;
    Field field;
    field.name = bytes.substr(d, 11);
    const std::size_t nul = field.name.find('\0');
    if (nul != std::string::npos) field.name.resize(nul);
    field.offset = offset;
    field.width = byteAt(bytes, d + 16);
    field.type = static_cast<char>(byteAt(bytes, d + 11));
    offset += field.width;
    layout.fields.push_back(field);
  }
  return layout;
}

void fail(const char* what) {
  std::fprintf(stderr, "apply_rule_fuzz: %s\n", what);
  std::abort();
}

// The checks every run must pass. `targets` are the indexes of the fields the rule writes,
// none when it does not fit. The records checked are those shapelib reads: the whole records
// of the file, at most as many as it counts.
void checkTable(const std::string& before, const std::string& after, const Layout& layout,
                const std::vector<std::size_t>& targets) {
  if (after == before) return;
  if (targets.empty()) fail("a table that does not fit the rule was changed");
  if (layout.headerLength < 32 || layout.recordLength == 0 || before.size() < layout.headerLength) {
    fail("a table shapelib cannot open was changed");
  }
  const std::uint64_t whole = (before.size() - layout.headerLength) / layout.recordLength;
  const std::uint64_t records = whole < layout.count ? whole : layout.count;
  if (after.size() > before.size() + 1) fail("the table grew");
  // shapelib rewrites the record count of a table it wrote to, as it reads it.
  std::string header = before.substr(0, layout.headerLength);
  if (after.compare(0, layout.headerLength, header) != 0) {
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>(layout.count >> (8 * i));
    if (after.compare(0, layout.headerLength, header) != 0) fail("the header changed");
  }
  std::vector<bool> writable(layout.recordLength, false);
  for (std::size_t t : targets) {
    const Field& field = layout.fields[t];
    for (std::size_t i = field.offset; i < field.offset + field.width && i < writable.size(); ++i) {
      writable[i] = true;
    }
  }
  for (std::uint64_t r = 0; r < records; ++r) {
    const std::size_t start = layout.headerLength + r * layout.recordLength;
    for (std::size_t i = 0; i < layout.recordLength; ++i) {
      if (!writable[i] && before[start + i] != after[start + i]) {
        fail("a byte outside the target fields changed");
      }
    }
  }
  // After the records read (past a part of a record cut off, or past every record) only
  // shapelib's end-of-file mark may appear, over the first byte there, and only when the file
  // holds every record counted: the mark follows the last record written.
  const std::size_t end = layout.headerLength + records * layout.recordLength;
  for (std::size_t i = end; i < after.size(); ++i) {
    const bool same = i < before.size() && before[i] == after[i];
    const bool mark = i == end && after[i] == '\x1A' && whole >= layout.count;
    if (!same && !mark) fail("bytes after the records changed");
  }
}

// The program folder of the whole fuzzing run, with one work folder, removed at exit.
struct Folder {
  Folder() {
    char pattern[] = "/tmp/apply_rule_fuzz.XXXXXX";
    if (mkdtemp(pattern) == nullptr) fail("cannot make a temporary folder");
    root = pattern;
    work = root + "/A001";
    if (mkdir(work.c_str(), 0700) != 0) fail("cannot make the work folder");
    report.reset(new ChangeReport(root));
  }
  ~Folder() {
    report.reset();
    unlink((work + "/T.DBF").c_str());
    unlink((work + "/S.DBF").c_str());
    unlink((work + "/M.dbf").c_str());
    unlink((root + "/Reports/fuzz.csv").c_str());
    rmdir(work.c_str());
    rmdir((root + "/Reports").c_str());
    rmdir(root.c_str());
  }
  // A fresh, empty report for each input, so the file does not grow over the run.
  ChangeReport& freshReport() {
    report->close();
    unlink((root + "/Reports/fuzz.csv").c_str());
    report->open("fuzz");
    return *report;
  }
  std::string root;
  std::string work;
  std::unique_ptr<ChangeReport> report;
};

// One rule: its header and steps with "%1" for the first field's name and "%2" for the second's,
// the conversion kind, and whether it reads its source from S.DBF.
struct FuzzRule {
  std::vector<std::string> lines;
  const char* kind;
  bool otherSource;
};

// The names are taken from the input, so the text put in is never searched again.
std::string fill(const std::string& line, const std::string& first, const std::string& second) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '%' && i + 1 < line.size() && (line[i + 1] == '1' || line[i + 1] == '2')) {
      out += line[i + 1] == '1' ? first : second;
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

// Rules with one target bind in tables with one character field; rules with two need two.
const FuzzRule kRules[] = {
    {{"T,,%1", "TR_GBK,%1"}, texts::kKindWidth, false},
    {{"T,,%1", "TR_UPP,%1", "TR_GBK,%2"}, texts::kKindWidth, false},
    {{"T,,%1,,%2,,,,%2", "TR_ENG,%1,,TR_AW", "TR_PY,%1,SKIP_REA_TAR,TR_AW",
      "TR_ENG,%1,SPL_RCD,TR_AW"},
     texts::kKindBilingual, false},
    {{"T,,%2", "TR_ENG,%2,,TR_AW", "TR_PY,%1,,TR_AW"}, texts::kKindBilingual, false},
    {{"T,,%1", "TR_COMP,%1", "TR_SIMP,%1"}, texts::kKindSimpTrad, false},
    {{"T,S,%1", "TR_ADDR,%1,,TR_AW"}, texts::kKindBilingual, true},
};

// Runs a rule over a sound main table M.DBF whose source, kind, selector and area values are
// read from the input (T.DBF, opened read-only), with as many records as shapelib counts in the
// input. M keeps its header and everything but its two target fields and the input stays as it
// was; records of the input past the end of its file read empty.
void runWithInputAsSource(const Folder& folder, const std::string& input,
                          const std::string& first, const std::string& second,
                          ConverterSlot& converter, ChangeReport& report) {
  const std::string table = folder.work + "/T.DBF";
  const std::string main = folder.work + "/M.dbf";
  if (!writeAll(table, input)) fail("cannot write the table");
  DBFHandle in = DBFOpen(table.c_str(), "rb");
  if (in == nullptr) return;
  const int count = DBFGetRecordCount(in);
  DBFClose(in);
  // Large counts only cost time: the main table is written record by record.
  if (count < 0 || count > 2000) return;
  DBFHandle out = DBFCreate(main.c_str());
  if (out == nullptr) fail("cannot create the main table");
  DBFAddField(out, "NAME", FTString, 12, 0);
  DBFAddField(out, "ENG", FTString, 7, 0);
  DBFAddField(out, "KEEP", FTString, 3, 0);
  for (int r = 0; r < count; ++r) {
    DBFWriteStringAttribute(out, r, 0, "x");
    DBFWriteStringAttribute(out, r, 2, "k");
  }
  DBFClose(out);
  const std::string before = readAll(main);
  TranslateRule rule;
  rule.parseBody({fill("M,T,%1,T,%2,T,%2,T,%2", first, second), "TR_ENG,ENG,,TR_AW",
                  "TR_PY,NAME,SPL_RCD,TR_AW", "TR_ENG,NAME,SKIP_REA_TAR,TR_AW"});
  applyRule(&rule, folder.work, converter, texts::kKindBilingual, &report);
  const std::string after = readAll(main);
  if (readAll(table) != input) fail("a read-only table changed");
  checkTable(before, after, layoutOf(before), {0, 1});
  unlink(main.c_str());
}

}  // namespace
}  // namespace tessaline

// Stands in for shapelib's DBFWriteStringAttribute, which the plug-in's code reaches through
// this program's own definition, and checks that every value handed to shapelib fits its
// field: shapelib would cut a longer one at the byte, inside a two-byte character. What the
// table looks like then cannot tell such a cut from a value that fits and ends in a lone lead
// byte, which is written as it is.
extern "C" int DBFWriteStringAttribute(DBFHandle dbf, int record, int field, const char* value) {
  using Write = int (*)(DBFHandle, int, int, const char*);
  static const Write shapelibWrite =
      reinterpret_cast<Write>(dlsym(RTLD_NEXT, "DBFWriteStringAttribute"));
  if (shapelibWrite == nullptr) tessaline::fail("shapelib's DBFWriteStringAttribute not found");
  int width = 0;
  if (DBFGetFieldInfo(dbf, field, nullptr, &width, nullptr) == FTString && value != nullptr &&
      std::strlen(value) > static_cast<std::size_t>(width)) {
    tessaline::fail("a value longer than its field was handed to shapelib");
  }
  return shapelibWrite(dbf, record, field, value);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaline;
  static Folder folder;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const Layout layout = layoutOf(input);
  // A count far beyond the records the file holds only costs time: the run reads every record
  // counted, and each one past the end reads empty like the first.
  if (layout.recordLength > 0 && size >= layout.headerLength &&
      layout.count > (size - layout.headerLength) / layout.recordLength + 16) {
    return 0;
  }
  // Rules name two of the table's fields; a table with fewer fields is run under rules naming
  // NAME and AREA, which it lacks or has. Names a rule line cannot hold are skipped.
  std::string first = "NAME";
  std::string second = "AREA";
  if (layout.fields.size() >= 2) {
    // Character fields first: only they can be targets.
    std::vector<const Field*> order;
    for (const Field& field : layout.fields) {
      if (field.type == 'C') order.push_back(&field);
    }
    for (const Field& field : layout.fields) {
      if (field.type != 'C') order.push_back(&field);
    }
    first = order[0]->name;
    second = order[1]->name;
  }
  for (const std::string* name : {&first, &second}) {
    if (name->empty() || name->find_first_of(",\r\n") != std::string::npos) return 0;
  }
  const std::string table = folder.work + "/T.DBF";
  const std::string other = folder.work + "/S.DBF";
  ConverterSlot converter;
  converter.api = &kFuzzApi;
  converter.handle = &converter;
  ChangeReport& report = folder.freshReport();
  for (const FuzzRule& fuzzRule : kRules) {
    if (!writeAll(table, input)) fail("cannot write the table");
    if (fuzzRule.otherSource) {
      if (!writeAll(other, input)) fail("cannot write the source table");
    } else {
      unlink(other.c_str());
    }
    std::vector<std::string> lines;
    for (const std::string& line : fuzzRule.lines) lines.push_back(fill(line, first, second));
    TranslateRule rule;
    rule.parseBody(lines);
    // For triage: APPLY_RULE_FUZZ_VERBOSE=1 names the rule a failure comes from.
    if (getenv("APPLY_RULE_FUZZ_VERBOSE") != nullptr) {
      for (const std::string& line : lines) std::fprintf(stderr, "rule: %s\n", line.c_str());
    }
    applyRule(&rule, folder.work, converter, fuzzRule.kind, &report);
    // applyRule leaves each step's resolved target in the rule. A rule with a step whose
    // target is missing does not fit, and nothing may change then.
    std::vector<std::size_t> targets;
    for (const TranslateStep& step : rule.steps) {
      if (step.targetFieldIndex < 0) {
        targets.clear();
        break;
      }
      const std::size_t index = static_cast<std::size_t>(step.targetFieldIndex);
      if (index >= layout.fields.size()) fail("shapelib sees other fields than the header holds");
      targets.push_back(index);
    }
    checkTable(input, readAll(table), layout, targets);
    if (fuzzRule.otherSource && readAll(other) != input) fail("a read-only table changed");
  }
  unlink(other.c_str());
  runWithInputAsSource(folder, input, first, second, converter, report);
  return 0;
}
