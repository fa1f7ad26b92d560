/* The name-converter library's C interface: three functions imported by name from
 * libGlossmereToolDLL.so (GlossmereToolDLL.dll on Windows). All texts are zero-terminated GBK.
 * Results are integers; no function lets an exception escape. */
#ifndef GLOSSMERE_CONVERTER_H_
#define GLOSSMERE_CONVERTER_H_

#include "tessaline_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Loads a converter engine on the dictionaries of the folder `dictionaryPath`.
 * Returns an opaque handle, or null on failure. Called under the caller's lock, one call at a
 * time; the handle belongs to the calling thread until GMUnloadGlossmere. */
typedef void* (TESSALINE_CALL *GMRLoadGlossmereFn)(const char* dictionaryPath);

/* Converts `sourceText` by `modeCode` (with `kindText`, the record's kind value, and
 * `extraText`, always empty) and stores in *resultOut a pointer to the zero-terminated result.
 * The library owns the result; it stays valid until the next call on the same handle. The
 * pointer is set on every call, also for a null handle or an unknown mode (then to an empty
 * text). Returns a status: 8 when the whole name came from curated dictionaries, 0x200000 when a
 * generic or point-of-interest term was translated, other values otherwise. Threads may call
 * at the same time on distinct handles. */
typedef int (TESSALINE_CALL *GMTranslateNameFn)(void* handle, const char* sourceText, char** resultOut,
                                                int modeCode, const char* kindText, const char* extraText);

/* Releases the engine whose handle is stored at *handleSlot and sets *handleSlot to null.
 * Accepts a slot holding null. Returns 1 when an engine was released, 0 otherwise. */
typedef int (TESSALINE_CALL *GMUnloadGlossmereFn)(void** handleSlot);

#define GM_LOAD_NAME "GMRLoadGlossmere"
#define GM_TRANSLATE_NAME "GMTranslateName"
#define GM_UNLOAD_NAME "GMUnloadGlossmere"

#ifdef __cplusplus
}
#endif

#endif /* GLOSSMERE_CONVERTER_H_ */
