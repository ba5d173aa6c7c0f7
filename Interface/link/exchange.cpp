#include "link/exchange.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "link/protocol.h"
#include "platform/message_box.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/mf.h"

namespace sub_main {

void OpenPort(MF& mf) {
    SerialPort& port = *mf.MSComm1;
    if (port.IsOpen()) port.Close();
    port.SetPortNumber(mf.COMPORT->currentIndex() + 1);
    if (!port.Open()) port.Open();  // one more try, as a busy port may have just been freed
    if (port.IsOpen()) {
        SendCommand(mf, protocol::ConnectRequest());
        return;
    }
    msgbox::Show(&mf, QMessageBox::Critical, texts::kAppTitle,
                 texts::kCyrCom + QStringLiteral(" %1 порт занят").arg(port.PortNumber()),
                 port.OpenFailure());
}

void SendCommand(MF& mf, const QByteArray& payload) {
    if (mf.Closing()) return;  // the window is going away: nothing more is sent or shown
    SerialPort& port = *mf.MSComm1;
    if (!port.IsOpen()) {
        msgbox::Show(
            &mf, QMessageBox::Critical, texts::kConnectError,
            QStringLiteral("Порт (COM%1) закрыт. Переподключитесь к ").arg(port.PortNumber()) +
                texts::kCyrCom + QStringLiteral(" порту."));
        return;
    }
    // Every command waits for its own answer: an answer to an earlier one does not count.
    mf.SetAnswerFlag(kAwaiting);
    mf.SetTxLit(true);
    if (!port.Write(protocol::Frame(payload))) {
        stationlink::ConnectionLost(mf);
        return;
    }
    mf.ComPRT->setText(texts::kSendData);
    WaitAnswer(mf);
}

bool WaitAnswer(MF& mf) {
    SharedState& st = mf.state;
    struct Waiting {
        int32_t& depth;
        explicit Waiting(int32_t& d) : depth(d) { ++depth; }
        ~Waiting() { --depth; }
    } waiting(st.waiting);
    st.ticks = 0;
    mf.Timer1->start();
    for (;;) {
        // Sleeps until the next event (a received byte, a tick, a click) and handles it.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const int16_t flag = st.answerFlag;
        if (flag == kAnswered) {
            mf.Timer1->stop();
            mf.SetTxLit(false);
            return true;
        }
        if (st.ticks > 5) {
            mf.ComPRT->setText(texts::kNoAnswer + QString::number(st.ticks));
            mf.SetTxLit(false);
            st.ticks = 0;
            mf.Timer1->stop();
            return false;
        }
        if (flag == kShutdown) return true;
        if (!mf.MSComm1->IsOpen()) {
            // The device went away under the wait: nothing more can arrive.
            mf.Timer1->stop();
            mf.SetTxLit(false);
            st.ticks = 0;
            return false;
        }
        // A command started inside this wait may have stopped the shared timer when it
        // ended; this wait still ends by its own timeout.
        if (!mf.Timer1->isActive()) mf.Timer1->start();
    }
}

}  // namespace sub_main

namespace stationlink {

void Timer1Tick(MF& mf) {
    ++mf.state.ticks;
}

void ConnectionLost(MF& mf) {
    mf.MSComm1->Close();
    if (mf.Closing()) return;
    mf.SetTxLit(false);
    mf.SetRxLit(false);
    mf.state.replyBuffer.clear();
    mf.ComPRT->setText(texts::kLinkLost);
}

}  // namespace stationlink
