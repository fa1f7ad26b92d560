// An in-process converter for tests of the rule engine: its three functions answer from a
// per-test script and record every call, so a test can call applyRule directly without
// loading a library.
#ifndef TESSALINE_TESTS_SUPPORT_FAKE_CONVERTER_H_
#define TESSALINE_TESTS_SUPPORT_FAKE_CONVERTER_H_

#include <string>
#include <vector>

#include "convert/converter.h"

namespace tessaline {
namespace test {

// One call the engine received.
struct ConverterCall {
  int mode = 0;
  std::string kind;
  std::string extra;
  std::string source;

  bool operator==(const ConverterCall& other) const {
    return mode == other.mode && kind == other.kind && extra == other.extra &&
           source == other.source;
  }
};

// A scripted engine. Calls that match no script line get "<source>@<MODEHEX>" (mode in upper
// case hex) with status 0, which shows the mode a value went through.
class FakeConverter {
 public:
  // Matches any mode, kind or source in a script line.
  static constexpr int kAnyMode = -1;
  static const char* const kAny;  // "*"

  FakeConverter();
  FakeConverter(const FakeConverter&) = delete;
  FakeConverter& operator=(const FakeConverter&) = delete;

  // Appends a script line; the first matching line answers. `kind` and `source` are exact
  // bytes or kAny.
  void answer(int mode, const std::string& source, int status, const std::string& result,
              const std::string& kind = kAny);

  // A slot whose handle is this engine; with `loaded` false the handle is null (a kind that
  // loaded no converter).
  ConverterSlot slot(bool loaded = true);

  const std::vector<ConverterCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // The answer of a call, as the engine gives it; used by the engine's translate function.
  int translate(const char* source, char** resultOut, int mode, const char* kind,
                const char* extra);

 private:
  struct Line {
    int mode;
    std::string kind;
    std::string source;
    int status;
    std::string result;
  };
  std::vector<Line> script_;
  std::vector<ConverterCall> calls_;
  std::string result_;
};

// The default answer of the fake for `source` under `mode`: "<source>@<MODEHEX>".
std::string defaultAnswer(const std::string& source, int mode);

}  // namespace test
}  // namespace tessaline

#endif  // TESSALINE_TESTS_SUPPORT_FAKE_CONVERTER_H_
