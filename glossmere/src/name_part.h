// One part of a run of Chinese characters as the term splitting cuts it: a generic term, the
// specific part, or a place name the run begins with.
#ifndef GLOSSMERE_SRC_NAME_PART_H_
#define GLOSSMERE_SRC_NAME_PART_H_

#include <cstddef>

#include "glossary.h"

namespace glossmere {

struct NamePart {
  size_t begin;
  size_t end;
  const GenericTerm* generic;  // null for the specific part
  bool prefix = false;         // a place name (or its unit) that the name begins with
};

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_NAME_PART_H_
