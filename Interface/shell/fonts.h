#pragma once
// The window's fonts. The classic dialog fonts are not present everywhere; each has a list of
// similar fonts with Cyrillic glyphs to fall back on.

#include <QFont>

namespace fonts {

void InstallSubstitutes();

// "MS Sans Serif" at the given size, the window's font.
QFont SansSerif(double points, bool bold = false);
// "MS Serif", for the chart's scale.
QFont Serif(double points);
// "Arial Black", for the digit displays.
QFont Black(double points);

}  // namespace fonts
