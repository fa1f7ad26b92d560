// The job list on POSIX: a FIFO is never read as a job list, and one folder reached by two
// paths (a link, a second mount) is converted once.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run/job_list.h"
#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;
using test::TempDir;

std::vector<std::size_t> takenIndexes(JobList* list) {
  std::vector<std::size_t> indexes;
  std::string folder;
  std::size_t index = 0;
  while (list->takeNextJob(&folder, &index)) indexes.push_back(index);
  return indexes;
}

TEST(JobListPosixTest, AFifoIsNotAJobList) {
  TempDir data;
  ASSERT_EQ(0, mkfifo(data.file("jobs.txt").c_str(), 0666));
  JobList list;
  // Opening it for reading would wait for a writer that never comes.
  EXPECT_EQ(-1, list.build(gbk(data.path())));
  EXPECT_EQ(0u, list.size());
}

// A file name on disk that is not UTF-8 (here Latin-1 "é.txt") is still the folder's job list:
// its name ends in ".txt", and it opens by the bytes it was listed with.
TEST(JobListPosixTest, AJobListNamedInAnotherEncodingIsRead) {
  TempDir root;
  root.makeDir("work/A001");
  root.write("data/\xE9.txt", gbk(root.path()) + "/work/\nA001\n");
  JobList list;
  ASSERT_EQ(0, list.build(gbk(root.file("data"))));
  ASSERT_EQ(1u, list.size());
  std::string folder;
  ASSERT_TRUE(list.takeNextJob(&folder));
  EXPECT_EQ(gbk(root.path()) + "/work/A001", folder);
}

TEST(JobListPosixTest, AFolderReachedTwiceIsHandedOutOnce) {
  TempDir root;
  root.makeDir("maps/A001");
  root.makeDir("maps/A002");
  root.makeDir("mounted");
  ASSERT_EQ(0, symlink(root.file("maps/A001").c_str(), root.file("maps/link").c_str()));
  // A second mount of A001, where the machine lets this process mount; gone before the
  // folder is removed, which would otherwise empty A001 through it.
  struct Unmount {
    std::string path;
    ~Unmount() {
      if (!path.empty()) umount(path.c_str());
    }
  } unmount;
  const bool mounted =
      mount(root.file("maps/A001").c_str(), root.file("mounted").c_str(), nullptr, MS_BIND, nullptr) == 0;
  if (mounted) unmount.path = root.file("mounted");
  std::string jobs = gbk(root.path()) + "/\nmaps/A001\nmaps/link\nmaps/A002\n";
  if (mounted) jobs += "mounted\n";
  root.write("data/jobs.txt", jobs);
  JobList list;
  ASSERT_EQ(0, list.build(gbk(root.file("data"))));
  EXPECT_EQ((std::vector<std::size_t>{0, 2}), takenIndexes(&list));
  if (!mounted) std::printf("no second mount here; the link alone was checked\n");
}

}  // namespace
}  // namespace tessaline
