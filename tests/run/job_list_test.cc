// The job list file becomes the queue of work folders; takeNextJob hands each out once.
#include "run/job_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/gbk.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using test::gbk;
using test::TempDir;

// Takes jobs until none is left. It holds no lock, so it suits lists used by a single thread.
std::vector<std::string> takeAll(JobList* list) {
  std::vector<std::string> folders;
  std::string folder;
  while (list->takeNextJob(&folder)) folders.push_back(folder);
  return folders;
}

// The first line is the base path and is put unchanged before each later non-empty line.
// "D:\\maps" without a final backslash therefore gives "D:\\mapsA001", and an empty first line
// leaves the names as they are.
TEST(JobListTest, LinesBecomeWorkFolders) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {"skips empty lines", "D:\\maps\\\nA001\n\nA002\n", {"D:\\maps\\A001", "D:\\maps\\A002"}},
      {"adds no separator", "D:\\maps\nA001\n", {"D:\\mapsA001"}},
      {"keeps a line of spaces", "B\\\n   \n", {"B\\   "}},
      {"drops CR of CRLF", "B\\\r\nA001\r\nA002\r\n", {"B\\A001", "B\\A002"}},
      {"last line without line feed", "B\\\nA001\nA002", {"B\\A001", "B\\A002"}},
      // Only the CR right before a line feed belongs to the line end.
      {"other CRs are kept", "B\\\r\nA\r\r\nC\r", {"B\\A\r", "B\\C\r"}},
      {"a line of CR LF alone is empty", "B\\\r\n\r\nA\r\n", {"B\\A"}},
      {"a byte order mark stays in the base path", "\xEF\xBB\xBF" "B\\\nA\n",
       {"\xEF\xBB\xBF" "B\\A"}},
      {"empty base path", "\nA001\n", {"A001"}},
      {"only the base path", "D:\\maps\\\n", {}},
      {"empty file", "", {}},
      {"GBK bytes pass unchanged", gbk("D:\\地图\\") + "\n" + gbk("淺水") + "\n",
       {gbk("D:\\地图\\淺水")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, because a second ".txt" file beside the first would make build
    // fail.
    TempDir data;
    data.write("jobs.txt", c.file);
    JobList list;
    ASSERT_EQ(0, list.build(data.path()));
    // No case repeats a folder, so the number of entries equals the number of folders handed out.
    EXPECT_EQ(c.folders.size(), list.size());
    EXPECT_EQ(c.folders, takeAll(&list));
  }
}

