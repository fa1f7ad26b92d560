// Reading the converter's data files whole. Paths are GBK with "/" separators, as the
// dictionary folder arrives from the plug-in; openDataFile, the only code that knows the OS
// (data_file_posix.cc, data_file_windows.cc), turns them into the OS's own file name.
#ifndef GLOSSMERE_SRC_DATA_FILE_H_
#define GLOSSMERE_SRC_DATA_FILE_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "large_table.h"

namespace glossmere {

// Opens the file at `gbkPath` for reading bytes: UTF-8 for the file system on POSIX, UTF-16
// for the wide API on Windows, converted by the GBK codec. Null when it cannot be opened. The
// caller closes the file.
std::FILE* openDataFile(const std::string& gbkPath);

// True when the file at `gbkPath` can be opened for reading.
bool canOpenDataFile(const std::string& gbkPath);

// Reads the whole file at `gbkPath` into *bytes. Returns 0, or -1 when the file cannot be
// opened or read (*bytes is then empty).
int readDataFile(const std::string& gbkPath, std::string* bytes);

// Reads the whole file at `gbkPath` into *words, zero-padded to whole words, so that a file
// image can be read in place through structures of that alignment, and sets *byteSize to its
// length in bytes. Returns 0, or -1 when the file cannot be opened or read (*words is then
// empty and *byteSize 0).
int readDataFile(const std::string& gbkPath, std::vector<uint32_t>* words, uint64_t* byteSize);
int readDataFile(const std::string& gbkPath, std::vector<uint64_t>* words, uint64_t* byteSize);
int readDataFile(const std::string& gbkPath, LargeTable<uint64_t>* words, uint64_t* byteSize);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_DATA_FILE_H_
