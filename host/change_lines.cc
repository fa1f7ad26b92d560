#include "change_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "host_texts.h"
#include "platform/platform.h"

namespace tessaline {
namespace host {

namespace {

// Calls visit(text, lineNumber) for every non-empty line of the report `path` (GBK) that starts
// at byte `offset` or later, its line end removed; lineNumber counts from 1 over the whole file.
// A last line without its line end was cut by a kill while it was being written and is not
// visited. The file is read in large pieces, a report may hold millions of lines; `text` is
// good during the call only. findEnd(begin, limit) gives the '\n' that ends the line starting
// at `begin`, or null when there is none before `limit`; the line it found is the next one
// visited, if any is. Returns 0, or -1 when the file cannot be read.
template <typename FindEnd, typename Visit>
int forEachReportLine(const std::string& path, long long offset, FindEnd findEnd, Visit visit) {
  platform::TextReader file;
  if (!file.open(path)) return -1;
  const long long size = platform::fileSize(path);
  long long position = 0;
  int lineNumber = 0;
  constexpr std::size_t kPieceBytes = 1024 * 1024;
  std::vector<char> buffer(kPieceBytes);
  std::size_t held = 0;  // bytes of buffer holding a line not yet ended
  bool atEnd = false;
  // Returns false when the walk is over.
  auto line = [&](const char* begin, std::size_t length) {
    ++lineNumber;
    // Every report line ends with "\r\n"; the "\r" is dropped with the "\n".
    if (length > 0 && begin[length - 1] == '\r') --length;
    const long long lineStart = position;
    position += static_cast<long long>(length) + 2;
    if (position > size) return false;
    if (lineStart >= offset && length > 0) visit(std::string_view(begin, length), lineNumber);
    return true;
  };
  while (!atEnd) {
    if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than a piece
    const std::size_t got = file.read(buffer.data() + held, buffer.size() - held);
    atEnd = got == 0;
    const std::size_t filled = held + got;
    std::size_t from = 0;
    for (;;) {
      const char* end = findEnd(buffer.data() + from, buffer.data() + filled);
      if (end == nullptr) break;
      const std::size_t at = static_cast<std::size_t>(end - buffer.data());
      if (!line(buffer.data() + from, at - from)) return 0;
      from = at + 1;
    }
    if (atEnd) {
      // A last line without "\n": the position check passes it over.
      if (from < filled) line(buffer.data() + from, filled - from);
      break;
    }
    std::memmove(buffer.data(), buffer.data() + from, filled - from);
    held = filled - from;
  }
  return 0;
}

const char* nextLineFeed(const char* begin, const char* limit) {
  return static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(limit - begin)));
}

// Finds the seven tabs that end the first seven columns of a change line; whatever follows the
// last is the input value, which may itself hold a tab. Returns false when there are fewer.
// A summary reads a million lines: sixteen bytes are tested at a time where the processor has
// SSE2, eight where the compiler gives the position of a word's lowest set bit in memory order,
// one at a time elsewhere.
bool findColumnTabs(std::string_view text, std::size_t tabs[7]) {
  const char* p = text.data();
  const std::size_t n = text.size();
  int found = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tab)));
    while (bits != 0) {
      tabs[found++] = i + static_cast<std::size_t>(__builtin_ctz(bits));
      if (found == 7) return true;
      bits &= bits - 1;
    }
  }
#endif
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr std::uint64_t kTabs = 0x0909090909090909ULL;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    const std::uint64_t x = word ^ kTabs;
    // The high bit of every byte of x that is zero, that is of every tab; no other bit.
    std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
    while (zeros != 0) {
      tabs[found++] = i + static_cast<std::size_t>(__builtin_ctzll(zeros) / 8);
      if (found == 7) return true;
      zeros &= zeros - 1;
    }
  }
#endif
  for (; i < n; ++i) {
    if (p[i] != '\t') continue;
    tabs[found++] = i;
    if (found == 7) return true;
  }
  return false;
}

// Column `i` (0 to 6) of a change line whose tabs findColumnTabs found.
std::string column(std::string_view text, const std::size_t tabs[7], int i) {
  const std::size_t from = i == 0 ? 0 : tabs[i - 1] + 1;
  return std::string(text.substr(from, tabs[i] - from));
}

