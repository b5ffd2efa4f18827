// Repainting only what changed: for each kind of change the stage's damage
// holds every pixel that differs, and a repaint of only the damage over the
// previous frame gives the same pixels as a full repaint.
#include <functional>
#include <vector>

#include "render_fixture.h"

namespace et::test {
namespace {

// A still scene over a full-stage picture: squares, a text, a clip with two
// frames, a see-through group, a glowing clip with a child, a masked clip, a
// scaled clip with a child far outside its own art, a text on a picture
// painted in its top half only.
struct DamageScene : RenderFixture {
    // The tree owns these clips; the pointers only give the rows a way to reach them and are of
    // use while the clip is still in the tree.
    Clip *a = nullptr, *b = nullptr, *hidden = nullptr, *label = nullptr, *frames = nullptr, *group = nullptr,
         *glowing = nullptr, *gem = nullptr, *masked = nullptr, *button = nullptr, *outlier = nullptr,
         *banner = nullptr, *backdrop = nullptr;

    DamageScene() {
        svg("t/backdrop",
            "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='640' viewBox='0 0 960 640'>"
            "<rect width='960' height='640' fill='#204060'/><rect x='0' y='320' width='960' height='320' "
            "fill='#604020'/><circle cx='480' cy='320' r='200' fill='#80a040'/></svg>");
        backdrop = &add(*root, "backdrop", "t/backdrop");
        a = &add(*root, "a", "t/two_tone", 100, 100);
        b = &add(*root, "b", "t/blue", 160, 140);
        hidden = &add(*root, "hidden", "t/red", 600, 60);
        hidden->setVisible(false);
        label = &add(*root, "label", "t/red", 420, 40);
        label->setTextBox(Rect{0, 20, 100, 60});
        label->setTextStyle(TextStyle{.size = 30, .rgb = 0xffffff, .bold = true, .align = TextStyle::Align::Centre});
        label->setText("480");
        // The two frames cover different places: the square spans x 700..800 and the ring, centred
        // on its origin, x 650..750. Changing frame therefore has to damage both the old and the
        // new area.
        frames = &root->addChild(std::make_unique<Clip>(Timeline{.frames = 2, .art = {{1, "t/red"}, {2, "t/ring"}}}));
        frames->gotoAndStop(1);
        frames->setPosition(700, 300);
        group = &add(*root, "group", "", 300, 420);
        // The children overlap at 50..100 x 30..100 inside the group, so a change of its alpha
        // also touches pixels where one shows through the other.
        group->setAlpha(0.6);
        add(*group, "g1", "t/red", 0, 0);
        add(*group, "g2", "t/blue", 50, 30);
        glowing = &add(*root, "glowing", "", 560, 460);
        glowing->setGlow(Glow{.rgb = 0xffd75a, .size = 10});
        gem = &add(*glowing, "gem", "t/green_centred", 50, 50);
        gem->setScale(0.5);
        masked = &add(*root, "masked", "t/two_tone", 820, 480);
        // The mask is in the clip's own coordinates, leaving 840..900 x 500..560 of it visible on
        // the stage.
        masked->setMask(Rect{20, 20, 60, 60});
        button = &add(*root, "button", "t/ring", 860, 120);
        // The pointer rows use (897,120), which is 37 from the ring's centre and so on its band; a
        // point in the hole would hover nothing.
        button->handCursor = true;
        outlier = &add(*root, "outlier", "t/red", 40, 260);
        // The scale applies to the child's offset too: 40 + 300 * 0.5 = 190 and 260 + 120 * 0.5 =
        // 320. The parent's own art ends at (90,310), so its bounds say nothing about where the
        // child is.
        outlier->setScale(0.5);
        add(*outlier, "far", "t/blue", 300, 120);  // 190-240 x 320-370 on the stage
        svg("t/banner", "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
                        "<rect width='200' height='50' fill='#e0e0e0'/></svg>");
        banner = &add(*root, "banner", "t/banner", 560, 180);
        // The box covers y 5..45, within the painted 50 rows. One row moves it to 30..70 to
        // straddle the painted edge.
        banner->setTextBox(Rect{20, 5, 160, 40});
        banner->setTextStyle(TextStyle{.size = 20, .rgb = 0x202020, .align = TextStyle::Align::Centre});
        banner->setText("111");
    }

    // GoogleTest declares this pure virtual, so a scene could not be created as a local variable
    // without it. The framework does not call SetUp on such an object, which is why the
    // constructor lays out the scene.
    void TestBody() override {}  // made per row, not run as a test

