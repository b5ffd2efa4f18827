#include "framework/game_document.h"

#include <algorithm>

#include "framework/art_clip.h"
#include "framework/shell_host.h"
#include "framework/try_feedback.h"
#include "platform/check.h"
#include "platform/field_values.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

GameDocument::GameDocument(GameLayout layout)
    : Clip(timelineOf(layout, this)), layout_(std::move(layout)), feedback_(std::make_unique<TryFeedback>(*this)) {
    ET_FAIL_IF(!layout_.state.fields || !layout_.state.so || !layout_.state.TopCount || !layout_.state.HitClip ||
                   !layout_.state.lastFrame,
               "a game document needs its state class's zoom fields and store");
    ET_FAIL_IF(layout_.style == Style::Faded && (!layout_.state.DragClip || !layout_.state.panelFrame),
               "a faded game keeps its panel's open state in its state class");
    FieldSet& set = fields_;
    ET_GAME_DOCUMENT_FIELDS(ET_REGISTER_FIELD)
    total = layout_.total;
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kPlayPage, [this] { playScreenFrame(); });
    setFrameScript(kInstructions, [this] { instructionsFrame(); });
    for (int f = kFirstScene; f < finalFrame(); ++f) setFrameScript(f, [this, f] { sceneFrame(f); });
    setFrameScript(finalFrame(), [this] { finalFrameScript(); });
}

GameDocument::~GameDocument() = default;

void GameDocument::onAttached() {
    // The state class owns the store; it is opened by name when the game is created.
    if (layout_.state.so && runtime()->services.stores)
        *layout_.state.so = &runtime()->services.stores->open(layout_.store_name);
}

Store* GameDocument::so() const { return layout_.state.so ? *layout_.state.so : nullptr; }

std::optional<nlohmann::json> GameDocument::field(std::string_view name) const {
    if (auto v = fields_.get(name)) return v;
    if (name == "store") return layout_.store_name;  // read-only: which store the game keeps
    if (name == "order") return order();             // the inventory order, whichever class keeps it
    if (auto v = feedback_->field(name)) return v;    // the answers to tries: never saved
    return Clip::field(name);
}

bool GameDocument::setField(std::string_view name, const nlohmann::json& value) {
    return fields_.set(name, value);
}

// ---------------------------------------------------------------- sound

void GameDocument::playSound(const std::string& sound_class) {
    if (ef_mut || !runtime() || !runtime()->services.sound) return;
    subSoundChannel = runtime()->services.sound->play(sound_class);
}

void GameDocument::BgonFun() {
    if (!runtime() || !runtime()->services.sound) return;
    // Callers stop all sound first; stopping our own loop too means a path
    // that forgets cannot play the music twice over itself.
    runtime()->services.sound->stop(bgChannel);
    bgChannel = runtime()->services.sound->play("bgSound", kLoopForever, 0);
}

void GameDocument::stopAllSounds() {
    if (runtime() && runtime()->services.sound) runtime()->services.sound->stopAll();
}

// ---------------------------------------------------------------- screens

void GameDocument::cancelClocks() {
    if (!runtime()) return;
    runtime()->scheduler.cancel(tInt);
    runtime()->scheduler.cancel(gid);
}

void GameDocument::setSessionFlagsFalse() {
    gameExitPause = gametimePause = gameStart = gameStatus = saveState = timeback = timedeactive = gametimeStart = false;
}

void GameDocument::playScreenFrame() {
    // Play-screen values. A clock still running would be lost once its
    // handle is cleared, so it is cancelled first.
    cancelClocks();
    for (const FieldSet::Field& f : fields_.fields()) f.reset();
    total = layout_.total;
    stop();
    if (Clip* play = child("play_btn")) {
        play->setVisible(true);
        makeButton(*play);
        play->on(EventType::Press, *this, "playNow1", [this](const Event&) { playNow1(); });
    }
    if (Clip* load = child("loadbtn"); load && so()) {
        // A record that names no scene of this game cannot be resumed: it is
        // treated as no saved game rather than shown as the idle or a page.
        if (so()->size() == 0) {
            load->gotoAndStop(2);
        } else if (savedScene()) {
            load->gotoAndStop(1);
        } else {
            runtime()->log.line(layout_.store_name + ": the saved game names no scene (\"lastFrame\"); not offered");
            load->gotoAndStop(2);
        }
    }
    if (ShellHost* shell = shellOf(*this)) shell->ListenerFun();
    if (!layout_.flags_on_instructions) setSessionFlagsFalse();
    onPlayScreen();
}

