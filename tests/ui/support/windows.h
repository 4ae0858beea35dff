#pragma once

namespace quorvane::ui::test {

// Closes every top-level window and delivers the deletions that closing
// schedules, so that the next test starts without windows.
void closeAllWindows();

}  // namespace quorvane::ui::test