    // With both pointers null this paints a full frame. With them set, it starts from a copy of an
    // earlier frame and repaints only the given boxes, as a window would.
    Image paint(Painter& painter, int w, int h, const Image* over = nullptr, const std::vector<PixelBox>* only = nullptr) {
        CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        {
            CairoContext cr(s.get());
            if (over) {
                cairo_set_source_surface(cr, over->surface.get(), 0, 0);
                // SOURCE copies the old frame's pixels as they are. The operator is put back to
                // OVER because the painter goes on drawing with the same context.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            }
            painter.paintStage(cr, rt->stage, w, h, only);
        }
        // Cairo may hold back drawing, so the surface is flushed before its pixels are read
        // directly.
        cairo_surface_flush(s.get());
        return Image{s};
    }
};

// Boxes are half-open: one at x 10 with width 5 holds columns 10 to 14. Including the far edge
// would hide damage that is one pixel short.
bool inBoxes(const std::vector<PixelBox>& boxes, int x, int y) {
    for (const PixelBox& b : boxes)
        if (x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h) return true;
    return false;
}

// One change to a still scene, applied between two frames. The stage's earlier damage has been
// taken by then, so what it reports next belongs to the change alone.
struct ChangeRow {
    const char* what;
    std::function<void(DamageScene&)> change;
    std::function<void(DamageScene&)> first = {};  // before the frame drawn before the change
};

// Every row starts from a new DamageScene, so order does not matter. A new row has to alter at
// least one pixel and keep its damage below a fifth of the target, or the test fails for reasons
// unrelated to repainting.
const ChangeRow kChanges[] = {
    {"moved", [](DamageScene& s) { s.a->setPosition(130, 90); }},
    {"moved under another clip", [](DamageScene& s) { s.a->setY(150); }},
    {"hidden", [](DamageScene& s) { s.b->setVisible(false); }},
    {"shown", [](DamageScene& s) { s.hidden->setVisible(true); }},
    {"new text", [](DamageScene& s) { s.label->setText("479"); }},
    {"longer text spilling out of its box", [](DamageScene& s) { s.label->setText("12345678"); }},
    {"new frame", [](DamageScene& s) { s.frames->gotoAndStop(2); }},
    {"new art", [](DamageScene& s) { s.b->setArt("t/ring"); }},
    {"alpha", [](DamageScene& s) { s.a->setAlpha(0.4); }},
    {"alpha of a group", [](DamageScene& s) { s.group->setAlpha(0.9); }},
    {"scaled and turned", [](DamageScene& s) { s.frames->setScale(1.3); s.frames->setRotation(20); }},
    {"removed", [](DamageScene& s) { s.root->removeChild(s.b); }},
    {"added", [](DamageScene& s) { s.add(*s.root, "new", "t/two_tone", 380, 250); }},
    {"put on top", [](DamageScene& s) { s.root->putOnTop(s.a); }},
    {"a child of a glowing clip moved", [](DamageScene& s) { s.gem->setX(80); }},
    {"a clip moved into a glow's halo", [](DamageScene& s) { s.hidden->setVisible(true); s.hidden->setPosition(510, 440); }},
    {"glow taken off", [](DamageScene& s) { s.glowing->setGlow(std::nullopt); }},
    {"a clip moved into the halo of a clip that joined the stage glowing",
     [](DamageScene& s) { s.hidden->setVisible(true); s.hidden->setPosition(150, 230); },
     [](DamageScene& s) {
         // The glow is set before the clip joins the tree, so no change of glow happens on the
         // stage itself. Its child's centre lands at (250,300), and the change then moves a square
         // up beside it.
         auto c = std::make_unique<Clip>();
         c->setGlow(Glow{.rgb = 0x5ad7ff, .size = 10});
         c->setPosition(200, 250);
         s.add(s.root->addChild(std::move(c)), "gem2", "t/green_centred", 50, 50).setScale(0.5);
     }},
    {"mask moved", [](DamageScene& s) { s.masked->setMask(Rect{0, 0, 50, 90}); }},
    // A repaint passes over what paints none of the damage: not what only a child or a text's ink reaches.
    {"a clip moved under a child far outside its scaled parent's art",
     [](DamageScene& s) { s.hidden->setVisible(true); s.hidden->setPosition(200, 330); }},
    {"a clip moved under a text's ink outside its box and art",
     [](DamageScene& s) { s.hidden->setVisible(true); s.hidden->setPosition(300, 50); },
     [](DamageScene& s) { s.label->setText("12345678"); }},
    // Only what is drawn before a picture that paints all of the damage is left out.
    {"a new text inside the painted half of a picture", [](DamageScene& s) { s.banner->setText("222"); }},
    {"a new text across the painted and the empty half of a picture", [](DamageScene& s) { s.banner->setText("222"); },
     [](DamageScene& s) { s.banner->setTextBox(Rect{20, 30, 160, 40}); }},
    {"moved off the bare stage", [](DamageScene& s) { s.a->setPosition(130, 90); },
     [](DamageScene& s) { s.backdrop->setVisible(false); }},
    {"a text given to a clip that showed nothing", [](DamageScene& s) { s.root->child("caption")->setText("Hello"); },
     [](DamageScene& s) { s.add(*s.root, "caption", "", 40, 560).setTextBox(Rect{0, 0, 200, 40}); }},
    {"hovered", [](DamageScene& s) { s.rt->stage.pointerMove(Point{897, 120}); }},
    {"pressed", [](DamageScene& s) { s.rt->stage.pointerMove(Point{897, 120}); s.rt->stage.pointerDown(Point{897, 120}); }},
    {"a clip put over the hovered control, the pointer still",
     [](DamageScene& s) { s.add(*s.root, "over", "t/blue", 880, 100).setScale(0.3); },
     [](DamageScene& s) { s.rt->stage.pointerMove(Point{897, 120}); }},
};

// The parameter is the width and height of the target in pixels.
class Damage : public ::testing::TestWithParam<std::pair<int, int>> {};

// Three images are compared: the frame before the change, that frame with only the damage
// repainted, and a full repaint that serves as the truth.
TEST_P(Damage, RepaintingTheDamageGivesTheFullRepaintsPixelsAndHoldsEveryChange) {
    const auto [w, h] = GetParam();
    for (const ChangeRow& row : kChanges) {
        SCOPED_TRACE(row.what);
        DamageScene s;
        // The full repaint gets a painter of its own, so nothing the first one may keep between
        // frames can make both results wrong in the same way.
        Painter painter(*s.art), fresh(*s.art);
        if (row.first) row.first(s);
        const Image before = s.paint(painter, w, h);
        // This call also empties the damage. Left untaken, the first frame's "whole" would still
        // be pending and the change could not be seen by itself.
        EXPECT_TRUE(s.rt->stage.takeDamage().whole) << "nothing was drawn before";
        row.change(s);
        // The namespace is spelt out because the test class Damage hides the stage's type of the
        // same name.
        const et::Damage damage = s.rt->stage.takeDamage();
        ASSERT_FALSE(damage.whole);
        ASSERT_FALSE(damage.rects.empty());
        // Damage is noted in stage units and has to be mapped to target pixels. At 1300 x 800 the
        // stage is scaled by 1.25 to 1200 x 800, leaving 100 columns to the bars.
        const std::vector<PixelBox> boxes = painter.damageOnTarget(s.rt->stage, damage.rects, w, h);
        const Image partial = s.paint(painter, w, h, &before, &boxes);
        const Image full = s.paint(fresh, w, h);

        int changed = 0, outside = 0, mismatched = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool differs = before.at(x, y) != full.at(x, y);
                changed += differs;
                // Counts changes the damage missed. Such a pixel keeps its old colour in the
                // partial image and so is mismatched too; a mismatch without an outside pixel
                // points to the painting inside the boxes instead.
                outside += differs && !inBoxes(boxes, x, y);
                mismatched += partial.at(x, y) != full.at(x, y);
            }
        // A change that shows nothing would pass the next two checks without testing anything.
        EXPECT_GT(changed, 0) << "the change does not show";
        EXPECT_EQ(outside, 0) << "changed pixels outside the damage";
        if (outside) {
            // Gathers the bounding box of the missed pixels for the message. The minimums start at
            // the far end and the maximums at zero, so the first pixel found sets all four; both
            // ends are inclusive.
            int x0 = w, y0 = h, x1 = 0, y1 = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (before.at(x, y) != full.at(x, y) && !inBoxes(boxes, x, y)) {
                        x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
                    }
            std::string bs;
            for (const PixelBox& q : boxes) bs += " " + std::to_string(q.x) + "," + std::to_string(q.y) + " " + std::to_string(q.w) + "x" + std::to_string(q.h);
            ADD_FAILURE() << "outside in " << x0 << "," << y0 << " .. " << x1 << "," << y1 << "; boxes" << bs;
        }
        EXPECT_EQ(mismatched, 0) << "the partial repaint differs from the full one";
        long area = 0;
        for (const PixelBox& b : boxes) area += long(b.w) * b.h;
        // Guards against passing by damaging everything. The limit is 122,880 pixels at 960 x 640,
        // and overlapping boxes count twice.
        EXPECT_LT(area, long(w) * h / 5) << "the damage is not the change's own";
    }
}

// The stage's own size, and a window whose scale is not whole and has bars.
INSTANTIATE_TEST_SUITE_P(AtTwoSizes, Damage, ::testing::Values(std::pair{960, 640}, std::pair{1300, 800}));

TEST(DamageKinds, ChangesThatShowNothingDamageNothing) {
    DamageScene s;
    (void)s.rt->stage.takeDamage();
    EXPECT_TRUE(s.rt->stage.takeDamage().rects.empty()) << "taken damage is gone";
    // Two kinds of silent change follow: real ones to a clip that is not visible, and setters
    // given the value already in place. Noting either would cost a repaint with nothing to show.
    s.hidden->setX(0);              // hidden
    s.hidden->setArt("t/blue");
    s.label->setText("480");        // the same text
    s.a->setPosition(100, 100);     // where it is
    s.group->setAlpha(0.6);         // the alpha it has
    const et::Damage d = s.rt->stage.takeDamage();
    EXPECT_FALSE(d.whole);
    EXPECT_TRUE(d.rects.empty());
}

TEST(DamageKinds, ANewTextDamagesTheTextNotTheArtUnderIt) {
    DamageScene s;
    (void)s.rt->stage.takeDamage();
    s.label->setText("479");
    const et::Damage d = s.rt->stage.takeDamage();
    ASSERT_EQ(d.rects.size(), 1u);
    // The label's art is a 100 x 100 square at (420, 40); its three digits are far smaller.
    EXPECT_LT(d.rects[0].w * d.rects[0].h, 100 * 100 / 2.0);
    // The text box starts at stage y 60. Damage that took in the art would start at its top, y 40,
    // and fail here as long as the margin is under 20.
    EXPECT_GE(d.rects[0].y, 40 + 20 - StageDamage::kMargin);
}

TEST(DamageKinds, ANewTreeOrTooManyChangesRepaintEverything) {
    DamageScene s;
    (void)s.rt->stage.takeDamage();
    // The scene's own pointers refer to the old tree after this, so the root is fetched from the
    // stage again below.
    s.rt->stage.setRoot(std::make_unique<Clip>());
    EXPECT_TRUE(s.rt->stage.takeDamage().whole);

    // Changes that nobody takes (a run without a window) are not kept one by one.
    Clip& r = *s.rt->stage.root();
    // Goes ten past the limit on noted changes. The remainder keeps each square on the stage, with
    // its right edge at 899 at most, so all of them are visible changes.
    for (std::size_t i = 0; i < StageDamage::kMaxNoted + 10; ++i) s.add(r, "c", "t/red", double(i % 800), 0);
    EXPECT_TRUE(s.rt->stage.takeDamage().whole);
    // ... and afterwards it is counted afresh.
    r.children().front()->setY(5);
    // The old and new places, y 0 and y 5, nearly coincide and must come back as a single
    // rectangle, which also shows that the overflow was cleared by the take before.
    const et::Damage d = s.rt->stage.takeDamage();
    EXPECT_FALSE(d.whole);
    EXPECT_EQ(d.rects.size(), 1u);
}

TEST(DamageKinds, ManyScatteredChangesBecomeFewBoxes) {
    DamageScene s;
    (void)s.rt->stage.takeDamage();
    Clip& r = *s.rt->stage.root();
    // Six columns 150 apart and five rows 120 apart, each dot 10 pixels wide, so the changes lie
    // far from one another over most of the stage.
    for (int i = 0; i < 30; ++i) s.add(r, "dot", "t/red", (i % 6) * 150.0, (i / 6) * 120.0).setScale(0.1);
    const et::Damage d = s.rt->stage.takeDamage();
    EXPECT_FALSE(d.whole);
    EXPECT_LE(d.rects.size(), StageDamage::kMaxBoxes);
    for (int i = 0; i < 30; ++i) {
        // The centre of each dot: number 8 is in column 2, row 1, at (300,120), giving (305,125).
        // Joining boxes may take in empty space between dots but must not lose one.
        const double x = (i % 6) * 150.0 + 5, y = (i / 6) * 120.0 + 5;
        bool held = false;
        for (const Rect& q : d.rects) held = held || q.contains(x, y);
        EXPECT_TRUE(held) << "dot " << i;
    }
}

}  // namespace
}  // namespace et::test
