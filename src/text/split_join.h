// Splitting a GBK text at a separator and joining pieces with one; the separator is found
// character-aware, so the second byte of a two-byte character never cuts.
#ifndef TESSALINE_TEXT_SPLIT_JOIN_H_
#define TESSALINE_TEXT_SPLIT_JOIN_H_

#include <string>
#include <vector>

namespace tessaline {

// Splits `text` at `separator` (non-empty, found character-aware) into *pieces (cleared
// first). Empty pieces are kept only with `keepEmpty`; a trailing separator never gives an
// empty last piece and an empty text gives none. Returns the number of pieces.
int splitText(const std::string& text, std::vector<std::string>* pieces,
              const std::string& separator, bool keepEmpty);

// Joins `pieces` with `separator` into *output. The first piece always starts the output;
// without `keepEmpty` a later empty piece is left out with its separator. Returns the number
// of pieces in the list.
int joinText(std::string* output, const std::vector<std::string>& pieces,
             const std::string& separator, bool keepEmpty);

}  // namespace tessaline

#endif  // TESSALINE_TEXT_SPLIT_JOIN_H_
