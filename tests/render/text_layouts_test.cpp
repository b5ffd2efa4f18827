// Layouts kept between frames: a text that changes takes over its old
// layout, but never one handed out in the same frame, nor one of another style.
#include <gtest/gtest.h>

#include <string>

#include "render/text_layouts.h"

namespace et::test {
namespace {

std::string textOf(PangoLayout* l) { return pango_layout_get_text(l); }

TEST(TextLayouts, ANewTextTakesOverOnlyALayoutOfItsStyleUnusedThisFrame) {
    TextLayouts texts;
    const TextStyle digits{.size = 30, .bold = true};
    PangoLayout* first = texts.layout("480", digits);
    PangoLayout* other = texts.layout("Score", TextStyle{.size = 20});
    PangoLayout* same_frame = texts.layout("479", digits);
    EXPECT_NE(first, same_frame) << "both are valid until the next frame";
    EXPECT_EQ(textOf(first), "480");
    EXPECT_EQ(texts.size(), 3u);

    texts.beginFrame();
    PangoLayout* next = texts.layout("478", digits);
    EXPECT_EQ(textOf(next), "478");
    EXPECT_EQ(texts.size(), 3u) << "an old one of the same style was taken over";
    EXPECT_NE(next, other) << "another style's layout is not taken";
    EXPECT_EQ(textOf(other), "Score");
    EXPECT_EQ(texts.layout("478", digits), next) << "asked again, the same one";

    // The text it took over comes back: laid out again, right.
    const std::string back = textOf(texts.layout("480", digits)) + textOf(texts.layout("479", digits));
    EXPECT_EQ(back, "480479");
    EXPECT_EQ(textOf(next), "478") << "not taken within its frame";
}

}  // namespace
}  // namespace et::test
