/*
 * Builds a small three-scene game in two styles, instant and faded, for trying out the framework.
 * The slot table's factories call makeTestGame, which joins a layout, its scene content and a
 * TestVar state into a GameDocument. The clips keep no progress themselves: each looks up its
 * document when its frame script or tap handler runs, and reads or sets flags there. A pick-up and
 * the spot around it are given the same flag, so taking the item also moves the spot to its
 * finished picture.
 */
#include <nlohmann/json.hpp>

#include "test_game.h"

#include "framework/art_clip.h"
#include "framework/game_flags.h"
#include "framework/scene_view.h"
#include "platform/field_values.h"
#include "platform/runtime.h"

namespace et {

namespace {


// A pick-up: shown until its flag is set; a tap sets the flag and gives the item.
class PickUp : public Clip {
public:
    // An empty shown_when means that the item can be seen from the start; otherwise it also waits
    // for that flag, as the coin waits for the chest to open.
    PickUp(int item, Flag taken, Flag shown_when = {})
        : Clip(Timeline{.art = {{1, "testgame/item_" + std::to_string(item)}}}),
          item_(item), taken_(std::move(taken)), shown_when_(std::move(shown_when)) {
        // The document is looked up in the frame script because a clip under construction has no
        // parent yet. Running frame 1 again also works out the visibility afresh.
        setFrameScript(1, [this] {
            GameDocument* doc = hostedGame(*this);
            if (!doc) return;
            const bool shown = !flagSet(*doc, taken_) && (shown_when_.none() || flagSet(*doc, shown_when_));
            setVisible(shown);
            handCursor = true;
            on(EventType::Tap, *this, "take", [this](const Event&) { take(); });
        });
    }

private:
    // Sets the flag before the item is handed over, so code run by subtakeInv already sees it as
    // taken. With the Page bar the clip is passed to eff; otherwise it is hidden directly.
    void take() {
        GameDocument* doc = hostedGame(*this);
        if (!doc) return;
        setFlag(*doc, taken_);
        if (doc->layout().bar_motion == BarMotion::Page) doc->eff(*this);
        else setVisible(false);
        doc->subtakeInv(item_);
    }

