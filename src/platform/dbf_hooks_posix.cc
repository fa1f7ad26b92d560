// The file hooks through which shapelib opens the system's DBF tables on POSIX: system paths
// converted, and table files found whatever the case of the ASCII letters in their names.
#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

std::FILE* asFile(SAFile file) { return reinterpret_cast<std::FILE*>(file); }

bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 'a' + 'A') : *a;
    char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 'a' + 'A') : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

// The name in `folder` that equals `name` but for the case of ASCII letters, the first of
// several in byte order; empty when there is none. Names are compared in the filesystem's
// UTF-8, where no byte of a non-ASCII character is an ASCII letter.
std::string findLooseName(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return std::string();
  std::string best;
  while (struct dirent* entry = readdir(dir)) {
    if (!equalsIgnoringAsciiCase(entry->d_name, name.c_str())) continue;
    if (best.empty() || std::strcmp(entry->d_name, best.c_str()) < 0) best = entry->d_name;
  }
  closedir(dir);
  return best;
}

SAFile openFile(const char* filename, const char* access) {
  std::string native = toNativePath(filename);
  std::FILE* file = std::fopen(native.c_str(), access);
  if (file != nullptr) return reinterpret_cast<SAFile>(file);
  // Rule files name tables in any case (POI) while the disk holds POI.DBF, poi.dbf or Poi.dbf.
  // Only reading opens look further: a write or create mode makes the exact name. The folders
  // must match exactly; only the file's own name is matched loosely.
  if (errno != ENOENT || access[0] != 'r') return nullptr;
  std::size_t slash = native.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  if (name.empty()) return nullptr;
  std::string found = findLooseName(folder, name);
  if (found.empty()) return nullptr;
  std::string path = slash == std::string::npos ? found : folder + found;
  return reinterpret_cast<SAFile>(std::fopen(path.c_str(), access));
}

SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile file) {
  return std::fread(p, size, count, asFile(file));
}

SAOffset writeFile(void* p, SAOffset size, SAOffset count, SAFile file) {
  return std::fwrite(p, size, count, asFile(file));
}

SAOffset seekFile(SAFile file, SAOffset offset, int whence) {
  return static_cast<SAOffset>(fseeko(asFile(file), static_cast<off_t>(offset), whence));
}

SAOffset tellFile(SAFile file) { return static_cast<SAOffset>(ftello(asFile(file))); }

int flushFile(SAFile file) { return std::fflush(asFile(file)); }

int closeFile(SAFile file) { return std::fclose(asFile(file)); }

int removeFile(const char* filename) { return std::remove(toNativePath(filename).c_str()); }

// shapelib reports problems through this hook; the system never prints, and a table that
// cannot be used shows as a null handle or a failed call.
void ignoreError(const char*) {}

double toDouble(const char* text) { return std::atof(text); }

SAHooks makeHooks() {
  SAHooks hooks;
  hooks.FOpen = openFile;
  hooks.FRead = readFile;
  hooks.FWrite = writeFile;
  hooks.FSeek = seekFile;
  hooks.FTell = tellFile;
  hooks.FFlush = flushFile;
  hooks.FClose = closeFile;
  hooks.Remove = removeFile;
  hooks.Error = ignoreError;
  hooks.Atof = toDouble;
  return hooks;
}

}  // namespace

const SAHooks* dbfHooks() {
  // One struct for the whole process, alive as long as any handle that was opened with it.
  static const SAHooks hooks = makeHooks();
  return &hooks;
}

DBFHandle openDbf(const std::string& path, const char* mode) {
  return DBFOpenLL(path.c_str(), mode, const_cast<SAHooks*>(dbfHooks()));
}

}  // namespace platform
}  // namespace tessaline
