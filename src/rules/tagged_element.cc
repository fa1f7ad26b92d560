#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/rule_records.h"
#include "text/gbk_text.h"

namespace tessaline {

namespace {

// Rule lines are a few dozen bytes; anything longer than this is not a rule line, and is never
// held in memory (a megabyte of commas would become a million columns).
constexpr std::size_t kMaxLineBytes = 64 * 1024;

}  // namespace

TaggedElement::TaggedElement() { setTag("XML"); }

void TaggedElement::setTag(const std::string& name) {
  openTag = "<" + name + ">";
  closeTag = "</" + name + ">";
}

int TaggedElement::readFrom(platform::TextReader& file, ElementLines* lines) {
  std::vector<std::string> body;
  bool inside = false;
  bool malformed = false;
  std::string line;
  bool overlong = false;
  int lineNumber = lines != nullptr ? lines->linesRead : 0;
  while (file.readLine(&line, kMaxLineBytes, &overlong)) {
    ++lineNumber;
    if (lines != nullptr) lines->linesRead = lineNumber;
    if (overlong) {
      // Outside an element it is skipped like any other line; inside, the element is dropped.
      malformed = malformed || inside;
      if (lines != nullptr) lines->overlongLines.push_back(lineNumber);
      continue;
    }
    if (!inside) {
      const std::size_t at = findText(line, openTag);
      if (at == std::string::npos) {
        if (lines != nullptr) lines->skippedLines.push_back(lineNumber);
        continue;
      }
      // The rest of the open-tag line is kept aside, never searched for the close tag: a
      // header written after the tag is not a body line.
      headText = line.substr(at + openTag.size());
      inside = true;
      if (lines != nullptr) lines->openLine = lineNumber;
      continue;
    }
    // A close-tag line ends the element and is dropped whole, text around the tag included.
    if (containsText(line, closeTag)) {
      if (lines != nullptr) lines->closeLine = lineNumber;
      if (malformed) body.clear();
      parseBody(body);
      return 1;
    }
    body.push_back(line);
    if (lines != nullptr) lines->bodyLines.push_back(lineNumber);
  }
  return 0;
}

void TaggedElement::parseBody(const std::vector<std::string>& /*body*/) {}

}  // namespace tessaline