// Whether the `length` bytes at `a` and `b` are the same: words of eight compared in place, for
// the short columns a line shares with the one before it.
bool sameBytes(const char* a, const char* b, std::size_t length) {
  if (length < 8) return std::memcmp(a, b, length) == 0;
  std::uint64_t x, y;
  for (std::size_t i = 0; i + 8 < length; i += 8) {
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  // The last eight bytes, which may overlap ones compared already.
  std::memcpy(&x, a + length - 8, 8);
  std::memcpy(&y, b + length - 8, 8);
  return x == y;
}

// Finds each line's end and its column tabs in one go, for counting: a report's lines come in
// long runs that share their first four columns and their description, so a line that starts
// with the last line's first four columns and holds its description after the record number
// has its first six tabs where those say, and only the output and the input are searched for
// the seventh tab and the line end. Any other line is searched whole, as findColumnTabs does,
// and lends the next ones its columns.
class ColumnScanner {
 public:
  // The '\n' that ends the line at `begin`, or null when there is none before `limit`. When
  // not null, columns() tells whether the line has seven tabs and tabs() where they are (from
  // its start).
  const char* findEnd(const char* begin, const char* limit) {
    const char* end = fromLastLine(begin, limit);
    return end != nullptr ? end : searchWhole(begin, limit);
  }
  bool columns() const { return columns_; }
  const std::size_t* tabs() const { return tabs_; }
  // The line found last took its columns from the line searched whole last, whose description
  // changes generation() when it changes: two such lines of one generation have the same.
  bool repeated() const { return repeated_; }
  std::uint64_t generation() const { return generation_; }

 private:
  // The line end when the line takes the last line's columns and its end lies before `limit`;
  // otherwise null, the line to be searched whole.
  const char* fromLastLine(const char* begin, const char* limit) {
    const std::size_t lead = lead_.size();
    if (lead == 0 || static_cast<std::size_t>(limit - begin) <= lead + code_.size() ||
        !sameBytes(begin, lead_.data(), lead)) {
      return nullptr;
    }
    // The record number: a few digits before the fifth tab.
    const char* p = findTabOrFeed(begin + lead, limit);
    if (p == nullptr || *p != '\t') return nullptr;
    const char* code = p + 1;
    if (static_cast<std::size_t>(limit - code) <= code_.size() ||
        !sameBytes(code, code_.data(), code_.size())) {
      return nullptr;
    }
    std::size_t tabs[7];
    for (int i = 0; i < 4; ++i) tabs[i] = leadTabs_[i];
    tabs[4] = static_cast<std::size_t>(p - begin);
    tabs[5] = static_cast<std::size_t>(code + code_.size() - 1 - begin);
    // The seventh tab, if one comes before the line end, and the line end.
    const char* tab = nullptr;
    const char* end = nullptr;
    if (!findTabAndEnd(code + code_.size(), limit, &tab, &end)) return nullptr;
    columns_ = tab != nullptr;
    repeated_ = columns_;
    if (columns_) {
      tabs[6] = static_cast<std::size_t>(tab - begin);
      std::memcpy(tabs_, tabs, sizeof tabs);
    }
    return end;
  }

  // The first tab or '\n' of the kNumberBytes bytes from `from` (fewer before `limit`), or null.
  static const char* findTabOrFeed(const char* from, const char* limit) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Eight bytes a step: a byte of x or y is zero where a tab or a line feed is, and the
    // lowest flagged byte of either test is the first such (a borrow flags only higher ones).
    if (limit - from >= static_cast<std::ptrdiff_t>(kNumberBytes)) {
      constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
      constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
      for (std::size_t i = 0; i < kNumberBytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, 8);
        const std::uint64_t x = word ^ (kOnes * '\t');
        const std::uint64_t y = word ^ (kOnes * '\n');
        const std::uint64_t found = (((x - kOnes) & ~x) | ((y - kOnes) & ~y)) & kHigh;
        if (found != 0) return from + i + static_cast<std::size_t>(__builtin_ctzll(found)) / 8;
      }
      return nullptr;
    }
#endif
    const char* end = limit - from > static_cast<std::ptrdiff_t>(kNumberBytes) ? from + kNumberBytes : limit;
    for (const char* p = from; p < end; ++p) {
      if (*p == '\t' || *p == '\n') return p;
    }
    return nullptr;
  }

  // The first tab before the first '\n' from `from` (null when none comes before it) and that
  // '\n'. False when there is no '\n' before `limit`.
  static bool findTabAndEnd(const char* from, const char* limit, const char** tab, const char** end) {
    const char* p = from;
#if defined(__SSE2__)
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i feeds = _mm_set1_epi8('\n');
    for (; limit - p >= 16; p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned feedBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feeds)));
      unsigned tabBits = *tab == nullptr ? static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabs))) : 0;
      // Only a tab before the line end counts.
      if (feedBits != 0) tabBits &= (feedBits & (0u - feedBits)) - 1;
      if (tabBits != 0) *tab = p + __builtin_ctz(tabBits);
      if (feedBits != 0) {
        *end = p + __builtin_ctz(feedBits);
        return true;
      }
    }
