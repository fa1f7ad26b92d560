// Cantonese readings of Chinese text: one jyutping syllable with its tone digit per character,
// chosen by words in context, from a dictionary file built by glossmere_build_cantonese.

#ifndef GLOSSMERE_CANTONESE_CANTONESE_H_
#define GLOSSMERE_CANTONESE_CANTONESE_H_

#include <memory>
#include <string>
#include <vector>

namespace glossmere {

class CantoneseReadings {
 public:
  // Loads the built Cantonese dictionary (cantonese.bin) from `dictFolder`. Null on failure:
  // a missing, unreadable, truncated or inconsistent file. The result is immutable; one copy can
  // be shared by any number of threads and converter handles.
  static std::unique_ptr<const CantoneseReadings> load(const std::string& dictFolder);

  // One jyutping syllable with its tone digit (e.g. "zung1") per character of `text`;
  // the empty string for a character that is not Han or has no reading. Thread-safe.
  std::vector<std::string> romanise(const std::u32string& text) const;

  // The same readings as pointers into the loaded tables, null for the characters that get the
  // empty string above; *readings is resized to the length of `text`. Allocates nothing once
  // *readings has grown to the longest text. Thread-safe.
  void romanise(const std::u32string& text, std::vector<const char*>* readings) const;

  // Asks the processor for the first table reads that romanise(text) makes, without waiting for
  // them: a caller that has other lookups to make first lets both sets of reads overlap.
  void prefetch(const std::u32string& text) const;
  // The next reads, for after prefetch(text) has had time to bring its lines: the word pairs of
  // the text that the pair filter lets through.
  void prefetchPairs(const std::u32string& text) const;

  CantoneseReadings(const CantoneseReadings&) = delete;
  CantoneseReadings& operator=(const CantoneseReadings&) = delete;
  ~CantoneseReadings();

 private:
  struct Tables;
  explicit CantoneseReadings(std::unique_ptr<Tables> tables);

  std::unique_ptr<Tables> tables_;
};

}  // namespace glossmere

#endif  // GLOSSMERE_CANTONESE_CANTONESE_H_
