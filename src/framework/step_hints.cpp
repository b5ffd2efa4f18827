/*
 * Offers tips for the step the player is stuck on and remembers how many were taken. Opening finds
 * the first step the flags leave open, reads its level from the store and fills the dialog; the
 * step's id stays in `shown_step_` until the dialog closes, and the next tip works from that id
 * instead of searching again. Levels are read back from the store each time, so no second count
 * has to be kept in step with it.
 */
#include "framework/step_hints.h"

#include <algorithm>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {

constexpr double kButtonY = 424, kMoreX = 262, kCloseX = 494, kCloseAloneX = 378;
constexpr std::uint32_t kHeadingRgb = 0xf3d27a, kWordsRgb = 0xf6ecd8;

// A stored level, or 0 for anything that is not one.
int levelOf(const nlohmann::json& v) {
    // The range is tested before narrowing to int, so a huge number cannot shrink into a valid
    // level. A 2 counts as 2; 0, 4, 2.5 and "2" all give 0.
    if (!v.is_number_integer()) return 0;
    const long long n = v.get<long long>();
    return n >= 1 && n <= kHintLevels ? static_cast<int>(n) : 0;
}

}  // namespace

std::string tipHeading(int level) {
    static const char* const kinds[kHintLevels] = {"where to look", "what to do", "the answer"};
    // Keeps the index inside `kinds`: level 0 reads as tip 1, level 9 as tip 3.
    const int l = std::clamp(level, 1, kHintLevels);
    return "Tip " + std::to_string(l) + " of " + std::to_string(kHintLevels) + ": " + kinds[l - 1];
}

// The child names set here are the ones `sceneShown` and `show` look up. A child that is not found
// is skipped without a word, so a name has to change in both places.
std::unique_ptr<Clip> tipDialogClip() {
    auto d = artClip("shell/tip_dialog");
    const TipDialogLayout& L = kTipDialog;
    auto heading = textClip(L.heading, TextStyle{.size = L.heading_size, .rgb = kHeadingRgb, .bold = true, .serif = true,
                                                 .align = TextStyle::Align::Centre, .width = L.heading.w});
    heading->setName("tip_heading");
    heading->setInputLocked(true);
    d->addChild(std::move(heading));
    auto words = textClip(L.words, TextStyle{.size = L.words_size, .rgb = kWordsRgb,
                                             .align = TextStyle::Align::Centre, .width = L.words.w});
    words->setName("tip_text");
    words->setInputLocked(true);
    d->addChild(std::move(words));
    for (auto [name, art, x] : {std::tuple{"tip_more", "shell/btn_tip_more", kMoreX},
                                std::tuple{"tip_close", "shell/btn_tip_close", kCloseX}}) {
        auto b = artClip(art);
        b->setName(name);
        b->setPosition(x, kButtonY);
        d->addChild(std::move(b));
    }
    return d;
}

// Null when the document has no runtime or the runtime no stores; readers then see no tips taken,
// and writers do nothing.
Store* StepHints::store() const {
    Runtime* rt = doc_.runtime();
    return rt && rt->services.stores ? &rt->services.stores->open(kHintsStore) : nullptr;
}

nlohmann::json StepHints::gameEntry() const {
    const Store* s = store();
    std::optional<nlohmann::json> entry = s ? s->get(doc_.state().storeName()) : std::nullopt;
    // A damaged entry counts as no tips taken; the next tip writes a sound one.
    return entry && entry->is_object() ? *entry : nlohmann::json::object();
}

int StepHints::hintsTaken() const {
    int sum = 0;
    // Held in a local because `items()` refers into the object it walks. Steps at levels 3 and 1
    // sum to 4, and a damaged level adds 0.
    const nlohmann::json entry = gameEntry();
    for (const auto& [id, level] : entry.items()) sum += levelOf(level);
    return sum;
}

int StepHints::levelTaken(std::string_view step_id) const {
    const nlohmann::json entry = gameEntry();
    const auto it = entry.find(step_id);
    return it == entry.end() ? 0 : levelOf(*it);
}

void StepHints::setLevel(const std::string& step_id, int level) {
    Store* s = store();
    if (!s) return;
    // The whole entry is read, changed and written back, so the levels of the game's other steps
    // survive.
    nlohmann::json entry = gameEntry();
    entry[step_id] = level;
    s->set(doc_.state().storeName(), std::move(entry));
    // At once, like a save: a tip taken is never lost to a crash.
    if (Status st = s->flush(); !st && doc_.runtime()) doc_.runtime()->log.line("hints not saved: " + st.error());
}

