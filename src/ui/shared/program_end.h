#pragma once

namespace quorvane::ui {

// The program ends when its last window has closed, whatever events are
// still queued. Qt plans the end as the last window closes, and drops the
// plan again when any window is shown before it comes: a box's list or a
// menu opened by a key that was already on its way, for a window that is
// gone, would then keep the program running with nothing on screen. Once the
// last window has closed, the queued events are delivered, and the program
// ends unless by then one of its windows shows again: a top-level window of
// its own that ends the program when it closes, not a list, a menu or a
// tool tip. Call it once, after the application object is made.
void endWithLastWindow();

}  // namespace quorvane::ui
