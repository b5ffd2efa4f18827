// Where a screenshot may be written: only a regular file in a folder that is
// already there; never a folder made on the way, never a pipe that would block.
#include "render/screenshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "render_fixture.h"

namespace et::test {
namespace {

using ::testing::HasSubstr;

struct ScreenshotFiles : RenderFixture {};

TEST_F(ScreenshotFiles, WritesOnlyARegularFileInAFolderThatExists) {
    add(*root, "red", "t/red", 10, 10);
    const auto dir = assets.path();
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    std::ofstream(dir / "old.png") << std::string(100000, 'o');
    std::filesystem::create_directory(dir / "folder.png");
    struct Case {
        std::filesystem::path file;
        std::string why;  // empty: written
    };
    const Case cases[] = {
        {dir / "made.png", ""},
        {dir / "old.png", ""},  // replaced whole, no old bytes left behind
        {dir / "no" / "such" / "x.png", "its folder does not exist"},
        {dir / "pipe.png", "cannot write"},
        {dir / "folder.png", "cannot write"},
        {dir / "old.png" / "x.png", "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Status st = writeScreenshot(rt->stage, *art, c.file.string());
        if (c.why.empty()) {
            ASSERT_TRUE(st.ok()) << st.error();
            Image img{CairoSurface(cairo_image_surface_create_from_png(c.file.c_str()))};
            ASSERT_EQ(cairo_surface_status(img.surface.get()), CAIRO_STATUS_SUCCESS);
            EXPECT_EQ(img.width(), 960);
            EXPECT_EQ(img.at(50, 50), 0xff0000u);
        } else {
            ASSERT_FALSE(st.ok());
            EXPECT_THAT(st.error(), HasSubstr(c.why));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "no")) << "a folder was made on the way";
}

}  // namespace
}  // namespace et::test
