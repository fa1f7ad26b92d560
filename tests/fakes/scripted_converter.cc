// A converter library for tests, with the three functions of the real one, whose answers each
// test scripts. The dictionary folder it is loaded on holds:
//   script.tsv  one answer per line: MODE<TAB>KIND<TAB>SOURCE<TAB>STATUS<TAB>RESULT
//               MODE is the mode code in upper-case hex without "0x" or "*", KIND and SOURCE
//               exact bytes or "*", STATUS decimal, RESULT the bytes returned (may be empty).
//               Lines starting with "#" are ignored; the first matching line wins. A call that
//               matches no line returns "<source>@<MODE>" with status 0.
//   calls.log   written by the library: "load\t<folder>\n" when an engine is loaded,
//               "call\t<MODE>\t<kind>\t<extra>\t<source>\n" per translation and "unload\t1\n"
//               when an engine is released. Each line is one write in append mode, so the
//               lines of parallel workers never interleave.
// An unload of a slot that holds null appends "unload\t0\n" to null-unloads.log in the folder
// of the host program, since no dictionary folder is known then; a translation with a null
// handle likewise appends its "call" line to null-calls.log there and returns the empty text
// with status 0.
// A folder without script.tsv is a rejected dictionary path: the load returns null.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fakes/fake_os.h"
#include "gbk_codec.h"
#include "glossmere_converter.h"

namespace {

struct ScriptLine {
  std::string mode, kind, source;
  int status = 0;
  std::string result;
};

struct Engine {
  std::string logPath;  // native
  std::vector<ScriptLine> script;
  std::string result;   // the text *resultOut points to until the next call
};

// The folder as the test's file system names it: separators "\" (not second bytes of GBK
// characters) become "/" in `slashed`; the native form is that in UTF-8 (bytes that are not GBK
// pass unchanged).
std::string slashes(const std::string& path) {
  std::string out = path;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(out[i]);
    if (byte >= 0x81 && i + 1 < out.size()) {
      ++i;
    } else if (byte == '\\') {
      out[i] = '/';
    }
  }
  return out;
}

std::string gbkToNative(const std::string& gbk) { return tessaline::gbk::toUtf8(gbk); }

void appendLog(const std::string& logPath, const std::string& line) {
  tessaline::fake::appendNativeFile(logPath, line);
}

std::vector<std::string> splitTabs(const std::string& line, std::size_t maxFields) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < maxFields) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string::npos) break;
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::vector<ScriptLine> parseScript(const std::string& text) {
  std::vector<ScriptLine> script;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = splitTabs(line, 5);
    if (fields.size() < 4) continue;
    ScriptLine entry;
    entry.mode = fields[0];
    entry.kind = fields[1];
    entry.source = fields[2];
    entry.status = std::atoi(fields[3].c_str());
    if (fields.size() == 5) entry.result = fields[4];
    script.push_back(entry);
  }
  return script;
}

bool matches(const std::string& pattern, const std::string& value) {
  return pattern == "*" || pattern == value;
}

}  // namespace

extern "C" {

TESSALINE_EXPORT void* TESSALINE_CALL GMRLoadGlossmere(const char* dictionaryPath) {
  try {
    const std::string folder = slashes(dictionaryPath != nullptr ? dictionaryPath : "");
    const std::string native = gbkToNative(folder);
    std::string script;
    if (!tessaline::fake::readNativeFile(native + "/script.tsv", &script)) return nullptr;
    auto* engine = new Engine;
    engine->script = parseScript(script);
    engine->logPath = native + "/calls.log";
    appendLog(engine->logPath, "load\t" + folder + "\n");
    return engine;
  } catch (...) {
    return nullptr;
  }
}

TESSALINE_EXPORT int TESSALINE_CALL GMTranslateName(void* handle, const char* sourceText, char** resultOut,
                                                    int modeCode, const char* kindText,
                                                    const char* extraText) {
  static char empty[1] = "";
  if (resultOut != nullptr) *resultOut = empty;
  try {
    const std::string source = sourceText != nullptr ? sourceText : "";
    const std::string kind = kindText != nullptr ? kindText : "";
    const std::string extra = extraText != nullptr ? extraText : "";
    char mode[16];
    std::snprintf(mode, sizeof(mode), "%X", static_cast<unsigned>(modeCode));
    const std::string call =
        std::string("call\t") + mode + "\t" + kind + "\t" + extra + "\t" + source + "\n";
    if (handle == nullptr) {
      // No engine, so no dictionary folder to log in: the host's folder keeps these.
      appendLog(tessaline::fake::ownFolder() + "/null-calls.log", call);
      return 0;
    }
    auto* engine = static_cast<Engine*>(handle);
    appendLog(engine->logPath, call);
    int status = 0;
    engine->result = source + "@" + mode;
    for (const ScriptLine& line : engine->script) {
      if (matches(line.mode, mode) && matches(line.kind, kind) && matches(line.source, source)) {
        engine->result = line.result;
        status = line.status;
        break;
      }
    }
    if (resultOut != nullptr) *resultOut = &engine->result[0];
    return status;
  } catch (...) {
    return 0;
  }
}

TESSALINE_EXPORT int TESSALINE_CALL GMUnloadGlossmere(void** handleSlot) {
  try {
    if (handleSlot == nullptr) return 0;
    if (*handleSlot == nullptr) {
      // No engine, so no dictionary folder to log in: the host's folder keeps these.
      appendLog(tessaline::fake::ownFolder() + "/null-unloads.log", "unload\t0\n");
      return 0;
    }
    auto* engine = static_cast<Engine*>(*handleSlot);
    appendLog(engine->logPath, "unload\t1\n");
    delete engine;
    *handleSlot = nullptr;
    return 1;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
