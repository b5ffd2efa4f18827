#pragma once
// The game document: one game's screens and scenes on one timeline — idle
// (1), play screen "playpage" (2), instructions "instrcutionpage" (3), the
// scenes "main", "f1", … and the final page "finalpages" — with the fields
// and operations the shell and the game's clips use.
#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/fields.h"
#include "platform/sound.h"

namespace et {

class Store;

// Timer and sound handles are saved and looked up by scripts as plain numbers.
inline void to_json(nlohmann::json& j, const TimerHandle& h) { j = h.id; }
inline void from_json(const nlohmann::json& j, TimerHandle& h) { h.id = wholeNumberOrThrow<std::uint64_t>(j); }
inline void to_json(nlohmann::json& j, const SoundChannel& c) { j = c.id; }
inline void from_json(const nlohmann::json& j, SoundChannel& c) { c.id = wholeNumberOrThrow<std::uint64_t>(j); }

// The countdown's length in seconds; a saved countdown outside 0..this is damaged.
inline constexpr int kCountdownSeconds = 480;

// What makes one game's document differ from another's.
struct GameLayout {
    std::string art_dir;                 // "slot1"
    std::vector<std::string> scenes;     // "main", "f1", …
    int total = 0;                       // inventory items
    std::string store_name;              // "part3"
    FieldSet* state = nullptr;           // the state class's fields (reset_fun resets them)
    Store** state_store = nullptr;       // the state class's `so`
    std::string button_sound = "Button"; // sound of the play button
    bool flags_on_instructions = false;  // VORLEN2 clears the session flags on page 3, the others on page 2
    bool clue_reset = true;              // resetvaribl also resets clueArr and cpp
    Rect score_box;                      // where the final page prints the score
    std::uint32_t score_rgb = 0x2a1a0a;
};

// The document fields: type, name, play-screen value. The shell's handles
// and flags come first, then the inventory and panel state of the framework.
#define ET_GAME_DOCUMENT_FIELDS(X)                        \
    X(TimerHandle, tInt, TimerHandle{})                   \
    X(TimerHandle, gid, TimerHandle{})                    \
    X(double, timeCnt, 0.0, Range{.min = 0, .max = kCountdownSeconds}) \
    X(int, score, 0, Range{.min = 0})                     \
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
    X(bool, coomonboo, false)                             \
    X(bool, abcdefgh, false)                              \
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
    X(SoundChannel, bgChannel, SoundChannel{})            \
    X(SoundChannel, subSoundChannel, SoundChannel{})

class GameDocument : public Clip {
public:
    static constexpr int kPlayPage = 2;
    static constexpr int kInstructions = 3;
    static constexpr int kFirstScene = 4;

    explicit GameDocument(GameLayout layout);

    ET_GAME_DOCUMENT_FIELDS(ET_DECLARE_FIELD)

    const GameLayout& layout() const { return layout_; }
    int finalFrame() const { return kFirstScene + static_cast<int>(layout_.scenes.size()); }
    bool atFinalPage() const { return currentLabel() == "finalpages"; }
    // The game's saved-game store (the state class's `so`).
    Store* so() const;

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
    // Writes the saved record; only once a scene has been set up.
    void saveFun();
    // Reads the saved record back into the fields.
    void loadFun();
    void playNow1();  // play_btn: new game
    void playNow();   // again_btn: back to the play screen
    void resetvaribl();
    void FinResetFun();
    void allremovedfuns();
    // The state class's reset to defaults.
    void reset_fun();

    std::optional<nlohmann::json> field(std::string_view name) const override;
    bool setField(std::string_view name, const nlohmann::json& value) override;

protected:
    void onAttached() override;
    // Hooks of a game on top of the shared frame scripts.
    virtual void onPlayScreen() {}
    virtual void onSceneShown(int /*frame*/) {}
    // Handlers a game wires to its own scene arrows, removed at the end of a game.
    virtual void removeSceneArrowHandlers() {}

private:
    static Timeline timelineOf(const GameLayout& layout);
    void playScreenFrame();
    void instructionsFrame();
    void sceneFrame(int frame);
    void finalFrameScript();
    void setSessionFlagsFalse();
    void cancelClocks();
    Clip* itemClip(int n) const;

    GameLayout layout_;
    FieldSet fields_;
};

}  // namespace et
