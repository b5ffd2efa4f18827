// The log file: appended to, and not inherited by programs the app starts;
// and what script runs keep of it.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/temp_dir.h"

namespace et {
namespace {

namespace fs = std::filesystem;

// The flags of this process's descriptors open on `file`.
std::vector<int> descriptorFlagsOn(const fs::path& file) {
    std::vector<int> flags;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code link_ec;
        if (fs::read_symlink(entry.path(), link_ec) != file) continue;
        flags.push_back(::fcntl(std::stoi(entry.path().filename().string()), F_GETFD));
    }
    return flags;
}

TEST(LogFile, AppendsAndIsClosedOnExec) {
    testing::TempDir dir("et-log");
    const fs::path file = fs::canonical(dir.path()) / "log.txt";
    testing::writeWholeFile(file, "earlier\n");
    {
        Log log;
        ASSERT_TRUE(log.openFile(file.string()));
        log.line("now");
        const std::vector<int> flags = descriptorFlagsOn(file);
        ASSERT_EQ(flags.size(), 1u);
        EXPECT_TRUE(flags[0] & FD_CLOEXEC);
    }
    EXPECT_EQ(testing::readWholeFile(file), "earlier\nnow\n");
    EXPECT_TRUE(descriptorFlagsOn(file).empty()) << "the log closes its file";

    Log log;
    EXPECT_FALSE(log.openFile((dir.path() / "missing" / "log.txt").string()));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    // A pipe with no reader is refused at once, not waited on.
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(log.openFile(fifo.string()));
}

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
