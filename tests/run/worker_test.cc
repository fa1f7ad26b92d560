// The name of a worker's change report.
#include "run/worker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tessaline {
namespace {

// The name has 13 characters before its suffix: six digits, a dash at index 6 and six more digits.
// The thread number is not padded, so thread 1 gives 15 characters and thread 12 gives 16.
TEST(ReportNameTest, LocalTimeDashThreadNumber) {
  for (int thread : {1, 12}) {
    SCOPED_TRACE(thread);
    const std::string name = reportName(thread);
    const std::string suffix = "-" + std::to_string(thread);
    ASSERT_EQ(13 + suffix.size(), name.size()) << name;
    for (std::size_t i = 0; i < 13; ++i) {
      if (i == 6) {
        EXPECT_EQ('-', name[i]);
      } else {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name[i]))) << name;
      }
    }
    EXPECT_EQ(suffix, name.substr(13));
  }
}

}  // namespace
}  // namespace tessaline
