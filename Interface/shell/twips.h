#pragma once
// Window geometry is written in twips, as the layout tables give it: 15 twips a pixel at
// 96 dots per inch. Qt scales logical pixels for other screens.

#include <QRect>
#include <QWidget>

namespace twips {

constexpr int kPerPixel = 15;

constexpr int Px(int value) {
    return (value + kPerPixel / 2) / kPerPixel;
}

inline QRect Rect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Places a widget at its twips position relative to its container.
inline void Place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Rect(left, top, width, height));
}

}  // namespace twips
