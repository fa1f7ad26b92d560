/*
 * Offers the test support's OS functions through the Win32 API, converting UTF-8 paths and
 * arguments to UTF-16 on the way in. To run a program, it quotes the arguments into one command
 * line, opens the three streams as inheritable handles, sets the processor variable in this
 * process just for the start, and closes its own stream handles before it waits. Exit statuses
 * that do not look like a normal program end are reported as -1.
 */
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "gbk_codec.h"
#include "platform/utf16_windows.h"
#include "support/os.h"

namespace tessaline {
namespace test {
namespace {

std::wstring slashesToBackslashes(std::wstring path) {
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

// One argument quoted as the C runtime's command-line parser reads it back.
void appendQuoted(const std::wstring& argument, std::wstring* line) {
  line->push_back(L'"');
  // Backslashes are held back until the next character is known, because they are special only
  // before a quote. One backslash followed by a quote becomes three backslashes and a quote; one
  // followed by a letter stays single.
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') line->append(backslashes * 2 + 1, L'\\');
    else line->append(backslashes, L'\\');
    backslashes = 0;
    line->push_back(c);
  }
  // Backslashes at the end are doubled, or the last one would escape the closing quote: an
  // argument ending in one backslash is written with two.
  line->append(backslashes * 2, L'\\');
  line->push_back(L'"');
}

HANDLE openForChild(const std::wstring& path, bool write) {
  // TRUE makes the handle inheritable; without it the child could not use the handle as a standard
  // stream.
  SECURITY_ATTRIBUTES inherit = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string makeTemporaryFolder() {
  wchar_t base[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, base);
  // A length above MAX_PATH is the size that would have been needed, which means that base was not
  // filled.
  if (length == 0 || length > MAX_PATH) std::abort();
  static std::atomic<unsigned> counter{0};
  // The process id, the counter and the tick count keep names apart. When a folder cannot be
  // created, the next attempt has a new counter value.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::wstring path = std::wstring(base, length) + L"tessaline-test-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(counter++) + L"-" + std::to_wstring(GetTickCount() % 100000);
    if (CreateDirectoryW(path.c_str(), nullptr) != 0) {
      std::string native = platform::wideToUtf8(path);
      for (char& c : native) {
        if (c == '\\') c = '/';
      }
      return native;
    }
  }
  std::abort();
}

int spawnAndWait(const std::string& program, const std::vector<std::string>& args, bool gbkArguments,
                 int cpus, const std::string& outPath, const std::string& errPath) {
  const std::wstring wideProgram = slashesToBackslashes(platform::utf8ToWide(program));
  std::wstring line;
  // The program's path goes first on the line, as the child expects its own name in argv[0].
  appendQuoted(wideProgram, &line);
  for (const std::string& arg : args) {
    line.push_back(L' ');
    if (gbkArguments) {
      const std::u16string units = gbk::toUtf16(arg);
      // wchar_t has 16 bits on Windows, so the UTF-16 units can be copied one for one.
      appendQuoted(std::wstring(units.begin(), units.end()), &line);
    } else {
      appendQuoted(platform::utf8ToWide(arg), &line);
    }
  }
  HANDLE input = openForChild(L"NUL", false);
  HANDLE output = openForChild(platform::utf8ToWide(outPath), true);
  HANDLE error = openForChild(platform::utf8ToWide(errPath), true);
  STARTUPINFOW startup;
  ZeroMemory(&startup, sizeof(startup));
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = error;
  // The child inherits the environment; TESSALINE_TEST_CPUS is set for it alone.
  SetEnvironmentVariableW(L"TESSALINE_TEST_CPUS", cpus > 0 ? std::to_wstring(cpus).c_str() : nullptr);
  PROCESS_INFORMATION process;
  ZeroMemory(&process, sizeof(process));
  // CreateProcessW may write into the command line, so it gets the string's own buffer. The TRUE
  // lets the child inherit the stream handles.
  const BOOL started = CreateProcessW(wideProgram.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  SetEnvironmentVariableW(L"TESSALINE_TEST_CPUS", nullptr);
  // The child holds its own copies by now, so closing these does not affect its streams.
  for (HANDLE handle : {input, output, error}) {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  if (started == 0) {
    std::fprintf(stderr, "spawn: %s could not be started (error %lu)\n", program.c_str(),
                 static_cast<unsigned long>(GetLastError()));
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  const BOOL known = GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Statuses 0 to 255 are passed on; 256 and above give -1.
  if (known != 0 && status < 256) return static_cast<int>(status);
  // An exception code (0xC0000005 and the like): the child did not end by itself.
  std::fprintf(stderr, "spawn: %s ended with status 0x%08lX\n", program.c_str(),
               static_cast<unsigned long>(status));
  return -1;
}

int processorsOfThisProcess() {
  DWORD_PTR processMask = 0;
  DWORD_PTR systemMask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) == 0) return 1;
  int count = 0;
  // Each step clears the lowest set bit, so the loop runs once per processor: 1011 goes to 1010,
  // 1000 and 0, which counts 3.
  for (; processMask != 0; processMask &= processMask - 1) ++count;
  return count > 0 ? count : 1;
}

bool makeDanglingLink(const std::string& target, const std::string& link) {
  const std::wstring wideLink = slashesToBackslashes(platform::utf8ToWide(link));
  const std::wstring wideTarget = slashesToBackslashes(platform::utf8ToWide(target));
  // The flag lets an account without the symbolic link privilege create the link when Windows is
  // in developer mode.
  return CreateSymbolicLinkW(wideLink.c_str(), wideTarget.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

void prependToLibrarySearchPath(const std::string& folder) {
  std::wstring value = slashesToBackslashes(platform::utf8ToWide(folder));
  // This size counts the terminating null, but the length returned by the second call does not, so
  // the resize drops it. A size of 0 leaves the folder as the whole path.
  const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
  if (size > 0) {
    std::wstring old(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"PATH", &old[0], size);
    old.resize(length);
    value += L";" + old;
  }
  SetEnvironmentVariableW(L"PATH", value.c_str());
}

std::string programFileName(const std::string& base) { return base + ".exe"; }
std::string pluginLibraryFileName() { return "Tessaline.dll"; }
std::string converterLibraryFileName() { return "GlossmereToolDLL.dll"; }

}  // namespace test
}  // namespace tessaline
