#pragma once

class QWidget;

namespace pindor {

// The environment variable that asks for a picture of the window: PINDOR_SCREENSHOT=<file.png>.
inline constexpr char ScreenshotVariable[] = "PINDOR_SCREENSHOT";

// When PINDOR_SCREENSHOT names a file: once the events already queued have been handled, saves
// a picture of `window` there and ends the program (exit code 0, or 1 when the file cannot be
// written). Only the first call in a run does anything, so it can be called after every
// activation. Without the variable nothing happens.
void scheduleScreenshotIfRequested(QWidget* window);

}  // namespace pindor
