/*
 * Looks up and stores conversion results by one 64-bit hash of the request: its low 8 bits pick
 * the entry, the next 12 the place in the seen table, the upper half the signature. find()
 * measures the hit rate and sets the rest that worthAsking() counts down, so worthAsking() belongs
 * before each lookup and remember() after a miss. A request only borrows the caller's texts, which
 * must live until remember() has copied them.
 */
#include "recent_names.h"

#include <cstring>

namespace glossmere {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t mix(uint64_t h, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    h = (h ^ *p) * kFnvPrime;
  }
  return h;
}

// The signature kept in the seen table: never 0, the mark of an empty place.
uint32_t signature(uint64_t hash) { return static_cast<uint32_t>(hash >> 32) | 1u; }

}  // namespace

RecentNames::RecentNames() : entries_(kEntries), seen_(kSeen, 0) {}

RecentNames::Request RecentNames::request(int mode, const char* kind, const char* source) {
  uint64_t h = kFnvOffset;
  for (int b = 0; b < 4; ++b) h = (h ^ ((static_cast<uint32_t>(mode) >> (8 * b)) & 0xFF)) * kFnvPrime;
  h = (h ^ (kind != nullptr ? 1u : 2u)) * kFnvPrime;
  if (kind != nullptr) h = mix(h, kind);
  h = (h ^ 0xFF) * kFnvPrime;  // no byte of a zero-terminated text, so kind and source cannot run together
  h = mix(h, source);
  return Request{mode, kind, source, h};
}

bool RecentNames::worthAsking() {
  if (resting_ == 0) return true;
  --resting_;
  return false;
}

const std::string* RecentNames::find(const Request& request, int* status) {
  ++lookups_;
  if (++windowLookups_ == kWindow) {
    // Of 4096 lookups, 409 hits (4090) start a rest of 61440 requests, 410 (4100) do not. This
    // lookup's own hit counts towards the next window.
    if (windowHits_ * kPaysEvery < kWindow) resting_ = kRestWindows * kWindow;
    windowLookups_ = 0;
    windowHits_ = 0;
  }
  const Entry& e = entries_[request.hash % kEntries];
  // The hash only narrows the choice; comparing mode and texts in full makes a collision a miss,
  // not a wrong answer.
  if (!e.used || e.hash != request.hash || e.mode != request.mode) return nullptr;
  if (e.hasKind != (request.kind != nullptr)) return nullptr;
  if (request.kind != nullptr && e.kind != request.kind) return nullptr;
  if (e.source != request.source) return nullptr;
  ++hits_;
  ++windowHits_;
  *status = e.status;
  return &e.result;
}

void RecentNames::remember(const Request& request, int status, const std::string& result) {
  uint32_t& seen = seen_[(request.hash >> 8) % kSeen];
  const uint32_t sig = signature(request.hash);
  // A new signature overwrites the one in its place, so two names alternating there keep each
  // other out.
  if (seen != sig) {
    seen = sig;
    return;
  }
  Entry& e = entries_[request.hash % kEntries];
  e.hash = request.hash;
  e.used = true;
  e.mode = request.mode;
  e.hasKind = request.kind != nullptr;
  e.kind.assign(request.kind != nullptr ? request.kind : "");
  e.source.assign(request.source);
  e.status = status;
  e.result.assign(result);
}

}  // namespace glossmere
