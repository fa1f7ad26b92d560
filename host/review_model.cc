/*
 * Sets the flags of each change line and counts the totals that the review page shows. buildReview
 * goes over the lines twice: first to collect the outputs of each input, then to flag, count and
 * move each line into the result. The second pass relies on the first being complete, since a line
 * can be inconsistent with one that comes after it.
 */
#include "review_model.h"

#include <set>

#include "host_texts.h"
#include "platform/platform.h"

namespace tessaline {
namespace host {
namespace {

// Lines whose output must be romanised or English: every name-step line but the two between
// simplified and traditional characters, and the width lines, which keep Chinese characters.
bool expectsLatinOutput(const std::string& code) {
  return code == "A" || code == "A->B" || code == "B" || code == "B2" || code == "C";
}

}  // namespace

const FlagName kFlagNames[5] = {
    {kFlagHanLeft, "han", "Chinese left in a pinyin/English output"},
    {kFlagCut, "cut", "cut at the field's width"},
    {kFlagEmpty, "empty", "empty output"},
    {kFlagInconsistent, "inconsistent", "same input, other outputs elsewhere"},
    {kFlagCLine, "c", "C line"},
};

std::string widthKey(const std::string& unit, const std::string& table, const std::string& field) {
  // The tab keeps the parts apart: without it "AB" with "C" and "A" with "BC" would give the same
  // key.
  return unit + '\t' + table + '\t' + field;
}

// Decodes the UTF-8 by its lead bytes and stops at the first ideograph. E4 B8 AD gives 0x4000 +
// 0xE00 + 0x2D = 0x4E2D, which is in range. Two-byte sequences cannot reach the ranges, so they
// are skipped with code 0; a byte that starts no complete sequence advances by one.
bool hasHan(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    unsigned code = 0;
    std::size_t length = 1;
    if (b >= 0xF0 && i + 3 < utf8.size()) {
      code = (b & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 |
             (utf8[i + 3] & 0x3Fu);
      length = 4;
    } else if (b >= 0xE0 && i + 2 < utf8.size()) {
      code = (b & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
      length = 3;
    } else if (b >= 0xC0 && i + 1 < utf8.size()) {
      length = 2;
    }
    if ((code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
        (code >= 0xF900 && code <= 0xFAFF) || (code >= 0x20000 && code <= 0x2FFFF)) {
      return true;
    }
    i += length;
  }
  return false;
}

Review buildReview(const std::vector<std::string>& reports, std::vector<ChangeLine> lines,
                   const FieldWidths* widths) {
  Review review;
  review.reports = reports;
  review.widthsKnown = widths != nullptr;
  // One input, several outputs in one field: the same name was converted differently in
  // different places.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> outputs;
  // The key has no unit or table, so fields of the same name are compared across all tables.
  for (const ChangeLine& line : lines) outputs[{line.field, line.input}].insert(line.output);

  for (ChangeLine& line : lines) {
    ReviewLine reviewed;
    const bool widthLine = line.code == texts::kLineWidth;
    if (expectsLatinOutput(line.code) && hasHan(line.output)) reviewed.flags |= kFlagHanLeft;
    if (line.output.empty() || (widthLine && line.output == texts::kEmptyOutput)) {
      reviewed.flags |= kFlagEmpty;
    }
    if (outputs[{line.field, line.input}].size() > 1) reviewed.flags |= kFlagInconsistent;
    if (line.code == "C") reviewed.flags |= kFlagCLine;
    // The marker for an empty output is not the value in the table, so its length is not measured.
    if (widths != nullptr && !(widthLine && line.output == texts::kEmptyOutput)) {
      // The test is strict: ten characters of two GBK bytes each make 20 bytes, which fit a width
      // of 20 and are flagged at 19.
      const auto width = widths->find(widthKey(line.unit, line.table, line.field));
      // The table holds the value in the GBK bytes the field width counts.
      if (width != widths->end() &&
          static_cast<int>(platform::utf8ToGbk(line.output).size()) > width->second) {
        reviewed.flags |= kFlagCut;
      }
    }
    ++review.perCode[line.code];
    // An emptied width line counts under its own code and under the marker, so the sum of perCode
    // can exceed the number of lines.
    if (widthLine && line.output == texts::kEmptyOutput) ++review.perCode[texts::kEmptyOutput];
    auto& field = review.perField[{line.table, line.field}];
    ++field.first;
    if (reviewed.flags != 0) ++field.second;
    for (const FlagName& flag : kFlagNames) {
      if ((reviewed.flags & flag.bit) != 0) ++review.perFlag[flag.bit];
    }
    // The move comes last because the counting above still reads the line's code, table and field.
    reviewed.line = std::move(line);
    review.lines.push_back(std::move(reviewed));
  }
  return review;
}

}  // namespace host
}  // namespace tessaline
