#pragma once
// Colours are written as 24-bit values &H00BBGGRR: blue in the high byte, red in the low byte.
// The trace colours are the colours of the reading rows' labels, so both take them from here.

#include <QColor>
#include <cstdint>

inline QColor BgrColor(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace colors {

constexpr uint32_t kRed = 0xFF;            // current temperature; corrected station line
constexpr uint32_t kGreen = 0xC000;        // set temperature
constexpr uint32_t kBlue = 0xFF0000;       // integral
constexpr uint32_t kMagenta = 0xC000C0;    // PWM; instrument characteristic line
constexpr uint32_t kBlack = 0x0;           // ADC
constexpr uint32_t kBrown = 0x404080;      // instrument temperature
constexpr uint32_t kDarkGreen = 0x8000;    // station characteristic line
constexpr uint32_t kChartBack = 0xE0E0E0;  // the chart's background
constexpr uint32_t kGrid = 0xC0C0C0;       // the chart's grid
constexpr uint32_t kLitGreen = 0xFF00;     // the receive indicator while a reply arrives

// The five traces of a source, in the order of its telemetry slots.
constexpr uint32_t kTraces[5] = {kRed, kGreen, kBlue, kMagenta, kBlack};

}  // namespace colors
