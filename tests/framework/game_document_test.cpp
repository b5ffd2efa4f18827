// The game document contract, for each of the three games: the play-screen
// values and the new-game reset, starting and ending a game, the final page,
// sound effects, and showing a saved scene. The shell is a stand-in that only
// counts how often the document asks it to wire its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "framework/shell_host.h"
#include "games/slot_games.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/vorlen3.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/vorlen1.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/vorlen2.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "platform/testing/box_shapes.h"
#include "platform/testing/recording_sound.h"
#include "shell/my_var.h"

namespace et {
namespace {

// The outermost clip: hosts one document and counts ListenerFun calls.
class CountingShell : public Clip, public ShellHost {
public:
    // Tests take this count just before a page change and compare it afterwards, so calls made
    // while the document was being hosted do not disturb them.
    void ListenerFun() override { ++listener_calls; }
    GameDocument* hostedGame() const override { return doc; }
    int listener_calls = 0;
    // Not owned: the clip tree holds the document, and host() points this at the new one once it
    // is added.
    GameDocument* doc = nullptr;
};

// What differs between the three games. The tests take their expected values from these rows, so a
// change to a game's item count, pages or store name has to be matched here.
struct GameRow {
    const char* name;
    GameFactory make;
    // The number of item clips in the bar, md1 upwards, and also the value the document's total
    // field returns to on a reset.
    int total;
    // The frame right after the last scene. The saved-scene test reads scenes[f - kFirstScene] for
    // each frame below this one, so final_frame less the number of scenes has to equal
    // kFirstScene: 8 - 4, 10 - 6 and 7 - 3 all give 4.
    int final_frame;
    std::vector<std::string> scenes;
    const char* store;
    bool clue_reset;             // resetvaribl also resets clueArr and cpp
    bool flags_on_instructions;  // the eight session flags are cleared on page 3, not 2
};

// googletest finds this by argument lookup when it prints a parameter. Without it, a failing test
// would show the row as raw bytes instead of the game's name.
void PrintTo(const GameRow& row, std::ostream* os) { *os << row.name; }

const GameRow kGames[] = {
    {"VORLEN3", [](Stores& s) { return std::make_unique<VORLEN3>(s); }, 37, 8, {"main", "f1", "f2", "f3"}, "part3",
     true, false},
    {"VORLEN1", [](Stores& s) { return std::make_unique<VORLEN1>(s); }, 26, 10, {"main", "f1", "f2", "f3", "f4", "f5"},
     "part3111", true, false},
    {"VORLEN2", [](Stores& s) { return std::make_unique<VORLEN2>(s); }, 22, 7, {"main", "f1", "f2"}, "vorlen", false,
     true},
};

// MyVar's fields are reached without an object, so values one test leaves there would be seen by
// the next. The fixture resets them on both sides of a test.
void resetAllState() { MyVar::fields().resetAll(); }

// The flags the play screen (or VORLEN2's instructions page) clears.
bool GameDocument::*const kSessionFlags[] = {
    &GameDocument::gameExitPause, &GameDocument::gametimePause, &GameDocument::gameStart,
    &GameDocument::gameStatus,    &GameDocument::saveState,     &GameDocument::timeback,
    &GameDocument::timedeactive,  &GameDocument::gametimeStart,
};
// Has to stay in the same order as kSessionFlags: the loops use one index for both arrays, and a
// shifted entry would blame the wrong flag in a failure message.
const char* const kSessionFlagNames[] = {"gameExitPause", "gametimePause", "gameStart",    "gameStatus",
                                         "saveState",     "timeback",      "timedeactive", "gametimeStart"};

// Runs each test once per row of kGames. The services are a base class, so the stores and the
// runtime exist before the constructor body uses them and are still there when the destructor body
// clears the stage.
class GameDocumentTest : public ::testing::TestWithParam<GameRow>, protected testing::DocumentServices {
protected:
    GameDocumentTest() {
        resetAllState();
        log.setCapture(true);
        shell = static_cast<CountingShell*>(&rt.stage.setRoot(std::make_unique<CountingShell>()));
    }
    ~GameDocumentTest() override {
        // The clips have to go while the runtime, sound and stores they were built on still exist;
        // those are destroyed only after this body ends.
        rt.stage.clear();
        resetAllState();
    }

