#pragma once

#include <QImage>

namespace panel {

// Width and height of the front panel artwork in pixels.
inline constexpr int kPictureWidth = 691;
inline constexpr int kPictureHeight = 330;

// Draws the station's front panel as the main window shows it behind its buttons and
// displays: the dark plate, the blue control field with the red display window, the
// dark spots of the keys and indicators, the lettering, and the three black windows
// along the bottom. The picture is drawn by code, so it needs no image files; every
// call gives the same pixels. The result is a 691 x 330 image in Format_RGB32.
QImage DrawPanelPicture();

}  // namespace panel
