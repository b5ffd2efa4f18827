// The window's remembered place: what a settings file gives, damaged or not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>

#include "app/window_settings.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/temp_dir.h"

namespace et::test {
namespace {

// Runs WindowSettings on the real file system against one file in a temporary folder, and checks
// both the place it returns and the lines it logs. The folder that holds the file is not made in
// advance, so a test either calls put or lets save create it. The log outlives each load, so tests
// clear it before a step whose lines they check on their own. The path is built from the temporary
// folder's, so dir must stay declared before file.
struct WindowSettingsTest : ::testing::Test {
    et::testing::TempDir dir{"et-window-settings"};
    PosixFileSystem fs;
    Log log;
    std::filesystem::path file = dir.path() / "escape-trio" / "window.json";
    WindowSettingsTest() { log.setCapture(true); }
    void put(const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        et::testing::writeWholeFile(file, bytes);
    }
    // Finds the text anywhere within a line, among all lines captured since the last clear.
    bool logged(const std::string& what) const {
        for (const auto& l : log.captured())
            if (l.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WindowSettingsTest, WhatAFileGives) {
    // A row that leaves out a member expects its default; the negative place row relies on that,
    // so the default size is 960 by 640.
    const WindowPlace dflt;
    struct Row {
        const char* what;
        // A std::string rather than a char pointer, so that the last row can hold a NUL byte as
        // content instead of ending at it.
        std::string bytes;
        WindowPlace expect;
        const char* log;  // a line that must be logged, or "" for none
    };
    // Sides of 96 and 16384 are taken, 10 and 100000 refused. A refused value is logged, while a
    // lone x is dropped silently. A bad fullscreen does not cost the good width and height beside
    // it.
    const Row rows[] = {
        {"everything", R"({"width":1280,"height":800,"x":40,"y":30,"fullscreen":true})",
         {.width = 1280, .height = 800, .x = 40, .y = 30, .fullscreen = true}, ""},
        {"size only: centred", R"({"width":640,"height":480})", {.width = 640, .height = 480}, ""},
        {"smallest and largest sides", R"({"width":96,"height":16384})", {.width = 96, .height = 16384}, ""},
        {"negative place (a screen to the left)", R"({"width":960,"height":640,"x":-1800,"y":-20})",
         {.x = -1800, .y = -20}, ""},
        {"unknown keys are ignored", R"({"width":700,"height":500,"theme":"dark"})", {.width = 700, .height = 500}, ""},
        {"not JSON", "width=1280", dflt, "not a JSON object"},
        {"an array", "[1280, 800]", dflt, "not a JSON object"},
        {"empty", "", dflt, "not a JSON object"},
        {"cut short", R"({"width":1280,"hei)", dflt, "not a JSON object"},
        {"too small a window", R"({"width":10,"height":640})", dflt, "refused width"},
        {"too large a window", R"({"width":960,"height":100000})", dflt, "refused height"},
        {"a side far past int", R"({"width":1e30,"height":640})", dflt, "refused width"},
        {"a side at 2^64 - 1", R"({"width":18446744073709551615,"height":640})", dflt, "refused width"},
        {"a side at -2^63", R"({"width":-9223372036854775808,"height":640})", dflt, "refused width"},
        {"a fraction", R"({"width":960.5,"height":640})", dflt, "refused width"},
        {"a size as text", R"({"width":"960","height":640})", dflt, "refused width"},
        {"half a place is no place", R"({"width":800,"height":600,"x":10})", {.width = 800, .height = 600}, ""},
        {"a place far off every screen", R"({"x":5000000,"y":0})", dflt, "refused x"},
        {"full screen as a number", R"({"fullscreen":1})", dflt, "refused fullscreen"},
        {"good values kept beside a bad one", R"({"width":800,"height":600,"fullscreen":"yes"})",
         {.width = 800, .height = 600}, "refused fullscreen"},
        {"a NUL after the record", std::string(R"({"width":800,"height":600})") + '\0', dflt, "not a JSON object"},
    };
    for (const Row& row : rows) {
        put(row.bytes);
        // Without this, a refusal from an earlier row could satisfy this row's check or break a
        // row that expects silence.
        log.clearCaptured();
        WindowSettings settings(fs, log, file);
        const WindowPlace got = settings.load();
        EXPECT_EQ(got.width, row.expect.width) << row.what;
        EXPECT_EQ(got.height, row.expect.height) << row.what;
        EXPECT_EQ(got.x, row.expect.x) << row.what;
        EXPECT_EQ(got.y, row.expect.y) << row.what;
        EXPECT_EQ(got.fullscreen, row.expect.fullscreen) << row.what;
        if (*row.log) EXPECT_TRUE(logged(row.log)) << row.what << ": nothing logged";
        else EXPECT_TRUE(log.captured().empty()) << row.what << ": " << log.captured().front();
    }
}

// Puts a pipe, a folder and an oversized file at the same path in turn; each must give the default
// place and a logged reason.
TEST_F(WindowSettingsTest, WhatIsNotARegularFileIsIgnoredWithoutBlocking) {
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // reading a pipe with no writer would hang
    WindowSettings settings(fs, log, file);
    EXPECT_EQ(settings.load(), WindowPlace{});
    EXPECT_TRUE(logged("not a regular file"));
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);  // a folder in its place
    log.clearCaptured();
    EXPECT_EQ(settings.load(), WindowPlace{});
    EXPECT_TRUE(logged("window settings ignored"));
    std::filesystem::remove_all(file);
    // Spaces before the closing brace are valid JSON, so only the length of over 100000 bytes can
    // be the ground for refusal. The 800 by 600 inside would show if the file were read.
    put("{\"width\":800,\"height\":600" + std::string(100000, ' ') + "}");
    log.clearCaptured();
    EXPECT_EQ(settings.load(), WindowPlace{});
    EXPECT_TRUE(logged("window settings ignored"));
}

TEST_F(WindowSettingsTest, SavedPlaceComesBackAndAFailedSaveKeepsTheOldFile) {
    WindowSettings settings(fs, log, file);
    EXPECT_EQ(settings.load(), WindowPlace{}) << "no file yet";
    const WindowPlace place{.width = 1024, .height = 700, .x = -5, .y = 12, .fullscreen = true};
    ASSERT_TRUE(settings.save(place).ok());  // makes the folder too
    EXPECT_EQ(settings.load(), place);
    // This must match the temporary name save uses. The check below would pass with a wrong name
    // too; the blocked save further down is what shows that the name is right.
    const std::string tmp = file.string() + ".tmp-" + std::to_string(::getpid());
    EXPECT_FALSE(std::filesystem::exists(tmp));
    const WindowPlace centred{.width = 800, .height = 600};
    // The second save has to clear the position and full screen of the first, or the loaded place
    // would differ from the centred one.
    ASSERT_TRUE(settings.save(centred).ok());
    EXPECT_EQ(settings.load(), centred);
    // The temporary file cannot be made (a folder is in its way): the save
    // fails, is logged, and the old file stays.
    std::filesystem::create_directories(tmp);
    EXPECT_FALSE(settings.save(place).ok());
    EXPECT_TRUE(logged("window settings not saved"));
    EXPECT_EQ(settings.load(), centred);
    // A file left there by an earlier run is no hindrance.
    std::filesystem::remove(tmp);
    // The leftover content must not reach the settings file, which the load after the save
    // confirms.
    std::ofstream(tmp) << "half";
    ASSERT_TRUE(settings.save(place).ok());
    EXPECT_EQ(settings.load(), place);
}

// The first argument is used only when it is an absolute path; when empty or relative, the file
// goes under .config in the second, the home folder.
TEST(WindowSettingsFile, FollowsTheXdgConfigRules) {
    EXPECT_EQ(WindowSettings::fileFrom("/cfg", "/home/ann"), "/cfg/escape-trio/window.json");
    EXPECT_EQ(WindowSettings::fileFrom("", "/home/ann"), "/home/ann/.config/escape-trio/window.json");
    EXPECT_EQ(WindowSettings::fileFrom("relative/cfg", "/home/ann"), "/home/ann/.config/escape-trio/window.json");
}

}  // namespace
}  // namespace et::test
