// The headless script runner against a small clip tree of boxes, through a
// host that records what the runner asks of the app.
#include "app/script_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/clip_paths.h"
#include "platform/fields.h"
#include "platform/house_ads.h"
#include "platform/testing/recording_links.h"
#include "platform/runtime.h"
#include "platform/temp_dir.h"
#include "platform/testing/box_shapes.h"

namespace et {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A clip with fields by name, as the shell and game documents have.
class FieldClip : public Clip {
public:
    // Without an argument the clip takes a default timeline, which the shell's root and the game
    // document both use; either way the timeline is moved into the base clip.
    explicit FieldClip(Timeline tl = {}) : Clip(std::move(tl)) {}
    // Tests and build() write this map directly. build() puts gametimeStart on the root and score
    // on the game, and expect-var reads them as @shell.gametimeStart and @game.score.
    std::map<std::string, nlohmann::json> values;
    // An unknown name gives nullopt and not a JSON null, so an owner without the field can be told
    // from a field with a value. The map is keyed by std::string and has no lookup by string_view,
    // hence the temporary string. The value is returned as a copy.
    std::optional<nlohmann::json> field(std::string_view name) const override {
        auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// What one run left behind: ok is the runner's own return value, err the failure message with its
// file and line, out what the print commands wrote. A passing run is expected to leave err empty.
struct Outcome {
    bool ok = false;
    std::string err, out;
};

// Default stream formatting drops trailing zeros, so 50.0 becomes "50" while 450.5 stays "450.5".
// The expected journal strings are written in that form and would stop matching if a fixed
// precision were set here.
std::string at(double x, double y) {
    std::ostringstream o;
    o << x << "," << y;
    return o.str();
}

// Every art id is "box", a 100 x 50 rectangle. The stage:
//   btn (0,0)          under+cover (400,0)     locked (600,0)        hidden (800,0)
//   left/spot (0,100)  right/spot (200,100)    under2+ghost (400,100) frozen/kid (600,100)
//   strip/half (0,200): strip masks all but the left half of half
//   game (0,300): view/Down_btn (0,300), view/dor/m1 (200,300)
//   dst (600,300)      reel (800,300): 5 frames playing, labels start/mid/end, stops on 5
//   caption (0,400) text "Hello there"; film: 100 frames playing, no art
class FakeHost : public ScriptHost {
public:
    // The shapes are defined before build() makes clips that use "box". The MyVar3 state is
    // registered while still empty and gets its fields afterwards through the same object. The
    // last argument of add is not what the tests read: expect-var finds solve1 at 475, not 0, so
    // adding a field leaves the member's value alone.
    FakeHost() {
        log.setCapture(true);
        shapes.define("box", Rect{0, 0, 100, 50});
        shapes.define("ads/veil", Rect{0, 0, 960, 640});
        shapes.define("ads/close", Rect{0, 0, 64, 64});
        rt.registerState("MyVar3", &state);
        state.add<int>("solve1", solve1, 0);
        state.add<double>("half", half, 0);
        state.add<bool>("monopen", monopen, false);
        state.add<std::vector<int>>("order", order, {});
        state.add<std::string>("name", name, "");
        state.add<std::string>("code", code, "");
        ads.attach(rt);
        build();
    }

    // ---- ScriptHost
    Runtime& runtime() override { return rt; }
    // Clearing hosting hides the game from the runner alone: the game clip stays in the tree under
    // the root, so a test can switch to "no game hosted" without rebuilding the stage.
    Clip* gameDocument() override { return hosting ? game : nullptr; }
    // Each event is copied into the list in the order raised. "close" is the one with an effect:
    // it makes ended() true, after which the runner refuses commands that need the app.
    Status raise(std::string_view event) override {
        events.emplace_back(event);
        if (event == "close") ended_ = true;
        return {};
    }
    // Counts the call and clears the ended flag. The clip tree, clock, journal and recorded events
    // stay as they were, so a script can tap btn right after a restart without build() running
    // again.
    Status restart() override {
        ++restarts;
        ended_ = false;
        return {};
    }
    // Records the path the runner worked out and writes no file, so the screenshot tests check how
    // paths are joined and need no folder on disk.
    Status screenshot(const std::filesystem::path& png) override {
        shots.push_back(png);
        return {};
    }
    std::filesystem::path dataDir() const override { return data.path(); }
    bool ended() const override { return ended_; }
    // Notes the kind and leaves the adverts as they are. An empty list after a run therefore shows
    // that the runner turned the line down before it reached the host.
    Status setAdvertUnsupported(std::string_view kind) override {
        unsupported.emplace_back(kind);
        return {};
    }
    HouseAds* houseAds() override { return &ads; }
    // Gives the most recent link, or nullopt when none was opened, which expect-link reports as
    // "found none opened".
    std::optional<std::string> lastLink() const override {
        if (links.opened().empty()) return std::nullopt;
        return links.opened().back();
    }

    // ---- test helpers
    Outcome run(const std::string& script) {
        // Each call makes a new runner, so line numbers start at 1 again and the first command
        // counts as the script's first. The host carries over: clock, pointer, journal and ended
        // flag keep their values, so a test may press in one call and release in the next.
        std::ostringstream out, err;
        ScriptRunner runner(*this, out);
        runner.setScreenshotDir(shot_dir);
        Outcome o;
        o.ok = runner.run(script, "t.et", err);
        o.err = err.str();
        o.out = out.str();
        return o;
    }
    // A container with the 100 x 50 art and the journal listeners. Tests that want a clip whose
    // presses stay out of the journal use container() and set the art themselves.
    Clip& box(Clip& parent, std::string n, double x, double y) {
        Clip& c = container(parent, std::move(n), x, y);
        c.setArt("box");
        return record(c);
    }
    // Name and position are set before the clip joins the tree. The parent takes ownership, and
    // the returned reference is good for as long as the parent keeps the child.
    Clip& container(Clip& parent, std::string n, double x, double y) {
        auto made = std::make_unique<Clip>();
        made->setName(std::move(n));
        made->setPosition(x, y);
        return parent.addChild(std::move(made));
    }
    Clip* find(const std::string& path) {
        auto found = matchPath(root, game, path);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Writes the text as it is, without parsing it, so a test can put a broken record on disk as
    // easily as a good one.
    void writeStore(const std::string& store, const std::string& text) {
        testing::writeWholeFile(data.path() / (store + ".json"), text);
    }

    // Declaration order matters here: rt is given pointers to links, ads and shapes, and both ads
    // and rt are given the log. Declared above rt, they are constructed before it and destroyed
    // after it. Moving one below rt would hand over the address of an object not yet built.
    Log log;
    BoxShapes shapes;
    RecordingLinks links;
    HouseAds ads{log, HouseAdsConfig{.more_games_link = "https://example.com/more",
                                     .rating_link = "https://example.com/rate",
                                     .games = {{.title = "Box", .tagline = "a box", .picture = "box",
                                                .banner = "box", .card = "box"}}}};
    Runtime rt{log, Services{.links = &links, .ads = &ads.adService(), .video = &ads.videoService(),
                             .rating = &ads.ratingService(), .shapes = &shapes}};
    testing::TempDir data;
    // This folder need not exist, because screenshot() only records paths. It is fixed so that the
    // expected results can be written out in full, such as /shots/first.png.
    std::filesystem::path shot_dir = "/shots";
    // Registered as MyVar3 by the constructor. The members below hold the starting values that the
    // expect-var cases compare with.
    FieldSet state;
    int solve1 = 475;
    double half = 0.5;
    bool monopen = true;
    std::vector<int> order{3, 1};
    // The space makes the value two words, so that "hello" alone must fail and expect-var has to
    // take the rest of the line as the value.
    std::string name = "hello world";
    // Text that reads as a number. A comparison that turned the script's 475 into a number and
    // then compared types would fail on it.
    std::string code = "475";

    // Set by build() and owned by the stage's tree, as is game below. They point at the FieldClip
    // type so that tests can reach values without a cast.
    FieldClip* root = nullptr;
    FieldClip* game = nullptr;
    bool hosting = true;
    std::vector<std::string> journal;  // presses and taps of boxes, releases and moves of the stage
    std::vector<std::string> events;
    std::vector<std::filesystem::path> shots;
    std::vector<std::string> unsupported;
    int restarts = 0;

private:
    // Boxes note their presses and taps in the journal.
    Clip& record(Clip& c) {
        // Makes a listener for one kind of event. The inner lambda takes its own copy of the word,
        // because it is kept by the clip and runs long after note() has returned.
        auto note = [this](std::string what) {
            return [this, what](const Event& e) {
                // An event also reaches listeners on the clips above its target, as the root's
                // release listener shows. This test keeps an entry to the box that was hit, so a
                // box placed inside another box would not produce two.
                if (e.current == e.target)
                    journal.push_back(what + " " + pathOf(*e.target) + " at " + at(e.stageX, e.stageY));
            };
        };
        c.on(EventType::Press, c, "press", note("press"));
        c.on(EventType::Tap, c, "tap", note("tap"));
        return c;
    }

    // Called once, at the end of the constructor. Later children lie above earlier ones, and the
    // covered cases depend on that order, so moving a line here can change which clip a tap hits.
    // The positions are repeated as centres in the expected journal: btn at (0,0) is tapped at
    // (50,25).
    void build() {
        root = static_cast<FieldClip*>(&rt.stage.setRoot(std::make_unique<FieldClip>()));
        // Milliseconds, far past the 32-bit range, hence the explicit 64-bit type. The expect-var
        // cases check that a difference of 999 ms is still noticed.
        root->values["gametimeStart"] = std::int64_t{1700000000000};
        // Listening on the root catches releases wherever they land. The target is null when
        // nothing lies under the pointer, and is the root itself, written @shell, when the clip
        // there takes no input. The time is noted so that the drag test can see how long the
        // pointer was held.
        rt.stage.on(EventType::Release, *root, "release", [this](const Event& e) {
            journal.push_back("release on " + (e.target ? pathOf(*e.target) : std::string("nothing")) + " at " +
                              at(e.stageX, e.stageY) + " t=" + std::to_string(rt.now_ms()));
        });
        box(*root, "btn", 0, 0);
        box(container(*root, "left", 0, 100), "spot", 0, 0);
        box(container(*root, "right", 200, 100), "spot", 0, 0);
        // The two boxes share one place, and cover is added second, so it lies on top and takes
        // the tap aimed at under's centre (450,25).
        box(*root, "under", 400, 0);
        box(*root, "cover", 400, 0);
        box(*root, "under2", 400, 100);
        // A locked clip on top still blocks what is below it without taking the tap itself. A tap
        // on under2 is therefore reported as covered by ghost, while the clip hit is @shell.
        box(*root, "ghost", 400, 100).setInputLocked(true);
        box(*root, "locked", 600, 0).setInputLocked(true);
        // The lock is on the parent and kid has none of its own, so a tap on kid fails only if the
        // runner looks at the clips above it as well.
        Clip& frozen = container(*root, "frozen", 600, 100);
        box(frozen, "kid", 0, 0);
        frozen.setInputLocked(true);
        box(*root, "hidden", 800, 0).setVisible(false);
        // half spans x 50 to 150 and the mask ends at x 100, so 50 to 100 is left to see. Its
        // centre is x 75, y 200 + 25 = 225, which is the expected tap; the centre of the whole box
        // would be x 100.
        Clip& strip = container(*root, "strip", 0, 200);
        strip.setMask(Rect{0, 0, 100, 50});
        box(strip, "half", 50, 0);

        // A second FieldClip stands for the hosted game. It is placed 300 down, so view/dor/m1, at
        // 200 inside it, has its centre at (250, 325).
        auto doc = std::make_unique<FieldClip>();
        doc->setName("game");
        doc->setPosition(0, 300);
        doc->values["score"] = 7;
        game = static_cast<FieldClip*>(&root->addChild(std::move(doc)));
        Clip& view = container(*game, "view", 0, 0);
        box(view, "Down_btn", 0, 0);
        box(container(view, "dor", 200, 0), "m1", 0, 0);

        box(*root, "dst", 600, 300);
        // A label holds until the next one begins, so frame 4 still reports "mid". Frames pass at
        // 30 a second: frame 3 comes at 66 ms and frame 5 at 133 ms.
        Timeline reel_tl{.frames = 5, .labels = {{1, "start"}, {3, "mid"}, {5, "end"}}, .art = {{1, "box"}}};
        auto reel = std::make_unique<Clip>(reel_tl);
        reel->setName("reel");
        reel->setPosition(800, 300);
        Clip& r = root->addChild(std::move(reel));
        // Stops the reel on its last frame, so that "end" stays true once reached. Capturing by
        // reference works because the script belongs to the very clip it refers to.
        r.setFrameScript(5, [&r] { r.stop(); });
        auto caption = std::make_unique<Clip>();
        caption->setName("caption");
        caption->setPosition(0, 400);
        caption->setTextBox(Rect{0, 0, 200, 30});
        caption->setText("Hello there");
        root->addChild(std::move(caption));
        // Has no art, so it can neither cover another clip nor be hit. It plays from the start and
        // serves as a counter of frame ticks in the wait tests.
        auto film = std::make_unique<Clip>(Timeline{.frames = 100});
        film->setName("film");
        root->addChild(std::move(film));
    }

    bool ended_ = false;
};

// ---------------------------------------------------------------- paths and taps

TEST(ScriptRunnerTap, PathsNameOneClipAndTheTapLandsOnTheCentreOfWhatIsVisible) {
    // The second column is the journal's last entry in full. It holds both the path found and the
    // point aimed at, so a pattern that resolves to the right clip but taps the wrong place fails
    // too.
    struct Case {
        const char* path;
        const char* tapped;
    } cases[] = {
        {"btn", "tap btn at 50,25"},
        {"@shell/btn", "tap btn at 50,25"},
        {"**/btn", "tap btn at 50,25"},  // ** is zero levels too
        {"left/spot", "tap left/spot at 50,125"},
        {"right/**/spot", "tap right/spot at 250,125"},
        {"left", "tap left/spot at 50,125"},  // a clip without art is hit through its children
        {"@game/view/Down_btn", "tap game/view/Down_btn at 50,325"},
        {"@game/view/dor/m1", "tap game/view/dor/m1 at 250,325"},
        {"@game/**/m1", "tap game/view/dor/m1 at 250,325"},
        {"**/dor/m1", "tap game/view/dor/m1 at 250,325"},
        {"strip/half", "tap strip/half at 75,225"},  // only the unmasked part counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FakeHost host;
        const Outcome o = host.run(std::string("tap ") + c.path);
        EXPECT_TRUE(o.ok) << o.err;
        // Dropping the three letters of "tap" leaves " btn at 50,25", and "press" in front gives
        // the first entry. Press and tap must thus name the same clip and the same point.
        const std::string press = "press" + std::string(c.tapped).substr(3);
        EXPECT_THAT(host.journal, ElementsAre(press, HasSubstr("release on"), c.tapped));
        EXPECT_EQ(host.rt.now_ms(), 0) << "a tap takes no time";
    }
}

TEST(ScriptRunnerTap, AClipAPlayerCouldNotTapFailsSayingWhatWasHit) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"tap nope", "t.et:1: nope: no clip on stage matches"},
        {"tap left/nope", "left/nope: no clip on stage matches"},
        {"tap **/spot", "t.et:1: **/spot: 2 clips match: left/spot, right/spot"},
        {"tap under", "t.et:1: under is covered by cover: the tap at (450, 25) hit cover"},
        {"tap under2", "under2 is covered by ghost: the tap at (450, 125) hit @shell"},
        {"tap locked", "locked does not take input (input locked): the tap at (650, 25) hit @shell"},
        {"tap frozen/kid", "frozen/kid does not take input (input locked): the tap at (650, 125) hit @shell"},
        {"tap frozen", "frozen does not take input (input locked)"},
        {"tap hidden", "t.et:1: hidden is not visible"},
        {"down under", "under is covered by cover"},
        {"down locked", "locked does not take input"},
        {"drag under dst", "under is covered by cover"},
        {"drag btn hidden", "hidden is not visible"},
        {"drag btn nope", "nope: no clip on stage matches"},
    };
    // The last two drags begin on btn, which can be pressed. An empty journal there shows that the
    // runner looks up and checks both ends before it presses, so a bad second path does not leave
    // the pointer down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        const Outcome o = host.run(c.script);
        EXPECT_FALSE(o.ok);
        EXPECT_THAT(o.err, HasSubstr(c.error));
        EXPECT_THAT(host.journal, IsEmpty()) << "nothing may be pressed";
    }
}

