#pragma once
// The remote front panel HandRemote: the panel picture with its fourteen keys, three digit
// displays and three indicator circles, lying over the middle of the chart.

class MF;

namespace panel {

void BuildRemotePanel(MF& mf);

}  // namespace panel
