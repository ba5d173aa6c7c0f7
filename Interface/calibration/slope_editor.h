#pragma once
// The slope characteristic editor: a station temperature T corrects to T + T * K / 100 + D,
// with K (FR(7)) the slope in hundredths and D (FR(6)) the temperature difference. FR(2) and
// FR(5) show the corrected station temperature at the low and the high measurement; the fit
// finds D and K that make the corrected temperature meet the instrument's at both points.

class MF;

namespace calibration {

// The change action of FR(i): an emptied field becomes "0", then the derived fields follow,
// and the characteristic chart when its option is on.
void Recompute(MF& mf, int index);
// A key going down in FR(i): the arrows step the field by one; the difference and the slope
// are not stepped beyond -180 to 180.
void ArrowStep(MF& mf, int index, int key);
// "Расчет": fits the difference and the slope from the two measurements.
void Fit(MF& mf);
// The characteristic option's click.
void ShowGrafikClick(MF& mf);

}  // namespace calibration

namespace sub_main {

// Clears the chart and draws the instrument, station and corrected station characteristics
// through the two measurements.
void DrawCharacteristic(MF& mf);

}  // namespace sub_main
