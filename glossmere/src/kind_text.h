// The kind texts of records: the class words and POI kind codes the converter understands, and
// what a kind tells about the generic terms a name of that kind may end in.
#ifndef GLOSSMERE_SRC_KIND_TEXT_H_
#define GLOSSMERE_SRC_KIND_TEXT_H_

#include <string>

#include "glossary.h"

namespace glossmere {

// The class of names a record's kind text (decoded from GBK) stands for; kOther, which behaves
// as no kind at all, for any text it does not know. Understood: the class names of
// generic_terms.tsv ("admin", "road", ..., letter case ignored), their common Chinese class words
// (行政区, 道路, 水系, 山体, 兴趣点, 建筑物, 交通设施, ...), and six-digit POI kind codes (14xxxx
// buildings, 23xxxx transport, any other code from 100000 to 299999 a POI).
TermClass kindClass(const std::u32string& kind);

// Whether a name of kind `kind` may end in the generic term `term`. A kind only adds knowledge:
// a place kind (admin, road, area) says that a water or mountain term at its end is part of its
// name (七里河区's 七里河 is a district, not a river), water and mountain say the same of each
// other, and admin that a one-character building or POI word is part of the name; every other
// term is split off as without a kind.
bool kindAllows(TermClass kind, const GenericTerm& term);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_KIND_TEXT_H_
