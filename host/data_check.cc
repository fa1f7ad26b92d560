/*
 * Compares each work folder of a job list with the runnable rules and gathers what does not fit,
 * one finding per distinct message with the folders it applies to. A Checker walks folder by
 * folder and rule by rule: it opens the rule's table, checks the fields and other tables the rule
 * names, then measures sample values against the target widths. Lengths come from localLength
 * where the step is simple enough, otherwise from the optional probe. Missing items are noted as
 * they are met, while overlong values are collected per target field and turned into findings
 * after the last folder.
 */
#include "data_check.h"

#include <map>

#include "platform/platform.h"
#include "rule_tables.h"
#include "rules/keywords.h"

namespace tessaline {
namespace host {
namespace {

std::string shown(const std::string& gbk) { return platform::gbkToUtf8(gbk); }

// An open DBF table that closes itself.
class Table {
 public:
  // An empty path opens nothing. Test isOpen before calling the other methods, which pass the
  // handle on unchecked.
  explicit Table(const std::string& path) : handle_(path.empty() ? nullptr : platform::openDbf(path, "rb")) {}
  ~Table() {
    if (handle_ != nullptr) DBFClose(handle_);
  }
  // A copy would close the same handle a second time.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  bool isOpen() const { return handle_ != nullptr; }
  int records() const { return DBFGetRecordCount(handle_); }
  int field(const std::string& name) const { return DBFGetFieldIndex(handle_, name.c_str()); }
  char type(int field) const { return DBFGetNativeFieldType(handle_, field); }
  int width(int field) const {
    int width = 0, decimals = 0;
    DBFGetFieldInfo(handle_, field, nullptr, &width, &decimals);
    return width;
  }
  // Returns a copy because shapelib reuses its text buffer on the next read.
  std::string value(int record, int field) const {
    const char* text = DBFReadStringAttribute(handle_, record, field);
    return text != nullptr ? text : "";
  }