    int item_;
    Flag taken_, shown_when_;
};

// The chest's lock: opens with the key selected, which is then used up.
class ChestLock : public Clip {
public:
    ChestLock() : Clip(Timeline{.art = {{1, "testgame/lock"}}}) {
        setFrameScript(1, [this] {
            GameDocument* doc = hostedGame(*this);
            if (!doc) return;
            setVisible(!flagSet(*doc, Flag{&TestVar::chest_open}));
            handCursor = true;
            on(EventType::Tap, *this, "open", [this](const Event&) { open(); });
        });
    }

private:
    void open() {
        GameDocument* doc = hostedGame(*this);
        // Item 1 is the key, which the first scene's box gives out.
        if (!doc || !doc->isSelected(1)) return;  // a wrong item is ignored
        setFlag(*doc, Flag{&TestVar::chest_open});
        doc->useUpTappedItem();
        setVisible(false);
        // Sends the coin back to frame 1 so that its script runs again and finds chest_open set.
        // The flag must therefore be set before this, or the coin would stay hidden.
        if (Clip* coin = parent() ? parent()->child("pt2") : nullptr) coin->gotoAndStop(1);
    }
};

// The crate hands out the next of items 4 to 12 on each tap.
class Crate : public Clip {
public:
    Crate() : Clip(Timeline{.art = {{1, "testgame/crate"}}}) {
        setFrameScript(1, [this] {
            handCursor = true;
            on(EventType::Tap, *this, "give", [this](const Event&) { give(); });
        });
    }

private:
    void give() {
        GameDocument* doc = hostedGame(*this);
        if (!doc) return;
        // A reference into the game's state, so the count belongs to the document and not to this
        // clip, which may be built anew.
        int& given = doc->stateAs<TestVar>().crateCount;
        // With items 4 to 12, a count of 0 gives item 4 and a count of 8 gives item 12. At 9 the
        // sum is 13, and further taps do nothing.
        if (kFirstCrateItem + given > kTestGameItems) return;
        // The count has already gone up when subtakeInv begins, so anything it saves includes this
        // item.
        doc->subtakeInv(kFirstCrateItem + given++);
    }
};

// A spot whose frame 1 moves on to frame 3 once `done` is set.
std::function<std::unique_ptr<SpotClip>()> spot(std::vector<std::string> art, Flag done,
                                                std::vector<Placement> closeup) {
    // Captures copies, since the factory runs long after spot() has returned and may be called
    // more than once.
    return [art, done, closeup] {
        Timeline tl{.frames = 3};
        // Frames count from 1: the first picture is the spot in the scene, the second its
        // close-up, the third its finished look.
        for (std::size_t i = 0; i < art.size(); ++i) tl.art[static_cast<int>(i) + 1] = art[i];
        for (Placement p : closeup) {
            // Pins the close-up's clips to frame 2, whatever range they came with, so they exist
            // only while the close-up is open.
            p.first = p.last = 2;
            tl.placements.push_back(p);
        }
        auto s = std::make_unique<SpotClip>(tl);
        SpotClip* raw = s.get();
        // Stops first, so the clip does not play on into the close-up, then skips to frame 3 if
        // the item was taken earlier, for example in a resumed game.
        raw->setFrameScript(1, [raw, done] {
            raw->stop();
            GameDocument* doc = hostedGame(*raw);
            if (doc && flagSet(*doc, done)) raw->gotoAndStop(3);
        });
        return s;
    };
}

// T is named by the caller and the arguments are deduced. They are copied into the factory, so
// each call builds a separate clip from the same values.
template <class T, class... A>
Placement place(std::string name, double x, double y, A... args) {
    return Placement{.name = std::move(name), .make = [=] { return std::make_unique<T>(args...); }, .x = x, .y = y};
}

}  // namespace

GameContent testGameContent(TestStyle style) {
    GameContent c;
    c.scenes = {
        {.label = "main",
         .right = "f1",
         .spots = {{.number = 1, .x = 180, .y = 320,
                    .make = spot({"testgame/box", "testgame/closeup_box", "testgame/box_empty"}, Flag{&TestVar::key_taken},
                                 {place<PickUp>("pt1", 440, 300, 1, Flag{&TestVar::key_taken})}),
                    .closed_when = {Flag{&TestVar::key_taken}}},
                   {.number = 2, .x = 600, .y = 320,
                    .make = spot({"testgame/chest", "testgame/closeup_chest", "testgame/chest_open"}, Flag{&TestVar::coin_taken},
                                 {place<ChestLock>("lock", 420, 240),
                                  place<PickUp>("pt2", 600, 260, 2, Flag{&TestVar::coin_taken}, Flag{&TestVar::chest_open})}),
                    .closed_when = {Flag{&TestVar::coin_taken}}}}},
        {.label = "f1",
         .right = "f2",
         .left = "main",
         .spots = {{.number = 1, .x = 390, .y = 300,
                    .make = spot({"testgame/shelf", "testgame/closeup_shelf", "testgame/shelf"}, Flag{&TestVar::gem_taken},
                                 {place<PickUp>("pt3", 440, 300, 3, Flag{&TestVar::gem_taken})}),
                    .closed_when = {Flag{&TestVar::gem_taken}}}}},
        {.label = "f2", .left = "f1", .extras = {place<Crate>("crate", 400, 300)}},
    };
    for (int n = 1; n <= kTestGameItems; ++n)
        c.items.push_back({.id = n, .art = "testgame/item_" + std::to_string(n), .park_x = -500, .park_y = 0});
    c.bar = style == TestStyle::Instant ? verticalBar(6, 84, 4, 6) : horizontalBar(260, 490, 4, 3);  // above the banner strip
    c.panel = {.x = 240, .y = 140, .art = {"", "testgame/panel_gem", "testgame/panel_coin"}, .close_x = 424, .close_y = 4};
    // The faded games open the panel at (0, 0): clear of the clock above.
    if (style == TestStyle::Faded) c.panel.close_y = 100;
    // The frames follow the order of panel.art counted from 1: the gem, item 3, is on frame 2 and
    // the coin, item 2, on frame 3. Frame 1 is the empty entry.
    c.close_ups = {
        {.items = {3}, .frame = 2, .blocked_by = {3}},
        {.items = {2}, .frame = 3, .blocked_by = {2}},
    };
    return c;
}

// Each style has its own store name, so the two slots never share a save. Only the instant one
// registers array as a field.
TestVar::TestVar(bool instant)
    : StateClass(instant ? "TestVar1" : "TestVar2", instant ? "testgame1" : "testgame2"), keeps_order_(instant) {
    FieldSet& set = fields_;
    ET_TESTVAR_FIELDS(ET_REGISTER_FIELD)
    if (instant) set.add<std::vector<int>>("array", array, {});
}

GameLayout testGameLayout(TestStyle style) {
    const bool faded = style == TestStyle::Faded;
    return GameLayout{
        .art_dir = "testgame",
        .transition = faded ? Transition::Fade : Transition::Cut,
        .bar_motion = faded ? BarMotion::Slide : BarMotion::Page,
        .panel_persistence = faded ? PanelPersistence::Saved : PanelPersistence::NotSaved,
        .scene_arrows = faded ? SceneArrows::RightAndBack : SceneArrows::LeftAndRight,
        .content = testGameContent(style),
        .total = kTestGameItems,
        .arrow_sound = faded ? "button" : "Button",
        .save_at_pick_up = faded,
        .clock_label = faded,
        .flags_on_instructions = faded,
        .clue_reset = style == TestStyle::Instant,
        .panel_close_wait_ms = style == TestStyle::Faded ? 500 : 300,
        .score_rgb = 0xfff4da,
    };
}

// The state is built from the same style the caller used for the layout; the two must match,
// because the layout is not checked against it here.
std::unique_ptr<GameDocument> makeTestGame(TestStyle style, GameLayout layout, Stores& stores) {
    return std::make_unique<GameDocument>(std::move(layout), std::make_unique<TestVar>(style == TestStyle::Instant),
                                          stores);
}

std::unique_ptr<GameDocument> makeTestGame(TestStyle style, Stores& stores) {
    return makeTestGame(style, testGameLayout(style), stores);
}

// The empty entry at index 0 puts the instant game at 1 and the faded one at 2. The list is
// static, so the address that main passes on stays valid for the whole run.
const std::vector<SlotGame>& testGames() {
    static const std::vector<SlotGame> games = {
        SlotGame{},
        SlotGame{"TestVar1", "testgame1", [] { return std::make_unique<TestVar>(true); },
                 [](Stores& stores) { return makeTestGame(TestStyle::Instant, stores); }},
        SlotGame{"TestVar2", "testgame2", [] { return std::make_unique<TestVar>(false); },
                 [](Stores& stores) { return makeTestGame(TestStyle::Faded, stores); }},
    };
    return games;
}

}  // namespace et
