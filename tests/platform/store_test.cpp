#include "platform/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/desktop/posix_file_system.h"
#include "platform/testing/faulty_file_system.h"
#include "platform/testing/memory_file_system.h"
#include "platform/json_print.h"
#include "platform/temp_dir.h"

namespace et {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool anyLineMentions(const Log& log, const std::string& text) {
    for (const auto& line : log.captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { log.setCapture(true); }

    // A new Stores on the same folder, as the next run of the app would see it.
    std::unique_ptr<Stores> reopen() { return std::make_unique<Stores>(tmp.path(), log, posix); }

    testing::TempDir tmp;
    Log log;
    PosixFileSystem posix;
};

TEST_F(StoreTest, RecordSurvivesFlushAndReopen) {
    const json record = {{"flag", true},     {"lastFrame", 3},     {"timeCnt", 412.5},
                         {"min", "0"},       {"array", {5, 2, 9}}, {"names", {"a", "b"}},
                         {"obj", {{"x", 1}}}, {"unicode", "caf\u00e9"}};
    {
        Stores stores(tmp.path(), log, posix);
        Store& store = stores.open("part3");
        for (const auto& [key, value] : record.items()) store.set(key, value);
        ASSERT_TRUE(stores.flushAll().ok());
    }
    EXPECT_TRUE(fs::exists(tmp.path() / "part3.json"));
    auto stores = reopen();
    Store& loaded = stores->open("part3");
    EXPECT_EQ(loaded.data(), record);
    EXPECT_EQ(loaded.size(), record.size());
    EXPECT_EQ(loaded.get("array"), json({5, 2, 9}));
    EXPECT_FALSE(loaded.get("absent").has_value());
}

TEST_F(StoreTest, OpenGivesTheSameStoreAndChangesStayInMemoryUntilFlush) {
    Stores stores(tmp.path(), log, posix);
    Store& first = stores.open("vorlen");
    first.set("score", 70);
    Store& again = stores.open("vorlen");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.get("score"), json(70));
    EXPECT_FALSE(fs::exists(tmp.path() / "vorlen.json"));
    EXPECT_EQ(reopen()->open("vorlen").size(), 0u);
}

TEST_F(StoreTest, CreatesAMissingDataFolder) {
    const fs::path nested = tmp.path() / "a" / "b";
    Stores stores(nested, log, posix);
    stores.open("s").set("k", 1);
    ASSERT_TRUE(stores.flushAll().ok());
    EXPECT_TRUE(fs::exists(nested / "s.json"));
}

TEST_F(StoreTest, FlushWritesNothingWhenNothingChanged) {
    {
        Stores stores(tmp.path(), log, posix);
        stores.open("s").set("k", 1);
        ASSERT_TRUE(stores.flushAll().ok());
    }
    FaultyFileSystem counting(posix);
    Stores stores(tmp.path(), log, counting);
    Store& store = stores.open("s");
    counting.clearFaults();

    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(counting.steps(), 0) << "a freshly loaded store was written again";
    store.set("k", 1);  // the value it already holds
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(counting.steps(), 0) << "rewriting an unchanged value was written";
    store.set("k", 2);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_GT(counting.steps(), 0);
    counting.clearFaults();
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(counting.steps(), 0) << "a second flush wrote again";
    EXPECT_EQ(reopen()->open("s").get("k"), json(2));
}

TEST_F(StoreTest, SizeEraseAndClear) {
    Stores stores(tmp.path(), log, posix);
    Store& store = stores.open("part3111");
    store.set("a", 1);
    store.set("b", false);
    store.set("c", json::array());
    store.set("a", 2);
    EXPECT_EQ(store.size(), 3u);
    store.erase("b");
    store.erase("never-there");
    EXPECT_EQ(store.size(), 2u);
    ASSERT_TRUE(store.flush().ok());
    ASSERT_TRUE(fs::exists(tmp.path() / "part3111.json"));

    store.clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.data(), json::object());
    EXPECT_FALSE(fs::exists(tmp.path() / "part3111.json")) << "clear left the file until a flush";
    EXPECT_EQ(reopen()->open("part3111").size(), 0u);

    // A store cleared and written again saves the new keys only.
    store.set("lastFrame", 4);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(reopen()->open("part3111").data(), json({{"lastFrame", 4}}));
}

TEST_F(StoreTest, ClearThatCannotRemoveTheFileIsMadeGoodByTheNextFlush) {
    {
        Stores stores(tmp.path(), log, posix);
        stores.open("s").set("old", true);
        ASSERT_TRUE(stores.flushAll().ok());
    }
    FaultyFileSystem faulty(posix);
    Stores stores(tmp.path(), log, faulty);
    Store& store = stores.open("s");
    faulty.failAt(1);  // the removal
    store.clear();
    EXPECT_TRUE(anyLineMentions(log, "clear could not remove"));
    faulty.clearFaults();
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(reopen()->open("s").size(), 0u) << "the old record came back after clear";
}

