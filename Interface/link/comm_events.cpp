/*
 * Routes MSComm1 notifications. A send marks the answer as awaited, and received data gathers in
 * mf.state.replyBuffer until the end byte hands the collected reply to HandleReply.
 */
#include "link/comm_events.h"

#include "link/protocol.h"
#include "link/reply_chain.h"
#include "platform/serial_port.h"
#include "shell/mf.h"

namespace stationlink {

void OnComm(MF& mf) {
    switch (mf.MSComm1->CommEvent()) {
        case SerialPort::kEvReceive:
            ReceiveByte(mf);
            break;
        case SerialPort::kEvSend:
            mf.SetAnswerFlag(kAwaiting);
            break;
        default:  // line changes, ring, end-of-file and the port's errors need nothing here
            break;
    }
}

void ReceiveByte(MF& mf) {
    const QByteArray input = mf.MSComm1->Input();
    // The receive light goes on even when nothing was read.
    mf.SetRxLit(true);
    if (input.isEmpty()) return;
    if (uint8_t(input[0]) != protocol::kEndByte) {
        mf.state.replyBuffer.append(input);
        return;
    }
    HandleReply(mf, mf.state.replyBuffer);
}

}  // namespace stationlink
