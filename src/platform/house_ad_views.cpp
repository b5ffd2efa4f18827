/*
 * Builds detached clip trees for a banner strip, an interstitial card, a video trailer and a
 * rating prompt, and hands each to the caller to own. The trees carry no tap handlers: HouseAds
 * puts them on the stage, finds their parts by the names in the header and wires them there, so a
 * part it looks up must stay a direct child of its view. The trailer moves by frame scripts of its
 * own, while its countdown is driven from outside through showSecondsLeft.
 */
#include "platform/house_ad_views.h"

#include <algorithm>
#include <cmath>

#include "platform/clip.h"
#include "platform/stage.h"

namespace et::house_ad_views {

namespace {

std::unique_ptr<Clip> picture(const std::string& art, const char* name, double x, double y) {
    auto c = std::make_unique<Clip>();
    c->setName(name);
    c->setArt(art);
    c->setPosition(x, y);
    return c;
}

std::unique_ptr<Clip> label(const char* name, Rect box, TextStyle style, std::string text) {
    auto c = std::make_unique<Clip>();
    c->setName(name);
    c->setTextBox(box);
    c->setTextStyle(style);
    c->setText(std::move(text));
    return c;
}

void button(Clip& c) {
    c.handCursor = true;
    c.focusable = false;
}

// The card's window onto the game's scene, in card coordinates.
constexpr double kWindowX = 46, kWindowY = 116, kWindowScale = 0.55;
// A card of 620 x 560 is centred on a 960 x 640 stage: 170 + 620 + 170 = 960 and 40 + 560 + 40 =
// 640. The window is 528 wide (960 * 0.55), which leaves 46 on either side of it.
constexpr double kCardX = 170, kCardY = 40;

// The trailer's picture: letterboxed, 50 units of black above and below.
constexpr double kLetterbox = 50;
constexpr int kFramesPerSecond = Scheduler::kFramesPerSecond;

}  // namespace

std::unique_ptr<Clip> banner(const HouseAdCreative& game, double height) {
    auto strip = picture(game.banner, kBanner, 0, Stage::kHeight - height);
    button(*strip);
    return strip;
}

std::unique_ptr<Clip> interstitial(const HouseAdCreative& game) {
    // The veil takes every tap that misses the card, so nothing underneath is reached.
    auto view = picture("ads/veil", kInterstitial, 0, 0);
    auto card = picture(game.card, kPicture, kCardX, kCardY);
    button(*card);
    auto scene = picture(game.picture, "scene", kWindowX, kWindowY);
    scene->setScale(kWindowScale);
    // The scene takes no input, so that a tap on it counts for the card, which has the handler.
    scene->setInputEnabled(false);
    card->addChild(std::move(scene));
    view->addChild(std::move(card));
    auto close = picture("ads/close", kClose, 752, 18);
    button(*close);
    close->setVisible(false);
    // Added to the view and not to the card, because HouseAds looks for it among the view's own
    // children.
    view->addChild(std::move(close));
    return view;
}

namespace {

// One game after another, each drifting slowly across the frame and fading
// in and out, its name underneath.
class Trailer : public Clip {
public:
    Trailer(const std::vector<HouseAdCreative>& games, int frames)
        : Clip(Timeline{.frames = std::max(frames, 1)}), games_(games) {
        setName(kPicture);
        setMask(Rect{0, kLetterbox, Stage::kWidth, Stage::kHeight - 2 * kLetterbox});
        // One scene per game, in the same order: pose() relies on child i being the picture of
        // games_[i].
        for (std::size_t i = 0; i < games_.size(); ++i) {
            auto scene = picture(games_[i].picture, "scene", 0, 0);
            scene->setInputEnabled(false);
            scene->setVisible(false);
            addChild(std::move(scene));
        }
        for (int f = 1; f <= totalFrames(); ++f) setFrameScript(f, [this, f] { pose(f); });
        setFrameScript(totalFrames(), [this] {
            pose(totalFrames());
            stop();
        });
        handCursor = true;
        focusable = false;
    }

private:
    void pose(int frame) {
        if (games_.empty()) return;
        // Frames are shared out evenly and the remainder goes to the last game. With 450 frames
        // and 4 games per_game is 112; frames 449 and 450 would give index 4, which the min holds
        // at 3. With more games than frames each gets one frame and the later ones are not
        // reached.
        const int per_game = std::max(1, totalFrames() / static_cast<int>(games_.size()));
        const int shown = std::min(static_cast<int>(games_.size()) - 1, (frame - 1) / per_game);
        const double t = double((frame - 1) - shown * per_game) / per_game;  // 0..1 within this game
        const int fade = kFramesPerSecond / 2;
        const int into = (frame - 1) - shown * per_game;
        // The last game stays up at the end, under the close button.
        const bool last = shown + 1 == static_cast<int>(games_.size());
        const double fade_out = last ? 1.0 : double(per_game - into) / fade;
        // The + 1 keeps a game's first frame from being fully transparent. With a fade of 15
        // frames alpha goes 1/15, 2/15 and so on up to 1, and falls back to 1/15 on the game's
        // last frame, except for the last game.
        const double alpha = std::clamp(std::min(double(into + 1) / fade, fade_out), 0.0, 1.0);
        for (std::size_t i = 0; i < children().size(); ++i) {
            Clip& scene = *children()[i];
            const bool on = static_cast<int>(i) == shown;
            scene.setVisible(on);
            if (!on) continue;
            // A slow push in, drifting left or right by turns.
            const double scale = 1.0 + 0.12 * t;
            const double drift = (i % 2 == 0 ? -1 : 1) * 40 * t;
            scene.setScale(scale);
            // The first term keeps the growing picture centred. At t = 1 a 960-wide scene is
            // 1075.2 wide and hangs over by 57.6 on each side; the drift of 40 is less than that,
            // so no gap opens at the edge. Raising the drift needs a larger scale too.
            scene.setPosition((Stage::kWidth - Stage::kWidth * scale) / 2 + drift,
                              (Stage::kHeight - Stage::kHeight * scale) / 2);
            scene.setAlpha(std::max(alpha, 0.05));
        }
        // The caption is a sibling, found through the parent, so there is none until the film has
        // been added to its view.
        if (Clip* caption = parent() ? parent()->child("caption") : nullptr) {
            const HouseAdCreative& g = games_[static_cast<std::size_t>(shown)];
            const std::string text = g.title + "  \u2014  " + g.tagline;
            if (caption->text() != text) caption->setText(text);
        }
    }

