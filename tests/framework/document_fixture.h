#pragma once
// A game document hosted on a bare stage, for the framework's tests: a real
// store folder, recorded sound, box-shaped art, and a shell stand-in that
// only says which document it hosts.
#include <memory>

#include "../platform/temp_dir.h"
#include "framework/game_document.h"
#include "framework/shell_host.h"
#include "games/slot_games.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "platform/testing/box_shapes.h"
#include "platform/testing/recording_sound.h"
#include "shell/my_var.h"

namespace et::testing {

class StandInShell : public Clip, public ShellHost {
public:
    void ListenerFun() override {}
    GameDocument* hostedGame() const override { return doc; }
    GameDocument* doc = nullptr;
};

// What a hosted document runs on: a real store folder, recorded sound and
// box-shaped art, with time moved only by wait().
struct DocumentServices {
    void wait(TimeMs ms) {
        rt.scheduler.advanceTo(rt.now_ms() + ms);
        rt.disposeRetired();
    }

    TempDir dir;
    Log log;
    PosixFileSystem fs;
    Stores stores{dir.path(), log, fs};
    BoxShapes shapes;
    RecordingSound sound{log};
    Runtime rt{log, Services{.sound = &sound, .stores = &stores, .shapes = &shapes}};
};

struct DocumentFixture : DocumentServices {
    explicit DocumentFixture(const std::vector<SlotGame>& games) : games_(games) {
        MyVar::fields().resetAll();
        log.setCapture(true);
        shell = static_cast<StandInShell*>(&rt.stage.setRoot(std::make_unique<StandInShell>()));
    }
    ~DocumentFixture() { rt.stage.clear(); }

    // Creates slot `slot`'s document and shows its play screen.
    GameDocument& host(int slot) {
        if (doc) {
            shell->removeChild(doc);
            rt.disposeRetired();
        }
        doc = &static_cast<GameDocument&>(shell->addChild(games_[slot].make(stores)));
        shell->doc = doc;
        doc->gotoAndStop(GameDocument::kPlayPage);
        return *doc;
    }
    // A new game, to its first scene.
    GameDocument& startNewGame(int slot) {
        GameDocument& d = host(slot);
        d.playNow1();
        d.gotoAndStop("main");
        return d;
    }
    Store& store(int slot) { return stores.open(games_[slot].store_name); }
    bool logged(const std::string& part) const {
        for (const std::string& l : log.captured())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    const std::vector<SlotGame>& games_;
    StandInShell* shell = nullptr;
    GameDocument* doc = nullptr;
};

}  // namespace et::testing
