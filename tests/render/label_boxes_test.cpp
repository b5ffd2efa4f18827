// Every word in the game's art stays on the plate, board or card it belongs to,
// at every window size: each <text> of every picture is drawn alone through
// the painter at the scale a window gives the stage, and its drawn pixels must
// lie inside its data-box (the generators write one for each label), or inside
// the picture for words without one.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "render/asset_paths.h"
#include "render/stage_fit.h"
#include "render_fixture.h"

namespace et::test {
namespace {

struct Label {
    std::string file;   // relative to the assets folder
    std::string words;  // what it says, for the message
    std::string element;
    Rect box;
};

std::optional<Rect> fourNumbers(const std::string& text) {
    std::istringstream in(text);
    Rect r;
    if (!(in >> r.x >> r.y >> r.w >> r.h) || r.w <= 0 || r.h <= 0) return std::nullopt;
    return r;
}

std::string attribute(const std::string& element, const char* name) {
    const std::regex re(std::string("\\s") + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(element, m, re) ? m[1].str() : std::string();
}

std::vector<Label> labelsIn(const std::filesystem::path& root, const std::filesystem::path& file, std::string& defs) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string svg = all.str();
    std::vector<Label> out;
    const std::regex root_re("<svg[^>]*>");
    std::smatch head;
    if (!std::regex_search(svg, head, root_re)) return out;
    const std::optional<Rect> view = fourNumbers(attribute(head[0].str(), "viewBox"));
    if (!view) return out;
    const std::size_t d0 = svg.find("<defs>"), d1 = svg.find("</defs>");
    defs = d0 != std::string::npos && d1 != std::string::npos ? svg.substr(d0, d1 + 7 - d0) : "";
    const std::regex text_re("<text\\b[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text_re); it != std::sregex_iterator(); ++it) {
        const std::string element = (*it)[0].str();
        const std::optional<Rect> box = fourNumbers(attribute(element, "data-box"));
        out.push_back(Label{std::filesystem::relative(file, root).string(), (*it)[1].str(), element, box ? *box : *view});
    }
    return out;
}

// The window sizes a player meets, and the default.
const std::pair<int, int> kWindows[] = {{960, 640}, {640, 480}, {1920, 1080}, {360, 770}, {1280, 800}};

struct LabelBoxes : RenderFixture {};

TEST_F(LabelBoxes, EveryLabelIsDrawnInsideItsBoxAtEveryWindowSize) {
    const std::filesystem::path root = findAssetsRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    int checked = 0, boxed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        std::string defs;
        for (const Label& label : labelsIn(root, entry.path(), defs)) {
            ++checked;
            boxed += label.element.find("data-box") != std::string::npos;
            // The label alone, in a picture that reaches well past its box, so
            // that letters outside it are drawn rather than cut off.
            const double margin = 40;
            const Rect view{label.box.x - margin, label.box.y - margin, label.box.w + 2 * margin,
                            label.box.h + 2 * margin};
            std::ostringstream alone;
            alone << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << view.w << "\" height=\"" << view.h
                  << "\" viewBox=\"" << view.x << " " << view.y << " " << view.w << " " << view.h << "\">" << defs
                  << label.element << "</svg>";
            const std::string id = "label/n" + std::to_string(checked);
            svg(id, alone.str());
            Clip clip;
            clip.setArt(id);
            for (const auto& [ww, wh] : kWindows) {
                const double s = StageFit::of(ww, wh).scale;
                const int pw = static_cast<int>(std::ceil(view.w * s)), ph = static_cast<int>(std::ceil(view.h * s));
                CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
                {
                    CairoContext cr(surface.get());
                    Painter(*art).paintClip(cr, clip, Affine{s, 0, 0, s, -view.x * s, -view.y * s});
                }
                cairo_surface_flush(surface.get());
                const unsigned char* data = cairo_image_surface_get_data(surface.get());
                const int stride = cairo_image_surface_get_stride(surface.get());
                int x0 = pw, y0 = ph, x1 = -1, y1 = -1;
                for (int y = 0; y < ph; ++y)
                    for (int x = 0; x < pw; ++x)
                        if ((reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) > 40) {
                            x0 = std::min(x0, x); x1 = std::max(x1, x);
                            y0 = std::min(y0, y); y1 = std::max(y1, y);
                        }
                const std::string where = label.file + " \"" + label.words + "\" in a " + std::to_string(ww) + "x" +
                                          std::to_string(wh) + " window";
                ASSERT_GE(x1, 0) << where << ": nothing drawn";
                // Back to the picture's units; a pixel's worth of edge smoothing is allowed.
                const double slack = 1.0 / s;
                const double ix0 = x0 / s + view.x, ix1 = (x1 + 1) / s + view.x;
                const double iy0 = y0 / s + view.y, iy1 = (y1 + 1) / s + view.y;
                const Rect& b = label.box;
                EXPECT_TRUE(ix0 >= b.x - slack && ix1 <= b.x + b.w + slack && iy0 >= b.y - slack &&
                            iy1 <= b.y + b.h + slack)
                    << where << ": letters drawn over x " << ix0 << ".." << ix1 << ", y " << iy0 << ".." << iy1
                    << ", box x " << b.x << ".." << b.x + b.w << ", y " << b.y << ".." << b.y + b.h;
            }
        }
    }
    EXPECT_GT(checked, 20) << "the pictures' words were not found";
    EXPECT_GT(boxed, 20) << "the labels carry no boxes";
}

}  // namespace
}  // namespace et::test
