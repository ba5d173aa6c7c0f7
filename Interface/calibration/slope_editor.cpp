/*
 * Keeps the slope form consistent. A field change recomputes the corrected station temperatures
 * FR(2) and FR(5) from FR(1) and FR(4), using the difference FR(6) and the slope FR(7), and
 * redraws the characteristic while ShowGrafik is checked. Fit derives FR(6) and FR(7) from the two
 * instrument/station pairs.
 */
#include "calibration/slope_editor.h"

#include <QMessageBox>
#include <cmath>

#include "chart/canvas.h"
#include "chart/chart_procs.h"
#include "platform/message_box.h"
#include "shell/app_texts.h"
#include "shell/colors.h"
#include "shell/mf.h"
#include "shell/number_rules.h"

namespace calibration {

using numrules::NumText;
using numrules::Val;

namespace {

// Example: t = 20, k = 5, d = -1 gives 20 * 5 / 100 + 20 - 1 = 20.
double Corrected(double t, double k, double d) {
    return (t * k / 100 + t) + d;
}

double ValueOf(MF& mf, int index) {
    return Val(mf.FR(index).text());
}

}  // namespace

void Recompute(MF& mf, int index) {
    // The emptied field is written before any read, so the reads below see 0 in it.
    if (mf.FR(index).text().isEmpty()) numrules::SetFieldText(mf.FR(index), QStringLiteral("0"));
    const double k = ValueOf(mf, 7);
    const double d = ValueOf(mf, 6);
    numrules::SetFieldText(mf.FR(2), NumText(Corrected(ValueOf(mf, 1), k, d)));
    numrules::SetFieldText(mf.FR(5), NumText(Corrected(ValueOf(mf, 4), k, d)));
    if (mf.ShowGrafik->isChecked()) sub_main::DrawCharacteristic(mf);
}

void ArrowStep(MF& mf, int index, int key) {
    if (index == 2 || index == 5 || index < 0 || index > 7) return;
    const bool bounded = index == 6 || index == 7;
    const double v = ValueOf(mf, index);
    // The bound is tested before the step: 179 steps up to 180 and 180 stays; likewise -179 steps
    // down to -180.
    if (key == Qt::Key_Up && !(bounded && v > 179))
        numrules::SetFieldText(mf.FR(index), NumText(v + 1));
    if (key == Qt::Key_Down && !(bounded && v < -179))
        numrules::SetFieldText(mf.FR(index), NumText(v - 1));
}

void Fit(MF& mf) {
    const double il = ValueOf(mf, 0), sl = ValueOf(mf, 1);
    const double ih = ValueOf(mf, 3), sh = ValueOf(mf, 4);
    // A zero station span leaves the ratio at 0.
    const double span = sh - sl;
    // Worked example: sl = 10, il = 12, sh = 30, ih = 34 give span 20, ratio (22 - 20) / 20 = 0.1
    // and offset 2 - 1 = 1, so 10 * 1.1 + 1 = 12 and 30 * 1.1 + 1 = 34 meet the instrument.
    const double ratio = span != 0 ? ((ih - il) - span) / span : 0;
    const double offset = (il - sl) - sl * ratio;
    const QString difference = NumText(std::floor(offset));
    const QString slope = NumText(std::floor(100 * ratio));
    msgbox::Show(&mf, QMessageBox::Information, texts::kAppTitle,
                 QStringLiteral("Поравка = ") + difference + QChar(13) +
                     QStringLiteral("Наклон = ") + slope);
    numrules::SetFieldText(mf.FR(6), difference);
    numrules::SetFieldText(mf.FR(7), slope);
}

void ShowGrafikClick(MF& mf) {
    if (mf.ShowGrafik->isChecked())
        Recompute(mf, 6);
    else
        sub_main::ClearChart(mf);
}

}  // namespace calibration

namespace sub_main {

void DrawCharacteristic(MF& mf) {
    // Each line runs one span past both dots with the same rise, so it passes through them and the
    // canvas clips it. Low 20 and high 30 draw from (-450, 10) to (1200, 40).
    constexpr float kLowX = 100, kHighX = 650, kSpan = kHighX - kLowX;
    struct Line {
        int low, high;
        uint32_t color;
    };
    const Line lines[] = {
        {0, 3, colors::kMagenta}, {1, 4, colors::kDarkGreen}, {2, 5, colors::kRed}};
    ClearChart(mf);
    Canvas& graf = *mf.GRAF;
    for (const Line& line : lines) {
        const double low = numrules::Val(mf.FR(line.low).text());
        const double high = numrules::Val(mf.FR(line.high).text());
        graf.SetPenWidth(3);
        graf.DrawPoint(kLowX, float(low));
        graf.DrawPoint(kHighX, float(high));
        graf.SetPenWidth(1);
        const double rise = high - low;
        graf.DrawLine(kLowX - kSpan, float(low - rise), kHighX + kSpan, float(high + rise),
                      BgrColor(line.color));
    }
}

}  // namespace sub_main
