/*
 * Cuts a GBK string into pieces and puts pieces together again; findText picks the cuts, so a
 * separator byte inside a two-byte character is passed over.
 */
#include "text/split_join.h"

#include "text/gbk_text.h"

namespace tessaline {

int splitText(const std::string& text, std::vector<std::string>* pieces,
              const std::string& separator, bool keepEmpty) {
  pieces->clear();
  if (separator.empty()) {
    // No separator to cut at; guards against a search that would never advance.
    if (!text.empty()) pieces->push_back(text);
    return static_cast<int>(pieces->size());
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t p = findText(text, separator, start);
    if (p == std::string::npos) {
      pieces->push_back(text.substr(start));
      break;
    }
    // For "a,,b" cut at ",", the second search gives p == start == 2, an empty piece that only
    // keepEmpty lets in.
    if (p > start || keepEmpty) pieces->push_back(text.substr(start, p - start));
    start = p + separator.size();
  }
  return static_cast<int>(pieces->size());
}

int joinText(std::string* output, const std::vector<std::string>& pieces,
             const std::string& separator, bool keepEmpty) {
  output->clear();
  if (pieces.empty()) return 0;
  *output = pieces[0];
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    // Without keepEmpty, {"a", "", "b"} becomes "a,b", yet the count returned is still 3.
    if (keepEmpty || !pieces[i].empty()) {
      *output += separator;
      *output += pieces[i];
    }
  }
  return static_cast<int>(pieces.size());
}

}  // namespace tessaline
