// The ring puzzle on "f2" m2: forty tiles on five circles, the inner four
// turning; pieces step between neighbouring open places. The board's rules
// are ring_rules; this clip shows them, moves the tiles and rings, and frees
// the brush once the goal holds with the eggs moved.
#include <cmath>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "games/slot3/art_places.h"
#include "games/slot3/clue_book.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"
#include "games/slot3/ring_rules.h"
#include "games/slot3/vorlen2.h"
#include "platform/clip_fields.h"
#include "platform/runtime.h"

namespace et::slot3 {

namespace {
constexpr int kLast = 15;
// The board's parts stand on frames 2 to 14; frame 15 has the solved look and the brush.
constexpr int kZoomEnds = 14;
constexpr TimeMs kSwapMs = 400, kTurnMs = 500;
constexpr double kPi = 3.14159265358979323846;
const Glow kSelectedGlow{.rgb = 0xffff00, .size = 5};

// Gives the corner of a tile, not its middle. Place 11 is circle 2, position 3: the angle is 90
// degrees, sin is 1 and cos 0, so the tile's middle lies r to the right of the centre and level
// with it. Half a tile then comes off both axes.
Point homeOf(int place) {
    const int c = ring::circleOf(place), p = ring::positionOf(place);
    const double r = slot3_art::kRingRadii[c - 1];
    const double a = (p - 1) * 45.0 * kPi / 180.0;  // clockwise from straight up
    const double half = slot3_art::kRingTile / 2;
    return {slot3_art::kRingCentreX + r * std::sin(a) - half, slot3_art::kRingCentreY - r * std::cos(a) - half};
}

// The picture of ring k spans half-way to the circles either side of it.
double ringOuter(int k) {
    // Holds for k from 1 to 4: index k is the next circle out, so ring 4 uses the radius of circle
    // 5.
    return (slot3_art::kRingRadii[k - 1] + slot3_art::kRingRadii[k]) / 2;
}

// A tile belongs to one place for good. Its frame number is the board's value there, 1 to 4 for a
// piece and 5 for nothing, so pieces move by changing frames.
class Tile : public Clip {
public:
    explicit Tile(int n) : Clip(timeline()), num(n) {
        setHitArea(Rect{0, 0, slot3_art::kRingTile, slot3_art::kRingTile});
        focusable = false;
        setFrameScript(1, [this] { stop(); });
    }
    static Timeline timeline() {
        Timeline tl{.frames = 5};
        for (int f = 1; f <= 4; ++f) tl.art[f] = pic("ring_piece_" + std::to_string(f));
        tl.art[5] = "";
        return tl;
    }
    std::optional<nlohmann::json> field(std::string_view name) const override {
        if (name == "num") return num;
        if (name == "str") return str;
        if (name == "select") return select;
        return Clip::field(name);
    }
    int num;
    int str = ring::kOpen;
    Point home;
    bool select = false;
};

// The board's data decides and the tiles only display it. A move runs as tweens with input off;
// when it ends, the clips snap back to their homes, the data changes, the tiles are redrawn from
// it and the goal is tested. Frame 2 is the board in play, frames 3 to 14 the closing run after a
// win, and 15 the solved look.
class RingPuzzle : public SpotClip {
public:
    RingPuzzle() : SpotClip(timeline()) {
        const Rect look = box("f2.m2");
        // Frames 2 to 14 use the close-up position and no hit area of the clip's own; frames 1 and
        // 15 stand in the scene and take taps over the whole look box.
        setEveryFrameScript([this, look](int frame) {
            const bool close = frame >= 2 && frame < kLast;
            const Point at = close ? closeup_at : scene_at;
            setPosition(at.x, at.y);
            setHitArea(close ? std::nullopt : std::optional<Rect>(Rect{0, 0, look.w, look.h}));
        });
        setFrameScript(1, [this] {
            stop();
            setFlag(*this, Flag{&MyVar2::HitClip}, false);
            if (flagSet(*this, Flag{&MyVar2::puzzle_solved})) gotoAndStop(kLast);
        });
        // Arriving here sets up the start board again, so a half-done arrangement is lost on
        // leaving.
        setFrameScript(2, [this] {
            stop();
            opening();
        });
        // Reached by the jump in testGoal(). No script stops the clip before frame 15, so the
        // closing run plays through, with input off until frame 14.
        setFrameScript(3, [this] {
            if (GameDocument* doc = hostedGame(*this)) doc->DisabledFunc();
        });
        setFrameScript(kZoomEnds, [this] {
            GameDocument* doc = hostedGame(*this);
            if (!doc) return;
            if (SpotGroup* g = doc->spotGroup()) g->endFun1();
            doc->EnabledFunc();
        });
        setFrameScript(kLast, [this] {
            stop();
            setFlag(*this, Flag{&MyVar2::HitClip}, false);
        });
    }

