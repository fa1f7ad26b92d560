/* The plug-in's C interface: the four functions a map-data compilation host imports by name
 * from libtessaline.so (Tessaline.dll on Windows). All texts are zero-terminated GBK bytes; "\n"
 * in a text is one line-feed byte. Every function is called on the host's thread, and no
 * exception ever leaves one. */
#ifndef TESSALINE_PLUGIN_H_
#define TESSALINE_PLUGIN_H_

#include "tessaline_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The codes of the host's message function. */
enum TessalineMessageCode {
  TESSALINE_MESSAGE_PROGRESS = 0x20000, /* a run's progress text */
  TESSALINE_MESSAGE_HEADER = 0x40000,   /* the change-report column titles */
  TESSALINE_MESSAGE_ERROR = 0x80000     /* a failure the host should show the user */
};

/* The results of QZRGetInfo. */
enum TessalineInfoResult {
  TESSALINE_INFO_NO_KEY = 0, /* an unknown key: nothing written */
  TESSALINE_INFO_MODULE = 1, /* the empty key: module name and function text copied */
  TESSALINE_INFO_VALUE = 16  /* a known key: its value copied */
};

/* The results of QZRCompile. */
enum TessalineCompileResult {
  TESSALINE_COMPILE_RAN = 1,   /* the run's worker threads ran */
  TESSALINE_COMPILE_FAILED = 2 /* the run failed: stopped early, or no worker could load the
                                  converter library */
};

/* The host's message function. `code` is one of the TessalineMessageCode values; `text` is
 * valid only during the call; `userData` is the value the host handed to QZRGetHandle. Called only on the thread that called
 * QZRGetHandle or QZRCompile, never on a worker thread. */
typedef void (TESSALINE_CALL *HostCallback)(int code, const char* text, void* userData);

/* Module information. With an empty `key` (first byte zero) copies the module name into `key`
 * and the function text into `value` and returns TESSALINE_INFO_MODULE (1). Otherwise, for one
 * of the keys MDLNAME, VERSION, FUNCTION, DLLINI, DLLSET, COMPSET, DATE, AUTHOR (exact bytes,
 * case-sensitive), copies its value with the terminating zero into `value` and returns
 * TESSALINE_INFO_VALUE (16); for any other key returns TESSALINE_INFO_NO_KEY (0) and writes
 * nothing. Copies without a length limit: `value` must hold at least 109 bytes and
 * `key`, when empty, at least 10. */
TESSALINE_EXPORT int TESSALINE_CALL QZRGetInfo(char* key, char* value);

/* Our extension of QZRGetInfo, which a host that never asks for it never sees: the key PROGRESS
 * copies the counters of the run under way (or of the last run, once it has ended; zeros
 * before the first) into `value` and returns TESSALINE_INFO_VALUE. The answer is decimal numbers separated by
 * single spaces, at most 120 bytes: work folders done (missing ones included) and the work
 * folders of the run, so a host that reads "done total" has what it needs, then records of the
 * converted tables, missing work folders, tables converted and tables left unconverted (missing,
 * or a named field, table or record count that does not fit the rule). Later versions may add
 * numbers at the end. Unlike the other keys, PROGRESS may be asked from any thread, also while
 * QZRCompile runs on another: the workers update the counters as they go. */
#define TESSALINE_INFO_PROGRESS_KEY "PROGRESS"

/* Stores copies of the fixed and variable folders (null counts as empty), `userData` and
 * `callback` for the runs to come, replacing what an earlier call stored, then sends the
 * change-report column titles followed by "\n" with code TESSALINE_MESSAGE_HEADER (nothing when
 * `callback` is null). Returns the address of a plug-in-owned cell holding the address of the stored
 * fixed-folder text; the same address on every call, valid until the library is unloaded. */
TESSALINE_EXPORT void* TESSALINE_CALL QZRGetHandle(const char* fixedFolder, const char* variableFolder,
                                                   void* userData, HostCallback callback);

/* Runs one conversion over `dataFolder` on the calling thread and returns when it has ended:
 * TESSALINE_COMPILE_RAN (1) when its worker threads ran, TESSALINE_COMPILE_FAILED (2) when the
 * run failed (the failures with a message send it through the stored callback first). `unused` is never read. */
TESSALINE_EXPORT int TESSALINE_CALL QZRCompile(void* unused, const char* dataFolder);

/* Does nothing: all state lives until the library is unloaded. */
TESSALINE_EXPORT void TESSALINE_CALL QZRDestroy(void);

typedef int (TESSALINE_CALL *QZRGetInfoFn)(char* key, char* value);
typedef void* (TESSALINE_CALL *QZRGetHandleFn)(const char* fixedFolder, const char* variableFolder,
                                               void* userData, HostCallback callback);
typedef int (TESSALINE_CALL *QZRCompileFn)(void* unused, const char* dataFolder);
typedef void (TESSALINE_CALL *QZRDestroyFn)(void);

#ifdef __cplusplus
}
#endif

#endif /* TESSALINE_PLUGIN_H_ */
