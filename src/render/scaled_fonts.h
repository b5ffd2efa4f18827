#pragma once
// Pango's font map keeps every font it has matched, at every size it was
// drawn at, for as long as the font map lives, and the art's text and the
// clips' texts are drawn at the window's scale: a window resized again and
// again would hold the fonts of every size it ever had.

namespace et {

// Lets go of the fonts matched so far (the default font map's caches; text
// is laid out afresh on its next use). For when the drawing scale changed:
// the old scale's fonts are dead weight.
void forgetScaledFonts();

}  // namespace et