    std::optional<nlohmann::json> field(std::string_view name) const override {
        if (name == "pres") return pres_;
        if (name == "selected") return selected_;
        if (name == "swaps") return swaps_;
        return SpotClip::field(name);
    }

private:
    static Timeline timeline() {
        Timeline tl{.frames = kLast,
                    .art = {{1, pic("look_f2_m2_disc")}, {2, pic("close_f2_m2_face")}, {kLast, pic("look_f2_m2_solved")}}};
        // Rings under the tiles, the largest at the bottom.
        for (int k = 4; k >= 1; --k) {
            tl.placements.push_back(Placement{.name = "r" + std::to_string(k), .make = [k] { return ringClip(k); },
                                              .first = 2, .last = kZoomEnds});
        }
        // The number is both the place and part of the clip's name, which tile() relies on. Adding
        // the tiles after the rings puts them on top.
        for (int n = 1; n <= ring::kPlaces; ++n) {
            const Point home = homeOf(n);
            tl.placements.push_back(Placement{.name = "m" + std::to_string(n), .make = [n] { return std::make_unique<Tile>(n); },
                                              .first = 2, .last = kZoomEnds, .x = home.x, .y = home.y});
        }
        // What the board waits for, and once it can turn, how it is played.
        const Rect note = box("f2_m2.note");
        tl.placements.push_back(Placement{.name = "say", .make = [note] {
                                              auto t = textClip(Rect{0, 0, note.w, note.h},
                                                                TextStyle{.size = 18, .rgb = 0x1f3a26, .bold = true,
                                                                          .align = TextStyle::Align::Centre, .width = note.w});
                                              t->setInputEnabled(false);
                                              return t;
                                          },
                                          .first = 2, .last = kZoomEnds, .x = note.x, .y = note.y});
        Placement brush = pickUpAt(gameArt(), "pt1", "f2.m2.pt1", {.item = 5, .flag = Flag{&MyVar2::brush_taken}}, kLast);
        const Rect look = box("f2.m2");
        // The pick-up arrives with scene coordinates but becomes a child of this clip, so the look
        // box's corner is taken off.
        brush.x -= look.x;
        brush.y -= look.y;
        tl.placements.push_back(brush);
        return tl;
    }

    // Ring k: its disc turns about the centre; its button `rr` stays put.
    static std::unique_ptr<Clip> ringClip(int k) {
        Timeline tl;
        const double outer = ringOuter(k);
        tl.placements.push_back(Placement{.name = "disc", .make = [k, outer] {
                                              Timeline dl;
                                              // The disc's own origin lies on the ring centre, and
                                              // the picture is shifted back by `outer` on both
                                              // axes, so rotating the disc spins it about its
                                              // middle. With an outer radius of 100 the picture
                                              // starts at -100, -100.
                                              dl.placements.push_back(Placement{
                                                  .name = "picture",
                                                  .make = [k] {
                                                      auto p = artClip(pic("ring_" + std::to_string(k)));
                                                      p->setInputEnabled(false);
                                                      return p;
                                                  },
                                                  .x = -outer, .y = -outer});
                                              auto d = std::make_unique<Clip>(std::move(dl));
                                              d->setInputEnabled(false);
                                              return d;
                                          },
                                          .x = slot3_art::kRingCentreX, .y = slot3_art::kRingCentreY});
        const ArtBox& b = slot3_art::kRingButtons[k - 1];
        tl.placements.push_back(Placement{.name = "rr", .make = [k, b] {
                                              auto c = artClip(pic("ring_button_" + std::to_string(k)));
                                              c->setHitArea(Rect{0, 0, b.w, b.h});
                                              return c;
                                          },
                                          .x = b.x, .y = b.y});
        auto c = std::make_unique<Clip>(std::move(tl));
        c->setChildrenInputEnabled(true);
        return c;
    }

