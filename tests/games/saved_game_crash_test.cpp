// Each game's whole saved record, interrupted at every step of its save: by
// the process dying (on the real disk) and by a power cut (in memory, where
// whatever was not synced is lost). The next start finds the old record or
// the new one, whole: never a mix, never an empty file.
#include <gtest/gtest.h>

#include "games/slot_games.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/fields.h"
#include "platform/store.h"
#include "platform/testing/faulty_file_system.h"
#include "platform/testing/memory_file_system.h"
#include "../platform/temp_dir.h"

namespace et {
namespace {

using nlohmann::json;

// The state class's fields as saved: at their defaults, or with every flag
// set and every count moved (a game far along).
json recordOf(const SlotGame& game, bool far_along) {
    const std::unique_ptr<GameState> state = game.make_state();
    json record = json::object();
    for (const FieldSet::Field& f : state->fields().fields()) {
        json v = f.get();
        if (far_along && v.is_boolean()) v = true;
        if (far_along && v.is_number_integer()) v = v.get<long long>() + 1;
        record[f.name] = v;
    }
    record["lastFrame"] = far_along ? 6 : 4;
    return record;
}

void writeWhole(Store& store, const json& record) {
    std::vector<std::pair<std::string, json>> entries;
    for (const auto& [key, value] : record.items()) entries.emplace_back(key, value);
    store.replace(entries);
}

struct Disk {
    virtual ~Disk() = default;
    virtual FileSystem& fs() = 0;
    virtual void crashed() {}
    std::filesystem::path dir;
};
struct RealDisk : Disk {
    RealDisk() { dir = tmp.path(); }
    FileSystem& fs() override { return posix; }
    testing::TempDir tmp;
    PosixFileSystem posix;
};
struct PowerCut : Disk {
    PowerCut() { dir = "/saves"; }
    FileSystem& fs() override { return memory; }
    void crashed() override { memory.powerLoss(); }
    MemoryFileSystem memory;
};

TEST(SavedGameCrash, EveryGamesRecordIsOldOrNewAfterACrashAtAnyStepOfItsSave) {
    for (const SlotGame& game : slotGames()) {
        if (!game) continue;
        const json old_record = recordOf(game, false), new_record = recordOf(game, true);
        for (bool power_cut : {false, true}) {
            int steps = 0;
            for (int k = 1;; ++k) {
                SCOPED_TRACE(std::string(game.store_name) + (power_cut ? " power cut" : " process crash") +
                             " at step " + std::to_string(k));
                std::unique_ptr<Disk> disk = power_cut ? std::unique_ptr<Disk>(std::make_unique<PowerCut>())
                                                       : std::make_unique<RealDisk>();
                Log log;
                {
                    Stores setup(disk->dir, log, disk->fs());
                    writeWhole(setup.open(game.store_name), old_record);
                    ASSERT_TRUE(setup.flushAll().ok());
                }
                FaultyFileSystem faulty(disk->fs());
                bool crashed = false;
                {
                    Stores stores(disk->dir, log, faulty);
                    Store& store = stores.open(game.store_name);
                    ASSERT_EQ(store.data(), old_record);
                    writeWhole(store, new_record);
                    faulty.crashAt(k);
                    const Status flushed = store.flush();
                    crashed = faulty.crashed();
                    if (!crashed) {
                        ASSERT_TRUE(flushed.ok()) << flushed.error();
                    }
                }
                if (!crashed) {
                    steps = k - 1;
                    break;
                }
                disk->crashed();
                Stores after(disk->dir, log, disk->fs());
                const json loaded = after.open(game.store_name).data();
                EXPECT_TRUE(loaded == old_record || loaded == new_record)
                    << "neither record: " << loaded.dump().substr(0, 200);
            }
            EXPECT_GE(steps, 6) << "a save is create, write, sync, close, rename and a sync of the folder";
        }
    }
}

}  // namespace
}  // namespace et
