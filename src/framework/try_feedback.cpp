#include "framework/try_feedback.h"

#include "framework/game_document.h"
#include "framework/game_flags.h"
#include "platform/clip_fields.h"

namespace et {

namespace {

// The shake's offsets from where the clip stands, one a step: quick swings
// that die away and end exactly in place (about half a second).
constexpr double kShakeOffsets[] = {8, -8, 7, -7, 5, -5, 4, -4, 2, -2, 0};
// While it shakes the clip glows red, so the "no" reads also in a still
// frame and without sound; its own glow (a selected item's) comes back after.
const Glow kRefusedGlow{.rgb = 0xe0483c, .size = 10};

bool sameGlow(const std::optional<Glow>& a, const std::optional<Glow>& b) {
    return a.has_value() == b.has_value() && (!a || (a->rgb == b->rgb && a->size == b->size));
}

// The line sits under the shell's top row, over the top edge of a close-up's
// frame, clear of the bar, the close-ups' controls (a panel's close button
// stands just right of it) and their Back: room for one short sentence.
constexpr double kLineX = 220, kLineY = 92, kLineW = 520, kLineH = 48;
constexpr double kLineTextSize = 22;
constexpr std::uint32_t kLineRgb = 0xfff4da;

}  // namespace

std::unique_ptr<Clip> feedbackLineClip() {
    auto c = std::make_unique<Clip>(Timeline{.frames = 1, .art = {{1, "framework/feedback_line"}}});
    c->setName("feedback_line");
    c->setPosition(kLineX, kLineY);
    c->setTextBox(Rect{0, 9, kLineW, kLineH - 9});
    c->setTextStyle(TextStyle{.size = kLineTextSize, .rgb = kLineRgb, .bold = true,
                              .align = TextStyle::Align::Centre, .width = kLineW});
    // A message, not a control.
    c->setInputLocked(true);
    return c;
}

TryFeedback::~TryFeedback() {
    doc_.cancel(shake_timer_);
    doc_.cancel(line_timer_);
}

Clip* TryFeedback::shaken() const { return shaken_alive_.expired() ? nullptr : shaken_; }

void TryFeedback::settle() {
    doc_.cancel(shake_timer_);
    shake_timer_ = {};
    if (Clip* c = shaken()) {
        if (c->x() == shaken_x_) c->setX(base_x_);
        // A glow set meanwhile (the item selected or let go) is the clip's own.
        if (sameGlow(c->glow(), kRefusedGlow)) c->setGlow(base_glow_);
    }
    shaken_ = nullptr;
    shaken_alive_.reset();
    step_ = 0;
}

void TryFeedback::refuse(Clip& clip) {
    settle();
    ++refused_;
    last_refused_ = clip.name();
    doc_.playSound("nope");
    shaken_ = &clip;
    shaken_alive_ = clip.aliveToken();
    base_x_ = shaken_x_ = clip.x();
    base_glow_ = clip.glow();
    clip.setGlow(kRefusedGlow);
    step();
    shake_timer_ = doc_.every(kShakeStepMs, [this] { step(); });
}

void TryFeedback::step() {
    Clip* c = shaken();
    if (!c || step_ >= std::size(kShakeOffsets)) {
        settle();
        return;
    }
    if (c->x() != shaken_x_) base_x_ = c->x();
    shaken_x_ = base_x_ + kShakeOffsets[step_++];
    c->setX(shaken_x_);
    if (step_ == std::size(kShakeOffsets)) settle();
}

void TryFeedback::tell(const std::string& text) {
    ++told_;
    say(text);
}

void TryFeedback::say(const std::string& text) {
    Clip* line = doc_.child("feedback_line");
    if (!line) line = &doc_.addChild(feedbackLineClip());
    line->setText(text);
    line->setVisible(true);
    doc_.putOnTop(line);
    doc_.cancel(line_timer_);
    line_timer_ = doc_.after(kLineMs, [this] {
        if (Clip* l = doc_.child("feedback_line")) l->setVisible(false);
    });
}

std::optional<nlohmann::json> TryFeedback::field(std::string_view name) const {
    if (name == "refusedTries") return refused_;
    if (name == "lastRefused") return last_refused_;
    if (name == "shaking") return shaken() != nullptr;
    if (name == "waitingTold") return told_;
    return std::nullopt;
}

void refuseTry(Clip& lock) {
    if (GameDocument* doc = hostedGame(lock)) doc->feedback().refuse(lock);
}

void refuseItem(Clip& place) {
    GameDocument* doc = hostedGame(place);
    if (!doc) return;
    for (int n : doc->order())
        if (doc->isSelected(n))
            if (Clip* item = doc->itemClip(n)) {
                doc->feedback().refuse(*item);
                return;
            }
    doc->feedback().refuse(place);
    // A place drawn only by what lies under it (an invisible hotspot) shows no
    // shake: the answer is told in words instead.
    if (place.art().empty() && place.children().empty()) doc->feedback().say(kNeedsAnItem);
}

void tellStillWaiting(const Clip& lock, const std::string& text) {
    if (GameDocument* doc = hostedGame(lock)) doc->feedback().tell(text);
}

void sayLine(const Clip& from, const std::string& text) {
    if (GameDocument* doc = hostedGame(from)) doc->feedback().say(text);
}

bool answerTry(Clip& lock, TryResult result, bool ready) {
    if (result == TryResult::Wrong) refuseTry(lock);
    if (result != TryResult::Right) return false;
    if (!ready) tellStillWaiting(lock);
    return ready;
}

}  // namespace et