    const GameRow& game() const { return GetParam(); }

    // Creates the document in the shell, as loading does, and shows its play screen.
    GameDocument& host() {
        doc = &static_cast<GameDocument&>(shell->addChild(game().make(stores)));
        // Set before the play screen is shown, because that page calls the shell to wire its
        // buttons and hostedGame() must already answer with the new document.
        shell->doc = doc;
        doc->gotoAndStop(GameDocument::kPlayPage);
        return *doc;
    }

    // The same record the document works on: what a test sets here is what GoFun and loadFun read,
    // and what the document clears shows in size().
    Store& store() { return stores.open(game().store); }
    // The hosted document's state.
    FieldSet& state() { return doc->state().fields(); }
    std::filesystem::path storeFile() const { return dir.path() / (std::string(game().store) + ".json"); }
    // A record on disk from an earlier session.
    void saveEarlierGame() {
        store().set("lastFrame", 5);
        store().set("score", 140);
        // The flush puts the record on disk, so a later check that the file is gone proves it was
        // removed. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store().flush().ok());
        ASSERT_TRUE(std::filesystem::exists(storeFile()));
    }

    static void fire(Clip& c, EventType type) {
        // The event goes straight to the clip as both target and current, so no pointer position
        // or hit test decides who receives it.
        c.dispatch(Event{type, &c, &c});
    }
    std::vector<RecordingSound::Event> soundEventsOf(RecordingSound::Event::Kind kind) const {
        std::vector<RecordingSound::Event> out;
        for (const auto& e : sound.events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }

    CountingShell* shell = nullptr;
    GameDocument* doc = nullptr;
};

// Becomes the last part of the test's name, for which googletest accepts only letters, digits and
// underscores, and no two rows alike.
std::string rowName(const ::testing::TestParamInfo<GameRow>& info) { return info.param.name; }

// ---------------------------------------------------------------- new-game values

TEST_P(GameDocumentTest, ResetviariblRestoresNewGameValues) {
    GameDocument& d = host();
    d.array = {4, 9};
    d.score = 350;
    d.once = d.mutStart = d.bg_mut = d.ef_mut = true;
    // The two unread flags are set by their keys, as a script sets them.
    ASSERT_TRUE(d.setField("coomonboo", true));
    ASSERT_TRUE(d.setField("abcdefgh", true));
    // The values set here differ from the new-game ones, or the checks below would pass without a
    // reset: 3 is no game's total (37, 26 or 22).
    d.total = 3;
    d.ans = 12;
    d.valx = 40;
    d.valy = 80;
    d.clueArr = {"IV", "VII"};
    d.cpp = 2;

    d.resetvaribl();

    EXPECT_TRUE(d.array.empty());
    EXPECT_EQ(d.score, 0);
    // The pairs hold copies of the flags, so the list has to be built after resetvaribl has run,
    // not before.
    const std::pair<bool, const char*> flags[] = {{d.once, "once"},
                                                  {d.field("coomonboo") == nlohmann::json(true), "coomonboo"},
                                                  {d.field("abcdefgh") == nlohmann::json(true), "abcdefgh"},
                                                  {d.mutStart, "mutStart"},
                                                  {d.bg_mut, "bg_mut"},
                                                  {d.ef_mut, "ef_mut"}};
    for (const auto& [flag, name] : flags) EXPECT_FALSE(flag) << name;
    EXPECT_EQ(d.total, game().total);
    EXPECT_EQ(d.ans, 0);
    EXPECT_EQ(d.valx, 0);
    EXPECT_EQ(d.valy, 0);
    if (game().clue_reset) {
        // A new game's clue list is one empty string, not an empty list; loadFun falls back to the
        // same value.
        EXPECT_EQ(d.clueArr, std::vector<std::string>{""});
        EXPECT_EQ(d.cpp, 0);
    } else {
        // Slot 3's clips read the clue list across a new game.
        EXPECT_EQ(d.clueArr, (std::vector<std::string>{"IV", "VII"}));
        EXPECT_EQ(d.cpp, 2);
    }
}

TEST_P(GameDocumentTest, PlayScreenShowsPlayScreenValuesAndStopsOldClocks) {
    GameDocument& d = host();
    d.gotoAndStop("main");
    int countdown_ticks = 0, score_ticks = 0;
    d.tInt = d.every(1000, [&] { ++countdown_ticks; });
    d.gid = d.every(1000, [&] { ++score_ticks; });
    d.timeCnt = 300;
    d.score = 420;
    d.once = d.bg_mut = d.ef_mut = d.mutStart = d.DragClip = true;
    d.array = {3};
    d.total = 1;
    d.Rstr = "f1";
    d.Tstr = "f2";
    d.clueArr = {"x"};
    d.cpp = 4;
    for (auto flag : kSessionFlags) d.*flag = true;
    // Read after the scene change, so the comparison below counts only the call made by returning
    // to the play screen.
    const int calls_before = shell->listener_calls;

    d.gotoAndStop("playpage");

    EXPECT_EQ(d.currentFrame(), GameDocument::kPlayPage);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_FALSE(d.tInt);
    EXPECT_FALSE(d.gid);
    EXPECT_EQ(d.score, 0);
    EXPECT_EQ(d.total, game().total);
    EXPECT_TRUE(d.array.empty());
    EXPECT_FALSE(d.once);
    EXPECT_FALSE(d.bg_mut);
    EXPECT_FALSE(d.ef_mut);
    EXPECT_FALSE(d.mutStart);
    EXPECT_FALSE(d.DragClip);
    EXPECT_EQ(d.Rstr, "");
    EXPECT_EQ(d.Tstr, "");
    // Expected of all three games. VORLEN2's resetvaribl leaves clueArr and cpp alone, so there
    // the play screen has to clear them apart from that call.
    EXPECT_EQ(d.clueArr, std::vector<std::string>{""});
    EXPECT_EQ(d.cpp, 0);
    // No row is exempt here: the eight flags end up false on the play screen in VORLEN2 as well,
    // whatever its flags_on_instructions says about the next page.
    for (std::size_t i = 0; i < std::size(kSessionFlags); ++i)
        EXPECT_FALSE(d.*kSessionFlags[i]) << kSessionFlagNames[i];
    EXPECT_EQ(shell->listener_calls, calls_before + 1) << "the play screen asks the shell to wire its buttons";

    Clip* play = d.child("play_btn");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->handCursor);
    EXPECT_TRUE(play->focusable) << "Tab reaches the play screen's buttons";
    EXPECT_TRUE(play->hasListener(EventType::Press, d, "playNow1"));