    Tile* tile(int n) const { return childAs<Tile>("m" + std::to_string(n)); }
    Clip* disc(int k) const {
        Clip* r = child("r" + std::to_string(k));
        return r ? r->child("disc") : nullptr;
    }

    void opening() {
        if (GameDocument* doc = hostedGame(*this)) keepClue(*doc, "ring");
        if (Clip* say = child("say"))
            say->setText(flagSet(*this, Flag{&MyVar2::eggs_moved})
                             ? "Bring each piece to its mark on the centre ring, as the key shows. Tap a piece, then a "
                               "round hollow next to it. The side buttons turn the rings."
                             : "The centre does not move yet: it is locked until four eggs are set in their holder.");
        selected_ = partner_ = 0;
        pres_ = false;
        board_ = ring::startBoard();
        for (int n = 1; n <= ring::kPlaces; ++n) {
            Tile* t = tile(n);
            if (!t) continue;
            t->home = homeOf(n);
            t->setPosition(t->home.x, t->home.y);
            t->select = false;
            t->setGlow(std::nullopt);
            show(n);
            arm(*t, *this, "tileTapped", [this, n] { tileTapped(n); });
        }
        for (int k = 1; k <= 4; ++k) {
            if (Clip* d = disc(k)) d->setRotation(0);
            Clip* r = child("r" + std::to_string(k));
            if (Clip* rr = r ? r->child("rr") : nullptr) arm(*rr, *this, "turn", [this, k] { turnRing(k); });
        }
    }

    void show(int n) {
        if (Tile* t = tile(n)) {
            t->gotoAndStop(board_.frame[n]);
            t->str = board_.str[n];
        }
    }

    // The first tap on a piece selects it, a second tap on it lets go, and a tap elsewhere moves
    // it if canSwap() agrees. Other taps only sound: a place the piece cannot step to leaves the
    // selection as it was, and an empty place does nothing while no piece is selected.
    void tileTapped(int n) {
        GameDocument* doc = hostedGame(*this);
        Tile* t = tile(n);
        if (!doc || !t) return;
        doc->playSound("numtext");
        const bool piece = board_.frame[n] != ring::kEmpty;
        if (!selected_ && piece) {
            selected_ = n;
            t->select = true;
            t->setGlow(kSelectedGlow);
            // Bars the rings while a piece is held: the selection is a place number, and a turn
            // would bring another piece to that place.
            pres_ = true;
            return;
        }
        if (selected_ == n) {
            t->select = false;
            t->setGlow(std::nullopt);
            selected_ = 0;
            pres_ = false;
            return;
        }
        if (selected_ && !partner_ && ring::canSwap(board_, selected_, n)) startSwap(n);
    }

    void startSwap(int n) {
        GameDocument* doc = hostedGame(*this);
        Tile* a = tile(selected_);
        Tile* b = tile(n);
        if (!doc || !a || !b || !runtime()) return;
        partner_ = n;
        b->setGlow(kSelectedGlow);
        doc->DisabledFunc();
        // Both callbacks share this one counter. A plain int captured by value would be copied
        // into each, neither would reach 2, and the swap would never end.
        auto done = std::make_shared<int>(0);
        const auto finished = [this, done] {
            if (++*done == 2) endSwap();
        };
        moves_.push_back(runtime()->tweens.start(*a, TweenDef{.x = b->home.x, .y = b->home.y, .duration_ms = kSwapMs,
                                                              .ease = Ease::EaseOut, .onComplete = finished}));
        moves_.push_back(runtime()->tweens.start(*b, TweenDef{.x = a->home.x, .y = a->home.y, .duration_ms = kSwapMs,
                                                              .ease = Ease::EaseOut, .onComplete = finished}));
    }

    // The moves under way end where they are told to, whichever finished first.
    void stopMoves() {
        if (runtime())
            for (TweenHandle h : moves_) runtime()->tweens.stop(h);
        moves_.clear();
    }