TEST_F(StoreTest, FlushAllTriesEveryStoreAndReportsAFailure) {
    FaultyFileSystem faulty(posix);
    Stores stores(tmp.path(), log, faulty);
    stores.open("a").set("k", 1);
    stores.open("b").set("k", 2);
    faulty.failAt(1);  // the first step of the first store's write
    EXPECT_FALSE(stores.flushAll().ok());
    auto fresh = reopen();
    EXPECT_EQ(fresh->open("a").size() + fresh->open("b").size(), 1u)
        << "one store should have been written despite the other failing";
}

// ---- Interrupted and failing writes ----

const json kOldRecord = {{"lastFrame", 2}, {"array", {4, 1}}, {"once", false}};
const json kNewRecord = {{"lastFrame", 5}, {"array", {7, 4, 1}}, {"score", 1400}};

enum class Interruption { processCrash, powerCut };

// Where a write is interrupted: on the real disk a dying process loses only
// what it had not handed to the kernel yet; a power cut (modelled in memory)
// also loses every byte and name not yet synced.
struct CrashWorld {
    virtual ~CrashWorld() = default;
    virtual FileSystem& disk() = 0;
    virtual void afterCrash() {}
    virtual std::vector<std::string> files() = 0;
    fs::path dir;
};

struct RealDisk : CrashWorld {
    RealDisk() { dir = tmp.path(); }
    FileSystem& disk() override { return posix; }
    std::vector<std::string> files() override { return namesIn(dir); }
    testing::TempDir tmp;
    PosixFileSystem posix;
};

struct PowerCutDisk : CrashWorld {
    PowerCutDisk() { dir = "/data"; }
    FileSystem& disk() override { return memory; }
    void afterCrash() override { memory.powerLoss(); }
    std::vector<std::string> files() override { return memory.fileNames(dir); }
    MemoryFileSystem memory;
};

std::unique_ptr<CrashWorld> makeWorld(Interruption kind) {
    if (kind == Interruption::processCrash) return std::make_unique<RealDisk>();
    return std::make_unique<PowerCutDisk>();
}

struct CrashCase {
    Interruption kind;
    bool had_old_record;
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << (c.kind == Interruption::processCrash ? "process crash" : "power cut")
        << (c.had_old_record ? " over an old record" : " on the first save");
}

class StoreCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(StoreCrashTest, InterruptedAtAnyStepLeavesTheOldOrTheNewRecord) {
    const CrashCase c = GetParam();
    const json old_record = c.had_old_record ? kOldRecord : json::object();
    bool saw_old = false, saw_new = false;
    int k = 1;
    for (;; ++k) {
        SCOPED_TRACE("interrupted at step " + std::to_string(k));
        auto world = makeWorld(c.kind);
        Log log;
        if (c.had_old_record) {
            Stores setup(world->dir, log, world->disk());
            for (const auto& [key, value] : kOldRecord.items()) setup.open("part3").set(key, value);
            ASSERT_TRUE(setup.flushAll().ok());
        }
        FaultyFileSystem faulty(world->disk());
        {
            Stores stores(world->dir, log, faulty);
            Store& store = stores.open("part3");
            ASSERT_EQ(store.data(), old_record);
            for (const auto& [key, value] : old_record.items())
                if (!kNewRecord.contains(key)) store.erase(key);
            for (const auto& [key, value] : kNewRecord.items()) store.set(key, value);
            faulty.crashAt(k);
            Status flushed = store.flush();
            if (!faulty.crashed()) {
                // k is past the last step: the write went through.
                ASSERT_TRUE(flushed.ok()) << flushed.error();
                break;
            }
        }
        world->afterCrash();

        Stores after(world->dir, log, world->disk());
        const json loaded = after.open("part3").data();
        if (loaded == old_record) {
            saw_old = true;
        } else if (loaded == kNewRecord) {
            saw_new = true;
        } else {
            ADD_FAILURE() << "loaded neither record: " << loaded.dump();
        }
        EXPECT_EQ(world->files().size(), loaded.empty() ? 0u : 1u)
            << "left behind: " << ::testing::PrintToString(world->files());
    }
    EXPECT_GT(k, 5) << "a write should take several steps (create, write, sync, close, rename, sync)";
    EXPECT_TRUE(saw_old);
    EXPECT_TRUE(saw_new || c.kind == Interruption::powerCut)
        << "a process dying after the rename should leave the new record";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, StoreCrashTest,
                         ::testing::Values(CrashCase{Interruption::processCrash, true},
                                           CrashCase{Interruption::processCrash, false},
                                           CrashCase{Interruption::powerCut, true},
                                           CrashCase{Interruption::powerCut, false}),
                         [](const auto& info) {
                             return std::string(info.param.kind == Interruption::processCrash
                                                    ? "ProcessCrash"
                                                    : "PowerCut") +
                                    (info.param.had_old_record ? "OverOldRecord" : "FirstSave");
                         });

