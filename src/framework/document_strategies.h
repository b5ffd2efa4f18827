#pragma once
// The ways one game document moves differently from another, each chosen
// once in the game's layout. Every choice names one question; the parts of
// the document ask it where its answer matters, and nowhere else.

namespace et {

// How a scene change and a spot's zoom happen: at once, or behind the fade
// `BlackTween` (black at once, clear again over 20 frames, input locked
// for the wait).
enum class Transition { Cut, Fade };

// How the bar moves and shows a selection. Page: an upright bar paged by
// `Up_Arr`/`Down_Arr`; a pick-up flies to the bar's corner; the selected
// item's slot lights up and `called` shows it, and a selection is let go
// as the scene changes or a close-up closes. Slide: a sliding bar paged by
// `mov_up1`/`mov_dwn`; a pick-up zooms up and the bar slides it in; an item
// opening its close-up lets go of its selection.
enum class BarMotion { Page, Slide };

// Whether the close-up panel's open state is part of the saved game.
// Saved: it is kept in the state class (`DragClip`, `panelFrame`), the panel
// waits off stage while closed and comes back open on resume. NotSaved: it
// is the document's `DragClip` only, the panel stands where the layout puts
// it, with the second panel `panel1` over it.
enum class PanelPersistence { NotSaved, Saved };

// Which arrows lead between scenes. LeftAndRight: `Left_btn` and
// `Right_btn` follow the chain kept in `Tstr`/`Rstr`. RightAndBack:
// `Right_btn` and the back arrow `next_bg` follow the scene's row, refused
// while a spot is zoomed; `Left_btn` stays hidden.
enum class SceneArrows { LeftAndRight, RightAndBack };

}  // namespace et
