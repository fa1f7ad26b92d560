// Readers of the rime, essay, Unihan and curated sources of the Cantonese dictionary.

#include "cantonese_sources.h"

#include <bzlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "utf.h"

namespace glossmere {
namespace canto {

namespace {

// Reads each source of the dictionary build into memory, turning UTF-8 names into code points so
// that one element is one character. The readers of plain text take a line, strip a trailing
// carriage return and cut it at tabs, while the Unihan reader decompresses its whole archive first
// and then scans the text. Results are appended or added to the caller's container, so rows
// already there stay. Malformed rows are passed over, and a negative return means that the source
// itself was unusable. Splitting yields at least one field, even for an empty line, which is why
// callers may read the first one unchecked.
void splitTabs(const std::string& line, std::vector<std::string>* fields) {
  fields->clear();
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields->push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
}

void dropCarriageReturn(std::string* line) {
  if (!line->empty() && line->back() == '\r') line->pop_back();
}

}  // namespace

// Tests the shape only: "zung1" passes, "zung" and "zung7" fail on the last character, and a lone
// "1" fails on length. Whether the syllable exists in Cantonese is not checked.
bool isJyutpingSyllable(const std::string& syllable) {
  if (syllable.size() < 2) return false;
  const char tone = syllable.back();
  if (tone < '1' || tone > '6') return false;
  for (size_t i = 0; i + 1 < syllable.size(); ++i) {
    if (syllable[i] < 'a' || syllable[i] > 'z') return false;
  }
  return true;
}

std::vector<std::string> splitSyllables(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // A text that ends in a space makes one last pass with start equal to the size, which adds
  // nothing and ends the loop.
  while (start <= text.size()) {
    size_t space = text.find(' ', start);
    if (space == std::string::npos) space = text.size();
    if (space > start) out.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  return out;
}

int readRimeDict(const std::string& path, std::vector<RimeEntry>* entries) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::string line;
  bool body = false;
  std::vector<std::string> fields;
  while (std::getline(in, line)) {
    dropCarriageReturn(&line);
    // Lines up to and including the marker are dropped, so a file without one adds no entries and
    // returns -1.
    if (!body) {
      // The YAML header ends with a line "..." ; everything after it is table rows.
      if (line.compare(0, 3, "...") == 0) body = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    splitTabs(line, &fields);
    RimeEntry e;
    e.text = utf8ToU32(fields[0]);
    if (e.text.empty()) continue;
    if (fields.size() > 1) e.code = fields[1];
    // The weight stays as text because "5%" and "300" are scaled differently, which rimeWeight
    // does later.
    if (fields.size() > 2) e.weight = fields[2];
    entries->push_back(std::move(e));
  }
  return body ? 0 : -1;
}

int readEssay(const std::string& path, std::unordered_map<std::u32string, uint32_t>* frequencies) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::string line;
  std::vector<std::string> fields;
  while (std::getline(in, line)) {
    dropCarriageReturn(&line);
    splitTabs(line, &fields);
    if (fields.size() < 2 || fields[0].empty()) continue;
    const unsigned long count = std::strtoul(fields[1].c_str(), nullptr, 10);
    // A new text starts at zero, so repeated rows add up: counts of 3 and 4 for one text give 7.
    uint32_t& f = (*frequencies)[utf8ToU32(fields[0])];
    const unsigned long sum = static_cast<unsigned long>(f) + count;
    f = sum > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<uint32_t>(sum);
  }
  return 0;
}

int readUnihanCantonese(const std::string& path, std::map<char32_t, std::vector<std::string>>* readings) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return -1;
  int error = BZ_OK;
  BZFILE* bz = BZ2_bzReadOpen(&error, file, 0, 0, nullptr, 0);
  if (error != BZ_OK) {
    std::fclose(file);
    return -1;
  }
  std::string text;
  char buffer[1 << 16];
  // The loop ends at BZ_STREAM_END as well as on an error, so the text gathered so far decides the
  // result, not the final code.
  while (error == BZ_OK) {
    const int got = BZ2_bzRead(&error, bz, buffer, sizeof(buffer));
    if (got > 0) text.append(buffer, got);
  }
  // Closing the bzip2 handle leaves the FILE open, so it needs its own fclose afterwards.
  BZ2_bzReadClose(&error, bz);
  std::fclose(file);
  // A truncated archive still yields its complete lines; only an unreadable one fails.
  if (text.empty()) return -1;

  static const std::string kField = "\tkCantonese\t";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const size_t field = text.find(kField, start);
    // The search can run past this line into a later one; requiring field < end keeps a character
    // from taking another character's readings.
    if (field != std::string::npos && field < end && text.compare(start, 2, "U+") == 0) {
      // Parsing stops at the tab, so "U+4E2D" followed by a tab gives 0x4E2D.
      const char32_t cp = static_cast<char32_t>(std::strtoul(text.c_str() + start + 2, nullptr, 16));
      std::string value = text.substr(field + kField.size(), end - field - kField.size());
      dropCarriageReturn(&value);
      std::vector<std::string>& list = (*readings)[cp];
      for (std::string& s : splitSyllables(value)) {
        // Order is kept because chooseCharReading falls back on the first Unihan reading.
        if (isJyutpingSyllable(s)) list.push_back(std::move(s));
      }
    }
    start = end + 1;
  }
  return 0;
}

int readCuratedReadings(const std::string& path, std::vector<CuratedReading>* rows) {
  struct stat st;
  // Tested before opening, so that an absent optional table returns 1 and not the -1 of one that
  // cannot be opened.
  if (::stat(path.c_str(), &st) != 0) return 1;
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::string line;
  std::vector<std::string> fields;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    // Counts comments and blank lines too, so the number reported matches the file.
    ++lineNumber;
    dropCarriageReturn(&line);
    if (line.empty() || line[0] == '#') continue;
    splitTabs(line, &fields);
    CuratedReading row;
    row.name = utf8ToU32(fields[0]);
    if (fields.size() >= 2) row.syllables = splitSyllables(fields[1]);
    // A two-character name with only "zung1" fails here, 1 against 2.
    bool ok = fields.size() >= 2 && !row.name.empty() && row.syllables.size() == row.name.size();
    for (const std::string& s : row.syllables) ok = ok && isJyutpingSyllable(s);
    if (!ok) {
      std::cerr << path << ":" << lineNumber << ": skipped, need name<TAB>one jyutping syllable per character\n";
      continue;
    }
    rows->push_back(std::move(row));
  }
  return 0;
}

}  // namespace canto
}  // namespace glossmere
