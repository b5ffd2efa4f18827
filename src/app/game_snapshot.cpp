#include "app/game_snapshot.h"

#include <algorithm>
#include <vector>

#include "framework/game_document.h"
#include "framework/saved_record.h"
#include "platform/fields.h"
#include "platform/runtime.h"

namespace et {

namespace {

// A child's name in a path: its instance name, and its place among siblings
// of the same name when it has any (or none at all).
std::string stepName(const Clip& parent, const Clip& c) {
    int before = 0, same = 0;
    for (const auto& k : parent.children()) {
        if (k->name() != c.name()) continue;
        if (k.get() == &c) before = same;
        ++same;
    }
    const std::string name = c.name().empty() ? "?" : c.name();
    return same > 1 ? name + "#" + std::to_string(before) : name;
}

// Clips whose look no record keeps, by design: the pick-up display shows the
// item that flew last (the record's "dummymovieclip" is stored empty), the
// fade's frame is where its last run stopped, the line under the top row
// answers a try for a moment, and the bar's arrows look as
// the page shown lets them (the record keeps no page: a resumed bar shows
// its first).
bool runBound(const std::string& path) {
    static const char* const paths[] = {"called", "BlackTween", "feedback_line", "pannals/Up_Arr", "pannals/Down_Arr",
                                        "pannals/mov_up1", "pannals/mov_dwn", "pannals/page_txt"};
    for (const char* p : paths)
        if (path == p) return true;
    return false;
}

// While a spot is zoomed its close-up covers the scene: the scene's parts
// beneath it (the view's clips before the spot group, the other spots) keep
// the look they had until the view zooms out, so they are compared then.
std::vector<std::string> coveredByCloseUp(const GameDocument& doc) {
    const int top = doc.TopCount();
    const Clip* view = doc.child("view");
    const Clip* spots = view ? view->child("dor") : nullptr;
    if (top < 1 || !spots) return {};
    const std::string zoomed = "m" + std::to_string(top);
    if (!spots->child(zoomed)) return {};
    std::vector<std::string> covered;
    for (const auto& k : view->children()) {
        if (k.get() == spots) break;
        covered.push_back("view/" + stepName(*view, *k));
    }
    for (const auto& k : spots->children())
        if (k->name() != zoomed) covered.push_back("view/dor/" + stepName(*spots, *k));
    return covered;
}

// An item clip out of the bar (not yet given, used up, or set aside while its
// close-up shows it) is out of sight, parked: its look is not compared.
void coverItemsOffTheBar(const GameDocument& doc, std::vector<std::string>& covered) {
    const Clip* bar = doc.child("pannals");
    const Clip* content = bar ? bar->child("content") : nullptr;
    const std::optional<nlohmann::json> order = doc.field("order");
    if (!content || !order || !order->is_array()) return;
    for (const auto& k : content->children()) {
        if (k->name().rfind("md", 0) != 0) continue;
        const std::string number = k->name().substr(2);
        const bool held = std::any_of(order->begin(), order->end(),
                                      [&](const nlohmann::json& n) { return n.dump() == number; });
        if (!held) covered.push_back("pannals/content/" + stepName(*content, *k));
    }
}

void addClips(const Clip& c, const std::string& path, const std::vector<std::string>& covered, GameSnapshot& s) {
    if (runBound(path) || std::find(covered.begin(), covered.end(), path) != covered.end()) return;
    s["clip " + path + " frame"] = c.currentFrame();
    // Shrunk to nothing or faded out is as unseen as hidden (a pick-up shrinks
    // away in play and is hidden in a resumed game).
    s["clip " + path + " seen"] = c.visible() && c.alpha() > 0 && c.scaleX() != 0 && c.scaleY() != 0;
    for (const auto& k : c.children()) {
        const std::string step = stepName(c, *k);
        addClips(*k, path.empty() ? step : path + "/" + step, covered, s);
    }
}

}  // namespace

GameSnapshot snapshotGame(const GameDocument& doc) {
    GameSnapshot s;
    s["scene"] = doc.currentLabel().empty() ? nlohmann::json(doc.currentFrame()) : nlohmann::json(doc.currentLabel());
    if (auto order = doc.field("order")) s["bar order"] = *order;
    if (const Clip* bar = doc.child("pannals"))
        if (const Clip* page = bar->child("page_txt")) {
            // "2 / 3": the pages the held items fill; the page shown is not kept.
            const std::string& text = page->text();
            const std::size_t slash = text.find('/');
            s["bar pages"] = slash == std::string::npos ? text : text.substr(slash + 1);
        }
    // Every saved field: the document's part of the record, then the state class's.
    const FieldSet& state = doc.state().fields();
    for (const RecordKey& key : documentRecordKeys()) {
        if (key.source != RecordSource::Document) continue;
        // A key the state class writes again keeps the state class's value.
        if (state.find(key.key)) continue;
        const char* name = key.from ? key.from : key.key;
        if (auto v = doc.field(name)) s[std::string("@game.") + name] = *v;
    }
    // Under the name scripts write the state by ("MyVar3").
    for (const FieldSet::Field& f : state.fields()) s[std::string(doc.state().name()) + "." + f.name] = f.get();
    std::vector<std::string> covered = coveredByCloseUp(doc);
    coverItemsOffTheBar(doc, covered);
    addClips(doc, "", covered, s);
    return s;
}

namespace {

// A clip of the game that is playing: an animation under way.
const Clip* playingClip(const Clip& c) {
    if (c.isPlaying()) return &c;
    for (const auto& k : c.children())
        if (const Clip* p = playingClip(*k)) return p;
    return nullptr;
}

bool itemSelected(const GameDocument& doc) {
    const Clip* bar = doc.child("pannals");
    const Clip* content = bar ? bar->child("content") : nullptr;
    if (!content) return false;
    for (const auto& k : content->children())
        if (k->name().rfind("md", 0) == 0 && k->currentFrame() == 2) return true;
    return false;
}

}  // namespace

std::string whyNotResumable(const Runtime& rt, const GameDocument& doc) {
    if (!doc.isSceneFrame(doc.currentFrame())) return "not on a scene";
    if (doc.field("once") != nlohmann::json(true)) return "the scene is not set up yet";
    if (!doc.inputEnabled() || !doc.childrenInputEnabled()) return "the game's input is locked";
    if (rt.tweens.active()) return "a tween is running";
    // A lock's wait before it opens, a panel's before it closes, an advert's answer.
    if (rt.scheduler.pendingOneShots() > 0) return "a wait is under way";
    if (const Clip* p = playingClip(doc)) return "an animation is playing (" + p->name() + ")";
    // The shell's clocks stand still while a dialog, the sound panel, the
    // background or a lost network pauses the game.
    if (const Clip* shell = rt.stage.root())
        if (shell->field("runningScoreClocks") != nlohmann::json(1)) return "the game is paused";
    if (itemSelected(doc)) return "an item is selected";
    // A game may clear its zoom in the record while the close-up still shows
    // (a pick-up in the garden house does, so that a resumed game does not
    // reopen an emptied spot): it resumes on the scene.
    if (doc.HitClip() && doc.TopCount() == 0) return "zoomed in with the zoom cleared in the record";
    if (doc.layout().panel_persistence == PanelPersistence::NotSaved && doc.panelOpen()) return "a close-up panel is open (not saved in this game)";
    if (doc.field("shaking") == nlohmann::json(true)) return "a try is being answered";
    return {};
}

std::string snapshotDifferences(const GameSnapshot& before, const GameSnapshot& after, std::size_t most) {
    std::string out;
    std::size_t found = 0;
    auto note = [&](const std::string& name, const nlohmann::json* a, const nlohmann::json* b) {
        if (++found > most) return;
        out += (out.empty() ? "" : "; ") + name + ": " + (a ? a->dump() : "(none)") + " -> " + (b ? b->dump() : "(none)");
    };
    auto a = before.begin();
    auto b = after.begin();
    while (a != before.end() || b != after.end()) {
        if (b == after.end() || (a != before.end() && a->first < b->first)) {
            note(a->first, &a->second, nullptr);
            ++a;
        } else if (a == before.end() || b->first < a->first) {
            note(b->first, nullptr, &b->second);
            ++b;
        } else {
            if (a->second != b->second) note(a->first, &a->second, &b->second);
            ++a;
            ++b;
        }
    }
    if (found > most) out += "; and " + std::to_string(found - most) + " more";
    return out;
}

}  // namespace et
