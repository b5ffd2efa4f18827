#pragma once
// The game document: one game's screens and scenes on one timeline — idle
// (1), play screen "playpage" (2), instructions "instrcutionpage" (3), the
// scenes "main", "f1", … and the final page "finalpages" — with the fields
// and operations the shell and the game's clips use: scene navigation and
// zoom, the inventory bar, the close-up panel and the saved game.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/document_strategies.h"
#include "framework/game_content.h"
#include "framework/game_state.h"
#include "framework/held_items.h"
#include "framework/pick_up_way.h"
#include "platform/clip.h"
#include "platform/fields.h"
#include "platform/sound.h"

namespace et {

class Store;
class Stores;
class SceneView;
class SpotGroup;
class InventoryBar;
class TryFeedback;
class SceneNavigation;
class Inventory;
class CloseUpPanel;
class SavedGame;
class StepHints;

// The countdown's length in seconds; a saved countdown outside 1..this is
// damaged and resumes from the full length.
inline constexpr int kCountdownSeconds = 480;
// Far above any real game (7 points a second for over two weeks of play): a
// saved score above it is damaged, and the score clock stops there.
inline constexpr int kMaxScore = 10'000'000;

// What makes one game's document differ from another's.
struct GameLayout {
    std::string art_dir;                 // "slot1"
    Transition transition = Transition::Cut;
    BarMotion bar_motion = BarMotion::Page;
    PanelPersistence panel_persistence = PanelPersistence::NotSaved;
    SceneArrows scene_arrows = SceneArrows::LeftAndRight;
    GameContent content;                 // scenes, items, bar, panel
    int total = 0;                       // inventory items
    std::string button_sound = "Button"; // sound of the play button
    std::string arrow_sound = "Button";  // sound of the scene arrows and the zoom-out button
    bool save_at_pick_up = false;        // a pick-up writes the whole record at once
    bool clock_label = false;            // the old clock label `tmt` on the scenes (reads 0:0)
    bool flags_on_instructions = false;  // VORLEN2 clears the session flags on page 3, the others on page 2
    bool clue_reset = true;              // resetvaribl also resets clueArr and cpp
    bool panel_close_button = true;      // the panel's `btn` closes it (btncloserfuns)
    bool panel_closes_from_scene = false; // a tap on the scene behind the open panel closes it too
    TimeMs panel_close_wait_ms = 300;    // panel_close's wait
    Rect score_box;                      // where the final page prints the score: the layout table's "final.score"
    std::uint32_t score_rgb = 0x2a1a0a;  // the final page's score (framework/final_page.h)
    // Every item and when it is in the bar; a loaded bar is made to agree.
    // The flags among an item's `given` are its taken flags (none: its
    // "obj<n>_taken", if the game has one).
    std::vector<HeldItemRow> held_items;
    // How its pick-ups are taken.
    PickUpWay pick_up;
};

// The document fields: type, name, play-screen value. The shell's handles
// and flags, the inventory and panel state, and the fields that only take
// part in the saved record.
#define ET_GAME_DOCUMENT_FIELDS(X)                        \
    X(TimerHandle, tInt, TimerHandle{})                   \
    X(TimerHandle, gid, TimerHandle{})                    \
    X(TimerHandle, cleartimer, TimerHandle{})             \
    X(double, timeCnt, 0.0, Range{.min = 1, .max = kCountdownSeconds}) \
    X(int, score, 0, Range{.min = 0, .max = kMaxScore})   \
    X(bool, gametimeStart, false)                         \
    X(bool, gametimePause, false)                         \
    X(bool, gameStatus, false)                            \
    X(bool, gameExitPause, false)                         \
    X(bool, gameStart, false)                             \
    X(bool, saveState, false)                             \
    X(bool, timedeactive, false)                          \
    X(bool, timeback, false)                              \
    X(bool, adStatus, false)                              \
    X(bool, mutStart, false)                              \
    X(bool, bg_mut, false)                                \
    X(bool, ef_mut, false)                                \
    X(bool, once, false)                                  \
    X(int, total, 0)                                      \
    X(std::vector<int>, array, std::vector<int>{})        \
    X(int, ans, 0)                                        \
    X(double, valx, 0.0)                                  \
    X(double, valy, 0.0)                                  \
    X(bool, DragClip, false)                              \
    X(std::string, Rstr, std::string{})                   \
    X(std::string, Tstr, std::string{})                   \
    X(std::vector<std::string>, clueArr, std::vector<std::string>{""}) \
    X(int, cpp, 0)                                        \
    X(std::vector<int>, backArray, std::vector<int>{})    \
    X(std::string, min, std::string{"0"})                 \
    X(std::string, sec, std::string{"0"})                 \
    X(int, ksk, 0)                                        \
    X(int, objectTaken, 0)                                \
    X(int, timerunss, 0)                                  \
    X(std::string, pFrame, std::string{})                 \
    X(int, gesec, 0)                                      \
    X(std::vector<int>, puzzlearry, std::vector<int>{})   \
    X(std::vector<int>, arr, std::vector<int>{})          \
    X(std::vector<int>, dummyarry, std::vector<int>{})    \
    X(int, sub, 0)                                        \
    X(int, mm, 0)                                         \
    X(SoundChannel, bgChannel, SoundChannel{})            \
    X(SoundChannel, subSoundChannel, SoundChannel{})

class GameDocument : public Clip {
public:
    static constexpr int kPlayPage = 2;
    static constexpr int kInstructions = 3;
    static constexpr int kFirstScene = 4;

