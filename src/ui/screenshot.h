#pragma once

class QWidget;

namespace pindor {

// The environment variable that asks for a picture of the window: PINDOR_SCREENSHOT=<file.png>.
inline constexpr char ScreenshotVariable[] = "PINDOR_SCREENSHOT";
// Which tab, and within it which collapsible panel, the picture shows, by their captions:
// PINDOR_SCREENSHOT_PAGE="Konfiguration/Farben". Without it, the window as it opened.
inline constexpr char ScreenshotPagesVariable[] = "PINDOR_SCREENSHOT_PAGE";

// When PINDOR_SCREENSHOT names a file: once the events already queued have been handled, saves
// a picture of `window` there and ends the program (exit code 0, or 1 when the file cannot be
// written). Without the variable nothing happens.
void scheduleScreenshotIfRequested(QWidget* window);

}  // namespace pindor
