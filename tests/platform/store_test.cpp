/*
 * Checks how Stores and Store keep JSON records in one file per store name, from plain saving to
 * interrupted, failing and damaged files. The usual path is to change values in memory, flush,
 * then open a new Stores on the same folder and compare what it loads with what was set.
 * FaultyFileSystem sits between a Stores and a real or in-memory disk, counts the steps taken and
 * fails or crashes at a chosen one. Faults are armed after the store is opened, so the steps
 * counted belong to the save or clear under test. Log lines are checked as part of the behaviour.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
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

// Sorted because a directory iterator gives entries in no fixed order. The bare file names can be
// compared without knowing the temporary folder's path, and a folder that does not exist makes the
// iterator throw.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The top-level keys of a store file, in the order the file lists them.
std::vector<std::string> keysInFile(const fs::path& file) {
    std::vector<std::string> keys;
    std::ifstream in(file);
    // ordered_json keeps the keys as the file lists them. Plain json would sort them by name and
    // hide the very order being tested.
    const auto parsed = nlohmann::ordered_json::parse(in);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// A plain substring search over the captured lines, so a log searched with it needs capture turned
// on before the event it looks for.
bool anyLineMentions(const Log& log, const std::string& text) {
    for (const auto& line : log.captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The log and the file system are members so that they outlive the Stores a test makes in its
// body, which hold on to them. reopen() shares posix with the test's own Stores; a test that plays
// a second copy of the game makes a separate PosixFileSystem instead.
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
    // One value of each kind a record holds. The braces matter: {{"x", 1}} becomes the object
    // {"x": 1}, since its one element is a pair led by a string, while {"a", "b"} stays an array
    // of two strings.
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
    // An absent key gives an empty optional, which a caller can tell apart from a stored value.
    EXPECT_FALSE(loaded.get("absent").has_value());
}

// The file lists the keys in the order they were first written, across
// reopening, rewriting, erasing and clearing.
TEST_F(StoreTest, TheFileKeepsTheKeysInTheOrderTheyWereFirstWritten) {
    auto keysOnDisk = [this] { return keysInFile(tmp.path() / "order.json"); };
    using Keys = std::vector<std::string>;
    {
        Stores stores(tmp.path(), log, posix);
        Store& store = stores.open("order");
        // Deliberately not alphabetical: a file sorted by name would read alpha, beta, mid, zeta
        // and fail the check.
        for (const char* key : {"zeta", "alpha", "mid", "beta"}) store.set(key, 1);
        store.set("alpha", 2);  // a second write keeps the first place
        ASSERT_TRUE(store.flush().ok());
        EXPECT_EQ(keysOnDisk(), (Keys{"zeta", "alpha", "mid", "beta"}));
    }
    auto stores = reopen();
    Store& store = stores->open("order");
    // This key would sort first by name, yet it has to land last, because the order loaded from
    // the file comes before anything newly written.
    store.set("aaa", true);
    store.erase("mid");
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(keysOnDisk(), (Keys{"zeta", "alpha", "beta", "aaa"}));
    // Clearing must forget the old places as well as the values; the keys set next start a new
    // order of their own.
    store.clear();
    store.set("second", 1);
    store.set("first", 1);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(keysOnDisk(), (Keys{"second", "first"}));
}

// Replacing the whole record sets the order afresh, whatever was written
// before; the same record again writes nothing; one value too deep refuses it all.
TEST_F(StoreTest, ReplacingTheRecordWritesItInTheOrderGiven) {
    auto keysOnDisk = [this] { return keysInFile(tmp.path() / "whole.json"); };
    using Keys = std::vector<std::string>;
    using Entries = std::vector<std::pair<std::string, json>>;
    Stores stores(tmp.path(), log, posix);
    Store& store = stores.open("whole");
    store.set("late", 1);
    store.set("stale", 1);
    ASSERT_TRUE(store.flush().ok());
    // The key "first" comes twice: it keeps the place of its first entry and the value of its
    // last, so the record is first = 3, late = 2, last = 4. The key "late" loses the place it had
    // from the earlier writes, and "stale", not given, is dropped.
    store.replace(Entries{{"first", 1}, {"late", 2}, {"first", 3}, {"last", 4}});
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(keysOnDisk(), (Keys{"first", "late", "last"}));
    EXPECT_EQ(store.get("first"), json(3)) << "a key given twice keeps its last value";
    EXPECT_FALSE(store.get("stale").has_value());

    const auto written = fs::last_write_time(tmp.path() / "whole.json");
    // Moved back an hour so that a rewrite shows in the time stamp even if it comes within the
    // clock resolution of the file system.
    fs::last_write_time(tmp.path() / "whole.json", written - std::chrono::hours(1));
    store.replace(Entries{{"first", 3}, {"late", 2}, {"last", 4}});
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(fs::last_write_time(tmp.path() / "whole.json"), written - std::chrono::hours(1))
        << "the same record in the same order is no change";
    // Comparing values alone would see no difference here, so the store has to compare the order
    // of the keys too.
    store.replace(Entries{{"late", 2}, {"first", 3}, {"last", 4}});
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(keysOnDisk(), (Keys{"late", "first", "last"})) << "the same values in another order are a change";

    json deep = 1;
    // Wraps the number in kMaxRecordDepth arrays. The record's own object is one more level, which
    // takes the whole just past the bound. The explicit json::array is needed because braces alone
    // may be read as a copy of deep.
    for (int i = 0; i < kMaxRecordDepth; ++i) deep = json::array({deep});
    store.replace(Entries{{"fine", 1}, {"deep", deep}});
    EXPECT_TRUE(anyLineMentions(log, "nested deeper"));
    EXPECT_EQ(store.get("first"), json(3)) << "the refused record left the old one";
    EXPECT_FALSE(store.get("fine").has_value());
}

TEST_F(StoreTest, OpenGivesTheSameStoreAndChangesStayInMemoryUntilFlush) {
    Stores stores(tmp.path(), log, posix);
    Store& first = stores.open("vorlen");
    first.set("score", 70);
    Store& again = stores.open("vorlen");
    // The addresses are compared, not the contents: two Store objects for one name would each hold
    // changes the other does not see and overwrite each other's file.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.get("score"), json(70));
    EXPECT_FALSE(fs::exists(tmp.path() / "vorlen.json"));
    EXPECT_EQ(reopen()->open("vorlen").size(), 0u);
}

TEST_F(StoreTest, CreatesAMissingDataFolder) {
    // Two levels are missing, so making just the last folder would not be enough.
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
    // Used here as a step counter only; no fault is armed.
    FaultyFileSystem counting(posix);
    Stores stores(tmp.path(), log, counting);
    Store& store = stores.open("s");
    // Sets the step count back to zero, so that whatever opening the store took is not counted as
    // part of the flush.
    counting.clearFaults();

    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(counting.steps(), 0) << "a freshly loaded store was written again";
    store.set("k", 1);  // the value it already holds
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(counting.steps(), 0) << "rewriting an unchanged value was written";
    // A real change, to prove that the counter does see a write; without it the zero counts around
    // it would mean little.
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
    // Overwrites a key, so four calls leave three keys: a, b and c.
    store.set("a", 2);
    EXPECT_EQ(store.size(), 3u);
    store.erase("b");
    // Erasing a key that is not there is allowed and changes nothing: three keys less "b" leaves
    // two.
    store.erase("never-there");
    EXPECT_EQ(store.size(), 2u);
    ASSERT_TRUE(store.flush().ok());
    ASSERT_TRUE(fs::exists(tmp.path() / "part3111.json"));

    // Unlike set and erase, which wait for a flush, clear removes the file at once. The reopened
    // store below would otherwise still find the old record.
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
    // The old file is still on disk while the store in memory is empty. The store must remember
    // that difference as a pending change, or this flush would find nothing to do and the old
    // record would be back on the next run.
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
    // The sum is checked because the test does not depend on which store is written first: one of
    // the two fails and holds 0 keys on disk, the other holds 1.
    EXPECT_EQ(fresh->open("a").size() + fresh->open("b").size(), 1u)
        << "one store should have been written despite the other failing";
}

// ---- Interrupted and failing writes ----

const json kOldRecord = {{"lastFrame", 2}, {"array", {4, 1}}, {"once", false}};
// Going from the old record to this one takes each kind of change: lastFrame and array get new
// values, score is added, and "once" has to be erased. A mixture of the two records therefore
// equals neither.
const json kNewRecord = {{"lastFrame", 5}, {"array", {7, 4, 1}}, {"score", 1400}};

enum class Interruption { processCrash, powerCut };

// Where a write is interrupted: on the real disk a dying process loses only
// what it had not handed to the kernel yet; a power cut (modelled in memory)
// also loses every byte and name not yet synced.
struct CrashWorld {
    virtual ~CrashWorld() = default;
    virtual FileSystem& disk() = 0;
    // Does nothing by default, since bytes already handed to the kernel outlive the process; the
    // power cut overrides it.
    virtual void afterCrash() {}
    virtual std::vector<std::string> files() = 0;
    fs::path dir;
};

struct RealDisk : CrashWorld {
    // dir belongs to the base class, which is built before tmp, so it can be set only here in the
    // body, once the temporary folder exists.
    RealDisk() { dir = tmp.path(); }
    FileSystem& disk() override { return posix; }
    std::vector<std::string> files() override { return namesIn(dir); }
    testing::TempDir tmp;
    PosixFileSystem posix;
};

struct PowerCutDisk : CrashWorld {
    // The path exists in the memory file system only, so nothing is touched on the real disk.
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

// Without an old record, the state before the write is an empty store and no file, and an
// interrupted first save has to fall back to exactly that.
struct CrashCase {
    Interruption kind;
    bool had_old_record;
};

// googletest finds this by its name and argument type and uses it in failure messages; without it
// a CrashCase would be printed as raw bytes.
void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << (c.kind == Interruption::processCrash ? "process crash" : "power cut")
        << (c.had_old_record ? " over an old record" : " on the first save");
}

class StoreCrashTest : public ::testing::TestWithParam<CrashCase> {};

// Repeats the same save on a fresh disk, crashing at step 1, then 2 and so on, until the save gets
// through. After each crash a new Stores must load one of the two whole records and leave no
// temporary file beside it.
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
            // Written straight to the disk without the faulty layer, and closed at the end of this
            // block, before the interrupted run opens the same folder.
            Stores setup(world->dir, log, world->disk());
            for (const auto& [key, value] : kOldRecord.items()) setup.open("part3").set(key, value);
            ASSERT_TRUE(setup.flushAll().ok());
        }
        FaultyFileSystem faulty(world->disk());
        {
            Stores stores(world->dir, log, faulty);
            Store& store = stores.open("part3");
            ASSERT_EQ(store.data(), old_record);
            // Walks the separate copy and not the store's own data, which erase changes during the
            // loop.
            for (const auto& [key, value] : old_record.items())
                if (!kNewRecord.contains(key)) store.erase(key);
            for (const auto& [key, value] : kNewRecord.items()) store.set(key, value);
            // Armed after the changes in memory, so k counts steps of the flush alone.
            faulty.crashAt(k);
            Status flushed = store.flush();
            // This is the one way out of the endless loop. The status is looked at only here,
            // because a process that died in the middle would have nobody to read it.
            if (!faulty.crashed()) {
                // k is past the last step: the write went through.
                ASSERT_TRUE(flushed.ok()) << flushed.error();
                break;
            }
        }
        // The interrupted Stores is gone by now, so what follows depends on the disk alone.
        world->afterCrash();

        // The next run goes to the disk directly. Opening the store is also what tidies away a
        // temporary file left by the crash, which the count of files below relies on.
        Stores after(world->dir, log, world->disk());
        const json loaded = after.open("part3").data();
        if (loaded == old_record) {
            saw_old = true;
        } else if (loaded == kNewRecord) {
            saw_new = true;
        } else {
            ADD_FAILURE() << "loaded neither record: " << loaded.dump();
        }
        // An empty record can come only from a first save that did not take effect, and then no
        // file may exist. In the other cases there is exactly the store's own file.
        EXPECT_EQ(world->files().size(), loaded.empty() ? 0u : 1u)
            << "left behind: " << ::testing::PrintToString(world->files());
    }
    // The loop ends one past the last step: a write of six steps crashes for k = 1 to 6 and gets
    // through at k = 7. A small k would mean that steps are skipped or not counted.
    EXPECT_GT(k, 5) << "a write should take several steps (create, write, sync, close, rename, sync)";
    EXPECT_TRUE(saw_old);
    // The new record is not demanded after a power cut. The rename lasts only once the folder is
    // synced, and a cut at that last step may still bring the old name back.
    EXPECT_TRUE(saw_new || c.kind == Interruption::powerCut)
        << "a process dying after the rename should leave the new record";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, StoreCrashTest,
                         ::testing::Values(CrashCase{Interruption::processCrash, true},
                                           CrashCase{Interruption::processCrash, false},
                                           CrashCase{Interruption::powerCut, true},
                                           CrashCase{Interruption::powerCut, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // phrases from PrintTo, with their spaces, cannot serve here.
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
    // The new name is now durable but the bytes behind it are not, so after the cut /d/f is an
    // empty file: neither the old contents nor the new.
    ASSERT_TRUE(memory.syncDirectory("/d").ok());
    memory.powerLoss();
    EXPECT_EQ(memory.contents("/d/f"), "") << "unsynced bytes survived";

    memory.putDurable("/d/g", "old");
    auto h2 = memory.createFile("/d/tmp2");
    ASSERT_TRUE(memory.write(h2.value(), "new").ok());
    // The opposite half: the bytes are synced but the folder is not. The rename is undone and /d/g
    // is the old file again, and /d/tmp2 vanishes too, as its name was never synced either.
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
        // The steps are learned in a separate folder so that the record under test is not touched
        // by the rehearsal.
        testing::TempDir scratch;
        FaultyFileSystem counting(posix);
        Stores stores(scratch.path(), log, counting);
        stores.open("part3").set("k", 1);
        // Drops the steps taken while opening; the list then starts with the first step of the
        // write, which is also where failAt counts from below.
        counting.clearFaults();
        ASSERT_TRUE(stores.flushAll().ok());
        steps = counting.stepNames();
    }
    // Counted from 1, like k. For the steps create, write, sync, close, rename, sync the rename
    // has index 4, so rename_at is 5: failing steps 1 to 5 must leave the old record and failing
    // step 6 the new one.
    const auto rename_at = std::find(steps.begin(), steps.end(), "rename") - steps.begin() + 1;
    // If no step is named rename, find returns the end and rename_at is one more than the number
    // of steps, which this catches.
    ASSERT_LE(rename_at, static_cast<long>(steps.size()));

    for (int k = 1; k <= static_cast<int>(steps.size()); ++k) {
        SCOPED_TRACE("failing step " + std::to_string(k) + " (" + steps[k - 1] + ")");
        // Puts the old record back, because the previous round ended by saving the new one.
        testing::writeWholeFile(tmp.path() / "part3.json", kOldRecord.dump());
        FaultyFileSystem faulty(posix);
        // A log of its own for each round, so that a line from an earlier failure cannot satisfy
        // the check for this one.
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

// ---- Damaged and hostile store files ----

// What the store must do with what it finds under its file name.
enum class Outcome {
    loads,            // the record is read
    movedAside,       // kept as NAME.json.corrupt-1, exactly as it was; the store starts empty
    leftAlone,        // not a file of ours to move (a pipe, a device): untouched; the store starts empty
    cannotMoveAside,  // damaged, but the folder is read-only: untouched; the store starts empty
};

// Runs the rest of a scope without root's power to override file modes, so
// that an unreadable file or a read-only folder means what it says there.
class WithoutRootOverride {
public:
    WithoutRootOverride() : was_root_(::geteuid() == 0) {
        // The group has to go first: once the effective user is no longer root, the process may
        // not change its group. Only the effective ids change, so the destructor can take root
        // back.
        if (was_root_) dropped_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~WithoutRootOverride() {
        if (was_root_) {
            // In the reverse order, since the right to set the group comes back with the user. If
            // this fails, the process stops, because the remaining tests would otherwise run with
            // the wrong rights and a destructor has no result to report it with.
            if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
        }
    }
    // For a process that was not root there was nothing to give up, so that counts as success. A
    // test should assert this before relying on file modes.
    bool ok() const { return !was_root_ || dropped_; }

private:
    bool was_root_;
    bool dropped_ = false;
};

// Builds text, not a json value, so the depth can go far beyond what a record may hold: nested(2)
// is [[1]], two levels.
std::string nested(int levels, const std::string& inner = "1") {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

struct DamageCase {
    const char* what;
    // Puts the damage in place: `file` is the store's file in `dir`.
    std::function<void(const fs::path& dir, const fs::path& file)> make;
    Outcome outcome;
    // Compared only for Outcome::loads; for the other outcomes the store must simply be empty, so
    // their rows may leave it as {}.
    json record = json::object();  // what a loaded store holds
    // An empty string means that no particular line is asked for.
    const char* log_says = "";     // a line the store must log
    bool read_only_folder = false;
};

void bytesFile(const fs::path& file, const std::string& bytes) { testing::writeWholeFile(file, bytes); }

// The returned function owns the bytes, so a row can be built from a temporary string. Taking a
// std::string also lets contents hold a NUL, provided the row gives the length or appends the NUL
// itself, as a plain literal would end there.
auto bytes(std::string b) {
    return [b = std::move(b)](const fs::path&, const fs::path& file) { bytesFile(file, b); };
}

const std::string kValid = R"({"lastFrame": 4, "array": [3, 1]})";
const json kValidRecord = {{"lastFrame", 4}, {"array", {3, 1}}};

// Built once and kept, since one row holds a string of 50 MB. The two rows at the depth bound
// differ by one level: nested(31) inside the record's object makes 32 levels and loads, nested(32)
// makes 33 and is moved aside.
const std::vector<DamageCase>& damageCases() {
    static const std::vector<DamageCase> cases = {
        {"a record", bytes(kValid), Outcome::loads, kValidRecord},
        {"a record ending in a newline", bytes(kValid + "\n"), Outcome::loads, kValidRecord},
        {"a record nested 32 levels deep, the most we accept",
         bytes(R"({"lastFrame": 4, "clueArr": )" + nested(31) + "}"), Outcome::loads,
         {{"lastFrame", 4}, {"clueArr", json::parse(nested(31))}}},
        // Whole JSON records: numbers out of the game's ranges are for the
        // fields to refuse, one by one, not a reason to drop the whole record.
        {"a record with the top score", bytes(R"({"lastFrame": 5, "score": 2147483647})"), Outcome::loads,
         {{"lastFrame", 5}, {"score", 2147483647}}},
        {"a record with numbers no integer holds", bytes(R"({"timeCnt": 1e300, "gid": -1.5, "array": [3, 1e300]})"),
         Outcome::loads, {{"timeCnt", 1e300}, {"gid", -1.5}, {"array", {3, 1e300}}}},
        {"an empty file", bytes(""), Outcome::movedAside},
        {"garbage", bytes("\x89PNG\r\n\x1a\n not a record"), Outcome::movedAside},
        {"a truncated record", bytes(R"({"lastFrame": 3, "array": [1, 2)"), Outcome::movedAside},
        {"an array", bytes("[1, 2, 3]"), Outcome::movedAside},
        {"a scalar", bytes("3"), Outcome::movedAside},
        {"a string", bytes("\"x\""), Outcome::movedAside},
        {"null", bytes("null"), Outcome::movedAside},
        {"a 50 MB string", bytes("{\"clueArr\": \"" + std::string(50u << 20, 'x') + "\"}"), Outcome::movedAside,
         {}, "larger than"},
        {"NaN", bytes(R"({"timeCnt": NaN})"), Outcome::movedAside},
        {"1e400", bytes(R"({"timeCnt": 1e400})"), Outcome::movedAside},
        {"invalid UTF-8", bytes("{\"pframe\": \"\xff\xfe\"}"), Outcome::movedAside},
        {"a lone surrogate", bytes(R"({"pframe": "\ud800"})"), Outcome::movedAside},
        {"a record nested 33 levels deep", bytes(R"({"clueArr": )" + nested(32) + "}"), Outcome::movedAside,
         {}, "nested deeper than 32 levels"},
        {"lastFrame nested 100,000 levels deep", bytes(R"({"lastFrame": )" + nested(100000) + "}"),
         Outcome::movedAside, {}, "nested deeper"},
        {"clueArr nested 100,000 levels deep in objects",
         bytes(R"({"clueArr": )" + [] {
             // Two levels would read {"a":{"a":1}}. The text is well formed, with as many closing
             // braces as opening ones, so the depth alone is the reason to refuse it, this time
             // through objects and not arrays.
             std::string s;
             for (int i = 0; i < 100000; ++i) s += R"({"a":)";
             return s + "1" + std::string(100000, '}');
         }() + "}"),
         Outcome::movedAside, {}, "nested deeper"},
        {"a NUL byte inside", bytes(std::string("{\0}", 3)), Outcome::movedAside},
        {"a record, a NUL and garbage", bytes(std::string(R"({"lastFrame":4})") + '\0' + "garbage"),
         Outcome::movedAside, {}, "NUL byte"},
        {"a record and more text", bytes(R"({"lastFrame":4} {"lastFrame":5})"), Outcome::movedAside},
        {"a folder", [](const fs::path&, const fs::path& file) { fs::create_directory(file); }, Outcome::movedAside},
        {"a symlink loop", [](const fs::path&, const fs::path& file) { fs::create_symlink(file.filename(), file); },
         Outcome::movedAside},
        {"an unreadable file",
         [](const fs::path&, const fs::path& file) {
             bytesFile(file, kValid);
             // Taken away after the writing, as an unprivileged user could not fill the file once
             // its mode is gone.
             fs::permissions(file, fs::perms::none);
         },
         Outcome::movedAside, {}, "Permission denied"},
        {"a named pipe", [](const fs::path&, const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         Outcome::leftAlone, {}, "not a regular file"},
        {"a symlink to /dev/zero",
         [](const fs::path&, const fs::path& file) { fs::create_symlink("/dev/zero", file); }, Outcome::leftAlone,
         {}, "not a regular file"},
        {"a socket",
         [](const fs::path&, const fs::path& file) {
             int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // sun_path is a small array of fixed size. The strict comparison keeps a byte for the
             // terminating NUL, so that the strcpy below fits.
             ASSERT_LT(file.string().size(), sizeof addr.sun_path);
             std::strcpy(addr.sun_path, file.c_str());
             // Binding is what creates the socket's name in the folder. The name stays when the
             // descriptor is closed, so the store meets a socket with nobody behind it.
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             ::close(fd);
         },
         Outcome::leftAlone, {}, "not a regular file"},
        {"a folder under the temporary name, beside a record",
         [](const fs::path&, const fs::path& file) {
             bytesFile(file, kValid);
             // A folder cannot be unlinked like a leftover file. The store has to log that and
             // still load the good record beside it.
             fs::create_directory(file.string() + ".tmp");
         },
         Outcome::loads, kValidRecord, "cannot remove part3.json.tmp"},
        {"a record in a read-only folder", bytes(kValid), Outcome::loads, kValidRecord, "", true},
        {"a damaged file in a read-only folder", bytes("{\"lastFrame\": "), Outcome::cannotMoveAside, {},
         "could not move it aside", true},
    };
    return cases;
}

// Looks at the name itself and does not follow links, so a link to a device is reported as a link,
// a link loop is no error, and a missing file gives not_found.
fs::file_type typeAt(const fs::path& p) { return fs::symlink_status(p).type(); }

// Each row gets a folder of its own, has its damage put in place, is opened without root's rights,
// is checked against its outcome, and is then saved to, since damage must not stop the game from
// saving.
TEST(StoreDamagedFileTest, EachKindOfDamageIsLoadedMovedAsideOrLeftAlone) {
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.what);
        testing::TempDir tmp;
        const fs::path dir = tmp.path() / "data";
        fs::create_directory(dir);
        const fs::path file = dir / "part3.json";
        c.make(dir, file);
        const fs::file_type type_before = typeAt(file);
        const std::string bytes_before =
            type_before == fs::file_type::regular ? testing::readWholeFile(file) : std::string();
        // Searchable for the unprivileged user the store runs as below.
        fs::permissions(tmp.path(), fs::perms::all);
        // Takes away only the write bits. The folder can still be listed and searched, so the file
        // is found and read, but nothing in it can be created, renamed or removed.
        fs::permissions(dir, c.read_only_folder ? fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                                     fs::perms::others_write)
                                                : fs::perms::all);

        Log log;
        log.setCapture(true);
        PosixFileSystem posix;
        {
            // Declared before the Stores and so destroyed after it, which keeps the store's whole
            // life, its destructor included, without root's rights.
            WithoutRootOverride unprivileged;
            ASSERT_TRUE(unprivileged.ok()) << "cannot give up root's file-mode override";
            Stores stores(dir, log, posix);
            Store& store = stores.open("part3");

            const fs::path aside = dir / "part3.json.corrupt-1";
            switch (c.outcome) {
                case Outcome::loads:
                    EXPECT_EQ(store.data(), c.record);
                    // Checked before the save further down, which does replace the file.
                    EXPECT_EQ(testing::readWholeFile(file), bytes_before) << "the record file was changed";
                    EXPECT_FALSE(fs::exists(aside));
                    break;
                case Outcome::movedAside:
                    EXPECT_EQ(store.size(), 0u);
                    EXPECT_EQ(typeAt(file), fs::file_type::not_found) << "the damaged file is still in place";
                    EXPECT_EQ(typeAt(aside), type_before) << "the damaged file was not moved aside as it was";
                    if (type_before == fs::file_type::regular) {
                        // The size can be had without read permission, so the unreadable file is
                        // checked this far too.
                        EXPECT_EQ(fs::file_size(aside), bytes_before.size());
                        // AT_EACCESS asks about the effective ids. Without it the check would use
                        // the real ids, which are still root's here, and would say yes to a file
                        // that the read below cannot open.
                        if (::faccessat(AT_FDCWD, aside.c_str(), R_OK, AT_EACCESS) == 0) {
                            // Compares first and reports a bool, since EXPECT_EQ would print both
                            // strings on a mismatch, and one of them can be 50 MB long.
                            EXPECT_TRUE(testing::readWholeFile(aside) == bytes_before) << "the kept copy differs";
                        }
                    }
                    EXPECT_TRUE(anyLineMentions(log, "moved it to part3.json.corrupt-1")) << "the move was not logged";
                    break;
                case Outcome::leftAlone:
                case Outcome::cannotMoveAside:
                    EXPECT_EQ(store.size(), 0u);
                    // The type is all that can be compared here, because the names left alone
                    // include a pipe and a device link whose contents cannot be read through.
                    EXPECT_EQ(typeAt(file), type_before) << "it was not left alone";
                    EXPECT_FALSE(fs::exists(aside));
                    break;
            }
            if (*c.log_says) {
                EXPECT_TRUE(anyLineMentions(log, c.log_says)) << "no log line says " << c.log_says;
            }

            // Saving goes on; in a read-only folder it fails, and says so once
            // for a run of failures, whether or not a record is kept.
            store.set("lastFrame", 9);
            if (c.read_only_folder) {
                // Flushed twice, as the second failure is the one that must add no further log
                // line; the count below has to stay at 1.
                EXPECT_FALSE(store.flush().ok());
                EXPECT_FALSE(store.flush().ok());
                EXPECT_EQ(std::count_if(log.captured().begin(), log.captured().end(),
                                        [](const std::string& l) { return l.find("flush failed") != std::string::npos; }),
                          1);
                EXPECT_TRUE(anyLineMentions(log, fs::exists(file) ? "the previous record is kept"
                                                                  : "there is no earlier record on disk"));
            } else {
                // This has to work even where a pipe or a link was left in place, because the
                // finished temporary file is renamed over that name and nothing is written through
                // it.
                Status saved = store.flush();
                EXPECT_TRUE(saved.ok()) << saved.error();
                // The second Stores logs here, so its lines do not mix with those of the store
                // under test.
                Log quiet;
                Stores next_run(dir, quiet, posix);
                EXPECT_EQ(next_run.open("part3").get("lastFrame"), json(9)) << "the save did not reach the disk";
            }
        }
        // Makes the folder writable again, after root's rights are back, so that the temporary
        // folder can be removed with its contents.
        fs::permissions(dir, fs::perms::owner_all);
    }
}

TEST_F(StoreTest, WritingHoldsToTheSameDepthBoundAsReading) {
    // The deepest value a record may hold under a key, and one level more.
    const json deepest = json::parse(nested(kMaxRecordDepth - 1));
    const json too_deep = json::parse(nested(kMaxRecordDepth));
    {
        Stores stores(tmp.path(), log, posix);
        Store& store = stores.open("part3");
        store.set("clueArr", deepest);
        store.set("lastFrame", too_deep);
        EXPECT_FALSE(store.get("lastFrame").has_value()) << "a value too deep to read back was kept";
        EXPECT_TRUE(anyLineMentions(log, "refused to keep \"lastFrame\""));
        // The refused value does not make the flush fail: the rest of the record is saved without
        // it.
        ASSERT_TRUE(store.flush().ok());
    }
    // What was written is read back whole, not moved aside.
    EXPECT_EQ(reopen()->open("part3").data(), json({{"clueArr", deepest}}));
    // A plain value adds no level of its own.
    EXPECT_EQ(nestingDepth(json(3)), 0);
    // The outer object is level 1, the array under "a" level 2, the object in it level 3 and the
    // empty array under "b" level 4. An empty container counts like a full one, and the shallower
    // "c" does not lower the result.
    EXPECT_EQ(nestingDepth(json::parse(R"({"a": [1, {"b": []}], "c": 2})")), 4);
}

TEST_F(StoreTest, CorruptCopiesAreNumberedSoNoneIsOverwritten) {
    for (int run = 1; run <= 3; ++run) {
        testing::writeWholeFile(tmp.path() / "s.json", "broken " + std::to_string(run));
        // The Stores lives for this one statement, so each round is a separate run that finds one
        // more broken file and has to work out the next number from the folder, not from memory.
        reopen()->open("s");
    }
    EXPECT_EQ(namesIn(tmp.path()),
              (std::vector<std::string>{"s.json.corrupt-1", "s.json.corrupt-2", "s.json.corrupt-3"}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(testing::readWholeFile(tmp.path() / ("s.json.corrupt-" + std::to_string(n))),
                  "broken " + std::to_string(n));
}

TEST_F(StoreTest, TemporaryFileLeftByACrashIsRemovedOnOpen) {
    testing::writeWholeFile(tmp.path() / "s.json", kOldRecord.dump());
    // Holds a different lastFrame and is cut short, so reading it in place of the record, or
    // moving it aside as damaged, would show in the two checks below.
    testing::writeWholeFile(tmp.path() / "s.json.tmp", R"({"lastFrame": 9, "arr)");
    auto stores = reopen();
    Store& store = stores->open("s");
    EXPECT_EQ(store.data(), kOldRecord);
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"s.json"});
}

// ---- Names ----

class StoreBadNameTest : public StoreTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoreBadNameTest, GetsAMemoryOnlyStoreThatNeverTouchesTheDisk) {
    // One level below the temporary folder, so that a file written for "../escape" would land
    // beside "data", where the last check would see it.
    const fs::path dir = tmp.path() / "data";
    Stores stores(dir, log, posix);
    Store& store = stores.open(GetParam());
    EXPECT_FALSE(store.onDisk());
    EXPECT_TRUE(anyLineMentions(log, "invalid store name"));

    store.set("k", 1);
    EXPECT_EQ(store.get("k"), json(1));
    // A refused name still gives the same store each time, so values set through one call to open
    // are found by the next.
    EXPECT_EQ(&stores.open(GetParam()), &store);
    EXPECT_FALSE(store.flush().ok()) << "unsaved data reported as saved";
    // There is no file to remove, and clearing must not go looking for one under the refused name.
    store.clear();
    EXPECT_TRUE(namesIn(dir).empty());
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"data"});
}

// The string with the NUL is given its length of 5; without that it would end at the NUL and
// become "nul", a valid name. The 65 letters are one more than is allowed.
INSTANTIATE_TEST_SUITE_P(Names, StoreBadNameTest,
                         ::testing::Values("", "../escape", "a/b", "/tmp/abs", "a.b", "..",
                                           "with space", std::string("nul\0x", 5), "caf\xc3\xa9",
                                           std::string(65, 'x')));

TEST(StoreNameTest, AcceptsLettersDigitsUnderscoreDashUpTo64) {
    // The last name sits exactly on the limit of 64; the refused names above include one of 65.
    for (const std::string& name : std::vector<std::string>{"part3", "part3111", "vorlen", "A-z_09", std::string(64, 'x')})
        EXPECT_TRUE(Stores::isValidStoreName(name)) << name;
}

TEST(DataDirTest, FollowsXdgDataHomeThenHome) {
    struct Row {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME is used as it is. An empty or a relative one is passed over for
    // .local/share under HOME, so the folder never depends on where the game was started.
    for (const Row& row : {Row{"/xdg", "/home/u", "/xdg/escape-trio"},
                           Row{"", "/home/u", "/home/u/.local/share/escape-trio"},
                           Row{"relative/dir", "/home/u", "/home/u/.local/share/escape-trio"}}) {
        EXPECT_EQ(Stores::dataDirFrom(row.xdg, row.home), fs::path(row.expected))
            << "XDG_DATA_HOME=\"" << row.xdg << "\" HOME=\"" << row.home << "\"";
    }
}

}  // namespace
}  // namespace et

namespace et {
namespace {

// ---- Two copies, a folder that goes away, a disk that keeps failing ----

TEST_F(StoreTest, ASecondCopyOnTheFolderNeitherWritesNorTidiesIt) {
    // Kept open through the next block, because the lock on the folder lasts as long as this
    // Stores does.
    auto first = reopen();
    first->open("s").set("k", 1);
    ASSERT_TRUE(first->flushAll().ok());
    // The first copy's write in progress, under a name of its own.
    const fs::path live = tmp.path() / "s.json.tmp-99999-1";
    testing::writeWholeFile(live, "half a rec");

    PosixFileSystem other_process;  // descriptors of its own: the lock is another's
    Log other_log;
    other_log.setCapture(true);
    {
        Stores second(tmp.path(), other_log, other_process);
        EXPECT_TRUE(second.sharedWithAnotherCopy());
        EXPECT_FALSE(first->sharedWithAnotherCopy());
        Store& s = second.open("s");
        EXPECT_EQ(s.get("k"), json(1)) << "the second copy still reads";
        EXPECT_TRUE(fs::exists(live)) << "the second copy removed a live temporary file";
        s.set("k", 2);
        EXPECT_FALSE(s.flush().ok());
        // Clearing removes a file at once in a copy that owns the folder, so it needs the same
        // refusal as a flush; otherwise the first copy's record would be gone.
        s.clear();
        EXPECT_TRUE(anyLineMentions(other_log, "another copy of the game"));
    }
    // Read straight from the file, so that no further Stores takes part while the first still
    // holds the folder.
    EXPECT_EQ(parseRecord(testing::readWholeFile(tmp.path() / "s.json")).value(), json({{"k", 1}}))
        << "the second copy changed the first's record";

    // With the first copy gone, the next one holds the folder and tidies it.
    first.reset();
    Stores next(tmp.path(), other_log, other_process);
    EXPECT_FALSE(next.sharedWithAnotherCopy());
    // Tidying happens when the store is opened: the file spared while another copy held the folder
    // is now only a leftover.
    next.open("s");
    EXPECT_FALSE(fs::exists(live));
}

TEST_F(StoreTest, AWriteNeverGoesIntoAFileThatIsAlreadyThere) {
    Stores stores(tmp.path(), log, posix);
    // Opened before the files are planted, because opening a store removes leftover temporary
    // files with names like these.
    Store& s = stores.open("s");
    // A stranger's file under each name this process would try first.
    std::vector<fs::path> planted;
    for (int n = 1; n <= 2; ++n) {
        // A temporary name is made of the store's file name, the process id and a running number.
        // With 1 and 2 taken, the write has to move on to another number and neither reuse nor
        // empty what it finds.
        planted.push_back(tmp.path() / ("s.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
        testing::writeWholeFile(planted.back(), "not yours");
    }
    s.set("k", 1);
    ASSERT_TRUE(s.flush().ok());
    for (const fs::path& p : planted) EXPECT_EQ(testing::readWholeFile(p), "not yours") << p;
    EXPECT_EQ(reopen()->open("s").get("k"), json(1));
}

TEST_F(StoreTest, ADataFolderRemovedUnderTheGameIsMadeAgainAndTheSaveKept) {
    const fs::path dir = tmp.path() / "data";
    Stores stores(dir, log, posix);
    Store& s = stores.open("part3");
    s.set("lastFrame", 5);
    ASSERT_TRUE(s.flush().ok());
    // Removes the saved record and whatever marked the folder as held, so the next flush has to
    // make the folder, write the file and take hold of the folder again.
    fs::remove_all(dir);
    s.set("lastFrame", 6);
    Status saved = s.flush();
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_TRUE(anyLineMentions(log, "was gone; made it again"));
    // The record went with the folder, so a line saying that it was kept would be untrue.
    EXPECT_FALSE(anyLineMentions(log, "previous record is kept"));
    Log quiet;
    EXPECT_EQ(Stores(dir, quiet, posix).open("part3").get("lastFrame"), json(6));
    // The folder made again is held as the first was.
    PosixFileSystem other_process;
    // The Stores at the top is still alive, so a Stores on another file system object must find
    // the new folder taken.
    EXPECT_TRUE(Stores(dir, quiet, other_process).sharedWithAnotherCopy());
}

TEST_F(StoreTest, ASaveThatKeepsFailingIsLoggedOnceAndItsRecoveryWithTheCount) {
    const fs::path dir = tmp.path() / "data";
    fs::create_directory(dir);
    // Searchable, not writable, for the unprivileged user the saves run as.
    fs::permissions(tmp.path(), fs::perms::all);
    fs::permissions(dir, fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    Stores stores(dir, log, posix);
    Store& s = stores.open("part3");
    {
        WithoutRootOverride unprivileged;
        ASSERT_TRUE(unprivileged.ok());
        for (int n = 0; n < 50; ++n) {
            // A new value each round, so that each flush has something to write and really tries.
            s.set("score", n);
            EXPECT_FALSE(s.flush().ok());
        }
    }
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_TRUE(s.flush().ok());
    const auto& lines = log.captured();
    // Counts the lines naming this store: one for the first of the fifty failures and one for the
    // recovery.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("store part3") != std::string::npos; }),
              2)
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(anyLineMentions(log, "there is no earlier record on disk"));
    EXPECT_TRUE(anyLineMentions(log, "saved again, after 50 failed saves"));
}

TEST_F(StoreTest, ClearingAStoreNeverSavedTouchesNoFile) {
    FaultyFileSystem faulty(posix);
    Stores stores(tmp.path(), log, faulty);
    Store& s = stores.open("s");
    s.set("k", 1);
    // Any step at all would fail and leave a line in the log, so both checks below would notice an
    // attempt to remove a file that never existed.
    faulty.failAt(1);
    s.clear();
    EXPECT_EQ(faulty.steps(), 0) << ::testing::PrintToString(faulty.stepNames());
    EXPECT_FALSE(anyLineMentions(log, "could not remove"));
}

TEST_F(StoreTest, TheNewestDamagedFilesAreKeptAndTheOldestDeleted) {
    for (int n = 1; n <= 25; ++n)
        testing::writeWholeFile(tmp.path() / ("s.json.corrupt-" + std::to_string(n)), "old " + std::to_string(n));
    testing::writeWholeFile(tmp.path() / "s.json", "newly broken");
    // The highest number present is 25, so the new copy becomes 26. Keeping 20 then means 7 to 26,
    // and the copies 1 to 6 are deleted.
    reopen()->open("s");
    EXPECT_EQ(testing::readWholeFile(tmp.path() / "s.json.corrupt-26"), "newly broken");
    const std::vector<std::string> names = namesIn(tmp.path());
    // Twenty names in the whole folder also shows that s.json itself is no longer there.
    EXPECT_EQ(names.size(), 20u) << ::testing::PrintToString(names);
    for (int n = 7; n <= 25; ++n)
        EXPECT_TRUE(fs::exists(tmp.path() / ("s.json.corrupt-" + std::to_string(n)))) << n;
    // A number no copy could have reached is not ours: it neither stops the
    // next copy from being kept nor is counted among the kept.
    testing::writeWholeFile(tmp.path() / "s.json.corrupt-18446744073709551615", "planted");
    testing::writeWholeFile(tmp.path() / "s.json", "broken again");
    reopen()->open("s");
    // The next number is 27, one past the last real copy; had the planted name been counted, it
    // would have been taken as the newest.
    EXPECT_EQ(testing::readWholeFile(tmp.path() / "s.json.corrupt-27"), "broken again");
    EXPECT_TRUE(fs::exists(tmp.path() / "s.json.corrupt-18446744073709551615"));
}

}  // namespace
}  // namespace et

namespace et {
namespace {

TEST_F(StoreTest, OnAFullDiskTheOldRecordStaysAndTheLogSaysSoOnce) {
    {
        // Closed at the end of this block, so the record is on disk and the folder free before the
        // failing Stores opens it.
        auto setup = reopen();
        for (const auto& [key, value] : kOldRecord.items()) setup->open("part3").set(key, value);
        ASSERT_TRUE(setup->flushAll().ok());
    }
    FaultyFileSystem faulty(posix);
    Stores stores(tmp.path(), log, faulty);
    Store& s = stores.open("part3");
    // Fails each step of this name until the faults are cleared, unlike failAt, which picks a
    // single step by its number.
    faulty.failEvery("write");
    for (int n = 0; n < 30; ++n) {
        s.set("score", n);
        EXPECT_FALSE(s.flush().ok());
    }
    // Each of the 30 tries had created its temporary file before the write failed, so each had to
    // remove its own again.
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"part3.json"}) << "a temporary file was left behind";
    EXPECT_EQ(reopen()->open("part3").data(), kOldRecord);
    const auto& lines = log.captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("flush failed") != std::string::npos; }),
              1);
    EXPECT_TRUE(anyLineMentions(log, "the previous record is kept"));
    // Room again: the pending changes are saved and the recovery logged with the count.
    faulty.clearFaults();
    ASSERT_TRUE(s.flush().ok());
    EXPECT_TRUE(anyLineMentions(log, "saved again, after 30 failed saves"));
    // The 30 failed rounds set 0 to 29, and the one flush that gets through saves the latest
    // value.
    EXPECT_EQ(reopen()->open("part3").get("score"), json(29));
}

}  // namespace
}  // namespace et
