#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/temp_dir.h"

namespace et {
namespace {

TEST(LogTest, CaptureKeepsTheNewestLinesAndStaysBounded) {
    testing::TempDir tmp;
    Log log;
    ASSERT_TRUE(log.openFile((tmp.path() / "log.txt").string()));
    log.setCapture(true);
    const std::size_t total = 5 * Log::kCapturedLines + 3;
    std::size_t most = 0;
    for (std::size_t n = 1; n <= total; ++n) {
        log.line("line " + std::to_string(n));
        most = std::max(most, log.captured().size());
    }
    EXPECT_LE(most, 2 * Log::kCapturedLines);
    ASSERT_GE(log.captured().size(), Log::kCapturedLines);
    EXPECT_EQ(log.captured().back(), "line " + std::to_string(total));
    // The kept lines are the newest, in order, none missing.
    const std::size_t first = total - log.captured().size() + 1;
    EXPECT_EQ(log.captured().front(), "line " + std::to_string(first));
}

}  // namespace
}  // namespace et
