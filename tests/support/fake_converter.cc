/*
 * Plays the part of a loaded converter by using the fake object itself as the slot's handle: the
 * free functions in the table cast the handle back and pass the call to the script. Loading yields
 * null, so a working slot comes from the fake and not from the load function. A call that reaches
 * the fake is recorded before the script is searched, whether or not a line matches.
 */
#include "support/fake_converter.h"

#include <cstdio>

namespace tessaline {
namespace test {

const char* const FakeConverter::kAny = "*";

namespace {

void* fakeLoad(const char* /*dictionaryPath*/) { return nullptr; }

int fakeTranslate(void* handle, const char* source, char** resultOut, int mode, const char* kind,
                  const char* extra) {
  // Static, so the pointer handed out stays valid after the return. A call with a null handle is
  // not recorded.
  static char empty[] = "";
  if (handle == nullptr) {
    *resultOut = empty;
    return -1;
  }
  return static_cast<FakeConverter*>(handle)->translate(source, resultOut, mode, kind, extra);
}

int fakeUnload(void** slot) {
  // Unloading clears the slot, so a second unload of it returns 0; the fake itself is not freed.
  if (*slot == nullptr) return 0;
  *slot = nullptr;
  return 1;
}

const ConverterApi kFakeApi = {fakeLoad, fakeTranslate, fakeUnload};

}  // namespace

std::string defaultAnswer(const std::string& source, int mode) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(mode));
  return source + "@" + hex;
}

FakeConverter::FakeConverter() = default;

void FakeConverter::answer(int mode, const std::string& source, int status,
                           const std::string& result, const std::string& kind) {
  script_.push_back(Line{mode, kind, source, status, result});
}

ConverterSlot FakeConverter::slot(bool loaded) {
  ConverterSlot slot;
  slot.api = &kFakeApi;
  slot.handle = loaded ? this : nullptr;
  return slot;
}

int FakeConverter::translate(const char* source, char** resultOut, int mode, const char* kind,
                             const char* extra) {
  ConverterCall call;
  call.mode = mode;
  call.kind = kind;
  call.extra = extra;
  call.source = source;
  calls_.push_back(call);
  int status = 0;
  // The result is kept in a member because the caller gets a pointer into it, which the next
  // translate call makes stale.
  result_ = defaultAnswer(call.source, mode);
  for (const Line& line : script_) {
    if (line.mode != kAnyMode && line.mode != mode) continue;
    if (line.kind != kAny && line.kind != call.kind) continue;
    if (line.source != kAny && line.source != call.source) continue;
    status = line.status;
    result_ = line.result;
    break;
  }
  *resultOut = &result_[0];
  return status;
}

}  // namespace test
}  // namespace tessaline
