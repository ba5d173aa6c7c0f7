#pragma once
// The reply chain: every reply goes through the same tests in the same order; each test that
// matches updates the status line, the telemetry table or the correction fields, and the
// answer flag on which the waiting command ends.

#include <QByteArray>

class MF;

namespace stationlink {

void HandleReply(MF& mf, QByteArray reply);

}  // namespace stationlink
