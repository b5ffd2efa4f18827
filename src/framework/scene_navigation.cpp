#include "framework/scene_navigation.h"

#include "framework/close_up_panel.h"
#include "framework/game_document.h"
#include "framework/inventory.h"
#include "framework/scene_view.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {
constexpr TimeMs kFadeWaitMs = 200;
// Where an arrow that leads nowhere from this scene waits, out of reach.
constexpr double kParkedX = 1500;
}  // namespace

SceneView* SceneNavigation::view() const { return doc_.childAs<SceneView>("view"); }

SpotGroup* SceneNavigation::spotGroup() const {
    SceneView* v = view();
    return v ? v->dor() : nullptr;
}

const SceneRow* SceneNavigation::currentScene() const {
    const int frame = doc_.currentFrame();
    return doc_.isSceneFrame(frame) ? &doc_.layout().content.scenes[frame - GameDocument::kFirstScene] : nullptr;
}

void SceneNavigation::showArrowsFor(const SceneRow& row) {
    const bool zoomed = doc_.TopCount() >= 1;
    if (doc_.layout().scene_arrows == SceneArrows::LeftAndRight) showChainArrows(row, zoomed);
    else showRowArrows(row, zoomed);
}

void SceneNavigation::showChainArrows(const SceneRow& row, bool zoomed) {
    Clip* right = doc_.child("Right_btn");
    Clip* left = doc_.child("Left_btn");
    // Shown while not zoomed; a restored zoom keeps them hidden.
    if (right) {
        right->setVisible(!zoomed);
        right->setX(row.right.empty() ? kParkedX : kRightArrowX);
    }
    if (left) {
        if (&row != &doc_.layout().content.scenes.front()) left->setVisible(!zoomed);
        else if (zoomed) left->setVisible(false);
        left->setX(row.left.empty() ? kParkedX : kLeftArrowX);
    }
    for (Clip* arrow : {right, left})
        if (arrow) arrow->handCursor = true;
    if (right) right->on(EventType::Press, doc_, "Right_btnFun", [this](const Event&) { this->right(); });
    if (left) left->on(EventType::Press, doc_, "Left_btnFun", [this](const Event&) { this->left(); });
    if (!row.right.empty()) doc_.Rstr = row.right;
    if (!row.left.empty()) doc_.Tstr = row.left;
}

void SceneNavigation::showRowArrows(const SceneRow& row, bool zoomed) {
    if (Clip* right = doc_.child("Right_btn")) {
        right->setVisible(!row.right.empty() && !zoomed);
        right->handCursor = true;
        right->on(EventType::Press, doc_, "Right_btnFun", [this](const Event&) { this->right(); });
    }
    if (Clip* back = doc_.child("next_bg")) back->setVisible(!row.left.empty() && !zoomed);
}

void SceneNavigation::sceneFrame(int frame) {
    doc_.stop();
    const SceneRow& row = doc_.layout().content.scenes[frame - GameDocument::kFirstScene];
    if (frame == GameDocument::kFirstScene) setUpFirstScene();
    showArrowsFor(row);
    doc_.state().lastFrame() = frame;
    // In memory; the next save writes it to disk.
    doc_.so().set("lastFrame", frame);
    setUpFirstScene();
    doc_.onSceneShown(frame);
}

void SceneNavigation::transition(std::function<void()> then) {
    if (doc_.layout().transition == Transition::Cut) {
        then();
        return;
    }
    doc_.DisabledFunc();
    if (Clip* fade = doc_.child("BlackTween")) fade->setVisible(true);
    doc_.after(kFadeWaitMs, [this, then = std::move(then)] {
        doc_.EnabledFunc();
        if (Clip* fade = doc_.child("BlackTween")) fade->gotoAndPlay(2);
        then();
    });
}

void SceneNavigation::goTo(const std::string& target) {
    transition([this, target] { doc_.gotoAndStop(target); });
}

