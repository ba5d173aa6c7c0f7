#pragma once
// Polling the station and plotting its readings as trend lines.

class MF;

namespace sub_main {

// One poll: asks the station for its readings, draws one step of the selected source's five
// traces and the instrument trace, shows the readings, and moves the chart on by one step;
// past the right edge it stops polling. While the characteristic option is on it draws the
// characteristic chart instead.
void PollStation(MF& mf);

}  // namespace sub_main

namespace chart {

// The plotting half of a poll, on the telemetry table as it stands: trend lines and dots of
// the source at `offset`, the reading fields and digit displays, the step and the edge test.
void PlotSample(MF& mf, int offset);
// A tick of the polling timer: one poll. A poll that got its answer but outlasted the period
// is followed by the next one at once, rather than a period after it ended.
void PollTick(MF& mf);
// The click of "Включить таймер": polling on with the period from Text6, or off.
void Check1Click(MF& mf);
// The source offset of the selected source: 0, 5, 10 or 15.
int SourceOffset(const MF& mf);
// A key going down in Pokaz(index), before its character reaches the field: the arrows step
// the instrument temperature at once; every key stores the field's value in slot 20.
void PokazKeyDown(MF& mf, int index, int key);

}  // namespace chart
