// Facts about the running process: processors, its executable, the module of an address, the
// local time.
#include <sched.h>
#include <sys/stat.h>

#include <cctype>
#include <string>
#include <thread>

#include "gtest/gtest.h"
#include "platform/platform.h"

namespace tessaline {
namespace platform {
namespace {

int functionInTheTestProgram() { return 7; }

TEST(ProcessTest, ProcessorCountIsTheAffinityMask) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(0, sched_getaffinity(0, sizeof(set), &set));
  EXPECT_EQ(CPU_COUNT(&set), processorCount());
  EXPECT_GE(processorCount(), 1);

  // Confined to one processor, the process may run on exactly one. The mask belongs to the
  // calling thread, so a thread of its own keeps the rest of the test untouched.
  int confined = 0;
  std::thread worker([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &set)) {
        CPU_SET(cpu, &one);
        break;
      }
    }
    if (sched_setaffinity(0, sizeof(one), &one) == 0) confined = processorCount();
  });
  worker.join();
  EXPECT_EQ(1, confined);
}

TEST(ProcessTest, ExecutablePathIsTheTestProgram) {
  std::string path = executablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ('/', path[0]);
  const std::string program = "platform_tests";
  ASSERT_GE(path.size(), program.size());
  EXPECT_EQ(program, path.substr(path.size() - program.size()));

  // Same file as the kernel's link to the running program.
  struct stat mine, self;
  ASSERT_EQ(0, stat(toNativePath(path).c_str(), &mine));
  ASSERT_EQ(0, stat("/proc/self/exe", &self));
  EXPECT_EQ(self.st_ino, mine.st_ino);
  EXPECT_EQ(self.st_dev, mine.st_dev);
}

TEST(ProcessTest, ModulePathOf) {
  EXPECT_EQ(executablePath(), modulePathOf(reinterpret_cast<const void*>(&functionInTheTestProgram)));

  std::string library = modulePathOf(reinterpret_cast<const void*>(&DBFOpen));
  ASSERT_FALSE(library.empty());
  EXPECT_EQ('/', library[0]);
  EXPECT_NE(std::string::npos, library.find("libshp"));
  EXPECT_TRUE(pathExists(library));
}

TEST(ProcessTest, LocalTime) {
  std::string stamp = localTime("%y%m%d-%H%M%S");
  ASSERT_EQ(13u, stamp.size());
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    if (i == 6) {
      EXPECT_EQ('-', stamp[i]);
    } else {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
    }
  }
  EXPECT_EQ("a%b", localTime("a%%b"));
  EXPECT_EQ("", localTime(""));
}

}  // namespace
}  // namespace platform
}  // namespace tessaline
