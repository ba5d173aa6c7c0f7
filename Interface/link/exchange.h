#pragma once
// The port and the exchange of one command with the station.

#include <QByteArray>

class MF;

namespace sub_main {

// (Re)opens the port chosen in COMPORT and greets the station with the connect request.
void OpenPort(MF& mf);
// The one way to talk to the station: frames and writes the payload, then waits for the
// answer or its timeout while the window's events go on. Refuses with a message when the port
// is closed.
void SendCommand(MF& mf, const QByteArray& payload);
// Waits until the answer flag says an answer came (true) or about 3 s have passed (false).
bool WaitAnswer(MF& mf);

}  // namespace sub_main

namespace stationlink {

// Timer1: one more 500 ms tick of the wait.
void Timer1Tick(MF& mf);
// The device went away or refused a write: the port is closed and the status line says so.
void ConnectionLost(MF& mf);

}  // namespace stationlink