    // Clocks whose handles were cleared must not go on running unseen.
    wait(3000);
    // A clock still running would have ticked three times in these 3000 ms, so zero shows that the
    // timers were cancelled and not merely that the handles were emptied.
    EXPECT_EQ(countdown_ticks, 0);
    EXPECT_EQ(score_ticks, 0);
}

TEST_P(GameDocumentTest, SessionFlagsAreClearedOnInstructionsPageOnlyInSlot3) {
    GameDocument& d = host();
    for (auto flag : kSessionFlags) d.*flag = true;
    const int calls_before = shell->listener_calls;

    d.gotoAndStop("instrcutionpage");

    EXPECT_EQ(d.currentFrame(), GameDocument::kInstructions);
    // The flags were set to true after the play screen was shown. VORLEN2's row therefore expects
    // false, and the other two expect the true they went in with.
    for (std::size_t i = 0; i < std::size(kSessionFlags); ++i)
        EXPECT_EQ(d.*kSessionFlags[i], !game().flags_on_instructions) << kSessionFlagNames[i];
    EXPECT_EQ(shell->listener_calls, calls_before + 1) << "the instructions page wires next_btns through the shell";
}

TEST_P(GameDocumentTest, ResumeButtonShowsWhetherASavedGameExists) {
    {
        GameDocument& d = host();
        Clip* load = d.child("loadbtn");
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->currentFrame(), 2) << "no saved game: inactive";
        // Unlike the host() of DocumentFixture, this one does not remove an earlier document, so
        // the first has to be taken out and disposed of before the second is hosted.
        shell->removeChild(&d);
        rt.disposeRetired();
    }
    saveEarlierGame();
    GameDocument& d = host();
    Clip* load = d.child("loadbtn");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentFrame(), 1) << "a saved game: active";
}