TEST(MemoryFileSystemTest, PowerCutForgetsUnsyncedBytesAndNames) {
    // The crash test relies on this model; without it a missing fsync would pass.
    MemoryFileSystem memory;
    ASSERT_TRUE(memory.makeDirectories("/d").ok());
    memory.putDurable("/d/f", "old");
    auto h = memory.createFile("/d/tmp");
    ASSERT_TRUE(h.ok());
    ASSERT_TRUE(memory.write(h.value(), "new").ok());
    ASSERT_TRUE(memory.close(h.value()).ok());  // no sync
    ASSERT_TRUE(memory.rename("/d/tmp", "/d/f").ok());
    ASSERT_TRUE(memory.syncDirectory("/d").ok());
    memory.powerLoss();
    EXPECT_EQ(memory.contents("/d/f"), "") << "unsynced bytes survived";

    memory.putDurable("/d/g", "old");
    auto h2 = memory.createFile("/d/tmp2");
    ASSERT_TRUE(memory.write(h2.value(), "new").ok());
    ASSERT_TRUE(memory.sync(h2.value()).ok());
    ASSERT_TRUE(memory.rename("/d/tmp2", "/d/g").ok());  // folder not synced
    memory.powerLoss();
    EXPECT_EQ(memory.contents("/d/g"), "old") << "an unsynced rename survived";
    EXPECT_FALSE(memory.contents("/d/tmp2").has_value());
}

TEST_F(StoreTest, FailedStepKeepsTheOldFileAndReportsTheFailure) {
    {
        Stores setup(tmp.path(), log, posix);
        for (const auto& [key, value] : kOldRecord.items()) setup.open("part3").set(key, value);
        ASSERT_TRUE(setup.flushAll().ok());
    }
    // Learn the steps of one write, then fail each in turn.
    std::vector<std::string> steps;
    {
        testing::TempDir scratch;
        FaultyFileSystem counting(posix);
        Stores stores(scratch.path(), log, counting);
        stores.open("part3").set("k", 1);
        counting.clearFaults();
        ASSERT_TRUE(stores.flushAll().ok());
        steps = counting.stepNames();
    }
    const auto rename_at = std::find(steps.begin(), steps.end(), "rename") - steps.begin() + 1;
    ASSERT_LE(rename_at, static_cast<long>(steps.size()));

    for (int k = 1; k <= static_cast<int>(steps.size()); ++k) {
        SCOPED_TRACE("failing step " + std::to_string(k) + " (" + steps[k - 1] + ")");
        testing::writeWholeFile(tmp.path() / "part3.json", kOldRecord.dump());
        FaultyFileSystem faulty(posix);
        Log step_log;
        step_log.setCapture(true);
        Stores stores(tmp.path(), step_log, faulty);
        Store& store = stores.open("part3");
        ASSERT_EQ(store.data(), kOldRecord);
        for (const auto& [key, value] : kOldRecord.items())
            if (!kNewRecord.contains(key)) store.erase(key);
        for (const auto& [key, value] : kNewRecord.items()) store.set(key, value);

        faulty.failAt(k);
        Status flushed = store.flush();
        EXPECT_FALSE(flushed.ok()) << "a failed " << steps[k - 1] << " was reported as success";
        EXPECT_TRUE(anyLineMentions(step_log, "flush failed")) << "the failure was not logged";
        EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"part3.json"})
            << "a temporary file was left behind";
        const json on_disk = reopen()->open("part3").data();
        // Before the rename the old file is untouched; once renamed only the
        // folder sync can fail, and then the new file is already in place.
        EXPECT_EQ(on_disk, k <= rename_at ? kOldRecord : kNewRecord);

        // The changes are still pending: the next flush writes them.
        faulty.clearFaults();
        ASSERT_TRUE(store.flush().ok());
        EXPECT_EQ(reopen()->open("part3").data(), kNewRecord);
    }
}

// ---- Files that are not a record ----

struct CorruptCase {
    const char* label;
    std::string bytes;
};

class StoreCorruptFileTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(StoreCorruptFileTest, IsMovedAsideAndReadAsEmpty) {
    const std::string bytes = GetParam().bytes;
    testing::writeWholeFile(tmp.path() / "part3.json", bytes);
    Stores stores(tmp.path(), log, posix);
    Store& store = stores.open("part3");

    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(store.data().is_object());
    EXPECT_TRUE(anyLineMentions(log, "part3.json.corrupt-1")) << "the move was not logged";
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"part3.json.corrupt-1"});
    EXPECT_EQ(testing::readWholeFile(tmp.path() / "part3.json.corrupt-1"), bytes)
        << "the corrupt file was not kept as it was";

    store.set("lastFrame", 1);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(reopen()->open("part3").data(), json({{"lastFrame", 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreCorruptFileTest,
    ::testing::Values(CorruptCase{"Garbage", "\x89PNG\r\n\x1a\n not a record"},
                      CorruptCase{"TruncatedJson", R"({"lastFrame": 3, "array": [1, 2)"},
                      CorruptCase{"JsonArray", "[1, 2, 3]"}, CorruptCase{"JsonString", "\"x\""},
                      CorruptCase{"JsonNull", "null"}, CorruptCase{"EmptyFile", ""},
                      CorruptCase{"NulBytes", std::string("{\0}", 3)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, CorruptCopiesAreNumberedSoNoneIsOverwritten) {
    for (int run = 1; run <= 3; ++run) {
        testing::writeWholeFile(tmp.path() / "s.json", "broken " + std::to_string(run));
        reopen()->open("s");
    }
    EXPECT_EQ(namesIn(tmp.path()),
              (std::vector<std::string>{"s.json.corrupt-1", "s.json.corrupt-2", "s.json.corrupt-3"}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(testing::readWholeFile(tmp.path() / ("s.json.corrupt-" + std::to_string(n))),
                  "broken " + std::to_string(n));
}

TEST_F(StoreTest, UnreadableFileIsMovedAside) {
    fs::create_directory(tmp.path() / "s.json");  // read() fails on a folder
    auto stores = reopen();
    Store& store = stores->open("s");
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(fs::exists(tmp.path() / "s.json.corrupt-1"));
    store.set("k", 1);
    EXPECT_TRUE(store.flush().ok());
}

TEST_F(StoreTest, TemporaryFileLeftByACrashIsRemovedOnOpen) {
    testing::writeWholeFile(tmp.path() / "s.json", kOldRecord.dump());
    testing::writeWholeFile(tmp.path() / "s.json.tmp", R"({"lastFrame": 9, "arr)");
    auto stores = reopen();
    Store& store = stores->open("s");
    EXPECT_EQ(store.data(), kOldRecord);
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"s.json"});
}

// ---- Names ----

class StoreBadNameTest : public StoreTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoreBadNameTest, GetsAMemoryOnlyStoreThatNeverTouchesTheDisk) {
    const fs::path dir = tmp.path() / "data";
    Stores stores(dir, log, posix);
    Store& store = stores.open(GetParam());
    EXPECT_FALSE(store.onDisk());
    EXPECT_TRUE(anyLineMentions(log, "invalid store name"));

    store.set("k", 1);
    EXPECT_EQ(store.get("k"), json(1));
    EXPECT_EQ(&stores.open(GetParam()), &store);
    EXPECT_FALSE(store.flush().ok()) << "unsaved data reported as saved";
    store.clear();
    EXPECT_TRUE(namesIn(dir).empty());
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"data"});
}

INSTANTIATE_TEST_SUITE_P(Names, StoreBadNameTest,
                         ::testing::Values("", "../escape", "a/b", "/tmp/abs", "a.b", "..",
                                           "with space", std::string("nul\0x", 5), "caf\xc3\xa9",
                                           std::string(65, 'x')));

TEST(StoreNameTest, AcceptsLettersDigitsUnderscoreDashUpTo64) {
    for (const std::string& name : std::vector<std::string>{"part3", "part3111", "vorlen", "A-z_09", std::string(64, 'x')})
        EXPECT_TRUE(Stores::isValidStoreName(name)) << name;
}

TEST(DataDirTest, FollowsXdgDataHomeThenHome) {
    struct Row {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    for (const Row& row : {Row{"/xdg", "/home/u", "/xdg/escape-trio"},
                           Row{"", "/home/u", "/home/u/.local/share/escape-trio"},
                           Row{"relative/dir", "/home/u", "/home/u/.local/share/escape-trio"}}) {
        EXPECT_EQ(Stores::dataDirFrom(row.xdg, row.home), fs::path(row.expected))
            << "XDG_DATA_HOME=\"" << row.xdg << "\" HOME=\"" << row.home << "\"";
    }
}

}  // namespace
}  // namespace et