void GameDocument::instructionsFrame() {
    stop();
    if (layout_.flags_on_instructions) setSessionFlagsFalse();
    if (ShellHost* shell = shellOf(*this)) shell->ListenerFun();
}

void GameDocument::finalFrameScript() {
    stop();
    EnabledFunc();
    if (Clip* again = child("again_btn")) again->focusable = false;
    if (Clip* txt = child("total_txt")) {
        txt->setTextBox(layout_.score_box);
        txt->setTextStyle(TextStyle{.size = 40, .rgb = layout_.score_rgb, .bold = true,
                                    .align = TextStyle::Align::Centre, .width = layout_.score_box.w});
        txt->setText(std::to_string(score));
    }
    resetvaribl();
    reset_fun();
    FinResetFun();
    if (ShellHost* shell = shellOf(*this)) shell->ListenerFun();
    if (Clip* again = child("again_btn"))
        again->on(EventType::Press, *this, "playNow", [this](const Event&) { playNow(); });
}

void GameDocument::playNow1() {
    // Over a saved game the player is asked first; play_btn stays armed
    // until the answer is yes.
    if (hasSavedGame()) {
        askNewGame();
        return;
    }
    startNewGame();
}

void GameDocument::startNewGame() {
    playSound(layout_.button_sound);
    if (Clip* play = child("play_btn")) {
        play->off(EventType::Press, *this, "playNow1");
        play->handCursor = false;
    }
    resetvaribl();
    reset_fun();
    if (Store* store = so()) store->clear();
    gotoAndStop("instrcutionpage");
}

void GameDocument::playNow() {
    gametimeStart = false;
    gotoAndStop("playpage");
}

void GameDocument::resetvaribl() {
    array.clear();
    score = 0;
    once = coomonboo = abcdefgh = mutStart = bg_mut = ef_mut = false;
    total = layout_.total;
    ans = 0;
    valx = valy = 0;
    anothermov_ = 0;
    dummymovieclip_ = false;
    // The fields that only take part in the saved record.
    static const char* const kStoredOnly[] = {"cleartimer", "backArray", "min", "sec", "ksk", "objectTaken",
                                              "timerunss", "pFrame", "gesec", "puzzlearry", "arr", "dummyarry",
                                              "sub", "mm"};
    for (const FieldSet::Field& f : fields_.fields())
        if (std::find(std::begin(kStoredOnly), std::end(kStoredOnly), f.name) != std::end(kStoredOnly)) f.reset();
    if (layout_.clue_reset) {
        clueArr = {""};
        cpp = 0;
    }
}

void GameDocument::FinResetFun() {
    gametimeStart = false;
    if (Store* store = so()) store->clear();
    if (runtime()) runtime()->scheduler.cancel(tInt);
    gameStatus = true;
    stopAllSounds();
}

void GameDocument::allremovedfuns() {
    FinResetFun();
    if (runtime()) runtime()->scheduler.cancel(gid);
    gameStatus = true;
    for (int n = 1; n <= total; ++n) {
        if (Clip* item = itemClip(n)) {
            item->handCursor = false;
            item->off(EventType::Press, *this, "pannalscontentclicks");
        }
    }
    if (style() == Style::Faded) removeSceneArrowHandlers();
}

void GameDocument::reset_fun() {
    // The state classes keep their own reset (it also clears fields that are not saved).
    if (layout_.state.reset_fun) layout_.state.reset_fun();
    else if (layout_.state.fields) layout_.state.fields->resetAll();
}

}  // namespace et