// ---------------------------------------------------------------- new game

TEST_P(GameDocumentTest, PlayButtonClearsTheSavedGameAndShowsInstructions) {
    saveEarlierGame();
    GameDocument& d = host();
    // The live state gets 6 while the record on disk has 5. Reading 6 after the press shows that
    // the state was neither reset to 0 nor reloaded from the store.
    state().set("lastFrame", 6);
    state().set("TopCount", 3);
    state().set("HitClip", true);
    d.score = 77;
    sound.clearEvents();

    Clip* play = d.child("play_btn");
    ASSERT_NE(play, nullptr);
    fire(*play, EventType::Press);
    rt.disposeRetired();
    // Over a saved game it asks first, and nothing is lost until the answer is yes.
    EXPECT_EQ(d.currentLabel(), "playpage");
    Clip* ask = d.child("restart_ask");
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->visible());
    EXPECT_GT(store().size(), 0u);
    EXPECT_EQ(*state().get("lastFrame"), 6);
    EXPECT_EQ(d.score, 77);
    // Cleared a second time so that the single Button sound counted at the end belongs to the yes
    // answer and not to the first press.
    sound.clearEvents();
    // The answer listens for a tap, while the play button above takes a press; the other event
    // type would not stand in for it.
    fire(*ask->child("restart_yes"), EventType::Tap);
    rt.disposeRetired();

    EXPECT_EQ(d.currentLabel(), "instrcutionpage");
    EXPECT_EQ(d.currentFrame(), GameDocument::kInstructions);
    EXPECT_EQ(store().size(), 0u);
    // Checked besides size(), because emptying the record in memory alone would leave the old file
    // to be found in the next session.
    EXPECT_FALSE(std::filesystem::exists(storeFile())) << "an abandoned new game leaves no saved game";
    EXPECT_EQ(*state().get("lastFrame"), 0);
    EXPECT_EQ(*state().get("TopCount"), 0);
    EXPECT_EQ(*state().get("HitClip"), false);
    EXPECT_EQ(d.score, 0);
    const auto plays = soundEventsOf(RecordingSound::Event::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].sound_class, "Button");
}

TEST_P(GameDocumentTest, PlayButtonStartsOneNewGamePerPress) {
    GameDocument& d = host();
    Clip* play = d.child("play_btn");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->hasListener(EventType::Press, d, "playNow1"));
    // A second visit to the play screen subscribes the same handler again: still one.
    d.gotoAndStop(GameDocument::kPlayPage);
    sound.clearEvents();
    // With no game saved, the press goes to the instructions at once, without the question. A
    // handler subscribed twice would show as two Button sounds.
    fire(*d.child("play_btn"), EventType::Press);
    rt.disposeRetired();
    EXPECT_EQ(soundEventsOf(RecordingSound::Event::Kind::Play).size(), 1u);
    EXPECT_EQ(d.currentFrame(), GameDocument::kInstructions);
}