    // The document owns `state` and saves in the store it names, opened in `stores`.
    GameDocument(GameLayout layout, std::unique_ptr<GameState> state, Stores& stores);
    ~GameDocument() override;

    ET_GAME_DOCUMENT_FIELDS(ET_DECLARE_FIELD)
    // Two flags of the old scripts that nothing reads; kept under their keys
    // "coomonboo" and "abcdefgh" because scripts can see and set them.
    bool unreadFlagA = false;
    bool unreadFlagB = false;

    const GameLayout& layout() const { return layout_; }
    int finalFrame() const { return kFirstScene + static_cast<int>(layout_.content.scenes.size()); }
    bool isSceneFrame(int frame) const { return frame >= kFirstScene && frame < finalFrame(); }
    bool atFinalPage() const { return currentLabel() == "finalpages"; }
    // The game's state and its saved-game store.
    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }
    template <class S>
    S& stateAs() {
        return dynamic_cast<S&>(*state_);
    }
    Store& so() const { return so_; }

    // ---- the parts, one job each
    SceneNavigation& navigation() { return *navigation_; }
    Inventory& inventory() { return *inventory_; }
    const Inventory& inventory() const { return *inventory_; }
    CloseUpPanel& closeUp() { return *close_up_; }
    const CloseUpPanel& closeUp() const { return *close_up_; }
    SavedGame& savedGame() { return *saved_game_; }
    const SavedGame& savedGame() const { return *saved_game_; }
    // The answers to a player's tries (framework/try_feedback.h).
    TryFeedback& feedback() { return *feedback_; }
    // The step tips of the game's solve order (framework/step_hints.h).
    StepHints& stepHints() { return *hints_; }
    const StepHints& stepHints() const { return *hints_; }

    // ---- the contract with the shell and the clips
    // Input lock of the whole document, for the length of an animation.
    void DisabledFunc() { setInputLocked(true); }
    void EnabledFunc() { setInputLocked(false); }
    // Plays an effect once, unless effects are off.
    void playSound(const std::string& sound_class);
    // Starts the music loop from the beginning.
    void BgonFun();
    void stopAllSounds();
    // Shows the scene the store keeps under "lastFrame".
    void GoFun();
    // Writes the whole saved record and flushes it, once a scene has been set
    // up (before that it does nothing). This is the one call that saves.
    void saveFun();
    // Reads the saved record back into the fields; a damaged value loads as
    // its field's default. The next scene shown runs its first-scene set-up.
    void loadFun();
    // The scene frame the store's record would resume, if it names one.
    std::optional<int> savedScene() const;
    // Whether a saved "lastFrame" names a scene frame of a game whose final
    // page is `final_frame` (a whole number from the first scene on).
    static bool namesASceneFrame(const nlohmann::json& last_frame, int final_frame);
    void playNow1();  // play_btn: new game, asked first over a saved game
    // Whether the play screen offers a saved game to resume.
    bool hasSavedGame() const;
    void askNewGame();
    void newGameAnswered(bool yes);
    void startNewGame();
    void playNow();   // again_btn: back to the play screen
    void resetvaribl();
    void FinResetFun();
    void allremovedfuns();
    // The state's reset to defaults.
    void reset_fun() { state_->reset_fun(); }

