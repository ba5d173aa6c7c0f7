#pragma once
// The slope characteristic editor: a station temperature T corrects to T + T * K / 100 + D,
// with K (FR(7)) the slope in hundredths and D (FR(6)) the temperature difference. FR(2) and
// FR(5) show the corrected station temperature at the low and the high measurement.

class MF;

namespace calibration {

// The change action of FR(i): an emptied field becomes "0", then the derived fields follow.
void Recompute(MF& mf, int index);

}  // namespace calibration