#endif
    for (; p < limit; ++p) {
      if (*p == '\n') {
        *end = p;
        return true;
      }
      if (*p == '\t' && *tab == nullptr) *tab = p;
    }
    return false;
  }

  const char* searchWhole(const char* begin, const char* limit) {
    const char* end = nextLineFeed(begin, limit);
    if (end == nullptr) return nullptr;
    std::size_t length = static_cast<std::size_t>(end - begin);
    if (length > 0 && begin[length - 1] == '\r') --length;
    const std::string_view text(begin, length);
    columns_ = findColumnTabs(text, tabs_);
    repeated_ = false;
    if (columns_) {
      lead_.assign(begin, tabs_[3] + 1);
      for (int i = 0; i < 4; ++i) leadTabs_[i] = tabs_[i];
      code_.assign(begin + tabs_[4] + 1, tabs_[5] - tabs_[4]);
      ++generation_;
    }
    return end;
  }

  // Record numbers have at most ten digits; a longer column is searched whole.
  static constexpr std::size_t kNumberBytes = 16;

  std::string lead_;         // the first four columns of the last line searched whole, each with its tab
  std::size_t leadTabs_[4];  // where their tabs are
  std::string code_;         // its description with the tab after it
  bool columns_ = false;
  bool repeated_ = false;
  std::uint64_t generation_ = 0;
  std::size_t tabs_[7];
};

}  // namespace

int readChangeReport(const std::string& path, int reportIndex, std::vector<ChangeLine>* lines,
                     long long offset, int* malformed) {
  int appended = 0;
  const int result = forEachReportLine(path, offset, nextLineFeed, [&](std::string_view text, int lineNumber) {
    std::size_t tabs[7];
    if (!findColumnTabs(text, tabs)) {
      if (malformed != nullptr) ++*malformed;
      return;
    }
    ChangeLine line;
    line.area = platform::gbkToUtf8(column(text, tabs, 0));
    line.unit = platform::gbkToUtf8(column(text, tabs, 1));
    line.table = platform::gbkToUtf8(column(text, tabs, 2));
    line.field = platform::gbkToUtf8(column(text, tabs, 3));
    line.record = std::strtol(column(text, tabs, 4).c_str(), nullptr, 10);
    line.code = platform::gbkToUtf8(column(text, tabs, 5));
    line.output = platform::gbkToUtf8(column(text, tabs, 6));
    line.input = platform::gbkToUtf8(std::string(text.substr(tabs[6] + 1)));
    line.report = reportIndex;
    line.lineNumber = lineNumber;
    lines->push_back(line);
    ++appended;
  });
  return result == -1 ? -1 : appended;
}

long long countChangeLines(const std::string& path, long long offset, std::map<std::string, long long>* perCode,
                           long long* emptyWidth) {
  const std::string widthCode = platform::utf8ToGbk(texts::kLineWidth);
  const std::string emptyOutput = platform::utf8ToGbk(texts::kEmptyOutput);
  long long counted = 0;
  // Lines come in long runs of one description: each run is counted, then added to its entry.
  std::string code;
  bool isWidth = false;  // code is the width description
  long long run = 0;
  ColumnScanner scanner;
  std::uint64_t codeGeneration = 0;
  const auto findEnd = [&](const char* begin, const char* limit) { return scanner.findEnd(begin, limit); };
  const int result = forEachReportLine(path, offset, findEnd, [&](std::string_view text, int) {
    // The description is the sixth column and the output the seventh.
    if (!scanner.columns()) return;
    const std::size_t* tabs = scanner.tabs();
    const std::string_view lineCode = text.substr(tabs[4] + 1, tabs[5] - tabs[4] - 1);
    // A line whose description is known to be the run's is not compared.
    const bool sameCode = run > 0 && scanner.repeated() && scanner.generation() == codeGeneration;
    if (!sameCode && (run == 0 || lineCode.size() != code.size() ||
                      !sameBytes(lineCode.data(), code.data(), code.size()))) {
      if (run > 0) (*perCode)[code] += run;
      code.assign(lineCode.data(), lineCode.size());
      isWidth = code == widthCode;
      run = 0;
    }
    ++run;
    // The run's description is now this line's, which is the scanner's of this generation.
    codeGeneration = scanner.generation();
    if (isWidth && tabs[6] - tabs[5] - 1 == emptyOutput.size() &&
        std::memcmp(text.data() + tabs[5] + 1, emptyOutput.data(), emptyOutput.size()) == 0) {
      ++*emptyWidth;
    }
    ++counted;
  });
  if (run > 0) (*perCode)[code] += run;
  return result == -1 ? -1 : counted;
}

ReportSizes snapshotReports(const std::string& reportsFolder) {
  ReportSizes sizes;
  std::vector<platform::DirectoryEntry> entries;
  if (platform::searchFolder(reportsFolder, "csv", &entries) < 0) return sizes;
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.isDirectory) continue;
    sizes[entry.name] = platform::fileSize(reportsFolder + "\\" + entry.name);
  }
  return sizes;
}

std::vector<WrittenReport> writtenReports(const std::string& reportsFolder,
                                          const ReportSizes& before, const ReportSizes& after) {
  std::vector<WrittenReport> written;
  for (const auto& entry : after) {
    const auto old = before.find(entry.first);
    if (old != before.end() && old->second >= entry.second) continue;
    WrittenReport report;
    report.path = reportsFolder + "\\" + entry.first;
    report.startOffset = old == before.end() ? 0 : old->second;
    written.push_back(report);
  }
  return written;
}

}  // namespace host
}  // namespace tessaline
