/*
 * Compares a parsed rule file with its own text and reports, line by line, what the plug-in
 * ignores, skips or reads in another way than it looks. Linter reads the file again into lines_;
 * run() checks the conversion kind, the lines outside blocks and then each block, whose header and
 * steps have checks of their own. Findings are gathered through add() and sorted by line at the
 * end. The texts stay in GBK while they are examined and become UTF-8 for the messages.
 */
#include "rule_lint.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "host_texts.h"
#include "platform/platform.h"
#include "rules/keywords.h"

namespace tessaline {
namespace host {
namespace {

// Serves the suggestions for misspelt keywords; whether a keyword is known is decided by
// modeCodeOf. The three blanks of TR_DIRECT belong to the keyword, so comparisons with this list
// trim both sides.
const char* const kKeywords[] = {
    "TR_PY_N",   "TR_ENG_N",   "TR_CTN_N",    "TR_PY",      "TR_ENG",       "TR_CTN",
    "TR_SPELL",  "TR_SPELL_N", "TR_COMP",     "TR_SIMP",    "TR_C_E",       "TR_C_E_N",
    "TR_C_SPL",  "TR_C_SPL_N", "TR_GBK",      "TR_ANSI",    "TR_UPP",       "TR_LOW",
    "TR_DIRECT   ", "TR_ADDR_N", "TR_ADDR",   "TR_C_ADDR_N", "TR_C_ADDR",   "TR_PY_T",
    "TR_PY_N_T", "TR_CTN_T",   "TR_CTN_N_T",  "TR_COPY",    "TR_FULL_SPELL", "TR_SEG"};
const char* const kOptions[] = {"SPL_RCD", "SKIP_REA_TAR", "SKIP_EMP_SOU"};
const char kFullWidthComma[] = "\xA3\xAC";  // ， in GBK

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // GBK bytes are where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string quoted(const std::string& gbk) { return "'" + platform::gbkToUtf8(gbk) + "'"; }

bool blank(const std::string& text) { return trimmed(text).empty(); }

// The keyword a misspelt one was meant to be: equal but for letter case and blanks.
std::string meantKeyword(const std::string& written) {
  // "tr_py " becomes "TR_PY" and finds that entry. The return value is the entry as listed, so
  // "TR_DIRECT" comes back with its three blanks.
  const std::string wanted = upper(trimmed(written));
  for (const char* keyword : kKeywords) {
    if (upper(trimmed(keyword)) == wanted) return keyword;
  }
  return std::string();
}

class Linter {
 public:
  // Keeps references to both arguments, which must outlive the object. A file that does not open
  // leaves lines_ empty, and text() then gives an empty string for any line.
  Linter(const RuleSet& rules, const RuleFileLines& where) : rules_(rules), where_(where) {
    platform::TextReader file;
    if (file.open(where.path)) {
      std::string line;
      while (file.readLine(&line)) lines_.push_back(line);
    }
  }

  std::vector<LineFinding> run() {
    checkKind();
    // The two lists run in parallel: the rule at index i was read from the block at index i, so
    // there must be a rule for each block.
    for (std::size_t i = 0; i < where_.elements.size(); ++i) {
      checkSkipped(where_.elements[i].skippedLines);
      checkElement(rules_.rules[i], where_.elements[i]);
    }
    checkSkipped(where_.rest.skippedLines);
    if (where_.rest.openLine != 0) {
      add(where_.rest.openLine,
          "this <Translate> block never closes: the plug-in drops it, with every line after it");
    }
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const LineFinding& a, const LineFinding& b) { return a.line < b.line; });
    return findings_;
  }

 private:
  const std::string& text(int line) const {
    static const std::string none;
    return line >= 1 && line <= static_cast<int>(lines_.size()) ? lines_[line - 1] : none;
  }
  void add(int line, const std::string& message) { findings_.push_back({line, message}); }

  void checkKind() {
    const std::string kind = platform::gbkToUtf8(rules_.conversionKind);
    if (kind != texts::kKindBilingual && kind != texts::kKindSimpTrad && kind != texts::kKindWidth) {
      add(0, "the conversion kind '" + kind + "' (the file name after its last '-') is none of " +
                 texts::kKindBilingual + ", " + texts::kKindSimpTrad + ", " + texts::kKindWidth +
                 ": the run opens the tables but converts nothing");
    }
    // An unclosed block gets its own message in run(), so the file is not also reported as having
    // no block.
    if (rules_.rules.empty() && where_.rest.openLine == 0) {
      add(0, "the file holds no <Translate> block: the run converts nothing");
    }
  }

