// Scene navigation: the scene frames' scripts, the arrows, the first-scene
// set-up and the fade of the faded games.
#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "framework/scene_view.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {
constexpr TimeMs kFadeWaitMs = 200;
// Where an arrow that leads nowhere from this scene waits, out of reach.
constexpr double kParkedX = 1500;
constexpr double kRightX = 872, kLeftX = 112;
}  // namespace

SceneView* GameDocument::view() const { return childAs<SceneView>("view"); }

SpotGroup* GameDocument::spotGroup() const {
    SceneView* v = view();
    return v ? v->dor() : nullptr;
}

bool GameDocument::flag(const std::string& name) const {
    auto v = layout_.state.fields->get(name);
    if (!v && runtime()) runtime()->log.line(layout_.store_name + ": no flag named " + name);
    return v && v->is_boolean() && v->get<bool>();
}

const SceneRow* GameDocument::currentScene() const {
    return isSceneFrame(currentFrame()) ? &layout_.content.scenes[currentFrame() - kFirstScene] : nullptr;
}

void GameDocument::showArrowsFor(const SceneRow& row) {
    const bool zoomed = TopCount() >= 1;
    Clip* right = child("Right_btn");
    Clip* left = child("Left_btn");
    if (style() == Style::Instant) {
        // Step 2: shown while not zoomed; a restored zoom keeps them hidden.
        if (right) {
            right->setVisible(!zoomed);
            right->setX(row.right.empty() ? kParkedX : kRightX);
        }
        if (left) {
            if (&row != &layout_.content.scenes.front()) left->setVisible(!zoomed);
            else if (zoomed) left->setVisible(false);
            left->setX(row.left.empty() ? kParkedX : kLeftX);
        }
        for (Clip* arrow : {right, left}) {
            if (!arrow) continue;
            arrow->handCursor = true;
        }
        if (right) right->on(EventType::Press, *this, "Right_btnFun", [this](const Event&) { Right_btnFun(); });
        if (left) left->on(EventType::Press, *this, "Left_btnFun", [this](const Event&) { Left_btnFun(); });
        if (!row.right.empty()) Rstr = row.right;
        if (!row.left.empty()) Tstr = row.left;
        return;
    }
    if (right) {
        right->setVisible(!row.right.empty() && !zoomed);
        right->handCursor = true;
        right->on(EventType::Press, *this, "Right_btnFun", [this](const Event&) { Right_btnFun(); });
    }
    if (Clip* back = child("next_bg")) back->setVisible(!row.left.empty() && !zoomed);
}

void GameDocument::sceneFrame(int frame) {
    stop();
    const SceneRow& row = layout_.content.scenes[frame - kFirstScene];
    if (frame == kFirstScene) coomonfunscalls();
    showArrowsFor(row);
    *layout_.state.lastFrame = frame;
    // In memory; the next save writes it to disk.
    if (Store* store = so()) store->set("lastFrame", frame);
    coomonfunscalls();
    onSceneShown(frame);
}

void GameDocument::fadeThen(std::function<void()> then) {
    DisabledFunc();
    if (Clip* fade = child("BlackTween")) fade->setVisible(true);
    after(kFadeWaitMs, [this, then = std::move(then)] {
        EnabledFunc();
        if (Clip* fade = child("BlackTween")) fade->gotoAndPlay(2);
        then();
    });
}

void GameDocument::Right_btnFun() {
    const SceneRow* row = currentScene();
    if (style() == Style::Instant) {
        prev();
        playSound(layout_.button_sound);
        // An empty target, or this scene's own label, leaves the scene as it is.
        if (!Rstr.empty() && Rstr != currentLabel()) gotoAndStop(Rstr);
        return;
    }
    playSound("button");
    if (HitClip() || !row || row->right.empty()) return;
    fadeThen([this, target = row->right] { gotoAndStop(target); });
}

void GameDocument::Left_btnFun() {
    if (style() == Style::Faded) {
        playSound("button");
        return;
    }
    playSound(layout_.button_sound);
    if (!Tstr.empty() && Tstr != currentLabel()) gotoAndStop(Tstr);
}

void GameDocument::on_nextbg() {
    playSound("button");
    const SceneRow* row = currentScene();
    if (HitClip() || !row || row->left.empty()) return;
    fadeThen([this, target = row->left] { gotoAndStop(target); });
}

void GameDocument::Down_btnFun() { playSound(style() == Style::Faded ? "button" : layout_.button_sound); }

void GameDocument::removeSceneArrowHandlers() {
    if (Clip* right = child("Right_btn")) right->off(EventType::Press, *this, "Right_btnFun");
    if (Clip* back = child("next_bg")) back->off(EventType::Tap, *this, "on_nextbg");
}

void GameDocument::coomonfunscalls() {
    if (once) return;
    once = true;
    // 1.
    if (!bg_mut) BgonFun();
    // 2.
    for (const char* name : {"Right_btn", "Left_btn", "Down_btn"}) {
        if (Clip* b = child(name)) {
            b->handCursor = true;
            b->focusable = false;
        }
    }
    if (Clip* r = child("Right_btn")) r->on(EventType::Press, *this, "Right_btnFun", [this](const Event&) { Right_btnFun(); });
    if (Clip* l = child("Left_btn")) l->on(EventType::Press, *this, "Left_btnFun", [this](const Event&) { Left_btnFun(); });
    if (Clip* d = child("Down_btn")) d->on(EventType::Press, *this, "Down_btnFun", [this](const Event&) { Down_btnFun(); });
    if (Clip* bar = child("pannals")) bar->handCursor = true;
    // 3. Zoomed exactly when a spot is: a game resumed while zoomed stays
    // zoomed, with its way out, and one saved in the middle of a faded zoom
    // (the flag set, the spot not yet) does not refuse the arrows for ever.
    HitClip() = TopCount() >= 1;
    if (style() == Style::Instant) {
        // 4., 5.
        layOut();
        firstSceneHooks();
    } else {
        // The faded games' own steps come before the layout.
        if (Clip* fade = child("BlackTween")) fade->setVisible(false);
        if (Clip* back = child("next_bg")) {
            back->handCursor = true;
            back->focusable = false;
            back->on(EventType::Tap, *this, "on_nextbg", [this](const Event&) { on_nextbg(); });
        }
        if (Clip* next = child("next_btn")) next->handCursor = true;
        if (Clip* tmt = child("tmt"))
            if (Clip* txt = tmt->child("timer_txt")) txt->setText(min + ":" + sec);
        firstSceneHooks();
        // A close-up left open is open again.
        const double frame = *layout_.state.panelFrame;
        if (frame > 1 && *layout_.state.DragClip) {
            // A frame the panel does not have (a damaged record) stays closed.
            if (Clip* p = panel(); p && frame <= p->totalFrames()) {
                p->setPosition(0, 0);
                p->gotoAndStop(static_cast<int>(frame));
            }
        }
        layOut();
    }
    // 6.
    inventrys();
}

}  // namespace et