// ---------------------------------------------------------------- end of a game

// The bar's item clips md1..mdN, each counting the presses that reach it
// through a handler subscribed under the document's name.
struct Inventory {
    std::vector<Clip*> items;  // items[n - 1] is "md" n
    std::vector<int> presses;
};

Inventory itemsOfTheBar(GameDocument& d, int count) {
    Inventory inv;
    inv.presses.assign(count, 0);
    for (int n = 1; n <= count; ++n) {
        Clip* item = d.itemClip(n);
        // googletest's ASSERT macros need a function that returns void, so a missing item is only
        // reported here and stays in the list as null.
        EXPECT_NE(item, nullptr) << "md" << n;
        inv.items.push_back(item);
    }
    return inv;
}

TEST_P(GameDocumentTest, EndOfGameUnwiresEveryItemAndStopsBothClocks) {
    GameDocument& d = host();
    d.gotoAndStop("main");
    // The press handlers added below hold inv by reference, so it has to stay where it is for as
    // long as they are subscribed.
    Inventory inv = itemsOfTheBar(d, game().total);
    ASSERT_TRUE(inv.items[0]->hasListener(EventType::Press, d, "pannalscontentclicks"));
    // Subscribed with the document as owner and under its own handler name, the pair
    // allremovedfuns unsubscribes by, so the counters have to fall silent with the real handler.
    for (int n = 1; n <= game().total; ++n)
        inv.items[n - 1]->on(EventType::Press, d, "pannalscontentclicks", [&inv, n](const Event&) { ++inv.presses[n - 1]; });
    // A handler of someone else on the same item is not the document's to remove.
    Clip& other_owner = shell->addChild(std::make_unique<Clip>());
    int other_presses = 0;
    inv.items[0]->on(EventType::Press, other_owner, "pannalscontentclicks", [&](const Event&) { ++other_presses; });
    int countdown_ticks = 0, score_ticks = 0;
    d.tInt = d.every(1000, [&] { ++countdown_ticks; });
    d.gid = d.every(1000, [&] { ++score_ticks; });
    // Copies, because the end of the game may empty tInt and gid; the scheduler can then still be
    // asked about the timers they named.
    const TimerHandle countdown = d.tInt, score_clock = d.gid;

    d.allremovedfuns();

    for (int n = 1; n <= game().total; ++n) {
        Clip& item = *inv.items[n - 1];
        fire(item, EventType::Press);
        EXPECT_EQ(inv.presses[n - 1], 0) << "md" << n << " still takes presses";
        EXPECT_FALSE(item.handCursor) << "md" << n << " still shows the hand";
        EXPECT_FALSE(item.hasListener(EventType::Press, d, "pannalscontentclicks")) << "md" << n;
    }
    // The loop pressed md1 once, and the other owner's handler was still subscribed to count it.
    EXPECT_EQ(other_presses, 1);
    EXPECT_FALSE(rt.scheduler.pending(countdown));
    EXPECT_FALSE(rt.scheduler.pending(score_clock));
    wait(3000);
    EXPECT_EQ(countdown_ticks, 0);
    EXPECT_EQ(score_ticks, 0);
    EXPECT_TRUE(d.gameStatus);
    EXPECT_FALSE(d.gametimeStart);
}

// An item is known by its own clip: a clip elsewhere that carries an item's
// name and number is no item of the bar, and taps on it select nothing.
TEST_P(GameDocumentTest, AnItemTapIsKnownByTheBarsItemClipNotByAName) {
    GameDocument& d = host();
    d.gotoAndStop("main");
    d.order() = {3};
    auto& stray = static_cast<ItemClip&>(d.addChild(std::make_unique<ItemClip>(ItemRow{.id = 3})));
    stray.setName("md3");
    d.pannalscontentclicks(stray);
    // ans takes the number of the selected item. Both clips carry id 3, so 0 after the stray and 3
    // after the bar's own clip show that the clip's identity decides.
    EXPECT_EQ(d.ans, 0);
    EXPECT_FALSE(d.isSelected(3));
    d.pannalscontentclicks(*d.itemClip(3));
    EXPECT_EQ(d.ans, 3);
}

