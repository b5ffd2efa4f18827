/*
 * Runs one game's timeline through frame scripts for the play screen, the instructions, the scenes
 * and the final page, and hands scenes, inventory, panel, saved record and tips to parts that it
 * owns and that work back through it. A new game passes from playNow1 to startNewGame, which
 * resets the fields and the state and empties the store before the instructions show. The final
 * page prints the results first, then resets and empties the store again. Scripts reach the
 * document's fields by name, and the game's state only while the document is on the stage.
 */
#include "framework/game_document.h"

#include <algorithm>

#include "framework/art_clip.h"
#include "framework/close_up_panel.h"
#include "framework/final_page.h"
#include "framework/inventory.h"
#include "framework/inventory_bar.h"
#include "framework/saved_game.h"
#include "framework/scene_navigation.h"
#include "framework/shell_host.h"
#include "framework/step_hints.h"
#include "framework/try_feedback.h"
#include "platform/check.h"
#include "platform/field_values.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

// Initialization follows the order of declaration. The base builds its timeline from `layout`
// before that is moved into layout_, and state_ must come before so_, whose store it names. The
// parts are given a document that is still being constructed, so they come after the layout,
// state, store and fields.
GameDocument::GameDocument(GameLayout layout, std::unique_ptr<GameState> state, Stores& stores)
    : Clip(timelineOf(layout, this)),
      layout_(std::move(layout)),
      state_(std::move(state)),
      so_(stores.open(state_->storeName())),
      feedback_(std::make_unique<TryFeedback>(*this)),
      navigation_(std::make_unique<SceneNavigation>(*this)),
      inventory_(std::make_unique<Inventory>(*this)),
      close_up_(std::make_unique<CloseUpPanel>(*this)),
      saved_game_(std::make_unique<SavedGame>(*this)),
      hints_(std::make_unique<StepHints>(*this)) {
    ET_FAIL_IF(layout_.panel_persistence == PanelPersistence::Saved && (!state_->DragClip() || !state_->panelFrame()),
               "a game that saves its panel's open state keeps it in its state class");
    FieldSet& set = fields_;
    ET_GAME_DOCUMENT_FIELDS(ET_REGISTER_FIELD)
    set.add<bool>("coomonboo", unreadFlagA, false);
    set.add<bool>("abcdefgh", unreadFlagB, false);
    total = layout_.total;
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kPlayPage, [this] { playScreenFrame(); });
    setFrameScript(kInstructions, [this] { instructionsFrame(); });
    // With 5 scenes finalFrame() is 4 + 5 = 9, so frames 4 to 8 get this script and frame 9 the
    // final page's. The tips hear of a scene only after navigation has handled its frame.
    for (int f = kFirstScene; f < finalFrame(); ++f)
        setFrameScript(f, [this, f] {
            navigation_->sceneFrame(f);
            hints_->sceneShown();
        });
    setFrameScript(finalFrame(), [this] { finalFrameScript(); });
}

// Defined here because the header only forward-declares the parts, and a unique_ptr needs the
// complete type to delete its object. Members go in reverse order, so the parts are destroyed
// before the store reference, state and layout they may reach through the document.
GameDocument::~GameDocument() = default;

void GameDocument::onAttached() {
    // While the document is on the stage, scripts read its state under the state's name.
    runtime()->registerState(state_->name(), &state_->fields());
}

void GameDocument::onLeavingStage() { runtime()->unregisterState(state_->name(), &state_->fields()); }

std::optional<nlohmann::json> GameDocument::field(std::string_view name) const {
    // The first match wins: registered fields, then the computed names, then the parts, and the
    // plain clip fields last.
    if (auto v = fields_.get(name)) return v;
    if (name == "store") return state_->storeName();  // read-only: which store the game keeps
    if (name == "order") return order();             // the inventory order, whichever class keeps it
    if (auto v = feedback_->field(name)) return v;    // the answers to tries: never saved
    if (auto v = hints_->field(name)) return v;       // the tips taken: in their own store
    return Clip::field(name);
}

