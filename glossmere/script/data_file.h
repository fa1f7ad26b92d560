// Opening the converter's binary data files: the one place that turns a path into an open file,
// so that an operating system whose file calls need another path form changes only this.
#ifndef GLOSSMERE_SCRIPT_DATA_FILE_H_
#define GLOSSMERE_SCRIPT_DATA_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace glossmere {

// Reads the whole file at `path` (UTF-8) into *words, zero-padded to whole 32-bit words, and
// sets *byteSize to its length in bytes. Returns 0, or -1 when the file cannot be opened or
// read (*words is then empty).
int readDataFile(const std::string& path, std::vector<uint32_t>* words, uint64_t* byteSize);

}  // namespace glossmere

#endif  // GLOSSMERE_SCRIPT_DATA_FILE_H_