TEST_P(GameDocumentTest, EndOfGameWithoutInventoryPanelIsHarmless) {
    GameDocument& d = host();
    d.gotoAndStop("main");
    // The test starts no clocks and adds no handlers, so the call has to cope with just what
    // showing the first scene leaves behind.
    d.allremovedfuns();
    EXPECT_TRUE(d.gameStatus);
}

TEST_P(GameDocumentTest, FinResetFunClearsStoreCountdownAndEverySound) {
    saveEarlierGame();
    GameDocument& d = host();
    d.gotoAndStop("main");
    d.gametimeStart = true;
    int countdown_ticks = 0;
    d.tInt = d.every(1000, [&] { ++countdown_ticks; });
    d.BgonFun();
    d.playSound("object");
    // Makes sure something is playing; otherwise the empty list expected after FinResetFun would
    // prove nothing.
    ASSERT_FALSE(sound.playingClasses().empty());
    // Written again after the scene is shown, so the record surely has content when FinResetFun is
    // called, whatever the pages did to it.
    store().set("lastFrame", 5);

    d.FinResetFun();

    EXPECT_EQ(store().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_FALSE(d.gametimeStart);
    EXPECT_TRUE(d.gameStatus);
    ASSERT_FALSE(sound.events().empty());
    // StopAll has to be the last event, since a sound started after it would go on playing past
    // the end of the game.
    EXPECT_EQ(sound.events().back().kind, RecordingSound::Event::Kind::StopAll);
    EXPECT_TRUE(sound.playingClasses().empty());
    wait(2000);
    EXPECT_EQ(countdown_ticks, 0);
}

TEST_P(GameDocumentTest, FinalPagePrintsTheScoreThenResetsIt) {
    saveEarlierGame();
    GameDocument& d = host();
    d.gotoAndStop("main");
    d.gametimeStart = true;
    d.score = 1218;
    d.BgonFun();
    d.DisabledFunc();  // the escape animation locks input until the page is shown
    const int calls_before = shell->listener_calls;

    d.allremovedfuns();
    // The page itself clears the store and the sound again.
    store().set("lastFrame", 5);
    d.BgonFun();
    sound.clearEvents();
    d.gotoAndStop("finalpages");
    rt.disposeRetired();

    EXPECT_EQ(d.currentFrame(), game().final_frame);
    EXPECT_TRUE(d.atFinalPage());
    Clip* txt = d.child("total_txt");
    ASSERT_NE(txt, nullptr);
    // The text keeps 1218 while the score is already 0, which holds only if the page prints the
    // score before it resets it.
    EXPECT_EQ(txt->text(), "1218");
    EXPECT_EQ(d.score, 0);
    EXPECT_EQ(store().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_TRUE(d.gameStatus);
    EXPECT_TRUE(d.inputEnabled());
    EXPECT_TRUE(d.childrenInputEnabled());
    EXPECT_EQ(sound.events().back().kind, RecordingSound::Event::Kind::StopAll);
    EXPECT_TRUE(sound.playingClasses().empty());
    EXPECT_GT(shell->listener_calls, calls_before) << "the final page has the shell wire nxtset and again_btn";

    Clip* again = d.child("again_btn");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->focusable) << "Tab reaches the final page's buttons";
    // Set by hand so that the false expected below can only come from going back to the play
    // screen through again_btn.
    d.gametimeStart = true;
    fire(*again, EventType::Press);
    rt.disposeRetired();
    EXPECT_EQ(d.currentLabel(), "playpage");
    EXPECT_EQ(d.currentFrame(), GameDocument::kPlayPage);
    EXPECT_FALSE(d.gametimeStart);
    Clip* load = d.child("loadbtn");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentFrame(), 2) << "the finished game left no saved game to resume";
}

