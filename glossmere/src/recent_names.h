// A converter handle's memory of the names it converted lately. A table repeats some names
// many times (public toilets, kiosks, car parks) among a majority that occur once; a small
// direct-mapped cache that takes a name only when it is seen a second time keeps the repeated
// ones, where a plain cache would be emptied by the passing distinct names. Where a table
// hardly repeats its names, asking costs more than the few answers save: the cache then sits
// out a stretch of requests, and tries again after it.
#ifndef GLOSSMERE_SRC_RECENT_NAMES_H_
#define GLOSSMERE_SRC_RECENT_NAMES_H_

#include <cstdint>
#include <string>
#include <vector>

namespace glossmere {

class RecentNames {
 public:
  RecentNames();

  // A conversion's question: its mode, kind (null is not the same as "") and source text.
  struct Request {
    int mode;
    const char* kind;
    const char* source;
    uint64_t hash;
  };
  static Request request(int mode, const char* kind, const char* source);

  // Whether this request should go through the cache: false while it sits out a stretch of
  // requests because too few of the last window's lookups were answered.
  bool worthAsking();

  // The remembered result of `request`, with its status in *status; null when there is none.
  // The text stays valid until the next remember().
  const std::string* find(const Request& request, int* status);

  // Notes that `request` gave `status` and `result`; the second time a request is noted within
  // a while, it is kept.
  void remember(const Request& request, int status, const std::string& result);

  uint64_t lookups() const { return lookups_; }
  uint64_t hits() const { return hits_; }

 private:
  struct Entry {
    uint64_t hash = 0;
    bool used = false;
    int mode = 0;
    bool hasKind = false;
    std::string kind;
    std::string source;
    int status = 0;
    std::string result;
  };
  static constexpr size_t kEntries = 256;
  static constexpr size_t kSeen = 4096;
  // A window of lookups pays when at least one in kPaysEvery is answered (the benchmark's
  // names break even near one in ten); otherwise the cache sits out kRestWindows windows.
  static constexpr uint32_t kWindow = 4096;
  static constexpr uint32_t kPaysEvery = 10;
  static constexpr uint32_t kRestWindows = 15;

  std::vector<Entry> entries_;
  std::vector<uint32_t> seen_;  // hash signatures of names met once, by hash
  uint64_t lookups_ = 0;
  uint64_t hits_ = 0;
  uint32_t windowLookups_ = 0;
  uint32_t windowHits_ = 0;
  uint32_t resting_ = 0;  // requests still to let pass without asking
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_RECENT_NAMES_H_
