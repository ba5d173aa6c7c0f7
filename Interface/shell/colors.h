#pragma once
// Colours are written as 24-bit values &H00BBGGRR: blue in the high byte, red in the low byte.

#include <QColor>
#include <cstdint>

inline QColor BgrColor(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