// ---------------------------------------------------------------- sound

TEST_P(GameDocumentTest, PlaySoundIsSilentWhileEffectsAreOff) {
    GameDocument& d = host();
    for (const char* name : {"button", "object", "numtext", "Button"}) {
        SCOPED_TRACE(name);
        sound.clearEvents();
        d.ef_mut = true;
        const SoundChannel before = d.subSoundChannel;
        d.playSound(name);
        EXPECT_TRUE(sound.events().empty());
        // A muted call must also leave the channel of the last effect in place, not overwrite it
        // with an empty one.
        EXPECT_EQ(d.subSoundChannel, before);

        d.ef_mut = false;
        d.playSound(name);
        ASSERT_EQ(sound.events().size(), 1u);
        const RecordingSound::Event& e = sound.events()[0];
        EXPECT_EQ(e.kind, RecordingSound::Event::Kind::Play);
        // The name is passed on as given: button and Button are recorded as two different classes,
        // with no change of case.
        EXPECT_EQ(e.sound_class, name);
        EXPECT_EQ(e.loops, 1);
        EXPECT_TRUE(e.channel);
        EXPECT_EQ(d.subSoundChannel, e.channel);
    }
}

// ---------------------------------------------------------------- saved scene

struct LastFrameCase {
    const char* what;
    nlohmann::json value;  // null: no "lastFrame" key at all
    // Tells the two null rows apart: when set, the key is erased from the store; otherwise the
    // value is stored, even when it is null.
    bool missing = false;
};

TEST_P(GameDocumentTest, GoFunShowsTheSavedSceneOrTheFirstScene) {
    GameDocument& d = host();
    const int first = GameDocument::kFirstScene;
    // Every scene frame of this game comes back as itself.
    for (int f = first; f < game().final_frame; ++f) {
        store().set("lastFrame", f);
        // GoFun starts from the play screen each time, so the frame reached cannot be one left
        // over from the previous round.
        d.gotoAndStop(GameDocument::kPlayPage);
        d.GoFun();
        EXPECT_EQ(d.currentFrame(), f) << "lastFrame " << f;
        EXPECT_EQ(d.currentLabel(), game().scenes[f - first]);
    }
    // Anything else is not a scene: the game starts again in the first scene.
    const LastFrameCase odd[] = {
        {"zero", 0},
        {"idle frame", 1},
        {"play screen", GameDocument::kPlayPage},
        {"instructions page", GameDocument::kInstructions},
        {"final page", game().final_frame},
        {"past the end", game().final_frame + 1},
        {"negative", -4},
        {"a label", "f1"},
        {"null", nullptr},
        {"an array", nlohmann::json::array({5})},
        {"2^32 + 5", 4294967301ull},
        {"-(2^32) + 5", -4294967291ll},
        {"huge float", 1e300},
        {"no key", nullptr, true},
    };
    // Cut to 32 bits, 4294967301 and -4294967291 both become 5, a scene in each of the games. The
    // range therefore has to be checked on the full number; a check after narrowing would open
    // that scene instead of the first.
    for (const LastFrameCase& c : odd) {
        if (c.missing) store().erase("lastFrame");
        else store().set("lastFrame", c.value);
        d.gotoAndStop(GameDocument::kPlayPage);
        d.GoFun();
        EXPECT_EQ(d.currentFrame(), first) << c.what;
        EXPECT_EQ(d.currentLabel(), "main") << c.what;
    }
}

