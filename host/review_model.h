// What the review page shows: the change lines of a set of reports with the flags a reviewer
// must look at, and the totals by description and by table and field.
#ifndef TESSALINE_HOST_REVIEW_MODEL_H_
#define TESSALINE_HOST_REVIEW_MODEL_H_

#include <map>
#include <string>
#include <vector>

#include "change_lines.h"

namespace tessaline {
namespace host {

// Flags of a change line, as bits.
constexpr unsigned kFlagHanLeft = 1;       // Chinese characters in a pinyin or English output
constexpr unsigned kFlagCut = 2;           // longer than its field: the table holds it cut
constexpr unsigned kFlagEmpty = 4;         // the output is empty
constexpr unsigned kFlagInconsistent = 8;  // the same input has other outputs in this field
constexpr unsigned kFlagCLine = 16;        // a "C" line: no dictionary or translation backed it

struct FlagName {
  unsigned bit;
  const char* key;    // in the page's addresses and data attributes
  const char* label;  // shown to the reviewer
};
extern const FlagName kFlagNames[5];

// Field widths by unit name, table and field (letter case of table and field as in the reports);
// a missing entry means unknown.
using FieldWidths = std::map<std::string, int>;
std::string widthKey(const std::string& unit, const std::string& table, const std::string& field);

struct ReviewLine {
  ChangeLine line;
  unsigned flags = 0;
};

struct Review {
  std::vector<std::string> reports;  // report files as shown
  std::vector<ReviewLine> lines;
  std::map<std::string, long long> perCode;
  // (table, field) -> lines and flagged lines.
  std::map<std::pair<std::string, std::string>, std::pair<long long, long long>> perField;
  std::map<unsigned, long long> perFlag;
  bool widthsKnown = false;
};

// Flags every line of `lines` and counts the totals.
Review buildReview(const std::vector<std::string>& reports, std::vector<ChangeLine> lines,
                   const FieldWidths* widths);

// True when `utf8` holds a CJK ideograph.
bool hasHan(const std::string& utf8);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_REVIEW_MODEL_H_
