#include "framework/saved_game.h"

#include <algorithm>

#include "framework/game_document.h"
#include "framework/inventory.h"
#include "framework/game_flags.h"
#include "framework/saved_record.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {

nlohmann::json emptyValue(RecordType t) {
    return t == RecordType::Object ? nlohmann::json::object() : nlohmann::json(nullptr);
}

}  // namespace

void SavedGame::write() {
    Store& store = doc_.so();
    FieldSet& state = doc_.state().fields();
    // Rebuilt whole in the declared order: whatever was set in the store
    // earlier (the scene frame's "lastFrame") must not decide where a key
    // stands on disk.
    std::vector<std::pair<std::string, nlohmann::json>> record;
    for (const RecordKey& k : documentRecordKeys()) {
        switch (k.source) {
            case RecordSource::Empty: record.emplace_back(k.key, emptyValue(k.type)); break;
            case RecordSource::State: record.emplace_back(k.key, *state.get(k.key)); break;
            case RecordSource::Document: record.emplace_back(k.key, *doc_.fields_.get(k.from ? k.from : k.key)); break;
        }
    }
    // The state class's part; in the games whose class keeps the order, its "array" (the
    // inventory order) replaces the document's.
    for (const FieldSet::Field& f : state.fields())
        if (f.name != "lastFrame") record.emplace_back(f.name, f.get());
    store.replace(record);
    // A failure is the store's to log: once as saving starts failing, once
    // as it works again, however many saves fail in between.
    (void)store.flush();
}

void SavedGame::sanitiseOrder(std::vector<int>& items) const {
    // Only item numbers of this game, each once: a damaged record must not
    // put an item in the bar twice or name a clip that does not exist.
    std::vector<int> kept;
    for (int n : items) {
        if (n < 1 || n > doc_.layout_.total) continue;
        if (std::find(kept.begin(), kept.end(), n) != kept.end()) continue;
        kept.push_back(n);
    }
    if (kept.size() != items.size() && doc_.runtime())
        doc_.runtime()->log.line(std::string(doc_.state().storeName()) + ": dropped " + std::to_string(items.size() - kept.size()) +
                            " unknown or repeated items from the saved inventory");
    items = std::move(kept);
}

std::vector<Flag> SavedGame::takenFlagsOf(int item) const {
    for (const HeldItemRow& row : doc_.layout_.held_items) {
        if (row.item != item) continue;
        std::vector<Flag> flags;
        for (const Condition& c : row.given)
            if (c.isFlag() && !c.flag.none()) flags.push_back(c.flag);
        return flags;
    }
    return {};
}

void SavedGame::markHeldItemsTaken() {
    for (int n : doc_.order()) {
        const std::vector<Flag> flags = takenFlagsOf(n);
        if (flags.empty()) continue;
        const bool taken = std::any_of(flags.begin(), flags.end(), [&](const Flag& f) { return flagSet(doc_, f); });
        if (taken) continue;
        setFlag(doc_, flags.front());
        if (doc_.runtime())
            doc_.runtime()->log.line(std::string(doc_.state().storeName()) + ": item " + std::to_string(n) +
                                     " is in the saved bar but \"" + flags.front().field().nameIn(doc_.state()) +
                                     "\" was not set; set it, so the item is not offered again");
    }
}

void SavedGame::load() {
    Store* store = &doc_.so();
    FieldSet& state = doc_.state().fields();
    // Each field starts from its default, so a key that is missing or holds
    // a value of the wrong type loads as that default.
    auto load = [&](FieldSet& set, const std::string& field, const std::string& key) {
        const FieldSet::Field* f = set.find(field);
        if (!f) return;
        auto v = store->get(key);
        if (!v) {
            f->reset();
            return;
        }
        const FieldSet::Loaded loaded = f->load(*v);
        if (loaded == FieldSet::Loaded::whole || !doc_.runtime()) return;
        doc_.runtime()->log.line(std::string(doc_.state().storeName()) + ": saved \"" + key + "\" " +
                            (loaded == FieldSet::Loaded::part ? "has elements that are not valid; kept the others"
                                                              : "is not a valid value; using its default"));
    };
    for (const RecordKey& k : documentRecordKeys()) {
        if (k.source == RecordSource::Empty) continue;  // never acted on after a load
        if (k.source == RecordSource::State) load(state, k.key, k.key);
        else load(doc_.fields_, k.from ? k.from : k.key, k.key);
    }
    load(doc_.fields_, "arr", "arr");
    for (const FieldSet::Field& f : state.fields())
        if (f.name != "lastFrame") load(state, f.name, f.name);
    // A countdown the game cannot show (missing, damaged or run out) resumes in full.
    if (!(doc_.timeCnt >= 1 && doc_.timeCnt <= kCountdownSeconds)) doc_.timeCnt = kCountdownSeconds;
    sanitiseOrder(doc_.array);
    std::vector<int>* kept = doc_.state().order();
    if (kept) sanitiseOrder(*kept);
    markHeldItemsTaken();
    restoreHeldItems();
    if (kept) doc_.array = *kept;
    // No writer stores "once": the scene shown next sets itself up again.
    doc_.once = false;
    doc_.inventory().forgetTap();
}

std::optional<int> SavedGame::savedScene() const {
    auto last = doc_.so().get("lastFrame");
    // The range is checked before converting: a huge number from a damaged
    // record would otherwise wrap round onto a scene frame.
    if (!last || !namesASceneFrame(*last, doc_.finalFrame())) return std::nullopt;
    return static_cast<int>(last->get<double>());
}

bool SavedGame::namesASceneFrame(const nlohmann::json& last_frame, int final_frame) {
    if (!last_frame.is_number()) return false;
    const double frame = last_frame.get<double>();
    return frame >= GameDocument::kFirstScene && frame < final_frame && frame == static_cast<int>(frame);
}

void SavedGame::showSavedScene() {
    const std::optional<int> frame = savedScene();
    if (!frame && doc_.runtime()) doc_.runtime()->log.line(std::string(doc_.state().storeName()) + ": no saved scene to show; showing the first");
    doc_.gotoAndStop(frame.value_or(GameDocument::kFirstScene));
}

}  // namespace et
