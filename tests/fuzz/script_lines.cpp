// Any bytes as a test script, played against a small stage of boxes and a
// game document: the runner passes or reports one failure as "FILE:LINE: what",
// and never crashes, hangs or reads outside what it was given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/testing/box_shapes.h"
#include "platform/testing/recording_links.h"
#include "platform/testing/temp_dir.h"

namespace {

// Turns the input bytes into script text, runs it against a small host held in memory and aborts
// when the outcome breaks a rule, which is how a fuzzer learns that an input failed. The host
// builds a stage of named clips and a set of state fields in its constructor, and the runner
// reaches them through the host's overrides. Each input gets its own host, so changes to the stage
// or the fields do not carry over to the next, while the data folder is shared.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "script lines: %s\n", what);
    std::abort();
}

// A clip with fields by name, as the shell's and a game's documents have.
class FieldClip : public et::Clip {
public:
    explicit FieldClip(et::Timeline tl = {}) : Clip(std::move(tl)) {}
    // The transparent std::less<> lets find take a string_view without building a string for the
    // lookup.
    std::map<std::string, nlohmann::json, std::less<>> values;
    std::optional<nlohmann::json> field(std::string_view name) const override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// The app as the runner sees it: screenshots and restarts are only counted,
// so no script can write outside the run's own data folder.
class Host final : public et::ScriptHost {
public:
    explicit Host(const std::filesystem::path& data) : data_(data) {
        if (!log_.openFile("/dev/null")) fail("cannot open /dev/null for the log");
        shapes_.define("box", et::Rect{0, 0, 100, 50});
        rt_.registerState("MyVar3", &state_);
        state_.add<int>("solve1", solve1_, 0);
        state_.add<bool>("monopen", monopen_, false);
        state_.add<std::vector<int>>("order", order_, {});
        state_.add<std::string>("name", name_, "");
        build();
    }

    et::Runtime& runtime() override { return rt_; }
    et::Clip* gameDocument() override { return game_; }
    et::Status raise(std::string_view event) override {
        if (event == "close") ended_ = true;
        return {};
    }
    // Clears the ended flag alone: the stage, the fields and the opened links stay as the script
    // left them.
    et::Status restart() override {
        ended_ = false;
        return {};
    }
    et::Status screenshot(const std::filesystem::path&) override { return {}; }
    std::filesystem::path dataDir() const override { return data_; }
    bool ended() const override { return ended_; }
    et::Status setAdvertUnsupported(std::string_view) override { return {}; }
    et::HouseAds* houseAds() override { return nullptr; }
    std::optional<std::string> lastLink() const override {
        // Calling back() on an empty list is undefined, so no link yet is answered with nullopt.
        if (links_.opened().empty()) return std::nullopt;
        return links_.opened().back();
    }

private:
    et::Clip& add(et::Clip& parent, std::unique_ptr<et::Clip> made, std::string name, double x, double y) {
        made->setName(std::move(name));
        made->setPosition(x, y);
        return parent.addChild(std::move(made));
    }
    et::Clip& box(et::Clip& parent, std::string name, double x, double y) {
        et::Clip& c = add(parent, std::make_unique<et::Clip>(), std::move(name), x, y);
        c.setArt("box");
        c.on(et::EventType::Tap, c, "tap", [this](const et::Event&) { ++solve1_; });
        return c;
    }

    // The pieces are laid out apart, so a point falls on one at most. A box is 100 by 50: "spot"
    // sits in "left" and covers y 100 to 150, "Down_btn" y 300 to 350 through its parents, and the
    // caption starts at y 400.
    void build() {
        // The cast relies on setRoot handing back the clip it was just given, which is a
        // FieldClip.
        auto* root = static_cast<FieldClip*>(&rt_.stage.setRoot(std::make_unique<FieldClip>()));
        root->values["gametimeStart"] = std::int64_t{1700000000000};
        box(*root, "btn", 0, 0);
        box(add(*root, std::make_unique<et::Clip>(), "left", 0, 100), "spot", 0, 0);
        box(*root, "locked", 600, 0).setInputLocked(true);
        box(*root, "hidden", 800, 0).setVisible(false);
        auto doc = std::make_unique<FieldClip>();
        doc->values["score"] = 7;
        game_ = &add(*root, std::move(doc), "game", 0, 300);
        box(add(*game_, std::make_unique<et::Clip>(), "view", 0, 0), "Down_btn", 0, 0);
        et::Timeline reel{.frames = 5, .labels = {{1, "start"}, {3, "mid"}, {5, "end"}}, .art = {{1, "box"}}};
        et::Clip& r = add(*root, std::make_unique<et::Clip>(reel), "reel", 800, 300);
        // Stops the reel on its last frame, "end". The script belongs to the clip it captures by
        // reference.
        r.setFrameScript(5, [&r] { r.stop(); });
        et::Clip& caption = add(*root, std::make_unique<et::Clip>(), "caption", 0, 400);
        caption.setTextBox(et::Rect{0, 0, 200, 30});
        caption.setText("Hello there");
    }

    std::filesystem::path data_;
    // The log, shapes and links stand above rt_, which is built from them: members are made in
    // this order and destroyed in reverse, so they outlast the runtime.
    et::Log log_;
    et::BoxShapes shapes_;
    et::RecordingLinks links_;
    et::Runtime rt_{log_, et::Services{.links = &links_, .shapes = &shapes_}};
    et::FieldSet state_;
    int solve1_ = 475;
    bool monopen_ = true;
    std::vector<int> order_{3, 1};
    std::string name_ = "hello world";
    et::Clip* game_ = nullptr;
    bool ended_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the whole run: stores a script reads are looked for there.
    static const et::testing::TempDir folder("et-fuzz-script");
    // The length is passed on, so a zero byte stays part of the script instead of ending it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Host host(folder.path());
    std::ostringstream out, err;
    et::ScriptRunner runner(host, out);
    runner.setScreenshotDir(folder.path() / "shots");
    const bool passed = runner.run(text, "fuzz.et", err);
    const std::string failure = err.str();
    // With position 0, rfind matches at the very start or not at all: "fuzz.et:3: what" passes,
    // while an empty message or one with the name further in aborts.
    if (!passed && failure.rfind("fuzz.et:", 0) != 0) fail("a failure that does not say where");
    if (passed && !failure.empty()) fail("a script that passed wrote a failure");
    return 0;
}
