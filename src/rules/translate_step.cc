#include <string>

#include "rules/keywords.h"
#include "rules/rule_records.h"
#include "text/gbk_text.h"

namespace tessaline {

void TranslateStep::parseLine(const std::string& fieldText, const std::string& keywordText,
                              const std::string& optionsText, const std::string& writeModeText) {
  targetField = fieldText;
  modeCode = modeCodeOf(keywordText);
  // Option words may stand in any order with any separator but a comma, so each is looked for
  // on its own anywhere in the column.
  splRcd = containsText(optionsText, "SPL_RCD") ? 1 : 0;
  skipReaTar = containsText(optionsText, "SKIP_REA_TAR") ? 1 : 0;
  skipEmpSou = containsText(optionsText, "SKIP_EMP_SOU") ? 1 : 0;
  if (writeModeText == "TR_AW") {
    writeMode = kWriteModeOverwrite;
  } else if (writeModeText == "TR_APN") {
    writeMode = kWriteModeAppend;
  } else {
    writeMode = kWriteModeNone;
  }
}

std::string TranslateStep::keywordName() const { return keywordOf(modeCode); }

}  // namespace tessaline
