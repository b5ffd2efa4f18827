// The shell hosting the games: wiring the game screens' buttons, loading a
// slot, the two clocks, the sound panel, leaving a game and moving on to the
// next. Everything is tapped on the stage where a player would tap it; every
// picture is a 100 x 100 box.
#include <gtest/gtest.h>

#include <cctype>

#include "shell_fixture.h"
#include "monetisation/monetisation_settings.h"

namespace et {
namespace {

using namespace et::test;

// ---------------------------------------------------------------- wiring

struct LinkButtonCase {
    // The test body compares this text with "play screen" and "final page" to decide how far to
    // take the game. Another value, such as "scene", stops at the first scene of a new game.
    const char* where;  // "play screen", "scene", "final page"
    const char* control;
    const char* url;
};

// Each parameter gets a fixture of its own, so every case starts from a new shell at the level
// menu with an empty list of opened links.
class ShellLinkButtonTest : public ShellTest, public ::testing::WithParamInterface<LinkButtonCase> {};

// Takes slot 1's game to the page under test, runs ListenerFun repeatedly, then taps once. A
// listener added again on each run would open the link several times for that tap.
TEST_P(ShellLinkButtonTest, ListenerFunRunManyTimesOpensTheLinkOncePerTap) {
    const LinkButtonCase& c = GetParam();
    ASSERT_TRUE(loadSlot(1));
    const std::string where = c.where;
    if (where != "play screen") {
        ASSERT_TRUE(startNewGame());
    }
    if (where == "final page") {
        // Jumps straight to the final page in place of playing every scene. The same two calls, in
        // the same order, lead there in the next-game test.
        game()->allremovedfuns();
        game()->gotoAndStop("finalpages");
    }
    // The score clock runs ListenerFun every second as well.
    wait(5000);
    // These direct runs come on top of those the score clock has made, so the play screen, where
    // no game has been started, gets repeated wiring too.
    for (int i = 0; i < 5; ++i) shell->ListenerFun();

    ASSERT_TRUE(tap(control(c.control)));

    // Comparing with a list of exactly one entry catches a second opening as well as a wrong
    // address.
    EXPECT_EQ(links.opened(), std::vector<std::string>{c.url});
    EXPECT_TRUE(control(c.control)->handCursor);
}

// Follows one notice through its whole life: hidden, shown by a failure, prolonged by a second
// failure, hidden by time, put away by a tap, and left hidden when a link opens.
TEST_F(ShellTest, ALinkThatCannotBeOpenedSaysSoOnScreenForAFewSecondsBesideTheLogLine) {
    ASSERT_TRUE(loadSlot(1));
    auto* notice = dynamic_cast<LinkNotice*>(shell->child("linkNotice"));
    ASSERT_NE(notice, nullptr);
    Clip* words = notice->child("words");
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(notice->visible());
    // From here each attempt to open a link fails with this reason, until failWith is called with
    // an empty text further down.
    links.failWith("no browser could be started");
    ASSERT_TRUE(tap(control("more_btn")));
    EXPECT_TRUE(notice->visible()) << "nothing on screen";
    EXPECT_NE(words->text().find(settings::kMoreGamesLink), std::string::npos) << words->text();
    // The reason goes to the log, which the fixture's constructor set to capture, while the screen
    // text is checked for the address the player could not reach.
    EXPECT_TRUE(std::any_of(log.captured().begin(), log.captured().end(),
                            [](const std::string& l) { return l.find("no browser could be started") != std::string::npos; }));
    // Stops 100 ms before the first notice is due to go, so that the second failure arrives while
    // it is still up.
    wait(LinkNotice::kShownMs - 100);
    EXPECT_TRUE(notice->visible()) << "gone too soon";
    // Another failure keeps it up for its own few seconds.
    ASSERT_TRUE(tap(control("rateBtn")));
    EXPECT_NE(words->text().find(settings::kRatingLink), std::string::npos) << words->text();
    // 200 ms takes the clock 100 ms past the first failure's deadline. A hide timer left over from
    // that failure would have run by now.
    wait(200);
    EXPECT_TRUE(notice->visible()) << "the first failure's time hid the second";
    // Together with the 200 ms above, this is more than kShownMs after the second failure, so its
    // own time is over too.
    wait(LinkNotice::kShownMs);
    EXPECT_FALSE(notice->visible()) << "still shown after its time";
    // A click on it puts it away at once.
    ASSERT_TRUE(tap(control("more_btn")));
    ASSERT_TRUE(notice->visible());
    ASSERT_TRUE(tap(notice));
    EXPECT_FALSE(notice->visible());
    // Links that open say nothing.
    links.failWith("");
    ASSERT_TRUE(tap(control("more_btn")));
    EXPECT_FALSE(notice->visible());
    // The list holds only the last tap's link: the failed taps before it left no entry.
    EXPECT_EQ(links.opened(), std::vector<std::string>{settings::kMoreGamesLink});
}

// Passes show() an address with an escape character, a line feed and 5000 letters, and checks that
// what reaches the screen is printable and short.
TEST_F(ShellTest, TheLinkNoticeShowsAnAddressOnlyAsPlainBoundedText) {
    auto* notice = dynamic_cast<LinkNotice*>(shell->child("linkNotice"));
    ASSERT_NE(notice, nullptr);
    notice->show("https://ex.example/\x1b[2J\n" + std::string(5000, 'a'));
    const std::string& shown = notice->child("words")->text();
    // The address is taken to be whatever follows the first line feed of the notice. A line feed
    // kept from the address itself would stay in this part and fail the character check below.
    const std::string address = shown.substr(shown.find('\n') + 1);
    // The bound leaves room for three characters beyond kShownChars.
    EXPECT_LE(address.size(), LinkNotice::kShownChars + 3);
    // Accepts 0x20 to 0x7e only. Bytes from 0x80 up fail whether char is signed or not: as
    // negative numbers they miss the lower limit, as positive ones the upper.
    EXPECT_TRUE(std::all_of(address.begin(), address.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; })) << address;
}

// Both buttons on each of the three pages, because a page may carry its own copy of a button that
// needs wiring separately.
const LinkButtonCase kLinkButtons[] = {
    {"play screen", "more_btn", settings::kMoreGamesLink}, {"play screen", "rateBtn", settings::kRatingLink},
    {"scene", "more_btn", settings::kMoreGamesLink},       {"scene", "rateBtn", settings::kRatingLink},
    {"final page", "more_btn", settings::kMoreGamesLink},  {"final page", "rateBtn", settings::kRatingLink},
};
INSTANTIATE_TEST_SUITE_P(Buttons, ShellLinkButtonTest, ::testing::ValuesIn(kLinkButtons),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the space is replaced: "final page" with "rateBtn"
                             // becomes "final_page_rateBtn".
                             std::string n = std::string(info.param.where) + "_" + info.param.control;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Opening the dialog must stop both clocks, and staying must start each of them once. A clock
// started twice would count more than three ticks in the last three seconds.
TEST_F(ShellTest, HomeButtonAfterManyListenerFunRunsOpensTheDialogAndHoldsTheClocks) {
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(startNewGame());
    wait(2000);
    for (int i = 0; i < 5; ++i) shell->ListenerFun();
    ASSERT_TRUE(clocksRunning());
    // Read just before the dialog opens, so the checks below measure change and do not depend on
    // how many ticks came before.
    const int score = game()->score;
    const double countdown = game()->timeCnt;

    ASSERT_TRUE(tap(control("hm_btn")));

    EXPECT_TRUE(homeDialog()->visible());
    EXPECT_FALSE(clocksRunning());
    wait(3000);
    EXPECT_EQ(game()->score, score);
    EXPECT_EQ(game()->timeCnt, countdown);

    // Staying starts both clocks again.
    ASSERT_TRUE(tap(homeDialog()->child("hmeno_Btn")));
    EXPECT_FALSE(homeDialog()->visible());
    wait(3000);
    // Three ticks of 7 points each, with none made up for the three seconds spent in the dialog.
    EXPECT_EQ(game()->score, score + 21);
    EXPECT_EQ(game()->timeCnt, countdown - 3);
}

// ---------------------------------------------------------------- resume button

TEST_F(ShellTest, ResumeButtonDoesNothingWithoutASavedGame) {
    ASSERT_TRUE(loadSlot(1));
    Clip* load = control("loadbtn");
    ASSERT_NE(load, nullptr);
    // The resume button's frame tells its state: 2 when there is nothing to resume, 1 when a saved
    // game was found.
    EXPECT_EQ(load->currentFrame(), 2);
    for (int i = 0; i < 3; ++i) shell->ListenerFun();
    EXPECT_FALSE(load->hasListener(EventType::Tap, *shell, "loadbtn_fun"));

    // Sent straight to the clip, so the check does not depend on whether the stage would find the
    // button in this state.
    fireTap(*load);

    EXPECT_EQ(game()->currentFrame(), GameDocument::kPlayPage);
    EXPECT_FALSE(MyVar::monopen);
    EXPECT_FALSE(game()->gametimeStart);
    EXPECT_FALSE(rt.scheduler.pending(game()->tInt));
}

// The counterpart with a record in the store: frame 5, score 140 and 300 seconds must all come
// back, and both clocks must run on from there.
TEST_F(ShellTest, ResumeButtonRestoresTheSavedGameAndStartsTheClocks) {
    // The record has to be flushed before the slot is loaded, since the button's frame is already
    // settled by the time loadSlot returns.
    saveEarlierGame(MyVar3::kStoreName);
    ASSERT_TRUE(loadSlot(1));
    Clip* load = control("loadbtn");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentFrame(), 1);

    ASSERT_TRUE(tap(load));

    EXPECT_EQ(game()->currentFrame(), 5);
    EXPECT_EQ(game()->currentLabel(), "f1");
    EXPECT_TRUE(MyVar::monopen);
    EXPECT_EQ(game()->score, 140);
    EXPECT_TRUE(clocksRunning());
    wait(3000);
    // 140 plus three ticks of 7 is 161, and 300 less three seconds is 297.
    EXPECT_EQ(game()->score, 161);
    EXPECT_EQ(game()->timeCnt, 297);
}

// A record the game could never have written: the resumed clocks still show
// and count only what they can.
struct DamagedClockCase {
    // Doubles as the printed form of the case and as the source of its test name, so each text
    // must give a different name once spaces are dropped.
    const char* what;
    // Kept as JSON so that a case can hold what an int field could not, such as 1e300, 0.5 or a
    // text.
    nlohmann::json score, countdown;
    int resumed_score;        // after loading
    int score_after;          // three ticks later
    const char* shown_after;  // the countdown three ticks later
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedClockCase. It makes a failure print the case's description instead of its raw bytes.
void PrintTo(const DamagedClockCase& c, std::ostream* os) { *os << c.what; }

class ShellDamagedClockTest : public ShellTest, public ::testing::WithParamInterface<DamagedClockCase> {};

TEST_P(ShellDamagedClockTest, ResumedClocksNeitherWrapNorShowAnImpossibleCountdown) {
    const DamagedClockCase& c = GetParam();
    // Writes the record by hand because saveEarlierGame has a fixed score and time. The frame
    // stays a valid 5, so only the two clock values are in question.
    Store& s = stores.open(MyVar3::kStoreName);
    s.set("lastFrame", 5);
    s.set("score", c.score);
    s.set("timeCnt", c.countdown);
    ASSERT_TRUE(s.flush().ok());
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(tap(control("loadbtn")));
    // Checked before time moves on, to tell a wrong value on loading from a wrong step in the
    // ticks.
    EXPECT_EQ(game()->score, c.resumed_score);

    wait(3000);

    EXPECT_EQ(game()->score, c.score_after);
    EXPECT_EQ(shell->child("SampTxt")->text(), c.shown_after);
    EXPECT_GE(game()->timeCnt, 0);
    // 480 is the countdown a new game starts with, so no resumed value may lie above it.
    EXPECT_LE(game()->timeCnt, 480);
}

// A score counts from 0 to 10,000,000; outside that it resumes at 0 and shows 21 after three
// ticks. 9,999,995 plus 7 would pass the top and is held there. An unusable countdown restarts at
// 480 and shows 477. A countdown of 1 is valid: the first tick uses it up, it begins again at 480,
// and the other two ticks leave 478.
INSTANTIATE_TEST_SUITE_P(
    Records, ShellDamagedClockTest,
    ::testing::Values(DamagedClockCase{"the top score", 10'000'000, 300, 10'000'000, 10'000'000, "297"},
                      DamagedClockCase{"a score one tick below the top", 9'999'995, 300, 9'999'995, 10'000'000, "297"},
                      DamagedClockCase{"a score above the top", 10'000'001, 300, 0, 21, "297"},
                      DamagedClockCase{"the largest int as a score", 2147483647, 300, 0, 21, "297"},
                      DamagedClockCase{"a negative score", -7, 300, 0, 21, "297"},
                      DamagedClockCase{"a huge score", 1e300, 300, 0, 21, "297"},
                      DamagedClockCase{"a huge countdown", 140, 1e300, 140, 161, "477"},
                      DamagedClockCase{"a negative countdown", 140, -5, 140, 161, "477"},
                      DamagedClockCase{"a countdown past its start", 140, 481, 140, 161, "477"},
                      DamagedClockCase{"a countdown at 0", 140, 0, 140, 161, "477"},
                      DamagedClockCase{"a countdown just above 0", 140, 1e-300, 140, 161, "477"},
                      DamagedClockCase{"a countdown under 1", 140, 0.5, 140, 161, "477"},
                      DamagedClockCase{"a countdown of text", 140, "300", 140, 161, "477"},
                      DamagedClockCase{"a countdown of 1", 140, 1, 140, 161, "478"}),
    [](const auto& info) {
        // Builds a name from letters and digits alone by joining the words with capitals: "a
        // countdown of 1" becomes "ACountdownOf1".
        std::string name;
        bool word_start = true;
        for (const char ch : std::string(info.param.what)) {
            // The cast matters because isalnum and toupper are undefined for negative values other
            // than EOF, which a plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                word_start = true;
                continue;
            }
            name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            word_start = false;
        }
        return name;
    });

// ---------------------------------------------------------------- slots

TEST_F(ShellTest, SlotTapWhileLoadingStartsNothing) {
    ASSERT_TRUE(tap(slot(1)));
    // Two seconds is past the one-second wait but well inside the 220 frames of the loading
    // animation, and the assertion below confirms it.
    wait(2000);
    ASSERT_EQ(red2()->currentFrame(), LoadingClip::kLoading);

    fireTap(*slot(2));

    EXPECT_EQ(shell->tmc, slot(1));
    EXPECT_EQ(MyVar::ntmc, 1);
    wait(kLoadingMs);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(dynamic_cast<VORLEN3*>(game()), nullptr) << "the first slot's game is hosted";
    // A single child shows that the second tap did not queue another game to be added beside the
    // first.
    EXPECT_EQ(shell->child("red")->children().size(), 1u);
}

// A tap that gets through to the menu behind a running game must change neither the chosen slot
// nor the hosted document, and must not disturb its clocks.
TEST_F(ShellTest, SlotTapWhileAGameIsHostedLeavesTheGameRunning) {
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(startNewGame());
    GameDocument* hosted = game();

    fireTap(*slot(2));

    EXPECT_EQ(shell->currentSWF, hosted);
    EXPECT_EQ(shell->tmc, slot(1));
    EXPECT_EQ(MyVar::ntmc, 1);
    EXPECT_TRUE(clocksRunning());
    wait(3000);
    // 21 is three ticks counted from the start of the game, so the stray tap neither stopped the
    // score clock nor doubled it.
    EXPECT_EQ(hosted->score, 21);
    // The game can still be left through its home button.
    ASSERT_TRUE(tap(control("hm_btn")));
    ASSERT_TRUE(tap(homeDialog()->child("hmeyes_Btn")));
    EXPECT_EQ(shell->currentSWF, nullptr);
    EXPECT_TRUE(shell->child("red")->children().empty());
}

class ShellEmptySlotTest : public ShellTest, public ::testing::WithParamInterface<int> {};

// Tapping a slot that has no game must leave no slot chosen and no loading animation running, or
// the menu would ignore the next tap.
TEST_P(ShellEmptySlotTest, StartsNothingAndLeavesTheMenuUsable) {
    ASSERT_TRUE(tap(slot(GetParam())));

    EXPECT_EQ(shell->tmc, nullptr);
    EXPECT_EQ(MyVar::ntmc, 0);
    EXPECT_EQ(red2()->currentFrame(), LoadingClip::kIdle);
    // Waits out a full loading time, so a start that was merely delayed would show up as well.
    wait(kLoadingMs);
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(red2()->currentFrame(), LoadingClip::kIdle);

    ASSERT_TRUE(loadSlot(1));
    EXPECT_NE(dynamic_cast<VORLEN3*>(game()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SlotsWithoutGame, ShellEmptySlotTest, ::testing::Values(4, 5));

struct NextGameCase {
    int from;
    int to;
    const char* store;  // of the game that comes next
};

class ShellNextGameTest : public ShellTest, public ::testing::WithParamInterface<NextGameCase> {};

// Moving on must release the old game at once and go directly into loading the next slot, without
// a stop at the menu.
TEST_P(ShellNextGameTest, NextGameButtonOnTheFinalPageLoadsTheNextSlot) {
    const NextGameCase& c = GetParam();
    ASSERT_TRUE(loadSlot(c.from));
    ASSERT_TRUE(startNewGame());
    game()->allremovedfuns();
    game()->gotoAndStop("finalpages");
    wait(1000);

    ASSERT_TRUE(tap(control("nxtset")));

    // Checked before any waiting: the old game is gone as soon as the tap has been handled, while
    // the next one is still loading.
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(shell->tmc, slot(c.to));
    EXPECT_EQ(slot(c.to)->num, c.to);
    EXPECT_EQ(MyVar::ntmc, c.to);
    EXPECT_FALSE(MyVar::monopen);
    EXPECT_EQ(red2()->currentFrame(), LoadingClip::kLoading);
    EXPECT_TRUE(shell->child("red")->children().empty());
    wait(kLoadingMs);
    ASSERT_NE(game(), nullptr);
    // The store name identifies the game, which shows that the slot number and the hosted document
    // agree.
    EXPECT_STREQ(game()->state().storeName(), c.store);
    EXPECT_EQ(game()->currentFrame(), GameDocument::kPlayPage);
}

// The order wraps from 3 to 1 and passes over slots 4 and 5, which have no game.
INSTANTIATE_TEST_SUITE_P(Slots, ShellNextGameTest,
                         ::testing::Values(NextGameCase{1, 2, MyVar1::kStoreName},
                                           NextGameCase{2, 3, MyVar2::kStoreName},
                                           NextGameCase{3, 1, MyVar3::kStoreName}),
                         [](const auto& info) {
                             return "from" + std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

// ---------------------------------------------------------------- clocks

TEST_F(ShellTest, NewGameClocksAddSevenPointsAndTakeOneSecondOffEachSecond) {
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(startNewGame());
    EXPECT_TRUE(MyVar::monopen);
    EXPECT_TRUE(game()->gametimeStart);
    EXPECT_EQ(game()->timeCnt, 480);
    EXPECT_EQ(game()->score, 0);

    wait(3000);

    EXPECT_EQ(game()->score, 21);
    EXPECT_EQ(game()->timeCnt, 477);
    Clip* shown = shell->child("SampTxt");
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(shown->text(), "477");
}

TEST_F(ShellTest, ClocksStandStillWhileTheSoundPanelIsOpen) {
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(startNewGame());
    wait(1000);
    ASSERT_EQ(game()->score, 7);

    ASSERT_TRUE(tap(control("mute_btn")));
    // The panel slides in, so its position can be checked only after the tween has ended.
    wait(kPanelTweenMs);

    EXPECT_TRUE(game()->gametimePause);
    EXPECT_EQ(shell->child("mute_bg")->y(), 0);
    EXPECT_FALSE(clocksRunning());
    wait(3000);
    EXPECT_EQ(game()->score, 7);
    // Only the second before the panel opened has been taken off; the three seconds behind it cost
    // nothing.
    EXPECT_EQ(game()->timeCnt, 479);

    ASSERT_TRUE(tap(soundPanel("cls")));
    wait(kPanelTweenMs);
    EXPECT_FALSE(game()->gametimePause);
    EXPECT_EQ(shell->child("mute_bg")->y(), settings::kSoundPanelParkedY);
    // The tween wait above is part of the three seconds, 100 + 2900 ms. That gives three ticks
    // since the tap on cls: 7 + 21 = 28 points and 479 - 3 = 476 seconds.
    wait(3000 - kPanelTweenMs);
    EXPECT_EQ(game()->score, 28);
    EXPECT_EQ(game()->timeCnt, 476);
}

// ---------------------------------------------------------------- leaving

TEST_F(ShellTest, LeavingTurnsSoundBackOnAndReleasesTheGame) {
    ASSERT_TRUE(loadSlot(1));
    ASSERT_TRUE(startNewGame());
    ASSERT_TRUE(tap(control("mute_btn")));
    wait(kPanelTweenMs);
    // Mutes both music and effects first. If they were still on, the checks after leaving would
    // pass without anything having been reset.
    ASSERT_TRUE(tap(soundPanel("bg_snd")));
    ASSERT_TRUE(tap(soundPanel("e_snd")));
    ASSERT_TRUE(game()->bg_mut);
    ASSERT_TRUE(game()->ef_mut);
    ASSERT_EQ(soundPanel("bg_snd")->currentFrame(), 2);
    ASSERT_EQ(soundPanel("e_snd")->currentFrame(), 2);
    ASSERT_TRUE(tap(soundPanel("cls")));
    wait(kPanelTweenMs);
    // These flags are shared by all games through MyVar, so they are set by hand here to prove
    // that leaving clears them.
    MyVar::Hint_clicked = MyVar::yes_Clicked = MyVar::no_Clicked = MyVar::screenDismiss = true;
    ASSERT_TRUE(tap(control("hm_btn")));
    GameDocument* left = game();
    // Drops the sounds of the taps so far, so the events checked below can only come from leaving.
    sound.clearEvents();

    // Called as the dialog's button does, so the document can be read before it is disposed of.
    shell->hmeyes_Fun();

    EXPECT_FALSE(left->bg_mut);
    EXPECT_FALSE(left->ef_mut);
    EXPECT_FALSE(left->mutStart);
    EXPECT_FALSE(left->gametimePause);
    EXPECT_FALSE(left->gametimeStart);
    EXPECT_FALSE(rt.scheduler.pending(left->tInt));
    EXPECT_FALSE(rt.scheduler.pending(left->gid));
    // The old document may be destroyed here, so every check through left has to stand above this
    // call.
    rt.disposeRetired();
    EXPECT_EQ(soundPanel("bg_snd")->currentFrame(), 1);
    EXPECT_EQ(soundPanel("e_snd")->currentFrame(), 1);
    EXPECT_EQ(shell->currentSWF, nullptr);
    EXPECT_EQ(shell->tmc, nullptr);
    EXPECT_FALSE(MyVar::monopen);
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_FALSE(MyVar::yes_Clicked);
    EXPECT_FALSE(MyVar::no_Clicked);
    EXPECT_FALSE(MyVar::screenDismiss);
    EXPECT_FALSE(homeDialog()->visible());
    EXPECT_TRUE(shell->child("red")->children().empty());
    ASSERT_FALSE(sound.events().empty());
    // StopAll must be the last event, meaning that nothing began to play after the silence.
    EXPECT_EQ(sound.events().back().kind, RecordingSound::Event::Kind::StopAll);

    // The menu takes the next slot tap.
    ASSERT_TRUE(loadSlot(2));
}

struct LeaveEarlyCase {
    const char* what;
    bool earlier_save;   // a saved game exists before the slot is loaded
    bool press_play;     // play_btn pressed: leave from the instructions page
    bool save_survives;  // the earlier save is still there afterwards
};

class ShellLeaveEarlyTest : public ShellTest, public ::testing::WithParamInterface<LeaveEarlyCase> {};

// Leaves from the play screen or the instructions page, with and without an earlier save, then
// loads the slot again to see whether the resume button agrees with the store.
TEST_P(ShellLeaveEarlyTest, LeavingBeforeTheFirstSceneWritesNothing) {
    const LeaveEarlyCase& c = GetParam();
    const char* store = MyVar3::kStoreName;
    if (c.earlier_save) saveEarlierGame(store);
    // The whole file is kept as text, so even a rewrite that changed only one value would be
    // noticed.
    const std::string before = c.earlier_save ? testing::readWholeFile(storeFile(store)) : "";
    ASSERT_TRUE(loadSlot(1));
    if (c.press_play) {
        ASSERT_TRUE(tap(control("play_btn")));
        // Over a saved game the player is asked first and says yes.
        if (c.earlier_save) {
            ASSERT_TRUE(tap(game()->child("restart_ask")->child("restart_yes")));
        }
        ASSERT_EQ(game()->currentLabel(), "instrcutionpage");
    }

    ASSERT_TRUE(tap(control("hm_btn")));
    ASSERT_TRUE(tap(homeDialog()->child("hmeyes_Btn")));
    ASSERT_EQ(game(), nullptr);

    if (c.save_survives) {
        ASSERT_TRUE(std::filesystem::exists(storeFile(store)));
        EXPECT_EQ(testing::readWholeFile(storeFile(store)), before);
    } else {
        // Both the open store and the disk are checked: values left in memory could still be
        // written out later.
        EXPECT_EQ(stores.open(store).size(), 0u);
        EXPECT_FALSE(std::filesystem::exists(storeFile(store)));
    }

    ASSERT_TRUE(loadSlot(1));
    Clip* load = control("loadbtn");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentFrame(), c.save_survives ? 1 : 2);
    if (!c.save_survives) {
        fireTap(*load);
        EXPECT_EQ(game()->currentFrame(), GameDocument::kPlayPage) << "an inactive resume button resumed";
        EXPECT_FALSE(MyVar::monopen);
    }
}

// Only the last case loses its save, and it does so because the player agreed to start again. The
// second shows that loading the slot and leaving is not enough to lose it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellLeaveEarlyTest,
    ::testing::Values(LeaveEarlyCase{"FromPlayScreenWithNoSave", false, false, false},
                      LeaveEarlyCase{"FromPlayScreenKeepsEarlierSave", true, false, true},
                      LeaveEarlyCase{"FromInstructionsWithNoSave", false, true, false},
                      LeaveEarlyCase{"FromInstructionsAfterNewGameOverEarlierSave", true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace et