TEST_P(GameDocumentTest, SaveWritesNothingBeforeTheFirstSceneIsSetUp) {
    GameDocument& d = host();
    d.gotoAndStop("main");
    d.score = 56;
    d.timeCnt = 470;
    state().set("lastFrame", 5);

    // once stands for a scene that has been set up. While it is false, saveFun has to leave both
    // the record and the file alone, although the state holds a valid scene frame.
    d.once = false;
    d.saveFun();
    EXPECT_FALSE(std::filesystem::exists(storeFile()));

    // An earlier game's record is not overwritten either.
    store().erase("lastFrame");
    store().set("score", 140);
    ASSERT_TRUE(store().flush().ok());
    const std::string on_disk = testing::readWholeFile(storeFile());
    // Memory and disk are compared separately, since a save could change the open record without
    // flushing it to the file.
    const nlohmann::json record = store().data();
    d.saveFun();
    EXPECT_EQ(store().data(), record);
    EXPECT_EQ(testing::readWholeFile(storeFile()), on_disk);

    // Once the scene is set up, the same call does write.
    d.once = true;
    d.saveFun();
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    const auto saved = nlohmann::json::parse(testing::readWholeFile(storeFile()));
    EXPECT_EQ(saved.value("score", -1), 56);
    // The store's lastFrame was erased above, so this 5 can only have come from the state. The -1
    // default makes a missing key fail.
    EXPECT_EQ(saved.value("lastFrame", -1), 5);
}

TEST_P(GameDocumentTest, LoadFunGivesEveryValueTheGameCouldNotHaveWrittenItsDefault) {
    GameDocument& d = host();
    struct Row {
        const char* key;
        nlohmann::json saved;
        nlohmann::json loaded;  // the field after loadFun
    };
    // The rows mark the limits: a score counts up to 10,000,000 and becomes 0 at 10,000,001 or
    // below zero; a countdown counts from 1 to 480, and 481, -0.5 or 1e-300 give the full 480.
    // Lists are judged entry by entry, so [3, 1e300] keeps the 3, and a clue list with no usable
    // entry becomes one empty string.
    const Row rows[] = {
        {"score", 140, 140},
        {"score", 10'000'000, 10'000'000},
        {"score", 10'000'001, 0},
        {"score", 2147483647, 0},
        {"score", -7, 0},
        {"score", 2147483648.0, 0},
        {"timeCnt", 300, 300},
        // A countdown the game cannot show resumes in full.
        {"timeCnt", 1e300, 480},
        {"timeCnt", 481, 480},
        {"timeCnt", -0.5, 480},
        {"timeCnt", 1e-300, 480},
        {"timeCnt", 1, 1},
        {"array", nlohmann::json::array({3, 1}), nlohmann::json::array({3, 1})},
        {"array", nlohmann::json::array({3, 1e300}), nlohmann::json::array({3})},
        {"ans", 1e300, 0},
        {"gameStatus", 1, false},
        {"clueArr", nlohmann::json::array({"a", 2}), nlohmann::json::array({"a"})},
        {"clueArr", nlohmann::json::array({1, 2}), nlohmann::json::array({""})},
        {"TopCount", 1e300, 0},  // a state-class field
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " saved as " + row.saved.dump());
        store().clear();
        // After the clear, the record holds just this key and the row's own, so one row's value
        // cannot carry over into the next.
        store().set("lastFrame", 5);
        store().set(row.key, row.saved);
        // Values a damaged load must not leave behind.
        d.score = 99;
        d.timeCnt = 99;
        d.array = {9};
        d.ans = 9;
        d.clueArr = {"x"};
        state().set("TopCount", 3);
        d.loadFun();
        // A key the document does not have itself, such as TopCount, is looked up in the state
        // class's fields instead.
        const nlohmann::json got = d.field(row.key) ? *d.field(row.key) : *state().get(row.key);
        EXPECT_EQ(got, row.loaded);
    }
}

// Without this line the TEST_P bodies above would have no rows to run on; with it each runs three
// times, once per game.
INSTANTIATE_TEST_SUITE_P(AllGames, GameDocumentTest, ::testing::ValuesIn(kGames), rowName);

}  // namespace
}  // namespace et