void StepHints::forget() {
    // Touches only this game's entry, and skips the flush when there is none to erase.
    if (Store* s = store(); s && s->get(doc_.state().storeName())) {
        s->erase(doc_.state().storeName());
        (void)s->flush();  // a failure is logged by the store and tried again at the next flush
    }
}

void StepHints::sceneShown() {
    Clip* btn = doc_.child("tip_btn");
    if (!btn) return;
    // Without a table the button is hidden and nothing below is wired.
    btn->setVisible(order_ != nullptr);
    if (!order_) return;
    makeButton(*btn);
    btn->on(EventType::Tap, doc_, "tipFun", [this](const Event&) { open(); });
    Clip* dialog = doc_.child("tip_dialog");
    if (!dialog) return;
    for (auto [name, method] : {std::pair{"tip_more", "tipMore"}, std::pair{"tip_close", "tipClose"}})
        if (Clip* b = dialog->child(name)) {
            makeButton(*b);
            const bool more = std::string_view(name) == "tip_more";
            b->on(EventType::Tap, doc_, method, [this, more](const Event&) { more ? takeNext() : close(); });
        }
}

// `level` must be 1 to 3, since it picks `texts[level - 1]`; both callers ensure that before they
// get here.
void StepHints::show(const SolveStep& step, int level) {
    Clip* dialog = doc_.child("tip_dialog");
    if (!dialog) return;
    shown_step_ = step.id;
    if (Clip* h = dialog->child("tip_heading")) h->setText(tipHeading(level));
    if (Clip* t = dialog->child("tip_text")) t->setText(step.texts[static_cast<std::size_t>(level - 1)]);
    // At the answer there is no further tip, so the close button stands alone at 378, midway
    // between the two buttons' places at 262 and 494.
    const bool more = level < kHintLevels;
    if (Clip* m = dialog->child("tip_more")) m->setVisible(more);
    if (Clip* c = dialog->child("tip_close")) c->setPosition(more ? kCloseX : kCloseAloneX, kButtonY);
    dialog->setVisible(true);
    doc_.putOnTop(dialog);
}

void StepHints::open() {
    if (!order_) return;
    // The flags are the state class's, read by name as scripts name them.
    const FieldSet& state = doc_.state().fields();
    const SolveStep* step =
        firstOpenStep(*order_, [&state](const std::string& name) { return state.get(name); });
    Clip* dialog = doc_.child("tip_dialog");
    if (!dialog) return;
    doc_.playSound(doc_.layout().button_sound);
    // With no open step the id is cleared, so `takeNext` returns at its first test and `tipStep`
    // reads as empty.
    if (!step) {
        // Everything is done: the way out is already open.
        shown_step_.clear();
        if (Clip* h = dialog->child("tip_heading")) h->setText("Nothing is left to find");
        if (Clip* t = dialog->child("tip_text")) t->setText("Every step is done: the way out is open.");
        if (Clip* m = dialog->child("tip_more")) m->setVisible(false);
        if (Clip* c = dialog->child("tip_close")) c->setPosition(kCloseAloneX, kButtonY);
        dialog->setVisible(true);
        doc_.putOnTop(dialog);
        return;
    }
    int level = levelTaken(step->id);
    // Opening a step for the first time takes its first tip and adds 1 to `hintsTaken`. Opening it
    // again writes nothing and shows the level already reached.
    if (level == 0) setLevel(step->id, level = 1);
    show(*step, level);
}

void StepHints::takeNext() {
    if (!order_ || shown_step_.empty()) return;
    const SolveStep* step = order_->step(shown_step_);
    if (!step) return;
    doc_.playSound(doc_.layout().button_sound);
    // Counts on from the stored level and stops at the answer: 1 becomes 2, and 3 stays 3.
    const int level = std::min(levelTaken(step->id) + 1, kHintLevels);
    setLevel(step->id, level);
    show(*step, level);
}

void StepHints::close() {
    if (Clip* dialog = doc_.child("tip_dialog")) dialog->setVisible(false);
    shown_step_.clear();
    doc_.playSound(doc_.layout().button_sound);
}

// An unknown name gives nullopt, which differs from a known field whose value is 0 or an empty
// string.
std::optional<nlohmann::json> StepHints::field(std::string_view name) const {
    if (name == "hintsTaken") return hintsTaken();
    if (name == "tipStep") return shown_step_;
    return std::nullopt;
}

}  // namespace et