    // ---- scene navigation and zoom (framework/scene_navigation.h)
    // The right arrow, as a tap on it.
    void Right_btnFun();
    // The state's zoom state.
    int& TopCount() const { return state_->TopCount(); }
    bool& HitClip() const { return state_->HitClip(); }
    SceneView* view() const;
    SpotGroup* spotGroup() const;

    // ---- inventory (framework/inventory.h)
    // The flags that say item N was given (its `held_items` row's); none when it has none.
    std::vector<Flag> takenFlagsOf(int item) const;
    // The inventory order, newest first.
    std::vector<int>& order() {
        std::vector<int>* kept = state_->order();
        return kept ? *kept : array;
    }
    const std::vector<int>& order() const { return const_cast<GameDocument*>(this)->order(); }
    InventoryBar* pannals() const;
    Clip* itemClip(int n) const;
    Clip* slotMarker(int a) const;
    // The item clip tapped last (`anothermov`), if it is still there.
    Clip* anothermov() const;
    Clip* dummymovieclip() const;
    bool isSelected(int n) const;  // item N's clip shows frame 2
    void pannalscontentclicks(Clip& item);
    // Gives item N: into the bar, with the pick-up's animation.
    void subtakeInv(int n);
    // The pick-up's picture of item N shown, no item given (a reward shown only).
    void showPickUpPicture(int n);
    // A pick-up tapped away: it shrinks and fades, input locked until the item arrives.
    void eff(Clip& pickup);
    // Every held item onto its slot, after the order changed.
    void settleItemsOnSlots();
    // No item selected any more (items and slot markers on frame 1).
    void deselectItems();
    // The item tapped last is used up: out of the bar for good.
    void useUpTappedItem();
    // Item N is taken away (given on, not used up): out of the bar, the rest laid out.
    void takeAwayItem(int n);
    // Takes item N out of the bar, selected or not (the sliding bar's hooks).
    void takeOut(int n);

    // ---- the close-up panel (framework/close_up_panel.h)
    Clip* panel() const;
    bool panelOpen() const;
    void panel_close();

    std::optional<nlohmann::json> field(std::string_view name) const override;
    bool setField(std::string_view name, const nlohmann::json& value) override;

protected:
    void onAttached() override;
    void onLeavingStage() override;
    // Hooks of a game on top of the shared frame scripts.
    virtual void onPlayScreen() {}
    virtual void onSceneShown(int /*frame*/) {}
    // The game's own steps of the first-scene set-up.
    virtual void firstSceneHooks() {}
    // After the selection steps of an item tap, before the close-up rule.
    virtual void onItemSelected() {}
    // The panel's close button, before the panel closes: hand back what it holds.
    virtual void onPanelClosing(int /*frame*/) {}
    // Handlers a game wires to its own scene arrows, removed at the end of a game.
    virtual void removeSceneArrowHandlers();

private:
    // The parts run the game's hooks at their steps.
    friend class SceneNavigation;
    friend class Inventory;
    friend class CloseUpPanel;
    friend class SavedGame;

    static Timeline timelineOf(const GameLayout& layout, GameDocument* self);
    void playScreenFrame();
    void instructionsFrame();
    void finalFrameScript();
    void setSessionFlagsFalse();
    void cancelClocks();

    GameLayout layout_;
    std::unique_ptr<GameState> state_;
    Store& so_;
    FieldSet fields_;
    std::unique_ptr<TryFeedback> feedback_;
    std::unique_ptr<SceneNavigation> navigation_;
    std::unique_ptr<Inventory> inventory_;
    std::unique_ptr<CloseUpPanel> close_up_;
    std::unique_ptr<SavedGame> saved_game_;
    std::unique_ptr<StepHints> hints_;
};

// Makes a game's document, with its own state, saving in its store among `stores`.
using GameFactory = std::function<std::unique_ptr<GameDocument>(Stores&)>;

template <class S>
S* stateOf(const Clip& c) {
    GameDocument* doc = hostedGame(c);
    return doc ? dynamic_cast<S*>(&doc->state()) : nullptr;
}

}  // namespace et