// A player aims at the middle of what they see: a shape that leaves its middle
// empty is missed there, unless a hit area says the middle is its own.
TEST(ScriptRunnerTap, AimsAtTheCentreOfTheVisibleBoxAndFailsWhereAPlayerWouldMiss) {
    // None leaves a shape to be hit on its art alone. Box gives ell its whole bounding box, and
    // Disc gives ring a round area that takes in the hole.
    enum class Hit { None, Box, Disc };
    struct Case {
        const char* what;
        const char* script;
        Hit hit_area;
        bool patch;        // a box lies over the shapes' centres
        const char* error;  // "" when the tap lands
        const char* released;
    } cases[] = {
        {"an L-shape is missed in its gap", "tap ell", Hit::None, false,
         "t.et:1: ell is not hit at its centre (800, 525): the tap there hit nothing", ""},
        {"down aims as tap does", "down ell", Hit::None, false, "ell is not hit at its centre (800, 525)", ""},
        {"an L-shape with a hit area over its box", "tap ell", Hit::Box, false, "", "release on ell at 800,525"},
        {"a ring is missed in its hole", "tap ring", Hit::None, false,
         "ring is not hit at its centre (470, 520): the tap there hit nothing", ""},
        {"a ring taking its whole disc", "tap ring", Hit::Disc, false, "", "release on ring at 470,520"},
        {"what lies in the hole is named", "tap ring", Hit::None, true,
         "ring is not hit at its centre (470, 520): the tap there hit patch", ""},
        {"a ring whose disc is covered", "tap ring", Hit::Disc, true,
         "ring is covered by patch: the tap at (470, 520) hit patch", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        // Two flat and two upright bars make a ring 140 across with a band of 20, which leaves a
        // hole of 140 - 2 x 20 = 100. The centre is (400 + 70, 450 + 70) = (470, 520).
        host.shapes.define("hbar", Rect{0, 0, 140, 20});
        host.shapes.define("vbar", Rect{0, 0, 20, 140});
        // ell (700,450): a column of three boxes and a foot to its right; its box's centre is in the gap.
        Clip& ell = host.container(*host.root, "ell", 700, 450);
        // The parts span 200 x 150, so the centre is (700 + 100, 450 + 75) = (800, 525). That lies
        // exactly on the column's right edge and above the foot, which starts at y 550. The
        // expected miss relies on a box not owning its right edge.
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {0, 50}, {0, 100}, {100, 100}})
            host.box(ell, "p" + std::to_string(x) + "_" + std::to_string(y), x, y);
        // ring (400,450): four bars round a 100 x 100 hole.
        Clip& ring = host.container(*host.root, "ring", 400, 450);
        using Bar = std::tuple<int, int, const char*>;
        for (auto [x, y, art] : std::initializer_list<Bar>{{0, 0, "hbar"}, {0, 120, "hbar"}, {0, 0, "vbar"}, {120, 0, "vbar"}}) {
            // Adding x + y to the art name keeps the four names apart: hbar0, hbar120, vbar0 and
            // vbar120. The bars come from container() and so write nothing to the journal.
            Clip& bar = host.container(ring, std::string(art) + std::to_string(x + y), x, y);
            bar.setArt(std::string(art));
        }
        // The area is exactly the bounding box of the parts. The aim therefore stays at (800,
        // 525), and the one thing that changes is that this point now belongs to ell.
        if (c.hit_area == Hit::Box) ell.setHitArea(Rect{0, 0, 200, 150});
        if (c.hit_area == Hit::Disc) ring.setHitArea(Rect{0, 0, 140, 140}, Clip::HitShape::Disc);
        // Covers x 440 to 540 and y 510 to 560, which takes in ring's centre (470, 520). Added
        // last, it lies above the ring. Without a hit area the hole is not ring's own, so patch is
        // named as what was hit; with the disc it counts as covering ring.
        if (c.patch) host.box(*host.root, "patch", 440, 510);
        host.journal.clear();
        const Outcome o = host.run(c.script);
        if (*c.error) {
            EXPECT_FALSE(o.ok);
            EXPECT_THAT(o.err, HasSubstr(c.error));
            EXPECT_THAT(host.journal, IsEmpty()) << "nothing may be pressed";
        } else {
            EXPECT_TRUE(o.ok) << o.err;
            // One entry is the whole journal: ell and ring are plain containers without press and
            // tap listeners, and their parts note an event only when they are its target. A
            // "press" entry here would mean that a part was hit instead of the shape.
            EXPECT_THAT(host.journal, ElementsAre(HasSubstr(c.released))) << "the press and tap go to the shape itself";
        }
    }
}

