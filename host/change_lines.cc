#include "change_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// good during the call only. Returns 0, or -1 when the file cannot be read.
template <typename Visit>
int forEachReportLine(const std::string& path, long long offset, Visit visit) {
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
      const void* end = std::memchr(buffer.data() + from, '\n', filled - from);
      if (end == nullptr) break;
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(end) - buffer.data());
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

}  // namespace

int readChangeReport(const std::string& path, int reportIndex, std::vector<ChangeLine>* lines,
                     long long offset, int* malformed) {
  int appended = 0;
  const int result = forEachReportLine(path, offset, [&](std::string_view text, int lineNumber) {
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
  const int result = forEachReportLine(path, offset, [&](std::string_view text, int) {
    // The description is the sixth column and the output the seventh.
    std::size_t tabs[7];
    if (!findColumnTabs(text, tabs)) return;
    const std::string_view lineCode = text.substr(tabs[4] + 1, tabs[5] - tabs[4] - 1);
    if (run == 0 || lineCode != code) {
      if (run > 0) (*perCode)[code] += run;
      code.assign(lineCode.data(), lineCode.size());
      isWidth = code == widthCode;
      run = 0;
    }
    ++run;
    if (isWidth && text.substr(tabs[5] + 1, tabs[6] - tabs[5] - 1) == emptyOutput) ++*emptyWidth;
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