// The ".txt" ending is matched without regard to case, and only files count. None or several give
// -1, as there would be no telling which list is meant.
TEST(JobListTest, NeedsExactlyOneJobListFile) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int result;
  };
  const Case cases[] = {
      {"no txt file", {"jobs.lst"}, {}, -1},
      {"two txt files", {"a.txt", "b.txt"}, {}, -1},
      {"a folder named like a job list is skipped", {"jobs.txt"}, {"old.txt"}, 0},
      {"extension case is ignored", {"JOBS.TXT"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir data;
    // Each file names one folder, so a successful build holds exactly one entry and a failed one
    // none.
    for (const std::string& file : c.files) data.write(file, "B\\\nA001\n");
    for (const std::string& folder : c.folders) data.makeDir(folder);
    JobList list;
    EXPECT_EQ(c.result, list.build(data.path()));
    EXPECT_EQ(c.result == 0 ? 1u : 0u, list.size());
  }
}

// Two job list files and a missing folder both make build fail. Neither may touch what the first
// build stored, so A001 can still be taken afterwards.
TEST(JobListTest, FailedBuildLeavesTheListUnchanged) {
  TempDir first;
  first.write("jobs.txt", "B\\\nA001\n");
  TempDir second;
  second.write("a.txt", "B\\\nA002\n");
  second.write("b.txt", "B\\\nA003\n");
  JobList list;
  ASSERT_EQ(0, list.build(first.path()));
  EXPECT_EQ(-1, list.build(second.path()));
  EXPECT_EQ(-1, list.build(first.path() + "/missing"));
  EXPECT_EQ((std::vector<std::string>{"B\\A001"}), takeAll(&list));
}

TEST(JobListTest, ClearEmptiesTheList) {
  TempDir data;
  data.write("jobs.txt", "B\\\nA001\nA002\n");
  JobList list;
  ASSERT_EQ(0, list.build(data.path()));
  // Entries surviving this call would show up after the second build as a larger size or as extra
  // folders.
  list.clear();
  ASSERT_EQ(0, list.build(data.path()));
  EXPECT_EQ(2u, list.size());
  EXPECT_EQ((std::vector<std::string>{"B\\A001", "B\\A002"}), takeAll(&list));
}

// Repeats are recognised by equal text or, for existing folders, by being the same folder on disk.
// Of the entries 0 to 6, those at 0, 1 and 4 are handed out. Z9 does not exist, so just its text
// can identify it.
TEST(JobListTest, RepeatedFolderIsHandedOutOnceAtItsFirstEntry) {
  TempDir data;
  const std::string base = data.makeDir("maps");
  data.makeDir("maps/A001");
  data.makeDir("maps/A002");
  data.write("jobs.txt", base + "/\n"
                         "A001\n"
                         "A002\n"
                         "A001\n"         // the same text again
                         "./A002/\n"      // the same existing folder, written otherwise
                         "Z9\n"
                         "Z9\n"           // a missing folder named twice
                         "A001/../A002\n");
  JobList list;
  ASSERT_EQ(0, list.build(data.path()));
  // Every line stays an entry: the job count of a run still counts them.
  EXPECT_EQ(7u, list.size());
  // A folder is returned as its first entry wrote it, so "./A002/" and "A001/../A002" do not
  // appear.
  EXPECT_EQ((std::vector<std::string>{base + "/A001", base + "/A002", base + "/Z9"}),
            takeAll(&list));
}

// The index is the position among all entries, repeats included. The second A001 sits at 1 and is
// skipped, so A002 is reported at 2.
TEST(JobListTest, TakeNextJobReportsThePosition) {
  TempDir data;
  data.write("jobs.txt", "B\\\nA001\nA001\nA002\n");
  JobList list;
  ASSERT_EQ(0, list.build(data.path()));
  std::string folder = "unchanged";
  std::size_t index = 99;
  ASSERT_TRUE(list.takeNextJob(&folder, &index));
  EXPECT_EQ("B\\A001", folder);
  EXPECT_EQ(0u, index);
  ASSERT_TRUE(list.takeNextJob(&folder, &index));
  EXPECT_EQ("B\\A002", folder);
  EXPECT_EQ(2u, index);
  folder = "unchanged";
  // When nothing is left, neither output is written: the folder keeps the text just assigned, and
  // the index keeps 2 from the call before.
  EXPECT_FALSE(list.takeNextJob(&folder, &index));
  EXPECT_EQ("unchanged", folder);
  EXPECT_EQ(2u, index);
}

TEST(JobListTest, OneEntryAmongFourWorkersIsTakenOnce) {
  TempDir data;
  data.write("jobs.txt", "B\\\nA001\n");
  JobList& list = sharedJobList();
  // The shared list outlives a single test, so entries left by another one are removed first.
  list.clear();
  ASSERT_EQ(0, list.build(data.path()));
  std::atomic<int> successes{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&] {
      for (int attempt = 0; attempt < 3; ++attempt) {
        std::string folder;
        // takeNextJob is called with the lock already held by the caller. The guard ends with each
        // attempt, which lets the other threads in between; twelve attempts in all compete for one
        // entry.
        std::lock_guard<std::mutex> lock(jobLock());
        if (takeNextJob(&folder)) ++successes;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(1, successes.load());
}

TEST(JobListTest, ManyEntriesAmongWorkersAreEachTakenOnce) {
  TempDir data;
  std::string file = "B\\\n";
  for (int i = 0; i < 200; ++i) file += "F" + std::to_string(i) + "\n";
  data.write("jobs.txt", file);
  JobList& list = sharedJobList();
  list.clear();
  ASSERT_EQ(0, list.build(data.path()));
  // One vector per worker, so each thread writes just to its own and the order in which it took
  // its jobs is kept.
  std::vector<std::vector<std::size_t>> taken(4);
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    // The worker number is captured by value, because the loop changes w while earlier threads are
    // running.
    workers.emplace_back([&, w] {
      for (;;) {
        std::string folder;
        // Left unset on purpose of the return value: it is read only after a successful take has
        // filled it.
        std::size_t index;
        std::lock_guard<std::mutex> lock(jobLock());
        if (!takeNextJob(&folder, &index)) return;
        taken[w].push_back(index);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::vector<int> seen(200, 0);
  for (const auto& indexes : taken) {
    // The list is walked forwards, so each worker must see rising positions, even with gaps where
    // others took entries.
    for (std::size_t i = 1; i < indexes.size(); ++i) EXPECT_LT(indexes[i - 1], indexes[i]);
    for (std::size_t index : indexes) ++seen[index];
  }
  // All 200 folder names differ, so no entry is skipped as a repeat. A count of 0 would mean a
  // lost job and 2 a job done twice.
  EXPECT_EQ(std::vector<int>(200, 1), seen);
}

}  // namespace
}  // namespace tessaline