TEST(ScriptRunnerTap, GameWithNoGameHostedSaysSo) {
    FakeHost host;
    host.hosting = false;
    // One host serves the three scripts, since a failing line changes nothing the next one depends
    // on. The first needs a clip to tap, the second one to look at, and the third a field to read.
    for (const char* script : {"tap @game/view/Down_btn", "expect @game visible", "expect-var @game.score 7"}) {
        const Outcome o = host.run(script);
        EXPECT_FALSE(o.ok) << script;
        EXPECT_THAT(o.err, HasSubstr("no game is hosted")) << script;
    }
    // "absent" is the check that holds without a game: when there is no document to look in, no
    // clip matches.
    EXPECT_TRUE(host.run("expect @game absent").ok);
    EXPECT_THAT(host.journal, IsEmpty());
}

TEST(ScriptRunnerTap, DownAndUpAreTheTwoHalvesOfATap) {
    FakeHost host;
    // The press outlives the runner that made it, because the stage holds the pointer's state.
    // That lets "up" complete the tap from a second run.
    ASSERT_TRUE(host.run("down btn").ok);
    EXPECT_THAT(host.journal, ElementsAre("press btn at 50,25"));
    EXPECT_TRUE(host.rt.stage.pointerIsDown());
    ASSERT_TRUE(host.run("up btn").ok);
    EXPECT_THAT(host.journal, ElementsAre("press btn at 50,25", "release on btn at 50,25 t=0", "tap btn at 50,25"));

    // Both clips would take a tap of their own. The journal ends with the release because a tap
    // needs press and release on the same clip.
    FakeHost apart;  // pressed on one clip, released on another: no tap
    ASSERT_TRUE(apart.run("down btn\nup dst").ok);
    EXPECT_THAT(apart.journal, ElementsAre("press btn at 50,25", "release on dst at 650,325 t=0"));
}

