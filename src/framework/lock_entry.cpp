/*
 * Judges key sequences and wheel settings, and draws key progress as dots. A key goes through
 * answerKey: the entry judges it, answerTry responds, and the row is redrawn last, so it shows the
 * entry after any clearing. A wheel goes through answerWheel, which has no row to update.
 * WheelCode keeps only which wheels were turned; the faces are read from the clips on each call.
 */
#include "framework/lock_entry.h"

#include <algorithm>
#include <cctype>

#include "framework/art_clip.h"
#include "platform/clip_fields.h"

namespace et {

namespace {
constexpr const char* kFilledDot = "\u25CF";
constexpr const char* kHollowDot = "\u25CB";
constexpr double kDotSize = 24;
constexpr std::uint32_t kDotRgb = 0xf3cd72;
}  // namespace

// ---------------------------------------------------------------- keys

TryResult KeyEntry::press(const std::string& key) {
    // Lengths are compared in characters: against "m6m1m4" (6), "m6m1" (4) is Partial and the next
    // two-character key decides. A right entry is kept, so the caller can still show it or clear
    // it.
    entered_ += key;
    ++presses_;
    if (entered_.size() < answer_.size()) return TryResult::Partial;
    const bool right = entered_ == answer_;
    if (!right) clear();
    return right ? TryResult::Right : TryResult::Wrong;
}

int KeyEntry::answerPresses() const {
    // "m6m1m4" has three letters, so three presses. The unsigned char parameter matters: isalpha
    // is undefined for negative values.
    return static_cast<int>(
        std::count_if(answer_.begin(), answer_.end(), [](unsigned char ch) { return std::isalpha(ch) != 0; }));
}

// ---------------------------------------------------------------- wheels

void WheelCode::reset(const std::function<Clip*(std::size_t)>& wheel) {
    std::fill(turned_.begin(), turned_.end(), false);
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (Clip* w = wheel(i)) w->gotoAndStop(1);
}

TryResult WheelCode::turn(std::size_t i, const std::function<Clip*(std::size_t)>& wheel) {
    Clip* w = i < targets_.size() ? wheel(i) : nullptr;
    // A missing wheel counts as no turn: nothing is marked and no try is judged.
    if (!w) return TryResult::Partial;
    w->gotoAndStop(w->currentFrame() < w->totalFrames() ? w->currentFrame() + 1 : 1);
    turned_[i] = true;
    // Judged before the whole-try test, so a right setting wins even if some wheel was never
    // turned.
    if (judge(wheel) == TryResult::Right) return TryResult::Right;
    bool whole = std::all_of(turned_.begin(), turned_.end(), [](bool t) { return t; });
    if (rule_ == WheelRule::AsManySet) {
        // With targets {2, 1, 2} two wheels must be off face 1: one set gives Partial, two in the
        // wrong places give Wrong.
        std::size_t set = 0, wanted = 0;
        for (std::size_t j = 0; j < targets_.size(); ++j) {
            Clip* d = wheel(j);
            set += d && d->currentFrame() != 1;
            wanted += targets_[j] != 1;
        }
        whole = set == wanted;
    }
    return whole ? TryResult::Wrong : TryResult::Partial;
}

TryResult WheelCode::judge(const std::function<Clip*(std::size_t)>& wheel) const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Clip* w = wheel(i);
        if (!w || w->currentFrame() != targets_[i]) return TryResult::Wrong;
    }
    return TryResult::Right;
}

// ---------------------------------------------------------------- the row

EntryRow::EntryRow() { setInputLocked(true); }

void EntryRow::show(const KeyEntry& entry) {
    // Three presses give a plate 22 * 3 + 40 = 106 wide, starting at x -53 so that the row is
    // centred on its origin.
    const int total = std::clamp(entry.answerPresses(), 1, kMaxDots);
    const double w = kDotWidth * total + kPadding;
    shown_ = std::min(entry.presses(), total);
    // Plate and dots are built on the first call and keep that size; later calls change only the
    // text.
    Clip* plate = child("plate");
    if (!plate) {
        plate = &addChild(std::make_unique<Clip>(
            Timeline{.frames = 1, .art = {{1, "framework/entry_row_" + std::to_string(total)}}}));
        plate->setName("plate");
        plate->setPosition(-w / 2, 0);
    }
    Clip* dots = child("dots");
    if (!dots) {
        dots = &addChild(textClip(Rect{-w / 2, 7, w, kHeight - 7},
                                  TextStyle{.size = kDotSize, .rgb = kDotRgb, .align = TextStyle::Align::Centre, .width = w}));
        dots->setName("dots");
    }
    std::string text;
    for (int k = 0; k < total; ++k) text += k < shown_ ? kFilledDot : kHollowDot;
    dots->setText(text);
}

std::optional<nlohmann::json> EntryRow::field(std::string_view name) const {
    if (name == "entered") return shown_;
    return Clip::field(name);
}

bool answerKey(Clip& lock, KeyEntry& entry, const std::string& key, bool ready) {
    const TryResult result = entry.press(key);
    const bool opens = answerTry(lock, result, ready);
    // A wrong entry was already cleared by press; this covers the right one that did not open the
    // lock.
    if (result == TryResult::Right && !opens) entry.clear();
    showEntry(lock, entry);
    return opens;
}

bool answerWheel(Clip& lock, WheelCode& code, std::size_t i, const std::function<Clip*(std::size_t)>& wheel, bool ready) {
    return answerTry(lock, code.turn(i, wheel), ready);
}

Placement entryRowAt(double x, double y, int first, int last) {
    return Placement{.name = "entry", .make = [] { return std::make_unique<EntryRow>(); }, .first = first, .last = last,
                     .x = x, .y = y};
}

void showEntry(const Clip& lock, const KeyEntry& entry) {
    if (auto* row = lock.childAs<EntryRow>("entry")) row->show(entry);
}

}  // namespace et