bool GameDocument::setField(std::string_view name, const nlohmann::json& value) {
    // Writes go to the registered fields alone, so "store", "order" and the names answered by the
    // parts can be read through field() but not set here.
    return fields_.set(name, value);
}

// ---------------------------------------------------------------- sound

void GameDocument::playSound(const std::string& sound_class) {
    if (ef_mut || !runtime() || !runtime()->services.sound) return;
    // Only the latest effect's channel is kept; starting another effect does not stop the one
    // before.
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
    // The handles keep their old values here; playScreenFrame clears them afterwards with the
    // other fields.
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
    // This also sets `total` to its registered default of 0, so the layout's item count is put
    // back right after. The game's state has its own field set and is not reset here.
    for (const FieldSet::Field& f : fields_.fields()) f.reset();
    total = layout_.total;
    stop();
    if (Clip* play = child("play_btn")) {
        play->setVisible(true);
        makeButton(*play);
        // startNewGame removes this handler by the same owner and name, so the two must stay
        // alike.
        play->on(EventType::Press, *this, "playNow1", [this](const Event&) { playNow1(); });
    }
    if (Clip* load = child("loadbtn")) {
        // A record that names no scene of this game cannot be resumed: it is
        // treated as no saved game rather than shown as the idle or a page.
        if (so_.size() == 0) {
            // Frame 2 is the button's look with nothing to resume, frame 1 with a scene to return
            // to.
            load->gotoAndStop(2);
        } else if (savedScene()) {
            load->gotoAndStop(1);
        } else {
            runtime()->log.line(std::string(state_->storeName()) + ": the saved game names no scene (\"lastFrame\"); not offered");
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
    // An input lock still held from an animation would keep again_btn from being tapped.
    EnabledFunc();
    if (Clip* again = child("again_btn")) again->focusable = false;
    // The score has to be printed before resetvaribl below sets it to 0.
    if (Clip* txt = child("total_txt")) printScore(*txt, score, layout_.score_box, layout_.score_rgb);
    if (Clip* txt = child("hints_txt")) printHintsTaken(*txt, hints_->hintsTaken(), layout_.score_box, layout_.score_rgb);
    resetvaribl();
    reset_fun();
    // This empties the store, so the play screen finds no record of the finished game to resume.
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
    // Played before resetvaribl, which clears ef_mut; after it, the sound would be heard even with
    // effects off.
    playSound(layout_.button_sound);
    if (Clip* play = child("play_btn")) {
        play->off(EventType::Press, *this, "playNow1");
        play->handCursor = false;
    }
    resetvaribl();
    reset_fun();
    // The old record is dropped only here, past the question in playNow1, so a player who declines
    // keeps the saved game. The tips are in a store of their own and have to be forgotten
    // separately.
    so_.clear();
    hints_->forget();
    gotoAndStop("instrcutionpage");
}

void GameDocument::playNow() {
    gametimeStart = false;
    gotoAndStop("playpage");
}

// Resets the document's progress fields but leaves others, such as tInt, gid, timeCnt and the
// sound channels, as they are. An inventory order kept by the state is not covered by `array`; the
// callers here run reset_fun next for the state.
void GameDocument::resetvaribl() {
    array.clear();
    score = 0;
    // With `once` false, saveFun writes nothing until a scene has been set up again, so a late
    // save cannot refill a store that was just emptied.
    once = unreadFlagA = unreadFlagB = mutStart = bg_mut = ef_mut = false;
    total = layout_.total;
    ans = 0;
    valx = valy = 0;
    inventory_->forgetTap();
    // The fields that only take part in the saved record.
    static const char* const kStoredOnly[] = {"cleartimer", "backArray", "min", "sec", "ksk", "objectTaken",
                                              "timerunss", "pFrame", "gesec", "puzzlearry", "arr", "dummyarry",
                                              "sub", "mm"};
    // Matching by name reuses each field's registered default, so "min" and "sec" return to "0"
    // and not to an empty string. A name in the list that matches no registered field is passed
    // over silently.
    for (const FieldSet::Field& f : fields_.fields())
        if (std::find(std::begin(kStoredOnly), std::end(kStoredOnly), f.name) != std::end(kStoredOnly)) f.reset();
    if (layout_.clue_reset) {
        // The starting value is a list holding one empty string, not an empty list, as in the
        // field's registration.
        clueArr = {""};
        cpp = 0;
    }
}

// Ends play and leaves nothing to resume. Only tInt is cancelled here; allremovedfuns cancels gid
// as well.
void GameDocument::FinResetFun() {
    gametimeStart = false;
    so_.clear();
    if (runtime()) runtime()->scheduler.cancel(tInt);
    gameStatus = true;
    stopAllSounds();
}

void GameDocument::allremovedfuns() {
    FinResetFun();
    if (runtime()) runtime()->scheduler.cancel(gid);
    gameStatus = true;
    // Items are numbered from 1, and a number without a clip is skipped. The handler name must
    // match the one used when the tap was wired, or the item would still answer taps.
    for (int n = 1; n <= total; ++n) {
        if (Clip* item = itemClip(n)) {
            item->handCursor = false;
            item->off(EventType::Press, *this, "pannalscontentclicks");
        }
    }
    if (layout_.scene_arrows == SceneArrows::RightAndBack) removeSceneArrowHandlers();
}

// ---------------------------------------------------------------- the parts' work

void GameDocument::saveFun() {
    // Before a scene has been set up there is nothing to resume.
    if (once) saved_game_->write();
}
void GameDocument::loadFun() { saved_game_->load(); }
std::optional<int> GameDocument::savedScene() const { return saved_game_->savedScene(); }
bool GameDocument::namesASceneFrame(const nlohmann::json& last_frame, int final_frame) {
    return SavedGame::namesASceneFrame(last_frame, final_frame);
}
void GameDocument::GoFun() { saved_game_->showSavedScene(); }
std::vector<Flag> GameDocument::takenFlagsOf(int item) const { return saved_game_->takenFlagsOf(item); }

void GameDocument::Right_btnFun() { navigation_->right(); }
void GameDocument::removeSceneArrowHandlers() { navigation_->removeArrowHandlers(); }
SceneView* GameDocument::view() const { return navigation_->view(); }
SpotGroup* GameDocument::spotGroup() const { return navigation_->spotGroup(); }

// Clips come back as plain pointers that the caller does not own and should test for null, as
// allremovedfuns does with itemClip.
InventoryBar* GameDocument::pannals() const { return inventory_->bar(); }
Clip* GameDocument::itemClip(int n) const { return inventory_->itemClip(n); }
Clip* GameDocument::slotMarker(int a) const { return inventory_->slotMarker(a); }
Clip* GameDocument::anothermov() const { return inventory_->tappedItem(); }
Clip* GameDocument::dummymovieclip() const { return inventory_->selectionPicture(); }
bool GameDocument::isSelected(int n) const { return inventory_->isSelected(n); }
void GameDocument::pannalscontentclicks(Clip& item) {
    // A tap on a clip that is not an ItemClip is ignored.
    if (auto* i = dynamic_cast<ItemClip*>(&item)) inventory_->itemTapped(*i);
}
void GameDocument::subtakeInv(int n) { inventory_->give(n); }
void GameDocument::showPickUpPicture(int n) { inventory_->showPickUpPicture(n); }
void GameDocument::eff(Clip& pickup) { inventory_->vanish(pickup); }
void GameDocument::settleItemsOnSlots() { inventory_->settleOnSlots(); }
void GameDocument::deselectItems() { inventory_->deselectAll(); }
void GameDocument::useUpTappedItem() { inventory_->useUpTapped(); }
void GameDocument::takeAwayItem(int n) { inventory_->takeAway(n); }
void GameDocument::takeOut(int n) { inventory_->takeOut(n); }

Clip* GameDocument::panel() const { return close_up_->panel(); }
bool GameDocument::panelOpen() const { return close_up_->isOpen(); }
void GameDocument::panel_close() { close_up_->closeAfterWait(); }

}  // namespace et
