#pragma once
// A PNG of the stage at its own 960 x 640 size; needs no window.
#include <string>

#include "platform/result.h"
#include "platform/stage.h"
#include "render/art_library.h"

namespace et {

Status writeScreenshot(const Stage& stage, ArtLibrary& art, const std::string& png_path);

}  // namespace et
