// The monkey's checks of what is saved, against a real game: every saved
// file in the data folder loads, an item in the bar (live or saved) has its
// taken flag set, and a held item stands on the bar, not at its parking place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/monkey.h"
#include "framework/document_fixture.h"

namespace et {
namespace {

using ::testing::HasSubstr;

// The fixture's hosted game as the monkey sees an app.
class DocumentHost : public ScriptHost {
public:
    explicit DocumentHost(testing::DocumentFixture& fx) : fx_(fx) {}
    Runtime& runtime() override { return fx_.rt; }
    Clip* gameDocument() override { return fx_.doc; }
    Status raise(std::string_view) override { return {}; }
    Status restart() override { return {}; }
    Status screenshot(const std::filesystem::path&) override { return {}; }
    std::filesystem::path dataDir() const override { return fx_.dir.path(); }
    bool ended() const override { return false; }
    Status setAdvertUnsupported(std::string_view) override { return {}; }
    HouseAds* houseAds() override { return nullptr; }
    std::optional<std::string> lastLink() const override { return std::nullopt; }

private:
    testing::DocumentFixture& fx_;
};

TEST(MonkeySaves, AFileThatDoesNotLoadOrABarWithoutItsFlagsIsCaught) {
    struct Case {
        const char* what;
        bool held_and_taken;   // item 6 in the live bar, with or without its flag
        const char* file;      // a file put in the data folder
        const char* contents;  // its bytes; the store's own name stands for "part3"
        const char* failure;   // empty: the run passes
        bool parked = false;   // item 6 sent back to its parking place after it was given
    };
    const Case cases[] = {
        {"a sound game and a corrupt copy set aside", true, "part3.json.corrupt-1", "{", ""},
        {"the live bar holds an item not taken", false, nullptr, nullptr, "the bar holds item 6 but not its flag \"obj6_taken\""},
        {"a cut record", true, "other.json", "{\"a\": [1,", "the saved game other.json does not load"},
        {"bytes after the record", true, "other.json", "{}x", "the saved game other.json does not load"},
        {"a record that is not an object", true, "other.json", "[1]", "the saved game other.json does not load"},
        {"the saved bar holds an item not taken", true, "part3.json", "{\"array\": [6], \"obj6_taken\": false}",
         "the saved bar of part3.json holds item 6 but not its flag \"obj6_taken\""},
        {"a held item parked out of sight", true, nullptr, nullptr, "item 6 is held but stands off the bar, at (-500, 0)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::DocumentFixture fx(slotGames());
        GameDocument& doc = fx.startNewGame(1);
        ASSERT_STREQ(doc.state().storeName(), "part3");
        if (c.held_and_taken) setFlag(doc, takenFlag(6));
        // Given as a pick-up gives it: flown onto the bar.
        doc.subtakeInv(6);
        fx.wait(2000);
        if (c.parked) doc.itemClip(6)->setPosition(-500, 0);
        if (c.file) std::ofstream(fx.dir.path() / c.file) << c.contents;
        DocumentHost host(fx);
        std::ostringstream out, err;
        const bool passed = runMonkey(host, {.events = 1, .seed = 3}, out, err);
        if (*c.failure == '\0') {
            EXPECT_TRUE(passed) << err.str();
        } else {
            EXPECT_FALSE(passed);
            EXPECT_THAT(err.str(), HasSubstr(c.failure));
        }
    }
}

}  // namespace
}  // namespace et