  void checkSkipped(const std::vector<int>& skipped) {
    for (int line : skipped) {
      const std::string& t = text(line);
      const std::string u = upper(t);
      // Upper-casing keeps every position, so the place found in u is also the place in t, and 11
      // is the length of the tag. This finds the open tag in any letter case, and the message
      // quotes it as written.
      if (u.find("<TRANSLATE>") != std::string::npos) {
        add(line, "the tag " + quoted(t.substr(u.find("<TRANSLATE>"), 11)) +
                      " opens nothing: tags are case-sensitive, write <Translate>");
      } else if (t.find("</Translate>") != std::string::npos) {
        // What is left is reported when it has a comma or starts like a keyword; other text
        // between blocks, such as notes, passes without a message.
        add(line, "</Translate> outside a block: ignored");
      } else if (t.find(',') != std::string::npos || trimmed(u).rfind("TR_", 0) == 0) {
        add(line, "this line stands outside a <Translate> block and is ignored");
      }
    }
  }

  void checkElement(const TranslateRule& rule, const ElementLines& at) {
    const std::string& open = text(at.openLine);
    const std::size_t tag = open.find("<Translate>");
    // rfind searches back from the tag, so a comment that starts after it on the same line does
    // not count.
    if (tag != std::string::npos && open.rfind("<!--", tag) != std::string::npos) {
      add(at.openLine, "a <Translate> inside a comment still opens a block");
    }
    if (!blank(rule.headText)) {
      if (rule.headText.find("</Translate>") != std::string::npos) {
        add(at.openLine, "the </Translate> on the open-tag line is not seen: the block runs on to line " +
                             std::to_string(at.closeLine));
      } else {
        add(at.openLine, "the text after <Translate> (" + quoted(trimmed(rule.headText)) +
                             ") is ignored; the header is the next line");
      }
    }
    const std::string& close = text(at.closeLine);
    const std::size_t closeTag = close.find("</Translate>");
    if (closeTag != std::string::npos) {
      // Joins what stands before and after the close tag, whose length is 12. A second open tag is
      // reported before plain text, and text with a comment mark is left alone.
      const std::string around = close.substr(0, closeTag) + close.substr(closeTag + 12);
      if (around.find("<Translate>") != std::string::npos) {
        add(at.closeLine, "the <Translate> after </Translate> on this line opens nothing");
      } else if (!blank(around) && around.find("<!--") == std::string::npos) {
        add(at.closeLine, "the text around </Translate> is dropped: " + quoted(trimmed(around)));
      }
    }
    for (int line : at.bodyLines) {
      if (text(line).find("<Translate>") != std::string::npos) {
        add(line, "<Translate> inside the block opened on line " + std::to_string(at.openLine) +
                      ", which has not closed: this line is read as a step");
      }
    }
    // A block needs a header and at least one step. With fewer lines there is nothing for the
    // checks below to look at.
    if (at.bodyLines.size() < 2) {
      add(at.openLine, at.bodyLines.empty()
                           ? "empty block: it does nothing"
                           : "block with a header but no step: the header is not even read");
      return;
    }
    checkHeader(rule, at.bodyLines[0]);
    for (std::size_t i = 1; i < at.bodyLines.size(); ++i) checkStep(at.bodyLines[i]);
  }

  void checkHeader(const TranslateRule& rule, int line) {
    std::vector<std::string> columns;
    splitRuleLine(text(line), &columns);
    // A first column starting with TR_ suggests that the header was left out, so that the first
    // step was taken for it.
    if (!columns.empty() && upper(trimmed(columns[0])).rfind("TR_", 0) == 0) {
      add(line, "this block's first line is read as its header (table, source table, source field, "
                "...), but it looks like a step");
    }
    if (rule.tableName.empty()) {
      add(line, "the header's table column is empty: the plug-in skips the whole rule");
    }
    if (columns.size() > 9) {
      add(line, "the header has " + std::to_string(columns.size()) +
                    " columns; the 10th and later are ignored");
    }
    static const char* const kNames[] = {"table",      "source table", "source field",
                                         "kind table", "kind field",   "selector table",
                                         "selector field", "area table", "area field"};
    // Stops at the ninth column, the last one with a name in kNames; the later ones were reported
    // above.
    for (std::size_t i = 0; i < columns.size() && i < 9; ++i) {
      if (!columns[i].empty() && trimmed(columns[i]) != columns[i]) {
        add(line, std::string("the ") + kNames[i] + " " + quoted(columns[i]) +
                      " has blanks, which are part of the name");
      }
    }
    // With an empty table name the rule is already reported as skipped, so the missing source
    // field is not added to that.
    if (!rule.tableName.empty() && rule.sourceField.empty()) {
      add(line, "the header names no source field (third column): the rule changes nothing");
    }
  }

