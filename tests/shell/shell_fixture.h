#pragma once
// A shell on a test clock with every picture a 100 x 100 box, taken through
// splash, title and intro to the level menu as a player would, with taps
// delivered where a finger would land.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../platform/temp_dir.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/vorlen3.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/vorlen1.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/vorlen2.h"
#include "games/slot_games.h"
#include "platform/art_shapes.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "platform/testing/recording_links.h"
#include "platform/testing/recording_sound.h"
#include "platform/testing/scripted_network.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "shell/shell_clips.h"
#include "shell/shell_settings.h"

namespace et::test {

class EveryArtIsABox : public ArtShapes {
public:
    static constexpr double kSide = 100;
    Rect bounds(const std::string& art_id) override { return art_id.empty() ? Rect{} : Rect{0, 0, kSide, kSide}; }
    bool contains(const std::string& art_id, double x, double y) override { return bounds(art_id).contains(x, y); }
    bool overlap(const Clip&, const Clip&) override { return false; }
};

// The shell's flags are its class's own; each game's state is its document's.
inline void resetAllState() { MyVar::fields().resetAll(); }

// Long enough for the loading animation (1 s wait, 220 frames) and the unlock after it.
constexpr TimeMs kLoadingMs = 10000;
// Long enough for a 20 ms sound-panel tween.
constexpr TimeMs kPanelTweenMs = 100;

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        resetAllState();
        log.setCapture(true);
    }
    ~ShellTest() override {
        rt.stage.clear();
        resetAllState();
    }

    // Splash, title, intro, level menu: as the player goes through them.
    void SetUp() override {
        shell = static_cast<Ads*>(&rt.stage.setRoot(std::make_unique<Ads>(gameFactories(slotGames()))));
        wait(4000);
        ASSERT_EQ(shell->currentLabel(), "ends") << "the splash has ended on the title";
        ASSERT_TRUE(tap(shell->child("play_btn")));
        ASSERT_TRUE(tap(shell->child("next_btns")));
        ASSERT_EQ(shell->currentFrame(), Ads::kLevelMenuFrame);
    }

    void wait(TimeMs ms) {
        rt.scheduler.advanceTo(rt.now_ms() + ms);
        rt.disposeRetired();
    }

    // A finger down and up in the middle of the clip's picture, if that is
    // where the stage finds it.
    ::testing::AssertionResult tap(Clip* c) {
        if (!c) return ::testing::AssertionFailure() << "no such clip";
        const Point p = Stage::toStage(*c).apply({EveryArtIsABox::kSide / 2, EveryArtIsABox::kSide / 2});
        Clip* hit = rt.stage.hitTest(p);
        bool inside = false;
        for (Clip* h = hit; h && !inside; h = h->parent()) inside = h == c;
        if (!inside)
            return ::testing::AssertionFailure()
                   << c->name() << " cannot be tapped at (" << p.x << ", " << p.y << "): the stage finds "
                   << (hit ? hit->name() : std::string("nothing"));
        rt.stage.pointerDown(p);
        rt.stage.pointerUp(p);
        rt.disposeRetired();
        return ::testing::AssertionSuccess();
    }
    // A tap delivered to the control itself, for controls a finger cannot reach.
    void fireTap(Clip& c) {
        c.dispatch(Event{EventType::Tap, &c, &c});
        rt.disposeRetired();
    }

    SlotButton* slot(int n) const {
        Clip* menu = shell->child("lmc");
        return menu ? dynamic_cast<SlotButton*>(menu->child("m" + std::to_string(n))) : nullptr;
    }
    Clip* red2() const { return shell->child("red2"); }
    GameDocument* game() const { return shell->currentSWF; }
    Clip* control(const char* name) const { return game() ? game()->child(name) : nullptr; }
    Clip* soundPanel(const char* name) const { return shell->child("mute_bg")->child(name); }
    Clip* homeDialog() const { return shell->child("HomeMc"); }

    ::testing::AssertionResult loadSlot(int n) {
        if (auto r = tap(slot(n)); !r) return r;
        wait(kLoadingMs);
        if (!game()) return ::testing::AssertionFailure() << "slot " << n << " hosts no game";
        if (game()->currentFrame() != GameDocument::kPlayPage)
            return ::testing::AssertionFailure() << "the game is on frame " << game()->currentFrame();
        return ::testing::AssertionSuccess();
    }
    // play_btn, then next_btns: the first scene with both clocks running.
    ::testing::AssertionResult startNewGame() {
        if (auto r = tap(control("play_btn")); !r) return r;
        if (auto r = tap(control("next_btns")); !r) return r;
        if (game()->currentLabel() != "main")
            return ::testing::AssertionFailure() << "the game shows " << game()->currentLabel();
        return ::testing::AssertionSuccess();
    }
    bool clocksRunning() const {
        return game() && rt.scheduler.pending(game()->tInt) && rt.scheduler.pending(game()->gid);
    }
    void saveEarlierGame(const char* store_name) {
        Store& s = stores.open(store_name);
        s.set("lastFrame", 5);
        s.set("score", 140);
        s.set("timeCnt", 300);
        ASSERT_TRUE(s.flush().ok());
    }
    std::filesystem::path storeFile(const char* store_name) const {
        return dir.path() / (std::string(store_name) + ".json");
    }

    testing::TempDir dir;
    Log log;
    PosixFileSystem fs;
    Stores stores{dir.path(), log, fs};
    EveryArtIsABox shapes;
    RecordingSound sound{log};
    RecordingLinks links{&log};
    ScriptedNetwork network;
    Runtime rt{log, Services{.sound = &sound, .stores = &stores, .links = &links, .network = &network,
                             .shapes = &shapes}};
    Ads* shell = nullptr;
};

}  // namespace et::test