void SceneNavigation::right() {
    if (doc_.layout().scene_arrows == SceneArrows::LeftAndRight) {
        doc_.inventory().deselectAll();
        doc_.playSound(doc_.layout().arrow_sound);
        // An empty target, or this scene's own label, leaves the scene as it is.
        if (!doc_.Rstr.empty() && doc_.Rstr != doc_.currentLabel()) goTo(doc_.Rstr);
        return;
    }
    doc_.playSound(doc_.layout().arrow_sound);
    const SceneRow* row = currentScene();
    if (doc_.HitClip() || !row || row->right.empty()) return;
    goTo(row->right);
}

void SceneNavigation::left() {
    doc_.playSound(doc_.layout().arrow_sound);
    // The back arrow `next_bg` leads back where the left arrow is not shown.
    if (doc_.layout().scene_arrows != SceneArrows::LeftAndRight) return;
    if (!doc_.Tstr.empty() && doc_.Tstr != doc_.currentLabel()) goTo(doc_.Tstr);
}

void SceneNavigation::back() {
    doc_.playSound(doc_.layout().arrow_sound);
    const SceneRow* row = currentScene();
    if (doc_.HitClip() || !row || row->left.empty()) return;
    goTo(row->left);
}

void SceneNavigation::down() { doc_.playSound(doc_.layout().arrow_sound); }

void SceneNavigation::removeArrowHandlers() {
    if (Clip* right = doc_.child("Right_btn")) right->off(EventType::Press, doc_, "Right_btnFun");
    if (Clip* back = doc_.child("next_bg")) back->off(EventType::Tap, doc_, "on_nextbg");
}

void SceneNavigation::armSceneButtons() {
    for (const char* name : {"Right_btn", "Left_btn", "Down_btn"}) {
        if (Clip* b = doc_.child(name)) {
            b->handCursor = true;
            b->focusable = false;
        }
    }
    if (Clip* r = doc_.child("Right_btn")) r->on(EventType::Press, doc_, "Right_btnFun", [this](const Event&) { right(); });
    if (Clip* l = doc_.child("Left_btn")) l->on(EventType::Press, doc_, "Left_btnFun", [this](const Event&) { left(); });
    if (Clip* d = doc_.child("Down_btn")) d->on(EventType::Press, doc_, "Down_btnFun", [this](const Event&) { down(); });
    if (Clip* bar = doc_.child("pannals")) bar->handCursor = true;
}

void SceneNavigation::restoreZoomState() {
    // A game resumed while zoomed stays zoomed, with its way out, and one
    // saved in the middle of a fading zoom (the flag set, the spot not yet)
    // does not refuse the arrows for ever.
    doc_.HitClip() = doc_.TopCount() >= 1;
}

void SceneNavigation::armFadeAndBackArrow() {
    if (Clip* fade = doc_.child("BlackTween")) fade->setVisible(false);
    if (Clip* back = doc_.child("next_bg")) {
        back->handCursor = true;
        back->focusable = false;
        back->on(EventType::Tap, doc_, "on_nextbg", [this](const Event&) { this->back(); });
    }
    if (Clip* tmt = doc_.child("tmt"))
        if (Clip* txt = tmt->child("timer_txt")) txt->setText(doc_.min + ":" + doc_.sec);
}

void SceneNavigation::setUpFirstScene() {
    if (doc_.once) return;
    doc_.once = true;
    if (!doc_.bg_mut) doc_.BgonFun();
    armSceneButtons();
    restoreZoomState();
    armFadeAndBackArrow();
    Inventory& inventory = doc_.inventory();
    // On the paged bar a pick-up the game's steps give flies in over the bar
    // already laid out; on the sliding bar the steps may change what is held,
    // and the bar is laid out after them.
    const bool paged = doc_.layout().bar_motion == BarMotion::Page;
    if (paged) inventory.layOut();
    doc_.firstSceneHooks();
    doc_.closeUp().reopenSaved();
    if (!paged) inventory.layOut();
    inventory.armItems();
    doc_.closeUp().armCloseControls();
}

}  // namespace et