    // Sends both clips back to their own homes and exchanges the board's values instead, which
    // looks the same. If place a showed 2 and place b showed 5, tile a now shows 5 and tile b
    // shows 2.
    void endSwap() {
        stopMoves();
        const int a = selected_, b = partner_;
        for (int n : {a, b})
            if (Tile* t = tile(n)) {
                t->setPosition(t->home.x, t->home.y);
                t->setGlow(std::nullopt);
                t->select = false;
            }
        ring::swap(board_, a, b);
        show(a);
        show(b);
        selected_ = partner_ = 0;
        pres_ = false;
        ++swaps_;
        // Input comes back before the test because a win turns it off again on frame 3; the other
        // order could undo that.
        if (GameDocument* doc = hostedGame(*this)) doc->EnabledFunc();
        testGoal();
    }

    // Moves ring k on by one place on screen; endTurn() then makes the same change on the board.
    // The flag refuses a turn while a piece is held and after a win.
    void turnRing(int k) {
        GameDocument* doc = hostedGame(*this);
        Clip* d = disc(k);
        if (pres_ || !doc || !d || !runtime()) return;
        doc->DisabledFunc();
        // 45 degrees is 360 / 8, one place. Only the disc's tween reports completion, so endTurn()
        // runs once and not again for the eight tiles.
        moves_.push_back(runtime()->tweens.start(*d, TweenDef{.rotation = d->rotation() + 45, .duration_ms = kTurnMs,
                                                              .ease = Ease::EaseOut, .onComplete = [this, k] { endTurn(k); }}));
        for (int p = 1; p <= ring::kPerCircle; ++p) {
            Tile* t = tile(ring::placeOf(k, p));
            // Position 8 wraps round to 1: on ring 2, place 16 heads for place 9.
            const Point next = homeOf(ring::placeOf(k, p == ring::kPerCircle ? 1 : p + 1));
            if (t) moves_.push_back(runtime()->tweens.start(*t, TweenDef{.x = next.x, .y = next.y, .duration_ms = kTurnMs}));
        }
    }

    void endTurn(int k) {
        // The disc may finish before the tiles do, and a tween still running would pull its tile
        // away from home again.
        stopMoves();
        // As after a swap, the clips go home and show the shifted values: on ring 1, place 3 now
        // shows what place 2 had, and place 1 what place 8 had. The disc keeps its new angle.
        ring::turn(board_, k);
        for (int p = 1; p <= ring::kPerCircle; ++p) {
            const int n = ring::placeOf(k, p);
            if (Tile* t = tile(n)) t->setPosition(t->home.x, t->home.y);
            show(n);
        }
        if (GameDocument* doc = hostedGame(*this)) doc->EnabledFunc();
        testGoal();
    }

    void testGoal() {
        auto* doc = dynamic_cast<VORLEN2*>(hostedGame(*this));
        if (!doc || !ring::atGoal(board_) || !doc->var().eggs_moved) return;
        // Set before the closing run starts, so from now on frame 1 goes straight to the solved
        // look.
        doc->var().puzzle_solved = true;
        doc->TopCount() = 0;
        doc->eggs_used_fun();
        stopMoves();
        pres_ = true;
        // Owner and method names must match those used in opening(), or the listeners stay.
        for (int n = 1; n <= ring::kPlaces; ++n)
            if (Tile* t = tile(n)) disarm(*t, *this, "tileTapped");
        for (int k = 1; k <= 4; ++k) {
            Clip* r = child("r" + std::to_string(k));
            if (Clip* rr = r ? r->child("rr") : nullptr) disarm(*rr, *this, "turn");
        }
        // Frame 3 and not 2, whose script would call opening() and set up a new board.
        gotoAndPlay(3);
    }

    ring::Board board_;
    // Place numbers, with 0 for none since places count from 1; the partner is set only while a
    // swap runs.
    int selected_ = 0, partner_ = 0;
    bool pres_ = false;
    int swaps_ = 0;
    std::vector<TweenHandle> moves_;
};
}  // namespace

std::unique_ptr<SpotClip> ringPuzzle() { return std::make_unique<RingPuzzle>(); }

}  // namespace et::slot3
