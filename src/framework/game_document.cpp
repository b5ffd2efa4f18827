#include "framework/game_document.h"

#include "framework/art_clip.h"
#include "framework/shell_host.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {

// The round buttons every game screen carries, in a row at the top right.
constexpr double kTopRowY = 6;
constexpr double kTopRowX[] = {584, 660, 736, 812, 888};

// The saved record's keys that come from the document itself; the state
// class's fields are saved under their own names beside them.
constexpr const char* kSavedDocumentFields[] = {"clueArr", "timeCnt", "gameStatus", "gid", "score", "ans", "array"};

}  // namespace

Timeline GameDocument::timelineOf(const GameLayout& L) {
    const int scenes = static_cast<int>(L.scenes.size());
    const int final_frame = kFirstScene + scenes;
    const int last_scene = final_frame - 1;
    const std::string dir = L.art_dir + "/";
    Timeline tl{.frames = final_frame};
    tl.labels = {{kPlayPage, "playpage"}, {kInstructions, "instrcutionpage"}, {final_frame, "finalpages"}};
    tl.art = {{1, ""}, {kPlayPage, dir + "playpage"}, {kInstructions, dir + "instructions"},
              {final_frame, dir + "final"}};
    for (int i = 0; i < scenes; ++i) {
        tl.labels[kFirstScene + i] = L.scenes[i];
        tl.art[kFirstScene + i] = dir + "room_" + L.scenes[i];
    }
    tl.placements = {
        placeArt({.name = "play_btn", .art = "shell/btn_new_game", .first = kPlayPage, .last = kPlayPage, .x = 350, .y = 340}),
        Placement{.name = "loadbtn",
                  .make = [] { return framesClip({"shell/btn_resume", ""}); },
                  .first = kPlayPage, .last = kPlayPage, .x = 350, .y = 440},
        placeArt({.name = "next_btns", .art = "shell/btn_start", .first = kInstructions, .last = kInstructions, .x = 360, .y = 472}),
        placeArt({.name = "total_txt", .art = "", .first = final_frame, .last = final_frame}),
        placeArt({.name = "again_btn", .art = "shell/btn_again", .first = final_frame, .last = final_frame, .x = 230, .y = 440}),
        placeArt({.name = "nxtset", .art = "shell/btn_next_game", .first = final_frame, .last = final_frame, .x = 490, .y = 440}),
        // The hint button waits for the walkthrough hint to exist.
        placeArt({.name = "walk_btn", .art = "shell/btn_hint", .first = kPlayPage, .last = last_scene, .x = kTopRowX[0], .y = kTopRowY, .visible = false}),
        placeArt({.name = "mute_btn", .art = "shell/btn_sound", .first = kPlayPage, .last = last_scene, .x = kTopRowX[1], .y = kTopRowY}),
        placeArt({.name = "more_btn", .art = "shell/btn_more", .first = kPlayPage, .last = final_frame, .x = kTopRowX[2], .y = kTopRowY}),
        placeArt({.name = "rateBtn", .art = "shell/btn_rate", .first = kPlayPage, .last = final_frame, .x = kTopRowX[3], .y = kTopRowY}),
        placeArt({.name = "hm_btn", .art = "shell/btn_home", .first = kPlayPage, .last = last_scene, .x = kTopRowX[4], .y = kTopRowY}),
    };
    return tl;
}

GameDocument::GameDocument(GameLayout layout) : Clip(timelineOf(layout)), layout_(std::move(layout)) {
    FieldSet& set = fields_;
    ET_GAME_DOCUMENT_FIELDS(ET_REGISTER_FIELD)
    total = layout_.total;
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kPlayPage, [this] { playScreenFrame(); });
    setFrameScript(kInstructions, [this] { instructionsFrame(); });
    for (int f = kFirstScene; f < finalFrame(); ++f) setFrameScript(f, [this, f] { sceneFrame(f); });
    setFrameScript(finalFrame(), [this] { finalFrameScript(); });
}

void GameDocument::onAttached() {
    // The state class owns the store; it is opened by name when the game is created.
    if (layout_.state_store && runtime()->services.stores)
        *layout_.state_store = &runtime()->services.stores->open(layout_.store_name);
}

Store* GameDocument::so() const { return layout_.state_store ? *layout_.state_store : nullptr; }

std::optional<nlohmann::json> GameDocument::field(std::string_view name) const {
    if (auto v = fields_.get(name)) return v;
    if (name == "store") return layout_.store_name;  // read-only: which store the game keeps
    return Clip::field(name);
}

bool GameDocument::setField(std::string_view name, const nlohmann::json& value) {
    return fields_.set(name, value);
}

Clip* GameDocument::itemClip(int n) const {
    Clip* pannals = child("pannals");
    Clip* content = pannals ? pannals->child("content") : nullptr;
    return content ? content->child("md" + std::to_string(n)) : nullptr;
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

// ---------------------------------------------------------------- saved game

void GameDocument::saveFun() {
    Store* store = so();
    if (!once || !store) return;
    for (const char* key : kSavedDocumentFields) store->set(key, *fields_.get(key));
    if (layout_.state)
        for (const FieldSet::Field& f : layout_.state->fields()) store->set(f.name, f.get());
    if (Status s = store->flush(); !s) runtime()->log.line("saveFun: " + s.error());
}

void GameDocument::loadFun() {
    Store* store = so();
    if (!store) return;
    for (const char* key : kSavedDocumentFields)
        if (auto v = store->get(key)) fields_.load(key, *v);
    if (layout_.state)
        for (const FieldSet::Field& f : layout_.state->fields())
            if (auto v = store->get(f.name)) f.load(*v);
    // A first-scene set-up has to run again on the restored scene.
    once = false;
}

void GameDocument::GoFun() {
    Store* store = so();
    auto last = store ? store->get("lastFrame") : std::nullopt;
    // A record naming no scene frame would show the idle or the play screen
    // mid-game. The range is checked before converting: a huge number from a
    // damaged record would otherwise wrap round onto a scene frame.
    const double frame = last && last->is_number() ? last->get<double>() : 0;
    gotoAndStop(frame >= kFirstScene && frame < finalFrame() ? static_cast<int>(frame) : kFirstScene);
}

void GameDocument::reset_fun() {
    if (layout_.state) layout_.state->resetAll();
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
        if (so()->size() == 0) {
            load->gotoAndStop(2);
        } else if (auto last = so()->get("lastFrame"); last && last->is_number() && last->get<double>() >= 1) {
            load->gotoAndStop(1);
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

void GameDocument::sceneFrame(int frame) {
    stop();
    onSceneShown(frame);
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
    removeSceneArrowHandlers();
}

}  // namespace et
