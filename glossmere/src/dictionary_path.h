// The dictionary folder as the plug-in passes it (GBK, with "\" or "/" separators) in the form
// the converter's file helper takes (data_file.h): GBK with "/" separators.
#ifndef GLOSSMERE_SRC_DICTIONARY_PATH_H_
#define GLOSSMERE_SRC_DICTIONARY_PATH_H_

#include <string>

namespace glossmere {

// Converts the zero-terminated GBK `gbkPath`. A 0x5C byte that is the second byte of a GBK
// character (淺 is 9C 5C) is part of that character, not a separator. Trailing separators are
// dropped. Returns 0, or -1 when the bytes are not GBK (a code that maps to no character, or a
// lead byte cut off at the end).
int dictionaryFolderFromGbk(const char* gbkPath, std::string* folder);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_DICTIONARY_PATH_H_
