// The entry point of the Windows DLL. Nothing happens at load: process-wide state is built by
// its constructors, and the converter is loaded by the workers, never under the loader lock.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
