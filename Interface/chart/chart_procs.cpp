/*
 * Restores the chart to a blank gridded state at the standard scale and rewinds the plotting
 * position.
 */
#include "chart/chart_procs.h"

#include "chart/canvas.h"
#include "shell/colors.h"
#include "shell/mf.h"
#include "shell/number_rules.h"

namespace sub_main {

namespace {
const QColor kBackground = BgrColor(colors::kChartBack);
const QColor kGridColor = BgrColor(colors::kGrid);
}  // namespace

void ClearChart(MF& mf) {
    Canvas& graf = *mf.GRAF;
    graf.SetScale(0, 600, 750, 0);
    graf.SetBackground(kBackground);
    DrawGrid(mf);
    // The next plotted sample starts again at the left edge.
    mf.state.plotPosition = 0;
}

void DrawGrid(MF& mf) {
    Canvas& graf = *mf.GRAF;
    graf.SetPenWidth(1);
    graf.SetScale(0, 600, 750, 0);
    const int width = int(graf.ScaleWidth());
    // ScaleHeight is 0 - 600 = -600, so v runs -600, -590, ..., 0 and the lines sit at y = 600
    // down to 0.
    for (int v = int(graf.ScaleHeight()); v <= 0; v += 10)
        graf.DrawLine(0, float(-v), float(width), float(-v), kGridColor);
    for (int x = 0; x <= width; x += 10)
        graf.DrawLine(float(x), 0, float(x), -graf.ScaleHeight(), kGridColor);
}

}  // namespace sub_main

namespace chart {

void PointerReadout(MF& mf, QPointF logical) {
    using numrules::Floor;
    using numrules::NumText;
    mf.Hint->setText(QStringLiteral("Pos X: ") + NumText(Floor(logical.x())) +
                     QStringLiteral("  Pos Y: ") + NumText(Floor(logical.y())));
    mf.Hint->show();
}

}  // namespace chart
