/* The default file hooks of the Windows build of shapelib (DBFOpen, DBFCreate): file names are
   UTF-8 and are opened through the wide C runtime, so that any name works whatever the system
   code page. The system itself always opens tables through its own hooks; these serve tools
   and tests. */
#include <shapefil.h>

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static wchar_t* widen(const char* utf8) {
  int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, NULL, 0);
  wchar_t* wide;
  if (units <= 0) return NULL;
  wide = (wchar_t*)malloc(sizeof(wchar_t) * (size_t)units);
  if (wide == NULL) return NULL;
  if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, units) != units) {
    free(wide);
    return NULL;
  }
  return wide;
}

static SAFile openUtf8(const char* filename, const char* access, void* userData) {
  wchar_t* name = widen(filename);
  wchar_t* mode = widen(access);
  FILE* file = NULL;
  (void)userData;
  if (name != NULL && mode != NULL) file = _wfopen(name, mode);
  free(name);
  free(mode);
  return (SAFile)file;
}

static SAOffset readFile(void* p, SAOffset size, SAOffset count, SAFile file) {
  return (SAOffset)fread(p, (size_t)size, (size_t)count, (FILE*)file);
}

static SAOffset writeFile(const void* p, SAOffset size, SAOffset count, SAFile file) {
  return (SAOffset)fwrite(p, (size_t)size, (size_t)count, (FILE*)file);
}

/* SAOffset has 32 bits here: a backward move arrives as its two's complement. */
static SAOffset seekFile(SAFile file, SAOffset offset, int whence) {
  long long signedOffset = whence == SEEK_SET ? (long long)offset : (long long)(long)offset;
  return _fseeki64((FILE*)file, signedOffset, whence) == 0 ? 0 : (SAOffset)-1;
}

static SAOffset tellFile(SAFile file) { return (SAOffset)_ftelli64((FILE*)file); }

static int flushFile(SAFile file) { return fflush((FILE*)file); }

static int closeFile(SAFile file) { return fclose((FILE*)file); }

static int removeUtf8(const char* filename, void* userData) {
  wchar_t* name = widen(filename);
  int result = -1;
  (void)userData;
  if (name != NULL) result = _wremove(name);
  free(name);
  return result;
}

static void printError(const char* message) { fprintf(stderr, "%s\n", message); }

static double toDouble(const char* text) { return atof(text); }

void SASetupDefaultHooks(SAHooks* hooks) {
  hooks->FOpen = openUtf8;
  hooks->FRead = readFile;
  hooks->FWrite = writeFile;
  hooks->FSeek = seekFile;
  hooks->FTell = tellFile;
  hooks->FFlush = flushFile;
  hooks->FClose = closeFile;
  hooks->Remove = removeUtf8;
  hooks->Error = printError;
  hooks->Atof = toDouble;
  hooks->pvUserData = NULL;
}

void SASetupUtf8Hooks(SAHooks* hooks) { SASetupDefaultHooks(hooks); }
