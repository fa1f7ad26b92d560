// The rule model: a rule file's "<Translate>" elements become TranslateRules, each with its
// header columns, its flag set and its TranslateSteps. Records have value semantics: copying a
// rule copies every step, and no two copies share anything.
#ifndef TESSALINE_RULES_RULE_RECORDS_H_
#define TESSALINE_RULES_RULE_RECORDS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace tessaline {

namespace platform {
class TextReader;
}

// Bits of TranslateRule::ruleFlags. 0x100 is never set: applyRule returns the flags as they
// are, so every bit keeps its place.
constexpr std::uint32_t kRuleHasSteps = 0x001;
constexpr std::uint32_t kRuleHasTable = 0x002;
constexpr std::uint32_t kRuleHasSourceField = 0x004;
constexpr std::uint32_t kRuleSourceOtherTable = 0x008;
constexpr std::uint32_t kRuleHasKindField = 0x010;
constexpr std::uint32_t kRuleKindOtherTable = 0x020;
constexpr std::uint32_t kRuleHasSelectorField = 0x040;
constexpr std::uint32_t kRuleSelectorOtherTable = 0x080;
constexpr std::uint32_t kRuleHasAreaField = 0x200;
constexpr std::uint32_t kRuleAreaOtherTable = 0x400;

// Step write modes (step column 3).
constexpr int kWriteModeNone = -1;
constexpr int kWriteModeOverwrite = 0;  // "TR_AW"
constexpr int kWriteModeAppend = 1;     // "TR_APN"

// The comma-separated columns of a rule header or step line, as the rule reader takes them:
// every "," ends a column (empty ones too), nothing is trimmed, a single "," at the end adds no
// empty column and an empty line has none. Returns the number of columns.
int splitRuleLine(const std::string& line, std::vector<std::string>* columns);

// Where the lines of one element were in its file, for tools that point at a line. Line numbers
// count from 1.
struct ElementLines {
  // On the call of readFrom, the number of lines of the file read before it; on return, after it.
  int linesRead = 0;
  int openLine = 0;               // the open-tag line; 0 when the file ended before one
  int closeLine = 0;              // the close-tag line; 0 when the file ended first
  std::vector<int> bodyLines;     // the body lines in order: the header, then the steps
  std::vector<int> skippedLines;  // the lines before the open tag, which nothing reads
  std::vector<int> overlongLines; // lines over the bound, passed over unread
};

// A block of lines framed by an open-tag line and a close-tag line in a line-oriented text file.
class TaggedElement {
 public:
  // A plain element has the tag name "XML".
  TaggedElement();

  // Sets openTag to "<" + name + ">" and closeTag to "</" + name + ">".
  void setTag(const std::string& name);

  // Reads the next element from the file's current position: skips lines up to the first one
  // that contains openTag (the text after the tag becomes headText), collects the following
  // lines as the body up to the next line that contains closeTag (that line is dropped
  // whole), and calls parseBody with the body. A line longer than 64 KiB is malformed: it is
  // passed over unread, and when it falls inside the element, parseBody gets an empty body.
  // Returns 1 when an element was read, 0 when the file ended first (a body collected so far
  // is dropped). The file stays open.
  // When `lines` is not null it receives where the lines read were (see ElementLines).
  int readFrom(platform::TextReader& file, ElementLines* lines = nullptr);

  // Interprets the body lines of an element; does nothing here.
  virtual void parseBody(const std::vector<std::string>& body);

  std::string openTag;
  std::string closeTag;
  std::string headText;
};

// One conversion step: a TR_ keyword's mode code, the target field, options and write mode.
class TranslateStep {
 public:
  // Fills the step from its columns: field text (column 1), keyword (column 0), options
  // (column 2) and write mode (column 3). targetFieldIndex is not touched.
  void parseLine(const std::string& fieldText, const std::string& keywordText,
                 const std::string& optionsText, const std::string& writeModeText);

  // The keyword of modeCode by the reverse keyword table; "TR_NULL" for a code it lacks.
  std::string keywordName() const;

  std::int32_t modeCode = 0;
  std::string targetField;
  std::int32_t writeMode = kWriteModeNone;
  std::int32_t splRcd = 0;
  std::int32_t skipReaTar = 0;
  std::int32_t skipEmpSou = 0;
  // Position of targetField in the open table; set afresh for every work folder.
  std::int32_t targetFieldIndex = -1;
};

// One "<Translate>" element: a header naming the table written and up to four table/field
// pairs read, and the steps that convert values into fields of that table.
class TranslateRule final : public TaggedElement {
 public:
  // Tag name "Translate"; all columns empty, ruleFlags 0, no steps.
  TranslateRule();

  // Header line then step lines. A body of fewer than two lines leaves the rule empty.
  void parseBody(const std::vector<std::string>& body) override;

  // Assigns columns 0 to 8 to the nine column fields; returns 1 when tableName is not empty,
  // else -1.
  int parseHeader(const std::vector<std::string>& columns);

  // Computes, stores and returns ruleFlags; fills an empty table column with tableName when
  // its field is named.
  std::uint32_t computeFlags();

  std::uint32_t ruleFlags = 0;
  std::string sourceTable;
  std::string sourceField;
  std::string kindTable;
  std::string kindField;
  std::string selectorTable;
  std::string selectorField;
  std::string areaTable;
  std::string areaField;
  std::string tableName;
  std::vector<TranslateStep> steps;
};

// Where the lines of a rule file were, as loadFromFolder read it.
struct RuleFileLines {
  std::string path;                    // the rule file
  std::vector<ElementLines> elements;  // one per rule, in rule order
  // The lines after the last rule: skipped ones, and an element the end of the file cut off
  // (its openLine is 0 when there was none).
  ElementLines rest;
};

// The configuration of one run: its conversion kind and its rules, in file order.
class RuleSet {
 public:
  // Finds the single "xml" file of `fixedFolder`, takes the conversion kind from its name (the
  // part of the full path between its last "-" and its last ".") and reads every complete
  // element of the file into `rules`. Returns 1 when exactly one rule file was found and
  // opened; -1 when there is none, more than one, or it cannot be opened, leaving
  // conversionKind and rules untouched. A run without its rules must not report success.
  // When `lines` is not null it receives the file's path and where each rule's lines were.
  int loadFromFolder(const std::string& fixedFolder, RuleFileLines* lines = nullptr);

  std::string conversionKind;
  std::vector<TranslateRule> rules;
};

}  // namespace tessaline

#endif  // TESSALINE_RULES_RULE_RECORDS_H_
