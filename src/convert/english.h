// Tidying of converted English-style names: Chinese punctuation to ASCII, one fixed spacing
// around punctuation, digit words for the spelling and dealer tables, percent and degree words
// for the English modes, trimmed ends.
#ifndef TESSALINE_CONVERT_ENGLISH_H_
#define TESSALINE_CONVERT_ENGLISH_H_

#include <string>

namespace tessaline {

// Rewrites *value in place. `tableName` is the rule's table (its ASCII letters are compared
// upper-cased, the rule is not changed) and `keyword` the step's mode keyword ("TR_NULL" for a
// code without one), compared as written. Returns 0.
int normalizeEnglish(const std::string& tableName, const std::string& keyword, std::string* value);

}  // namespace tessaline

#endif  // TESSALINE_CONVERT_ENGLISH_H_
