#include "convert/digit_dashes.h"

#include "text/gbk_text.h"

namespace tessaline {

bool isAllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

namespace {

bool isDigitAt(const std::string& text, std::size_t at) {
  return at < text.size() && isAllDigits(text.substr(at, 1));
}

}  // namespace

int tightenDigitDashes(std::string* value) {
  bool removed = false;
  std::size_t a = findText(*value, "-");
  while (a != std::string::npos) {
    bool changed = false;
    if (a >= 2 && (*value)[a - 1] == ' ' && isDigitAt(*value, a - 2)) {
      value->erase(a - 1, 1);
      a -= 1;
      changed = true;
    }
    if (a + 2 < value->size() && (*value)[a + 1] == ' ' && isDigitAt(*value, a + 2)) {
      value->erase(a + 1, 1);
      changed = true;
    }
    if (changed) {
      removed = true;
      // A removal can bring a new digit next to an earlier dash, so the scan starts over.
      a = findText(*value, "-");
    } else {
      a = findText(*value, "-", a + 1);
    }
  }
  return removed ? 0 : 1;
}

}  // namespace tessaline