    std::vector<HouseAdCreative> games_;
};

std::string secondsText(TimeMs left_ms) {
    // Rounds up, so the count reaches 0 only when no time is left: 14001 gives 15, 1 gives 1, and
    // 0 or less gives 0.
    const long long s = (std::max<TimeMs>(left_ms, 0) + 999) / 1000;
    return std::to_string(s);
}

}  // namespace

std::unique_ptr<Clip> trailer(const std::vector<HouseAdCreative>& games, TimeMs length_ms) {
    auto view = picture("ads/trailer_frame", kVideo, 0, 0);
    const int frames = static_cast<int>(length_ms * kFramesPerSecond / 1000);
    auto film = std::make_unique<Trailer>(games, frames);
    view->addChild(std::move(film));
    view->addChild(label("caption", Rect{120, Stage::kHeight - kLetterbox + 8, Stage::kWidth - 240, 34},
                         TextStyle{.size = 21, .rgb = 0xfff4da, .bold = true, .align = TextStyle::Align::Centre,
                                   .width = Stage::kWidth - 240},
                         ""));
    auto count = label(kCountdown, Rect{0, 0, 64, 34},
                       TextStyle{.size = 24, .rgb = 0x22130a, .bold = true, .align = TextStyle::Align::Centre,
                                 .width = 64},
                       secondsText(length_ms));
    count->setArt("ads/countdown_pill");
    count->setPosition(866, 8);
    view->addChild(std::move(count));
    auto close = picture("ads/close", kClose, 876, 0);
    button(*close);
    close->setScale(0.8);
    close->setVisible(false);
    view->addChild(std::move(close));
    return view;
}

void showSecondsLeft(Clip& trailer, TimeMs left_ms) {
    Clip* count = trailer.child(kCountdown);
    Clip* close = trailer.child(kClose);
    if (count) count->setText(secondsText(left_ms));
    if (left_ms <= 0) {
        // The swap is one way: a later call with time left changes the text but does not bring the
        // countdown back.
        if (count) count->setVisible(false);
        if (close) close->setVisible(true);
    }
}

std::unique_ptr<Clip> ratingPrompt(const RatingPromptDef& def) {
    auto view = picture("ads/rating_panel", kRating, 0, 0);
    view->addChild(label("title", Rect{200, 214, 560, 50},
                         TextStyle{.size = 36, .rgb = 0xfde9ae, .bold = true, .serif = true,
                                   .align = TextStyle::Align::Centre, .width = 560},
                         def.title));
    view->addChild(label("message", Rect{220, 276, 520, 60},
                         TextStyle{.size = 24, .rgb = 0xfff4da, .align = TextStyle::Align::Centre, .width = 520},
                         def.message));
    struct Row {
        const char* name;
        const char* art;
        // A reference into `def`, good only while the loop below runs; nothing put into the view
        // may keep a Row.
        const std::string& text;
        std::uint32_t rgb;
        // With buttons 188 wide, 170, 386 and 602 leave gaps of 28 and end at 790, 170 short of a
        // 960-wide stage's right edge.
        double x;
    };
    // Buttons of 188 x 60: the label's box keeps 10 clear of each rounded end.
    for (const Row& r : {Row{kRateNow, "ads/rating_btn_main", def.rate_label, 0x22130a, 170},
                         Row{kLater, "ads/rating_btn", def.later_label, 0xfff4da, 386},
                         Row{kNever, "ads/rating_btn", def.never_label, 0xfff4da, 602}}) {
        auto b = picture(r.art, r.name, r.x, 362);
        button(*b);
        b->addChild(label("label", Rect{10, 15, 168, 30},
                          TextStyle{.size = 18, .rgb = r.rgb, .bold = true, .align = TextStyle::Align::Centre,
                                    .width = 168},
                          r.text));
        b->child("label")->setInputEnabled(false);
        view->addChild(std::move(b));
    }
    return view;
}

}  // namespace et::house_ad_views
