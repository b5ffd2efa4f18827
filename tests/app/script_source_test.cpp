// Reading a script whole: what cannot be a script is refused with a reason,
// and nothing is read past the cap.
#include "app/script_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/testing/temp_dir.h"

namespace et {
namespace {

using ::testing::HasSubstr;

// Calls readScript on paths of several kinds with a small cap, then through a named pipe, and
// checks either the text returned or the reason for refusal. The cap counts as allowed: of two
// files, the one of exactly 100 bytes is read and the one of 101 is refused. The pipe has no size
// to ask for beforehand, so there the cap has to hold while bytes arrive.
TEST(ScriptSource, RefusesWhatIsNoScriptSayingWhy) {
    testing::TempDir dir("et-script-source");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.path() / "big.et") << std::string(101, 'x');
    std::ofstream(dir.path() / "fits.et") << std::string(100, 'x');
    struct Case {
        std::string path;
        std::string why;  // empty: read
    };
    const Case cases[] = {
        {dir.path().string(), "is a folder"},
        {"/dev/zero", "is not a file"},
        {"/dev/null", "is not a file"},
        {(dir.path() / "missing.et").string(), "cannot open the script"},
        {(dir.path() / "big.et").string(), "is larger than 100 bytes"},
        {(dir.path() / "fits.et").string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result<std::string> read = readScript(c.path, 100);
        if (c.why.empty()) {
            ASSERT_TRUE(read) << read.error();
            EXPECT_EQ(read.value(), std::string(100, 'x'));
        } else {
            ASSERT_FALSE(read);
            EXPECT_THAT(read.error(), HasSubstr(c.why));
            EXPECT_THAT(read.error(), HasSubstr(c.path));
        }
    }
}

TEST(ScriptSource, APipeIsReadToItsEndButNotPastTheCap) {
    testing::TempDir dir("et-script-source");
    const auto fifo = dir.path() / "script.et";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader that stops at the cap leaves the writer writing into a closed pipe.
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::size_t written : {std::size_t{5000}, std::size_t{300000}}) {
        SCOPED_TRACE(written);
        // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own
        // thread.
        std::thread writer([&] {
            std::ofstream out(fifo);
            out << std::string(written, 'w');
        });
        const Result<std::string> read = readScript(fifo.string(), 100000);
        // Join before the checks: a failing ASSERT returns from the test, and destroying a
        // joinable thread ends the process.
        writer.join();
        if (written <= 100000) {
            ASSERT_TRUE(read) << read.error();
            EXPECT_EQ(read.value().size(), written);
        } else {
            ASSERT_FALSE(read);
            EXPECT_THAT(read.error(), HasSubstr("larger than 100000 bytes"));
        }
    }
}

}  // namespace
}  // namespace et
