#pragma once
// The serial port's notifications and the receive assembler.

class MF;

namespace stationlink {

// Dispatches one notification of MSComm1 by its kind.
void OnComm(MF& mf);
// Takes one received byte: gathers it into the reply buffer, or hands the reply to the reply
// chain when it is the end byte.
void ReceiveByte(MF& mf);

}  // namespace stationlink
