/*
 * Shows the clues collected so far as a small book with one button to open it. The document holds
 * the state: `clueArr` lists the entries, the cover first, and `cpp` is the index of the open
 * page. `keepClue` adds to that list, while the viewer only reads it and moves `cpp`. Frame 1 of
 * the viewer is the button, frame 2 the open book.
 */
#include "games/slot3/clue_book.h"

#include <algorithm>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/pieces.h"

namespace et::slot3 {

namespace {
const TextStyle kPageNumberStyle{.size = 18, .rgb = 0x1f3a26, .bold = true, .align = TextStyle::Align::Centre, .width = 120};

// Brings a page index that no longer fits back into the list: with 4 entries, 9 becomes 3 and -2
// becomes 0. An empty list gives 0, which is not a valid index, so callers test for it first.
int clampedPage(const GameDocument& doc) {
    const int n = static_cast<int>(doc.clueArr.size());
    return n == 0 ? 0 : std::clamp(doc.cpp, 0, n - 1);
}

void showPage(Clip& viewer) {
    GameDocument* doc = hostedGame(viewer);
    if (!doc || doc->clueArr.empty()) return;
    // The corrected index is written back, so the picture, the number and the next turn agree.
    doc->cpp = clampedPage(*doc);
    if (Clip* pp = viewer.child("pp")) pp->gotoAndStop(pageFrame(doc->clueArr[static_cast<std::size_t>(doc->cpp)]));
    // The cover counts as a page: index 2 of 4 entries reads `3 / 4`. A single page gets no
    // number.
    if (Clip* num = viewer.child("num"))
        num->setText(doc->clueArr.size() < 2 ? std::string() :
                     std::to_string(doc->cpp + 1) + " / " + std::to_string(doc->clueArr.size()));
}

// Pages on by `step`, round from the last page to the first.
void turnPage(Clip& viewer, int step) {
    GameDocument* doc = hostedGame(viewer);
    if (!doc || doc->clueArr.empty()) return;
    const int n = static_cast<int>(doc->clueArr.size());
    // Adding `n` before the second remainder keeps a backward step positive, as -1 % 4 is -1 in
    // C++: from page 0 of 4, a step of -1 gives 3.
    doc->cpp = ((clampedPage(*doc) + step) % n + n) % n;
    doc->playSound("button");
    showPage(viewer);
}
}  // namespace

// The order is shared by `pageFrame` and the page pictures in `clueViewer`, so both follow when a
// name is added, and each name needs its own page art.
const std::vector<std::string>& clueNames() {
    static const std::vector<std::string> names = {"arrows", "4132", "9736", "paper", "footprints", "ring", "eggs", "numerals"};
    return names;
}

int pageFrame(const std::string& entry) {
    const auto& names = clueNames();
    const auto at = std::find(names.begin(), names.end(), entry);
    // Two is added because frames count from 1 and the cover takes the first: `arrows`, at index
    // 0, is frame 2 and `numerals`, at 7, is frame 9.
    return at == names.end() ? 1 : static_cast<int>(at - names.begin()) + 2;
}

void keepClue(GameDocument& doc, const std::string& name) {
    // The first clue brings the cover with it, so keeping `paper` in an empty book gives two
    // entries and sets `cpp` to 1. A clue already kept changes neither the list nor the open page.
    if (doc.clueArr.empty()) doc.clueArr.push_back("");
    const auto at = std::find(doc.clueArr.begin(), doc.clueArr.end(), name);
    if (at != doc.clueArr.end()) return;
    doc.clueArr.push_back(name);
    doc.cpp = static_cast<int>(doc.clueArr.size()) - 1;
}

void dimClueButton(Clip& viewer, bool zoomed) {
    if (Clip* btn = viewer.child("cc")) btn->setAlpha(zoomed ? 0.4 : 1.0);
}

std::unique_ptr<Clip> clueViewer() {
    Timeline tl{.frames = 2};
    const Rect cc = box("clues.cc");
    tl.placements.push_back(Placement{.name = "cc", .make = [cc] {
                                          auto c = artClip(pic("clues_button"));
                                          c->setHitArea(Rect{0, 0, cc.w, cc.h});
                                          return c;
                                      },
                                      .first = 1, .last = 1, .x = cc.x, .y = cc.y});
    tl.placements.push_back(Placement{.name = "pp", .make = [] {
                                          // The cover goes in first and the clues follow in list
                                          // order, which is what makes the frame numbers from
                                          // `pageFrame` fit.
                                          std::vector<std::string> pages = {pic("clues_page")};
                                          for (const std::string& n : clueNames()) pages.push_back(pic("clues_page_" + n));
                                          return framesClip(pages);
                                      },
                                      .first = 2, .last = 2});
    const Rect num = box("clues.num");
    tl.placements.push_back(Placement{.name = "num", .make = [num] {
                                          auto t = textClip(Rect{0, 0, num.w, num.h}, kPageNumberStyle);
                                          t->setInputEnabled(false);
                                          return t;
                                      },
                                      .first = 2, .last = 2, .x = num.x, .y = num.y});
    for (const char* name : {"w1", "w2", "ftn"}) {
        const std::string key = std::string("clues.") + name;
        const std::string look = std::string(name) == "ftn" ? "clues_close" : std::string("clues_") + name;
        tl.placements.push_back(pictureAt(name, key, pic(look), 2, 2));
    }
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] {
        raw->stop();
        Clip* btn = raw->child("cc");
        if (!btn) return;
        dimClueButton(*raw, flagSet(*raw, Flag{&MyVar2::HitClip}));
        arm(*btn, *raw, "open", [raw, btn] {
            // Tested again at the tap, since the flag can change after this frame's script has
            // run.
            if (flagSet(*raw, Flag{&MyVar2::HitClip})) return;
            disarm(*btn, *raw, "open");
            raw->gotoAndStop(2);
        });
    });
    raw->setFrameScript(2, [raw] {
        raw->stop();
        GameDocument* doc = hostedGame(*raw);
        // Without a document the book counts as one page, which hides both paging buttons.
        const std::size_t pages = doc ? doc->clueArr.size() : 1;
        showPage(*raw);
        if (Clip* w1 = raw->child("w1")) {
            w1->setVisible(pages >= 2);
            arm(*w1, *raw, "back", [raw] { turnPage(*raw, -1); });
        }
        if (Clip* w2 = raw->child("w2")) {
            // With just two pages the back button alone is shown: paging wraps round, so it
            // reaches either page.
            w2->setVisible(pages >= 3);
            arm(*w2, *raw, "forward", [raw] { turnPage(*raw, 1); });
        }
        Clip* ftn = raw->child("ftn");
        if (!ftn) return;
        ftn->setVisible(true);
        arm(*ftn, *raw, "close", [raw, ftn] {
            disarm(*ftn, *raw, "close");
            raw->gotoAndStop(1);
        });
    });
    return c;
}

}  // namespace et::slot3
