#pragma once
// The chart's shared procedures.

#include <QPointF>

class MF;

namespace sub_main {

// The clear action: standard scale, background, grid, and the plot position back to 0.
void ClearChart(MF& mf);
// The grid action: 61 horizontal and 76 vertical grey lines every 10 units.
void DrawGrid(MF& mf);

}  // namespace sub_main

namespace chart {

// The pointer's position over the chart, floored, in the hint label below the chart.
void PointerReadout(MF& mf, QPointF logical);

}  // namespace chart
