#pragma once
// The window's fonts. The classic dialog fonts are not present everywhere; each falls back on
// the first present one of a list of similar fonts with Cyrillic glyphs.

#include <QFont>

namespace fonts {

// "MS Sans Serif" at the given size, the window's font.
QFont SansSerif(double points, bool bold = false);
// "MS Serif", for the chart's scale.
QFont Serif(double points);
// "Arial Black", for the digit displays.
QFont Black(double points);

}  // namespace fonts