  void checkStep(int line) {
    const std::string& t = text(line);
    if (t.empty()) {
      add(line, "empty line inside the block: it is read as a step without a keyword and "
                "target field, which keeps the whole rule from running");
      return;
    }
    std::vector<std::string> columns;
    splitRuleLine(t, &columns);
    if (t.find(kFullWidthComma) != std::string::npos) {
      add(line, "the full-width comma '，' does not separate columns");
    }
    if (columns.size() > 4) {
      add(line, "the step has " + std::to_string(columns.size()) +
                    " columns; the 5th and later are dropped");
    }
    // Short steps are filled up with empty columns so that all four can be read below:
    // "TR_PY,NAME" gets an empty option and mode column. This has to follow the count above, which
    // it would change, and come before the references to columns are taken, as resizing can move
    // them.
    columns.resize(4);
    const std::string& keyword = columns[0];
    if (modeCodeOf(keyword) == 0) {
      const std::string meant = meantKeyword(keyword);
      // TR_DIRECT has a message of its own because the general one would show a suggestion whose
      // blanks at the end are easy to miss.
      if (trimmed(keyword) == "TR_DIRECT" || meant == "TR_DIRECT   ") {
        add(line, "the keyword TR_DIRECT is written with three blanks at its end ('TR_DIRECT   '); as "
                  "written the step does nothing");
      } else if (!meant.empty()) {
        add(line, "unknown keyword " + quoted(keyword) + ": keywords are case-sensitive and take no "
                  "blanks (" + meant + "?); the step does nothing");
      } else {
        add(line, "unknown keyword " + quoted(keyword) + ": the step does nothing");
      }
    }
    if (platform::gbkToUtf8(rules_.conversionKind) == texts::kKindWidth &&
        modeInfo(modeCodeOf(keyword)).has(kTraitConverter)) {
      add(line, keyword + " needs the converter, which a " + texts::kKindWidth +
                    " run does not load: the converter is asked without its data, and ours "
                    "answers with the empty text, which empties the target");
    }
    if (columns[1].empty()) {
      add(line, "the step names no target field: the plug-in cannot bind it and skips the whole "
                "rule in every work folder");
    } else if (trimmed(columns[1]) != columns[1]) {
      add(line, "the target field " + quoted(columns[1]) + " has blanks, which are part of the name");
    }
    checkOptions(columns[2], line);
    const std::string& mode = columns[3];
    // An empty write mode is accepted without a message. The hint appears when only letter case or
    // blanks differ, as in "tr_aw".
    if (!mode.empty() && mode != "TR_AW" && mode != "TR_APN") {
      const std::string hint = upper(trimmed(mode)) == "TR_AW"    ? " (TR_AW?)"
                               : upper(trimmed(mode)) == "TR_APN" ? " (TR_APN?)"
                                                                  : "";
      add(line, "the write mode " + quoted(mode) + " is neither TR_AW nor TR_APN" + hint +
                    ": the step runs with no write mode");
    }
  }

  void checkOptions(const std::string& column, int line) {
    // Words are runs of letters, digits and underscores; the plug-in looks for each option as a
    // plain substring, so a word that only contains one still switches it on.
    std::string word;
    // Judges the word collected so far and clears it. It runs at each separator and once more
    // after the loop, for a word that ends the column; two separators in a row leave the word
    // empty and do nothing.
    auto finish = [&] {
      if (word.empty()) return;
      bool known = false;
      for (const char* option : kOptions) known = known || word == option;
      if (word == "DEL_SPC") {
        add(line, "the option DEL_SPC has no effect");
      } else if (!known) {
        std::string readAs;
        // "SKIP_EMP_SOUX" contains SKIP_EMP_SOU and is reported as read that way. If a word
        // contains several options, the message names the last of them in kOptions.
        for (const char* option : kOptions) {
          if (word.find(option) != std::string::npos) readAs = option;
        }
        if (!readAs.empty()) {
          add(line, "the option word " + quoted(word) + " is read as " + readAs);
        } else {
          std::string meant;
          // Reached when no option is contained as written: "spl_rcd" matches once upper-cased,
          // and the message suggests SPL_RCD.
          for (const char* option : kOptions) {
            if (upper(word) == option) meant = option;
          }
          add(line, "unknown option " + quoted(word) +
                        (meant.empty() ? std::string(": ignored")
                                       : ": options are case-sensitive (" + meant + "?); ignored"));
        }
      }
      word.clear();
    };
    for (char c : column) {
      const unsigned char byte = static_cast<unsigned char>(c);
      // Bytes from 0x80 up count as part of a word, so Chinese text in the option column is
      // reported and not passed over as a separator.
      if (std::isalnum(byte) || c == '_' || byte >= 0x80) {
        word += c;
      } else {
        finish();
      }
    }
    finish();
  }

  const RuleSet& rules_;
  const RuleFileLines& where_;
  std::vector<std::string> lines_;
  std::vector<LineFinding> findings_;
};

}  // namespace

// The Linter lives until the end of this statement and returns its findings by value, so the
// result does not depend on the arguments afterwards.
std::vector<LineFinding> lintRuleFile(const RuleSet& rules, const RuleFileLines& where) {
  return Linter(rules, where).run();
}

}  // namespace host
}  // namespace tessaline
