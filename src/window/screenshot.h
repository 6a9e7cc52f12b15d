#pragma once

#include <QPalette>

class QWidget;

namespace pindor {

// The environment variable that asks for a picture of the window: PINDOR_SCREENSHOT=<file.png>.
inline constexpr char ScreenshotVariable[] = "PINDOR_SCREENSHOT";
// Which tab, and within it which collapsible panel, the picture shows, by their captions:
// PINDOR_SCREENSHOT_PAGE="Konfiguration/Farben". Without it, the window as it opened.
inline constexpr char ScreenshotPagesVariable[] = "PINDOR_SCREENSHOT_PAGE";

// PINDOR_END_WHEN_PAINTED=1 ends the program once the window has painted its first evaluation,
// without a picture: start-up measured to what the user first sees.
inline constexpr char EndWhenPaintedVariable[] = "PINDOR_END_WHEN_PAINTED";

// The desktop the picture shows, for pictures of other themes than the virtual display's:
// PINDOR_SCREENSHOT_PALETTE=dark gives the palette of a dark desktop theme, and
// PINDOR_SCREENSHOT_FONT="DejaVu Sans,12" the desktop's font (family and point size).
inline constexpr char ScreenshotPaletteVariable[] = "PINDOR_SCREENSHOT_PALETTE";
inline constexpr char ScreenshotFontVariable[] = "PINDOR_SCREENSHOT_FONT";

// The colours of a dark desktop theme, as dark variants of Qt's Fusion style give them.
QPalette darkPalette();
// Sets the application's palette and font as the two variables ask; before the window is made.
void applyScreenshotDesktop();

// When PINDOR_SCREENSHOT names a file: once the events already queued have been handled, saves
// a picture of `window` there and ends the program (exit code 0, or 1 when the file cannot be
// written). Otherwise, with PINDOR_END_WHEN_PAINTED, ends it (exit code 0) once `window` has
// painted. Without either nothing happens.
void scheduleScreenshotIfRequested(QWidget* window);

}  // namespace pindor
