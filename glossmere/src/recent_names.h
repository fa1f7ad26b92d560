// A converter handle's memory of the names it converted lately. A table repeats some names
// many times (public toilets, kiosks, car parks) among a majority that occur once; a small
// direct-mapped cache that takes a name only when it is seen a second time keeps the repeated
// ones, where a plain cache would be emptied by the passing distinct names.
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

  // The remembered result of `request`, with its status in *status; null when there is none.
  // The text stays valid until the next remember().
  const std::string* find(const Request& request, int* status) const;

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

  std::vector<Entry> entries_;
  std::vector<uint32_t> seen_;  // hash signatures of names met once, by hash
  mutable uint64_t lookups_ = 0;
  mutable uint64_t hits_ = 0;
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_RECENT_NAMES_H_
