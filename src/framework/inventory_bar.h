#pragma once
// The inventory bar `pannals`: its item layer `content` holds one clip per
// item ("md" N) and the slot markers ("nn" K); two arrows page `content` one
// page at a time. The upright bar (BarMotion::Page) pages by 380 over at most
// six pages with `Up_Arr` (on to the later items, drawn at the bottom
// pointing down) and `Down_Arr` (back, at the top pointing up); the sliding
// bar (BarMotion::Slide) by 320.5 over at most three with `mov_up1` (on, at the
// right) and `mov_dwn` (back, at the left). The arrows page only as far as
// the held items reach, look inactive where they cannot move, and the
// indicator `page_txt` beside them tells the page shown ("2 / 3"). Input is
// locked while a page moves.
#include <memory>

#include "framework/game_content.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

// The magnifier `look_badge` on an item whose selection opens a close-up of it.
std::unique_ptr<Clip> lookBadgeClip();

// An item clip "md" N: frame 1 the item in the bar, frame 2 selected.
class ItemClip : public Clip {
public:
    explicit ItemClip(const ItemRow& row);
    int id = 0;
    int free = 0;
    std::optional<nlohmann::json> field(std::string_view name) const override;
};

class InventoryBar : public Clip {
public:
    // Upright bar: one page, the limits of its two arrows.
    // The box of a slot and of the item shown in it (items are drawn 80 x 80).
    static constexpr double kSlotSize = 80;
    static constexpr double kPageY = 380, kUpLimitY = -1560, kDownLimitY = 0;
    static constexpr TimeMs kPageYMs = 500;
    // Sliding bar.
    static constexpr double kPageX = 320.5, kUpLimitX = -640, kDownLimitX = -320;
    static constexpr TimeMs kPageXMs = 1000;

    InventoryBar(GameDocument& doc);
    Clip* content() const { return child("content"); }
    // Arms the paging arrows (an armed arrow stays as it is).
    void armArrows();
    // Whether a page move is running.
    bool paging() const { return paging_; }
    // How many pages the held items fill (at least one), and which one shows.
    int pagesInUse() const;
    int pageShown() const;
    // Whether an arrow can move now: on to later items, or back.
    bool canPageOn() const;
    bool canPageBack() const;
    // After the held items or the page changed: brings a page left empty
    // back to the last page in use, and updates the arrows' look and the
    // indicator.
    void refresh();

private:
    bool upright() const;
    int slotsPerPage() const;
    void page(bool on);

    GameDocument& doc_;
    bool paging_ = false;
};

}  // namespace et
