// Tidying of converted English-style names: Chinese punctuation to ASCII, one fixed spacing
// around punctuation, digit words for the spelling and dealer tables, percent and degree words
// for the English modes, trimmed ends.
#ifndef TESSALINE_CONVERT_ENGLISH_H_
#define TESSALINE_CONVERT_ENGLISH_H_

#include <cstdint>
#include <string>

namespace tessaline {

// Rewrites *value in place. `tableName` is the rule's table (its ASCII letters are compared
// upper-cased, the rule is not changed) and `mode` the step's own mode code: digit words for
// TR_ENG, TR_ADDR and TR_C_ADDR in the spelling and dealer tables, percent and degree words
// for the English modes. Returns 0.
int normalizeEnglish(const std::string& tableName, std::int32_t mode, std::string* value);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_ENGLISH_H_