// Unlike tap, tap-at takes a point and makes no check of what lies there. It passes on a locked
// clip and on an empty spot, where the root's listener still notes the release.
TEST(ScriptRunnerTap, TapAtTapsStageCoordinatesWhateverIsThere) {
    struct Case {
        const char* script;
        std::vector<std::string> journal;
    } cases[] = {
        {"tap-at 10 20", {"press btn at 10,20", "release on btn at 10,20 t=0", "tap btn at 10,20"}},
        {"tap-at 450.5 30", {"press cover at 450.5,30", "release on cover at 450.5,30 t=0", "tap cover at 450.5,30"}},
        {"tap-at 650 25", {"release on @shell at 650,25 t=0"}},  // the locked clip takes nothing
        {"tap-at 950 630", {"release on nothing at 950,630 t=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        const Outcome o = host.run(c.script);
        EXPECT_TRUE(o.ok) << o.err;
        EXPECT_EQ(host.journal, c.journal);
    }
}

TEST(ScriptRunnerTap, DragPressesOnTheFirstMovesOverHalfASecondHoldsAndReleasesOnTheSecond) {
    FakeHost host;
    // Each move is kept with its time, so that the path and the pace can be checked apart.
    std::vector<std::pair<Point, TimeMs>> moves;
    host.rt.stage.on(EventType::Move, *host.root, "move",
                     [&](const Event& e) { moves.push_back({{e.stageX, e.stageY}, host.rt.now_ms()}); });
    const Outcome o = host.run("drag btn dst");
    ASSERT_TRUE(o.ok) << o.err;
    EXPECT_THAT(host.journal, ElementsAre("press btn at 50,25", "release on dst at 650,325 t=1000"));
    EXPECT_EQ(host.rt.now_ms(), 1000);
    // An assertion that ends the test, because front() and back() below may not be called on an
    // empty vector. Two moves are the fewest that show movement in steps.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_GT(moves.front().second, 0) << "the first step comes after the press";
    // dst lies to the right of btn and below it, from (50,25) to (650,325), so x, y and time must
    // all rise at every step. A repeated point or two moves in one millisecond would fail.
    for (std::size_t i = 1; i < moves.size(); ++i) {
        EXPECT_GT(moves[i].first.x, moves[i - 1].first.x) << "step " << i;
        EXPECT_GT(moves[i].first.y, moves[i - 1].first.y) << "step " << i;
        EXPECT_GT(moves[i].second, moves[i - 1].second) << "step " << i;
    }
    EXPECT_DOUBLE_EQ(moves.back().first.x, 650);
    EXPECT_DOUBLE_EQ(moves.back().first.y, 325);
    EXPECT_EQ(moves.back().second, 500) << "arrives at 0.5 s, then holds 0.5 s";
}

// ---------------------------------------------------------------- time

TEST(ScriptRunnerWait, RunsEveryTimerTickAndTweenDueUpToAndIncludingTheEnd) {
    // The film's frame is 1 plus the whole frames passed at 30 a second: 499 ms is 14.97 frames,
    // so frame 15, and 500 ms is 15, so frame 16. The 499 and 999 rows stop one millisecond before
    // something is due, and the rows after them show that the end itself counts. Two waits of 500
    // must match one of 1000.
    struct Case {
        const char* script;
        TimeMs now;
        int repeats;     // a 1000 ms repeating timer started at 0
        bool one_shot;   // a one-shot due at 500
        int film_frame;  // a playing clip from frame 1, one frame a tick
        bool tween_done; // a 1000 ms tween
    } cases[] = {
        {"wait 0", 0, 0, false, 1, false},
        {"wait 499", 499, 0, false, 15, false},
        {"wait 500", 500, 0, true, 16, false},
        {"wait 999", 999, 0, true, 30, false},
        {"wait 1000", 1000, 1, true, 31, true},
        {"wait 500\nwait 500", 1000, 1, true, 31, true},
        {"wait 2000", 2000, 2, true, 61, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        int repeats = 0;
        bool one_shot = false, tween_done = false;
        // The timers and the tween are started at time 0, before the script runs, so their due
        // times can be read straight off the script's waits.
        host.rt.scheduler.every(1000, [&] { ++repeats; });
        host.rt.scheduler.once(500, [&] { one_shot = true; });
        host.rt.tweens.start(*host.find("btn"),
                             TweenDef{.x = 100, .duration_ms = 1000, .onComplete = [&] { tween_done = true; }});
        const Outcome o = host.run(c.script);
        ASSERT_TRUE(o.ok) << o.err;
        EXPECT_EQ(host.rt.now_ms(), c.now);
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(one_shot, c.one_shot);
        EXPECT_EQ(host.find("film")->currentFrame(), c.film_frame);
        EXPECT_EQ(tween_done, c.tween_done);
        // The position is checked where the tween has finished: it must land on exactly 100, not
        // merely close to it. Halfway values are left unchecked.
        if (c.tween_done) {
            EXPECT_DOUBLE_EQ(host.find("btn")->x(), 100);
        }
    }
}

TEST(ScriptRunnerWait, AWaitAcrossTheClocksWholeRangeJumpsFromTimerToTimer) {
    // The film stops at once, so nothing wants frame ticks: the run costs the
    // few timers due in it, not its length.
    FakeHost host;
    // The reel can be left playing: its own frame script stops it on frame 5, 133 ms into the
    // wait.
    host.rt.stage.root()->child("film")->stop();
    std::vector<TimeMs> ran;
    // The wait of 9.2e15 ms ends after near_end but before a third repeat. The repeating timer is
    // due at 4.55e15 and 9.1e15, and next at 13.65e15, which is out of reach. With the one-shot
    // that makes three entries, two of them at near_end.
    const TimeMs near_end = 9'100'000'000'000'000;
    host.rt.scheduler.once(near_end, [&] { ran.push_back(host.rt.now_ms()); });
    host.rt.scheduler.every(near_end / 2, [&] { ran.push_back(host.rt.now_ms()); });
    const Outcome o = host.run("wait 9200000000000000\nwait 1");
    ASSERT_TRUE(o.ok) << o.err;
    EXPECT_EQ(ran, (std::vector<TimeMs>{near_end / 2, near_end, near_end}));
    // The extra wait of 1 shows that the clock still counts single milliseconds up here. This odd
    // number is above 2^53, so a double could not hold it and the check would fail if the clock
    // were kept in one.
    EXPECT_EQ(host.rt.now_ms(), 9'200'000'000'000'001);
}

TEST(ScriptRunnerWait, WaitUntilJumpsOverFramesInWhichNothingIsDue) {
    // A month's timeout on a still screen: stepped a frame at a time it would
    // be 83 million steps, and the test would not end within its time limit.
    FakeHost host;
    // Both clips have to be stopped by hand, since a playing clip makes something due on every
    // frame, from the very start of the wait.
    host.find("reel")->stop();
    host.find("film")->stop();
    // Due between two frames: they fall at 233 and 266 ms, so a box added at 250 is first seen at
    // 266.
    host.rt.scheduler.once(250, [&] { host.box(*host.root, "late", 800, 400); });
    std::ostringstream out, err;
    ScriptRunner runner(host, out);
    EXPECT_TRUE(runner.run("wait-until late visible timeout 2772300025", "t.et", err)) << err.str();
    EXPECT_EQ(host.rt.now_ms(), 266) << "seen on the frame after it was added";
    EXPECT_FALSE(runner.run("wait-until nowhere visible timeout 2772300025", "t.et", err));
    EXPECT_THAT(err.str(), HasSubstr("t.et:1: timed out after 2772300025 ms waiting for nowhere visible"));
    // The timeout counts from where the first wait left the clock, 266, and ends to the
    // millisecond instead of on a frame.
    EXPECT_EQ(host.rt.now_ms(), 266 + 2772300025);
}

TEST(ScriptRunnerWait, WaitUntilAdvancesFrameByFrameUntilItHoldsOrTimesOut) {
    // The condition is tried at once and then on each frame, 33.3 ms apart, up to the timeout,
    // which is 10000 ms when none is given. Frame 3 is two frames on, so 66 ms. A timeout of 100
    // ends with the reel on frame 4. A timeout of 0 still tries once, and two matching clips count
    // as not yet holding.
    struct Case {
        const char* script;
        TimeMs now;
        const char* error;  // "" = passes
    } cases[] = {
        {"wait-until reel frame 3", 66, ""},
        {"wait-until reel label mid", 66, ""},
        {"wait-until reel label end timeout 200", 133, ""},
        {"wait-until btn visible", 0, ""},  // holds at once: no time passes
        {"wait-until late visible", 266, ""},  // added at 250, seen on the next frame
        {"wait-until reel frame 9 timeout 100", 100,
         "t.et:1: timed out after 100 ms waiting for reel frame 9; found reel: frame 4/5 label \"mid\" playing"},
        {"wait-until hidden visible timeout 50", 50, "waiting for hidden visible; found hidden: frame 1/1 stopped hidden"},
        {"wait-until nowhere visible timeout 40", 40, "waiting for nowhere visible; found it never resolved"},
        {"wait-until **/spot visible timeout 0", 0, "found 2 clips match: left/spot, right/spot"},
        {"wait-until nowhere visible", 10000, "timed out after 10000 ms"},
        {"wait-until late visible timeout 200", 200, "found it never resolved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        // Scheduled in every case, though just two rows name it. The one with a timeout of 200
        // gives up 50 ms before the box exists, which is why it reports that the path never
        // resolved.
        host.rt.scheduler.once(250, [&] { host.box(*host.root, "late", 800, 400); });
        const Outcome o = host.run(c.script);
        EXPECT_EQ(o.ok, *c.error == 0) << o.err;
        if (*c.error) {
            EXPECT_THAT(o.err, HasSubstr(c.error));
        }
        EXPECT_EQ(host.rt.now_ms(), c.now);
    }
}

TEST(ScriptRunnerWait, AWaitOrTimeoutPastTheClocksRangeFailsAndLeavesTheClockAlone) {
    // Ten milliseconds in, this wait would end at kLatestMs + 1, one past the limit. From time 0
    // the same wait would still fit, so the row shows that the check counts from the current time.
    const std::string just_past = std::to_string(Scheduler::kLatestMs - 9);
    struct Case {
        std::string script;
        std::string error;
        // The failing command must not move the clock at all: rows that start with "wait 10" stay
        // at 10 and the others at 0.
        TimeMs now;
    } cases[] = {
        {"wait 10\nwait 9223372036854775807", "t.et:2: a wait of 9223372036854775807 ms would carry the clock past its range", 10},
        {"wait 9223372036854775807", "t.et:1: a wait of", 0},
        {"wait 10\nwait " + just_past, "t.et:2: a wait of " + just_past + " ms would carry", 10},
        {"wait 10\nwait-until nowhere visible timeout 9223372036854775807",
         "t.et:2: a timeout of 9223372036854775807 ms would carry the clock past its range", 10},
        {"wait 9223372036854775808", "t.et:1: malformed command", 0},  // not a 64-bit number at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        const Outcome o = host.run(c.script);
        EXPECT_FALSE(o.ok);
        EXPECT_THAT(o.err, HasSubstr(c.error));
        EXPECT_EQ(host.rt.now_ms(), c.now);
    }
}

TEST(ScriptRunnerWait, WaitUntilVisibleWaitsForAClipThatAppearsHiddenAndIsShownLater) {
    FakeHost host;
    // At 100 ms the path begins to match, but the clip is hidden, so the wait must go on: being
    // found is not enough for "visible".
    host.rt.scheduler.once(100, [&] { host.box(*host.root, "late", 800, 400).setVisible(false); });
    host.rt.scheduler.once(400, [&] { host.find("late")->setVisible(true); });
    const Outcome o = host.run("wait-until late visible\ntap late");
    EXPECT_TRUE(o.ok) << o.err;
    // 400 ms is exactly the twelfth frame, so the clip shown by the timer is seen in that same
    // millisecond, with no further frame to wait for.
    EXPECT_EQ(host.rt.now_ms(), 400);
    EXPECT_THAT(host.journal, ::testing::Contains("tap late at 850,425"));
}

// ---------------------------------------------------------------- checks

TEST(ScriptRunnerExpect, ChecksTheClipAtOnce) {
    // Each row runs on a new host at time 0, so the reel is still on frame 1 with the label
    // "start". A path that matches no clip or several is an error for every check but "absent",
    // which wants no match. The text check compares the whole caption, spaces included.
    struct Case {
        const char* script;
        const char* error;  // "" = passes
    } cases[] = {
        {"expect btn visible", ""},
        {"expect hidden hidden", ""},
        {"expect frozen/kid visible", ""},  // locked is not hidden
        {"expect hidden visible", "t.et:1: expected hidden visible, found hidden: frame 1/1 stopped hidden"},
        {"expect btn hidden", "expected btn hidden, found btn: frame 1/1 stopped visible"},
        {"expect nope absent", ""},
        {"expect @game/view/nope absent", ""},
        {"expect btn absent", "expected btn absent, found btn: "},
        {"expect reel frame 1", ""},
        {"expect reel frame 2", "expected reel frame 2, found reel: frame 1/5 label \"start\" playing"},
        {"expect reel label start", ""},
        {"expect reel label end", "expected reel label end, found reel: frame 1/5"},
        {"expect caption text Hello there", ""},
        {"expect caption text Hello", "expected caption text \"Hello\", found \"Hello there\""},
        {"expect nope visible", "nope: no clip on stage matches"},
        {"expect **/spot visible", "2 clips match: left/spot, right/spot"},
        {"expect @game/**/m1 visible", ""},
        {"expect btn big", "expect: unknown check big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        const Outcome o = host.run(c.script);
        EXPECT_EQ(o.ok, *c.error == 0) << o.err;
        if (*c.error) {
            EXPECT_THAT(o.err, HasSubstr(c.error));
        }
    }
}

TEST(ScriptRunnerExpect, ExpectVarComparesNumbersBooleansArraysAndText) {
    // The kind of the field decides how the words are read. Numbers compare by value, so 475.0
    // equals 475 and 0.50 equals 0.5, and nothing is rounded: 1700000000000.5 differs from
    // 1700000000000. A boolean does not take 1 for true. Arrays compare in order and length, and
    // text must match as a whole.
    struct Case {
        const char* line;
        const char* error;  // "" = passes
    } cases[] = {
        {"MyVar3.solve1 475", ""},
        {"MyVar3.solve1 475.0", ""},
        {"MyVar3.solve1 476", "expected MyVar3.solve1 = 476, found 475"},
        {"MyVar3.solve1 -475", "found 475"},
        {"MyVar3.half 0.5", ""},
        {"MyVar3.half 0.50", ""},
        {"MyVar3.half 0.6", "found 0.5"},
        {"MyVar3.monopen true", ""},
        {"MyVar3.monopen false", "expected MyVar3.monopen = false, found true"},
        {"MyVar3.monopen 1", "found true"},
        {"MyVar3.order [3,1]", ""},
        {"MyVar3.order [3, 1]", ""},
        {"MyVar3.order [1,3]", "found [3,1]"},
        {"MyVar3.order [3,1,0]", "found [3,1]"},
        {"MyVar3.name hello world", ""},
        {"MyVar3.name hello", "expected MyVar3.name = hello, found hello world"},
        {"MyVar3.code 475", ""},  // text that reads as a number
        {"MyVar3.code 476", "found 475"},
        {"MyVar3.nothing 1", "MyVar3 has no field nothing"},
        {"@game.score 7", ""},
        {"@game.score 7.0", ""},
        {"@game.score 8", "expected @game.score = 8, found 7"},
        {"@shell.gametimeStart 1700000000000", ""},
        {"@shell.gametimeStart 1700000000999", "found 1700000000000"},  // milliseconds count
        {"@shell.gametimeStart 1700000000000.5", "found 1700000000000"},
        {"nobody.x 1", "nobody: no clip on stage matches"},
        {"solve1 475", "a variable is written OWNER.FIELD: solve1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FakeHost host;
        const Outcome o = host.run(std::string("expect-var ") + c.line);
        EXPECT_EQ(o.ok, *c.error == 0) << o.err;
        if (*c.error) {
            // Failures must carry the script's name and line in front, also when the fault lies in
            // the owner or the field and not in the value.
            EXPECT_THAT(o.err, ::testing::StartsWith("t.et:1: "));
            EXPECT_THAT(o.err, HasSubstr(c.error));
        }
    }
}

TEST(ScriptRunnerExpect, ExpectStoreReadsTheRecordOnDisk) {
    // "never" has no file and reads as an empty record, so size 0 holds and a key is reported as
    // not there. A file that is not valid JSON is an error even for size 0, so damage cannot pass
    // for an empty store. A name with a path in it is refused and not looked up on disk.
    struct Case {
        const char* line;
        const char* error;  // "" = passes
    } cases[] = {
        {"progress size 4", ""},
        {"progress size 3", "expected store progress size 3, found 4"},
        {"progress level 3", ""},
        {"progress level 3.0", ""},
        {"progress level 4", "expected store progress level = 4, found 3"},
        {"progress done true", ""},
        {"progress order [3, 1]", ""},
        {"progress who Ann Lee", ""},
        {"progress who Ann", "found Ann Lee"},
        {"progress missing 1", "expected store progress missing = 1, found no such key"},
        {"never size 0", ""},  // no file: an empty record
        {"never size 1", "found 0"},
        {"never level 3", "found no such key"},
        {"broken size 0", "store broken on disk is not a record"},
        {"../progress size 4", "not a store name: ../progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FakeHost host;
        host.writeStore("progress", R"({"level": 3, "done": true, "order": [3,1], "who": "Ann Lee"})");
        // The closing brace is left off on purpose, so the file exists but does not parse.
        host.writeStore("broken", "{\"level\": 3");
        const Outcome o = host.run(std::string("expect-store ") + c.line);
        EXPECT_EQ(o.ok, *c.error == 0) << o.err;
        if (*c.error) {
            EXPECT_THAT(o.err, ::testing::StartsWith("t.et:1: "));
            EXPECT_THAT(o.err, HasSubstr(c.error));
        }
    }
}

TEST(ScriptRunnerExpect, ExpectStoreReadsTheDiskAfreshEachTime) {
    // One host is used throughout while the file is absent, written and then removed. A record
    // kept from an earlier read would fail the second or the third check.
    FakeHost host;
    EXPECT_TRUE(host.run("expect-store later size 0").ok);
    host.writeStore("later", R"({"a": 1})");
    EXPECT_TRUE(host.run("expect-store later size 1\nexpect-store later a 1").ok);
    std::filesystem::remove(host.data.path() / "later.json");
    EXPECT_TRUE(host.run("expect-store later size 0").ok);
}

TEST(ScriptRunnerExpect, PrintWritesTheClipAndTheValueToStdout) {
    FakeHost host;
    const Outcome o = host.run("print reel\nprint-var MyVar3.order\nprint-var @game.score\nprint left");
    ASSERT_TRUE(o.ok) << o.err;
    EXPECT_THAT(o.out, HasSubstr("reel: frame 1/5 label \"start\" playing visible at (800, 300)"));
    EXPECT_THAT(o.out, HasSubstr("MyVar3.order = [3,1]\n"));
    EXPECT_THAT(o.out, HasSubstr("@game.score = 7\n"));
    EXPECT_THAT(o.out, HasSubstr("left: frame 1/1 stopped visible at (0, 100)"));
    EXPECT_THAT(o.out, HasSubstr("children [spot]"));
    // A path or field that cannot be resolved fails the script instead of printing nothing, so a
    // print line with a typing error stops the run.
    EXPECT_FALSE(host.run("print nope").ok);
    EXPECT_FALSE(host.run("print-var MyVar3.nothing").ok);
}

// ---------------------------------------------------------------- the script itself

TEST(ScriptRunnerLines, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    FakeHost host;
    const Outcome o = host.run("# a comment\n\n   \ntap btn # trailing comment\n\t# indented\nbogus here\ntap btn\n");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.err, "t.et:6: unknown command: bogus\n");
    EXPECT_EQ(std::count(host.journal.begin(), host.journal.end(), "tap btn at 50,25"), 1)
        << "the runner stops at the first failure";

    // Lines ending in \r\n must read the same. A \r left on the last word would make the path
    // "btn\r", which matches no clip.
    FakeHost crlf;
    EXPECT_TRUE(crlf.run("tap btn\r\n# windows\r\nexpect btn visible\r\n").ok);
}

TEST(ScriptRunnerLines, MalformedLinesFailWithTheirLineNumber) {
    for (const char* line : {"tap", "tap btn dst", "down", "up btn dst", "tap-at 1", "tap-at x 2", "drag btn",
                             "item", "item seven", "wait", "wait soon", "wait -5", "wait 10 20", "wait-until btn",
                             "wait-until btn frame", "wait-until btn frame x", "wait-until btn shiny",
                             "wait-until btn visible timeout", "wait-until btn visible timeout -1",
                             "wait-until btn visible soon", "expect btn", "expect reel frame", "expect reel frame x",
                             "expect btn visible now", "expect nope absent now", "expect-var MyVar3.solve1",
                             "expect-store progress", "expect-store progress size x", "print", "print-var",
                             "event", "event close now", "restart now", "screenshot", "screenshot a.png b.png"}) {
        SCOPED_TRACE(line);
        FakeHost host;
        const Outcome o = host.run(std::string("# header\n") + line);
        EXPECT_FALSE(o.ok);
        EXPECT_THAT(o.err, ::testing::StartsWith("t.et:2: "));
        // A malformed line must have no effect at all. "event close now", "wait 10 20" and
        // "restart now" begin like good commands, so the checks down to the clock show that the
        // whole line is read before anything is done.
        EXPECT_THAT(host.events, IsEmpty());
        EXPECT_EQ(host.restarts, 0);
        EXPECT_THAT(host.shots, IsEmpty());
        EXPECT_EQ(host.rt.now_ms(), 0);
    }
}

TEST(ScriptRunnerLines, WordsSplitOnSpacesAndTabsOnlyAndOtherBytesAreEchoedEscaped) {
    struct Case {
        std::string line;
        std::string err;  // empty: passes
    };
    // Vertical tab and form feed do not split words, so "tap\vbtn" is one unknown command. Control
    // bytes come back as \x codes, which keeps a sequence such as \x1b[2J from acting on a
    // terminal that shows the message. A backslash is doubled, so real backslashes can be told
    // from escapes.
    const Case cases[] = {
        {"tap \t btn\t", ""},
        {"tap\vbtn", "t.et:1: unknown command: tap\\x0bbtn\n"},
        {"tap\fbtn", "t.et:1: unknown command: tap\\x0cbtn\n"},
        {"tap btn\v", "t.et:1: btn\\x0b: no clip on stage matches\n"},
        {"wait 5\r\r", "t.et:1: malformed command: wait 5\\x0d\n"},  // one trailing \r is the line end's
        {"tap\tbtn extra\x1b[2J", "t.et:1: malformed command: tap\\tbtn extra\\x1b[2J\n"},
        {"bogus a\\b", "t.et:1: unknown command: bogus\n"},
        {"tap a\\b", "t.et:1: a\\\\b: no clip on stage matches\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FakeHost host;
        const Outcome o = host.run(c.line);
        EXPECT_EQ(o.ok, c.err.empty());
        EXPECT_EQ(o.err, c.err);
    }
}

TEST(ScriptRunnerLines, AHugeLineIsEchoedCutToASaneLength) {
    // About a million bytes in one word, used below as an extra argument, a command, a path and an
    // expected value, since each is echoed by a different message.
    const std::string huge(1 << 20, 'x');
    // Not cut inside a character: "é" is two bytes.
    const std::string accented = "tap " + std::string(195, 'a') + "\xc3\xa9" + "zz extra";
    // In the accented line "tap " and 195 letters fill 199 bytes, so the two-byte character holds
    // bytes 200 and 201, and a cut at 200 would split it. The limits allow more room where a path
    // or value is echoed, 2100 bytes, than where a command line is, 300.
    struct Case {
        std::string line;
        std::string starts;
        std::size_t most;  // bytes of the whole message
    };
    const Case cases[] = {
        {"tap btn " + huge, "t.et:1: malformed command: tap btn xxx", 300},
        {huge, "t.et:1: unknown command: xxx", 300},
        {"tap " + huge, "t.et:1: xxx", 2100},
        {"expect-var MyVar3.name " + huge, "t.et:1: expected MyVar3.name = xxx", 2100},
        {accented, "t.et:1: malformed command: tap aaa", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starts);
        FakeHost host;
        const Outcome o = host.run(c.line);
        EXPECT_FALSE(o.ok);
        EXPECT_THAT(o.err, ::testing::StartsWith(c.starts));
        EXPECT_LE(o.err.size(), c.most);
        EXPECT_THAT(o.err, ::testing::EndsWith(" more bytes)\n"));
    }
    // The text must stop after the last "a", at 199 bytes: the accented character is left out as a
    // whole instead of losing its second byte.
    FakeHost host;
    const Outcome o = host.run(accented);
    EXPECT_THAT(o.err, HasSubstr(std::string(195, 'a') + "... ("));
}

TEST(ScriptRunnerLines, AnEmptyScriptPasses) {
    FakeHost host;
    EXPECT_TRUE(host.run("").ok);
    EXPECT_TRUE(host.run("# only a comment\n\n").ok);
}

// ---------------------------------------------------------------- the app around the stage

TEST(ScriptRunnerHost, EventsReachTheHostInOrder) {
    FakeHost host;
    // "close" stands last because the app has ended after it, and a further event would be
    // refused.
    const Outcome o = host.run(
        "event deactivate\nevent activate\nevent back\nevent invoke\nevent network-off\nevent network-on\nevent close");
    ASSERT_TRUE(o.ok) << o.err;
    EXPECT_THAT(host.events,
                ElementsAre("deactivate", "activate", "back", "invoke", "network-off", "network-on", "close"));
}

TEST(ScriptRunnerHost, AfterTheAppEndsOnlyRestartAndTheDiskCanBeUsed) {
    FakeHost host;
    host.writeStore("progress", R"({"level": 3})");
    Outcome o = host.run("event close\ntap btn");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.err, "t.et:2: the app has ended\n");
    EXPECT_THAT(host.journal, IsEmpty());

    // The host is still ended from the run before, so expect-store passes here because it reads
    // the disk alone. The tap works again only after the restart.
    o = host.run("expect-store progress level 3\nrestart\ntap btn");
    EXPECT_TRUE(o.ok) << o.err;
    EXPECT_EQ(host.restarts, 1);
    EXPECT_THAT(host.journal, ::testing::Contains("tap btn at 50,25"));
}

TEST(ScriptRunnerHost, ScreenshotsGoToTheScreenshotFolderUnlessTheNameIsAbsolute) {
    FakeHost host;
    const Outcome o = host.run("screenshot first.png\nscreenshot /tmp/elsewhere/second.png\nscreenshot sub/third.png");
    ASSERT_TRUE(o.ok) << o.err;
    // A relative name keeps its own subfolder below the screenshot folder, while an absolute one
    // replaces the folder altogether.
    EXPECT_THAT(host.shots, ElementsAre("/shots/first.png", "/tmp/elsewhere/second.png", "/shots/sub/third.png"));
}

TEST(ScriptRunnerHost, AScreenshotNameCannotClimbOutOfTheScreenshotFolder) {
    // The second name goes down one folder and up two, so looking at the start of the name is not
    // enough. The bare ".." names the parent folder itself.
    for (const char* name : {"../x.png", "sub/../../x.png", ".."}) {
        SCOPED_TRACE(name);
        FakeHost host;
        const Outcome o = host.run(std::string("screenshot ") + name);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.err, std::string("t.et:1: screenshot: ") + name + " climbs out of the screenshot folder\n");
        EXPECT_THAT(host.shots, IsEmpty());
    }
}

TEST(ScriptRunnerHost, ItemWithoutAHostedGameFailsSayingSo) {
    FakeHost host;
    const Outcome o = host.run("item 7");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.err, "t.et:1: item: no game is hosted\n");
}

// ---------------------------------------------------------------- adverts

TEST(ScriptRunnerAds, AnswersHoldAsTheLanguageSays) {
    // Each script asks the services through their own calls, as the shell does.
    struct Case {
        const char* script;
        // For the interstitial this means loaded and ready, not on screen: the request below is
        // made with false, so it is not shown by itself.
        bool banner, interstitial, video;  // what is there 1 s after asking
    } cases[] = {
        {"", true, true, true},  // the defaults: everything comes
        {"ads banner fail", false, true, true},
        {"ads interstitial fail", true, false, true},
        {"ads video unfilled", true, true, false},
        {"ads interstitial fail\nads interstitial ready", true, true, true},
        {"ads video unfilled\nads video fill", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        // The script sets the answers before anything is asked and takes no time, so the requests
        // below all start at 0. The first row's empty script passes as well and leaves the
        // defaults.
        ASSERT_TRUE(host.run(c.script).ok);
        host.ads.adService().init("unit");
        host.ads.videoService().configure({}, "app", "zone");
        // Set anew by each video event, so at the end it tells whether the latest one was a fill.
        bool filled = false;
        host.ads.videoService().subscribe([&](const VideoEvent& e) { filled = e.type == VideoEventType::RequestFilled; },
                                          host.root->aliveToken());
        host.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
        ASSERT_TRUE(host.ads.adService().loadInterstitial("unit", false).ok());
        host.ads.videoService().request("zone");
        // One millisecond short of the answer: even a banner that will come must still be hidden.
        // The "wait 1" that follows completes the second, and the two checks together pin the
        // answer to 1000 ms.
        Outcome o = host.run("wait 999\nexpect-ads banner hidden");
        ASSERT_TRUE(o.ok) << o.err;
        EXPECT_FALSE(host.ads.adService().interstitialReady()) << "answered before its second";
        o = host.run(std::string("wait 1\nexpect-ads banner ") + (c.banner ? "shown" : "hidden"));
        EXPECT_TRUE(o.ok) << o.err;
        EXPECT_EQ(host.ads.adService().interstitialReady(), c.interstitial);
        EXPECT_EQ(filled, c.video);
    }
}

TEST(ScriptRunnerAds, ABannerFailureFailsTheNextRequestOnly) {
    FakeHost host;
    host.ads.adService().init("unit");
    ASSERT_TRUE(host.run("ads banner fail").ok);
    host.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
    ASSERT_TRUE(host.run("wait 1000\nexpect-ads banner hidden").ok);
    // Asked again with no new "ads banner" line in between. The failure was used up by the first
    // request, so this one is answered by default.
    host.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
    const Outcome o = host.run("wait 1000\nexpect-ads banner shown");
    EXPECT_TRUE(o.ok) << o.err;
}

TEST(ScriptRunnerAds, DismissNeedsTheCloseButtonAndRatingNeedsThePrompt) {
    FakeHost host;
    host.ads.adService().init("unit");
    Outcome o = host.run("ads dismiss");
    EXPECT_EQ(o.err, "t.et:1: no interstitial or video advert is showing\n");
    o = host.run("ads rating later");
    EXPECT_EQ(o.err, "t.et:1: no rating prompt is showing\n");

    ASSERT_TRUE(host.ads.adService().loadInterstitial("unit", true).ok());
    o = host.run("wait 1000\nexpect-ads interstitial shown\nwait 2999\nads dismiss");
    EXPECT_THAT(o.err, HasSubstr("t.et:4: the interstitial's close button is not shown yet"));
    o = host.run("wait 1\nads dismiss\nexpect-ads interstitial hidden");
    EXPECT_TRUE(o.ok) << o.err;
}

TEST(ScriptRunnerAds, UnsupportedOnlyBeforeEverythingElse) {
    FakeHost host;
    // A comment is not a command, and one "ads unsupported" may follow another, so both lines
    // pass. A command of any other kind ends this opening part.
    Outcome o = host.run("# set-up\nads unsupported video\nads unsupported rating\nwait 10");
    ASSERT_TRUE(o.ok) << o.err;
    EXPECT_THAT(host.unsupported, ElementsAre("video", "rating"));
    o = host.run("wait 10\nads unsupported banner");
    EXPECT_EQ(o.err, "t.et:2: ads unsupported must come before every other command\n");
    EXPECT_THAT(host.unsupported, ElementsAre("video", "rating"));
}

TEST(ScriptRunnerAds, ExpectLinkAndExpectLog) {
    FakeHost host;
    Outcome o = host.run("expect-link https://example.com/more");
    EXPECT_EQ(o.err, "t.et:1: expected the last link opened to be https://example.com/more, found none opened\n");
    // Opened directly on the recorder that lastLink() reads, with no advert involved.
    ASSERT_TRUE(host.links.open("https://example.com/a").ok());
    ASSERT_TRUE(host.links.open("https://example.com/b").ok());
    EXPECT_FALSE(host.run("expect-link https://example.com/a").ok) << "only the last one counts";
    EXPECT_TRUE(host.run("expect-link https://example.com/b").ok);

    host.log.line("Ad Opened: zone one");
    o = host.run("expect-log Opened: zone\nexpect-log Opened: zone");
    EXPECT_THAT(o.err, HasSubstr("t.et:2: expected a log line containing \"Opened: zone\" since the previous expect-log"))
        << "a line is looked at by one expect-log only";
    // Logged after the failed search, so the next run has a new line to find.
    host.log.line("Ad Closing: zone one");
    EXPECT_TRUE(host.run("expect-log Closing: zone one").ok);
}

TEST(ScriptRunnerAds, MalformedAdvertLinesFail) {
    // An answer that suits one advert is not taken for another: "ready" works for the interstitial
    // but is malformed for the banner. An unknown kind such as "tv" must be refused by the runner,
    // so the host's list stays empty.
    for (const char* line : {"ads", "ads bogus", "ads video", "ads video maybe", "ads banner ready",
                             "ads dismiss now", "ads rating", "ads unsupported", "ads unsupported tv",
                             "expect-ads banner", "expect-ads tv shown", "expect-ads banner up",
                             "expect-link", "expect-link a b", "expect-log"}) {
        SCOPED_TRACE(line);
        FakeHost host;
        const Outcome o = host.run(line);
        EXPECT_FALSE(o.ok);
        EXPECT_THAT(o.err, ::testing::StartsWith("t.et:1: "));
        EXPECT_THAT(host.unsupported, IsEmpty());
    }
}

}  // namespace
}  // namespace et