 private:
  DBFHandle handle_;
};

// Byte length of what the steps converted here write: the same as the source, or two bytes for
// every half-width character that becomes full width.
bool localLength(std::int32_t mode, const std::string& source, std::size_t* length) {
  switch (mode) {
    case kModeUpper:
    case kModeLower:
    case kModeAnsi:
    case kModeCopy:
    case kModeDirect:
      *length = source.size();
      return true;
    case kModeGbk: {
      std::size_t bytes = 0;
      for (std::size_t i = 0; i < source.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(source[i]);
        // A byte from 0x81 up starts a two-byte character, which keeps its length; the second byte
        // is skipped so that it is not taken for a half-width one. Such a byte at the very end has
        // no partner and counts as one.
        if (byte >= 0x81 && i + 1 < source.size()) {
          bytes += 2;
          ++i;
        } else {
          // Printable ASCII, space included, doubles: "A1" followed by one two-byte character is 4
          // bytes in the source and 2 + 2 + 2 = 6 here. Control characters stay at one byte.
          bytes += byte >= 0x20 && byte < 0x7F ? 2 : 1;
        }
      }
      *length = bytes;
      return true;
    }
    default:
      return false;
  }
}

std::string trimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class Checker {
 public:
  // Keeps references, so the rules and options must outlive the checker; checkData uses it within
  // a single call.
  Checker(const RuleSet& rules, const DataCheckOptions& options) : rules_(rules), options_(options) {}

  std::vector<DataFinding> run(const JobListFile& jobs) {
    for (const JobFolder& folder : jobs.folders) {
      // A folder listed twice would otherwise be opened and sampled again.
      if (folder.repeated) continue;
      const std::string unit = shown(unitNameOf(folder.path));
      if (!platform::isDirectory(folder.path)) {
        note("work folder missing", unit);
        // One finding covers a missing folder; going on would add one for every table in it.
        continue;
      }
      for (const TranslateRule& rule : rules_.rules) {
        if (isRunnable(rule)) checkRule(rule, folder.path, unit);
      }
    }
    // Only now is the longest value of each field known. These findings therefore follow the
    // others, in the map's order of table and field name.
    for (const auto& width : widest_) {
      const Widest& w = width.second;
      std::string text = "field " + w.where + " is " + std::to_string(w.width) +
                         " bytes wide, narrower than the " + std::to_string(w.length) +
                         " bytes " + w.keyword + " would write (" + w.example + ")";
      note(text, "");
      // The text names the table and field, which differ for every entry, so note has just
      // appended a new finding and back() is that one.
      findings_.back().folders = w.folders;
    }
    return findings_;
  }

 private:
  // The longest value found too wide for one target field, with every folder in which some sampled
  // value did not fit.
  struct Widest {
    std::string where, keyword, example;
    int width = 0;
    std::size_t length = 0;
    std::vector<std::string> folders;
  };

  // Findings are merged by their exact text, so a message that should be joined across folders
  // must not contain the folder's name. An empty unit adds the finding without a folder.
  void note(const std::string& text, const std::string& unit) {
    auto found = index_.find(text);
    if (found == index_.end()) {
      // Stores a position rather than a pointer, because findings_ may move its elements as it
      // grows.
      found = index_.emplace(text, findings_.size()).first;
      findings_.push_back({text, {}});
    }
    if (!unit.empty()) {
      std::vector<std::string>& folders = findings_[found->second].folders;
      // Folders are visited one after another, so comparing with the last name is enough to keep
      // two rules from listing the same folder twice.
      if (folders.empty() || folders.back() != unit) folders.push_back(unit);
    }
  }

  // A table the rule reads besides its own: present, with the record count of the rule's table.
  void checkOtherTable(const std::string& table, const std::string& field, const char* role,
                       const std::string& folder, const std::string& unit, int mainCount,
                       const TranslateRule& rule) {
    Table other(findTableFile(folder, table));
    // Stops at the first problem, so one call adds at most one finding. A missing table is
    // reported even when no field is named; only the wording is milder.
    if (!other.isOpen()) {
      note(std::string("the ") + role + " table " + shown(table) + " of rule " + shown(rule.tableName) +
               " is missing" + (field.empty() ? ", which does no harm while no field is named" : ": the rule is skipped"),
           unit);
      return;
    }
    if (other.records() != mainCount) {
      note(std::string("the ") + role + " table " + shown(table) + " has another record count than " +
               shown(rule.tableName) + ": the rule is skipped",
           unit);
      return;
    }
    if (!field.empty() && other.field(field) < 0) {
      note(std::string("the ") + role + " field " + shown(table) + "." + shown(field) +
               " is missing: the rule is skipped",
           unit);
    }
  }

  // Checks the rule's own table first, then the fields and tables it reads, then the target
  // fields, and measures widths last, since that needs the column numbers found before.
  void checkRule(const TranslateRule& rule, const std::string& folder, const std::string& unit) {
    Table main(findTableFile(folder, rule.tableName));
    if (!main.isOpen()) {
      note("table " + shown(rule.tableName) + " is missing: its rule does nothing there", unit);
      return;
    }
    const int count = main.records();
    struct Pair {
      const std::string* table;
      const std::string* field;
      std::uint32_t otherBit;
      const char* role;
    };
    const Pair pairs[] = {{&rule.sourceTable, &rule.sourceField, kRuleSourceOtherTable, "source"},
                          {&rule.kindTable, &rule.kindField, kRuleKindOtherTable, "kind"},
                          {&rule.selectorTable, &rule.selectorField, kRuleSelectorOtherTable, "selector"},
                          {&rule.areaTable, &rule.areaField, kRuleAreaOtherTable, "area"}};
    // These stay -1 when the field is unnamed, missing or in another table. Without a source
    // column no widths are measured; without a kind column the probe gets an empty kind.
    int sourceIndex = -1, kindIndex = -1;
    for (const Pair& pair : pairs) {
      if (pair.table->empty()) continue;
      if ((rule.ruleFlags & pair.otherBit) != 0) {
        checkOtherTable(*pair.table, *pair.field, pair.role, folder, unit, count, rule);
      } else if (!pair.field->empty()) {
        const int index = main.field(*pair.field);
        if (index < 0) {
          note(std::string("the ") + pair.role + " field " + shown(rule.tableName) + "." +
                   shown(*pair.field) + " is missing: the rule is skipped",
               unit);
        }
        // Compares addresses, not names, to tell which role the pair has: two roles may name the
        // same field.
        if (pair.field == &rule.sourceField) sourceIndex = index;
        if (pair.field == &rule.kindField) kindIndex = index;
      }
    }
    std::vector<int> targets;
    for (const TranslateStep& step : rule.steps) {
      const int index = main.field(step.targetField);
      // Pushed before any continue, so that targets[s] belongs to rule.steps[s] even for steps
      // without a usable field.
      targets.push_back(index);
      if (step.targetField.empty()) continue;  // the rule file check reports it
      if (index < 0) {
        note("the target field " + shown(rule.tableName) + "." + shown(step.targetField) +
                 " is missing: the whole rule is skipped",
             unit);
      } else if (main.type(index) != 'C') {
        note("the target field " + shown(rule.tableName) + "." + shown(step.targetField) +
                 " is not a character field (type " + std::string(1, main.type(index)) + ")",
             unit);
      }
    }
    if (sourceIndex < 0) return;
    // Takes the first records of the table: with 250 records and a sample of 100, records 0 to 99.
    const int sample = count < options_.sampleRecords ? count : options_.sampleRecords;
    for (std::size_t s = 0; s < rule.steps.size(); ++s) {
      const TranslateStep& step = rule.steps[s];
      if (targets[s] < 0 || main.type(targets[s]) != 'C') continue;
      const int width = main.width(targets[s]);
      for (int record = 0; record < sample; ++record) {
        const std::string source = trimRight(main.value(record, sourceIndex));
        if (source.empty()) continue;
        std::size_t length = 0;
        std::string output;
        // output stays empty for steps measured locally, and the example below then shows the
        // source alone.
        if (!localLength(step.modeCode, source, &length)) {
          const std::string kind = kindIndex >= 0 ? main.value(record, kindIndex) : std::string();
          if (options_.probe == nullptr || !options_.probe->predict(step, source, kind, &output)) {
            continue;
          }
          length = output.size();
        }
        // A value exactly as long as the field fits.
        if (static_cast<int>(length) <= width) continue;
        const std::string key = shown(rule.tableName) + "." + shown(step.targetField);
        Widest& widest = widest_[key];
        // A new entry has length 0, so the first overlong value always fills it. With a width of
        // 10, lengths 12, 16 and 14 leave the 16-byte value as the example. The width is stored
        // with it, as the same field may differ in width between folders.
        if (length > widest.length) {
          widest.where = key;
          widest.keyword = step.keywordName();
          widest.width = width;
          widest.length = length;
          widest.example = "record " + std::to_string(record) + " of " + unit + ": " +
                           shown(source) + (output.empty() ? "" : " -> " + shown(output));
        }
        // Outside the test above, so a folder is listed even if its values are shorter than the
        // longest one.
        if (widest.folders.empty() || widest.folders.back() != unit) widest.folders.push_back(unit);
      }
    }
  }

  const RuleSet& rules_;
  const DataCheckOptions& options_;
  std::vector<DataFinding> findings_;
  std::map<std::string, std::size_t> index_;
  std::map<std::string, Widest> widest_;
};

}  // namespace

std::vector<DataFinding> checkData(const RuleSet& rules, const JobListFile& jobs,
                                   const DataCheckOptions& options) {
  return Checker(rules, options).run(jobs);
}

}  // namespace host
}  // namespace tessaline
