// Export and calling-convention macros for the plug-in's C boundary and the converter library's.
#ifndef TESSALINE_ABI_H_
#define TESSALINE_ABI_H_

#if defined(_WIN32)
#define TESSALINE_CALL __cdecl
#define TESSALINE_EXPORT __declspec(dllexport)
#else
#define TESSALINE_CALL
#define TESSALINE_EXPORT __attribute__((visibility("default")))
#endif

#endif  // TESSALINE_ABI_H_
