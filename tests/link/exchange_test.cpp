// The exchange of commands with a station over a real pseudo-terminal.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTimer>

#include "fixtures/link_session.h"
#include "fixtures/modal_watcher.h"
#include "fixtures/wait.h"
#include "link/protocol.h"
#include "platform/port_names.h"
#include "platform/serial_port.h"

using sub_main::SendCommand;

// The responder runs when the connect frame arrives, so it sees the window in mid-wait: the status
// and Tx lamp are set for sending, and 40 ms later the lone "O" has lit the Rx lamp. The 4B FB
// sent at 80 ms completes "OK" and ends the wait.
TEST(Exchange, OpenGreetsTheStationAndReportsEachStage) {
    MF mf;
    PtyPeer peer(3);
    QString statusWhileWaiting;
    bool txWhileWaiting = false, rxWhileArriving = false;
    peer.SetResponder([&](const QByteArray&) {
        statusWhileWaiting = mf.ComPRT->text();
        txWhileWaiting = mf.TxLit();
        QTimer::singleShot(40, [&] { rxWhileArriving = mf.RxLit(); });
        QTimer::singleShot(80, [&] { peer.Send(Hex("4B FB")); });
        return QByteArray("O");  // the rest of "OK" follows later
    });
    ClickOpen(mf, 3);
    EXPECT_EQ(Show(peer.Received()), "FC 01 4D");
    EXPECT_EQ(mf.MSComm1->PortNumber(), 3);
    EXPECT_EQ(statusWhileWaiting, "Send data...");
    EXPECT_TRUE(txWhileWaiting);
    EXPECT_TRUE(rxWhileArriving);
    EXPECT_EQ(mf.ComPRT->text(), "Ответ получен");
    // After the answer the wait cleans up: both lamps go off, Timer1 stops, the flag reads
    // answered and the buffer is emptied.
    EXPECT_FALSE(mf.TxLit());
    EXPECT_FALSE(mf.RxLit());
    EXPECT_FALSE(mf.Timer1->isActive());
    EXPECT_EQ(mf.state.answerFlag, kAnswered);
    EXPECT_TRUE(mf.state.replyBuffer.isEmpty());
}

// A peer with no responder never answers, so the wait runs until the sixth tick. That tick's count
// ends the status text, and the tick counter is then reset.
TEST(Exchange, SilentStationTimesOutAfterTheSixthTick) {
    MF mf;
    PtyPeer peer(1);
    const qint64 ms = ClickOpen(mf, 1);
    EXPECT_EQ(Show(peer.Received()), "FC 01 4D");
    EXPECT_EQ(mf.ComPRT->text(), "Нет ответа.6");
    EXPECT_GE(ms, 2900);  // six ticks of 500 ms
    EXPECT_LT(ms, 10000);
    EXPECT_FALSE(mf.TxLit());
    EXPECT_FALSE(mf.Timer1->isActive());
    EXPECT_EQ(mf.state.ticks, 0);
}

TEST(Exchange, EveryCommandWaitsForItsOwnAnswer) {
    MF mf;
    PtyPeer peer(1);
    AnswerConnect(peer);
    ClickOpen(mf, 1);
    ASSERT_EQ(mf.ComPRT->text(), "Ответ получен");
    // The station now stays silent: an earlier answer must not end the next wait.
    peer.SetResponder(nullptr);
    QElapsedTimer clock;
    clock.start();
    SendCommand(mf, protocol::TelemetryRequest());
    // A bound of 2900 rather than 3000 leaves room for timer jitter across the six ticks.
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_EQ(mf.ComPRT->text(), "Нет ответа.6");

    // A telemetry reply with a bad checksum does not end the wait either.
    peer.SetResponder([](const QByteArray&) { return QByteArray("V\x01\x02\x07\xFB", 5); });
    clock.restart();
    SendCommand(mf, protocol::TelemetryRequest());
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_EQ(mf.ComPRT->text(), "Нет ответа.6");
}

TEST(Exchange, ClosedPortRefusesWithAMessageAndWritesNothing) {
    MF mf;
    ModalWatcher watcher;
    // A port whose device is missing: the link points nowhere.
    QDir().mkpath(portnames::LinkFolder());
    // QFile::link does not replace an existing file, so any link left behind by an earlier run is
    // removed first.
    QFile::remove(PortLink(3));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/calidra-tty"), PortLink(3)));
    // The open follows the link to a device that does not exist, so it fails, and a single
    // critical box names the link target in its detail.
    ClickOpen(mf, 3);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "СОМ 3 порт занят");
    EXPECT_EQ(watcher.boxes[0].text.left(3), QString::fromUtf8("\xD0\xA1\xD0\x9E\xD0\x9C"));
    EXPECT_EQ(watcher.boxes[0].title, "Calidra");
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(watcher.boxes[0].detail.contains("/nonexistent/calidra-tty"));
    EXPECT_FALSE(mf.MSComm1->IsOpen());
    EXPECT_FALSE(mf.TxLit());

    const QString status = mf.ComPRT->text();
    // With the port closed, the command shows its own box instead of writing, and it leaves the
    // status line and the Tx lamp alone.
    SendCommand(mf, protocol::TelemetryRequest());
    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_EQ(watcher.boxes[1].text,
              "Порт (COM3) закрыт. Переподключитесь к "
              "\xD0\xA1\xD0\x9E\xD0\x9C порту.");
    EXPECT_EQ(watcher.boxes[1].title, "Ошибка подключения.");
    EXPECT_EQ(watcher.boxes[1].icon, QMessageBox::Critical);
    EXPECT_FALSE(mf.TxLit());
    EXPECT_EQ(mf.ComPRT->text(), status);
    QFile::remove(PortLink(3));
}

TEST(Exchange, BusyPortIsReportedWithTheSystemsReason) {
    MF mf;
    PtyPeer peer(3);
    // A second QSerialPort holds the device open, so the window's own open fails. The box's detail
    // then carries the system's reason, and no byte reaches the peer.
    QSerialPort other;
    other.setPortName(PortLink(3));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ModalWatcher watcher;
    ClickOpen(mf, 3);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "СОМ 3 порт занят");
    EXPECT_FALSE(watcher.boxes[0].detail.isEmpty());
    EXPECT_TRUE(peer.Received().isEmpty());
    other.close();
    AnswerConnect(peer);
    ClickOpen(mf, 3);  // freed: the next click connects
    EXPECT_EQ(mf.ComPRT->text(), "Ответ получен");
}

TEST(Exchange, UnpluggedAdapterClosesThePortAndCanBeReopened) {
    MF mf;
    ModalWatcher watcher;
    {
        PtyPeer peer(1);
        peer.SetResponder([&](const QByteArray&) {
            // Hanging up 50 ms after the partial reply makes the device vanish in mid-wait, and
            // the wait ends well before the sixth tick.
            QTimer::singleShot(50, [&] { peer.HangUp(); });
            return QByteArray("O");  // a reply cut short by the unplug
        });
        const qint64 ms = ClickOpen(mf, 1);
        EXPECT_LT(ms, 2500) << "the wait ends when the device goes away";
    }
    EXPECT_FALSE(mf.MSComm1->IsOpen());
    EXPECT_EQ(mf.ComPRT->text(), "Связь со станцией потеряна");
    EXPECT_FALSE(mf.TxLit());
    EXPECT_FALSE(mf.RxLit());
    EXPECT_FALSE(mf.Timer1->isActive());
    // The partial "O" is dropped together with the port, and no box is shown for the loss itself.
    EXPECT_TRUE(mf.state.replyBuffer.isEmpty());
    Pump(100);  // nothing more happens
    EXPECT_TRUE(watcher.boxes.empty());

    // Only a later command on the closed port raises the connection-error box.
    SendCommand(mf, protocol::TelemetryRequest());
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].title, "Ошибка подключения.");

    // A new peer on the same number lets the same window reopen port 1 and greet the station
    // again.
    PtyPeer returned(1);  // the adapter is plugged in again
    AnswerConnect(returned);
    ClickOpen(mf, 1);
    EXPECT_EQ(mf.ComPRT->text(), "Ответ получен");
    EXPECT_EQ(Show(returned.Received()), "FC 01 4D");
}

TEST(Exchange, UnplugWhileIdleIsNoticed) {
    MF mf;
    auto peer = std::make_unique<PtyPeer>(1);
    AnswerConnect(*peer);
    ClickOpen(mf, 1);
    ASSERT_TRUE(mf.MSComm1->IsOpen());
    // The peer is destroyed while nothing is being sent, so the window must notice the lost device
    // on its own within three seconds.
    peer.reset();
    EXPECT_TRUE(WaitUntil([&] { return !mf.MSComm1->IsOpen(); }, 3000));
    EXPECT_EQ(mf.ComPRT->text(), "Связь со станцией потеряна");
}

TEST(Exchange, AFailedWriteIsHandledLikeAnUnplug) {
    MF mf;
    auto peer = std::make_unique<PtyPeer>(1);
    AnswerConnect(*peer);
    ClickOpen(mf, 1);
    ASSERT_TRUE(mf.MSComm1->IsOpen());
    peer.reset();  // gone before the program has had a chance to notice
    QElapsedTimer clock;
    clock.start();
    // The write fails on the vanished device, so the command takes the unplug path and returns
    // without waiting.
    SendCommand(mf, protocol::TelemetryRequest());
    EXPECT_LT(clock.elapsed(), 2500) << "nothing to wait for";
    EXPECT_FALSE(mf.MSComm1->IsOpen());
    EXPECT_EQ(mf.ComPRT->text(), "Связь со станцией потеряна");
    EXPECT_FALSE(mf.TxLit());
    EXPECT_FALSE(mf.Timer1->isActive());
}

TEST(Exchange, NestedCommandRunsItsOwnWaitInsideTheOuterOne) {
    MF mf;
    PtyPeer peer(1);
    std::vector<QString> order;
    peer.SetResponder([&](const QByteArray& frame) -> QByteArray {
        order.push_back(QString::fromLatin1(Show(frame)));
        // The connect frame gets no immediate reply. The correction read started 30 ms later is
        // answered at once by the return below, with 08 as field 7 and a zero sign mask.
        if (frame == Hex("FC 01 4D")) {
            // While the connect request waits, a second command starts; the station answers
            // the connect request late.
            QTimer::singleShot(30, [&] { SendCommand(mf, protocol::CorrectionReadRequest()); });
            QTimer::singleShot(400, [&] { peer.Send("OK\xFB"); });
            return {};
        }
        return "kf" + Hex("01 02 03 04 05 06 07 08 00 00 07") + "\xFB";
    });
    ClickOpen(mf, 1);
    EXPECT_EQ(order, (std::vector<QString>{"FC 01 4D", "FC 02 4B 3F"}));
    // Field 7 reads 8 because its byte is 08 and the zero mask leaves it positive.
    EXPECT_EQ(mf.Popravka_value(7).text(), "8");
    EXPECT_EQ(mf.ComPRT->text(), "Answer OK!") << "the inner answer ends both waits";
    EXPECT_FALSE(mf.Timer1->isActive());
    EXPECT_FALSE(mf.TxLit());
    // The late answer is handled when it arrives.
    EXPECT_TRUE(WaitUntil([&] { return mf.ComPRT->text() == "Ответ получен"; }, 2000));
}

TEST(Exchange, OuterWaitStillEndsAfterAnInnerTimeout) {
    MF mf;
    PtyPeer peer(1);
    int frames = 0;
    peer.SetResponder([&](const QByteArray&) -> QByteArray {
        // Only the first frame, the connect request, starts an inner telemetry request. Neither
        // frame is answered, so each wait times out in turn.
        if (++frames == 1)
            QTimer::singleShot(30, [&] { SendCommand(mf, protocol::TelemetryRequest()); });
        return {};
    });
    const qint64 ms = ClickOpen(mf, 1);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(mf.ComPRT->text(), "Нет ответа.6");
    EXPECT_GE(ms, 5800);  // the inner wait's three seconds, then the outer one's own
    EXPECT_FALSE(mf.Timer1->isActive());
    EXPECT_FALSE(mf.TxLit());
}

TEST(Exchange, ClosingTheWindowEndsAWait) {
    auto mf = std::make_unique<MF>();
    mf->show();
    PtyPeer peer(1);
    ModalWatcher watcher;
    QTimer::singleShot(100, [&] { mf->close(); });
    const qint64 ms = ClickOpen(*mf, 1);
    EXPECT_LT(ms, 2500);
    // Closing the window during the wait closes the port and ends the wait early. Closing() stays
    // true for code that resumes afterwards.
    EXPECT_TRUE(mf->Closing());
    EXPECT_FALSE(mf->MSComm1->IsOpen());
    EXPECT_FALSE(mf->isVisible());
    // Code that resumes after the wait sends nothing and shows nothing.
    SendCommand(*mf, protocol::CorrectionReadRequest());
    Pump(50);
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_EQ(Show(peer.Received()), "FC 01 4D");
    // Resetting mf here destroys the window while the peer still exists. Without the reset, the
    // peer, declared later, would be destroyed first.
    mf.reset();
}

TEST(ReceiveAssembler, GathersBytesUntilTheEndByte) {
    MF mf;
    PtyPeer peer(1);
    AnswerConnect(peer);
    ClickOpen(mf, 1);
    mf.ComPRT->setText(QStringLiteral("idle"));
    // The flag is set back to awaiting by hand, so that the reply's effect on it can be seen.
    mf.state.answerFlag = kAwaiting;

    peer.Send("O");
    ASSERT_TRUE(WaitUntil([&] { return mf.state.replyBuffer == "O"; }, 2000));
    EXPECT_TRUE(mf.RxLit());
    peer.Send("K");
    ASSERT_TRUE(WaitUntil([&] { return mf.state.replyBuffer == "OK"; }, 2000));
    EXPECT_TRUE(mf.RxLit());
    EXPECT_EQ(mf.ComPRT->text(), "idle");
    peer.Send("\xFB");
    ASSERT_TRUE(WaitUntil([&] { return mf.ComPRT->text() == "Ответ получен"; }, 2000));
    EXPECT_TRUE(mf.state.replyBuffer.isEmpty());
    EXPECT_FALSE(mf.RxLit());
    EXPECT_EQ(mf.state.answerFlag, kAnswered);

    // Two end bytes in a row hand over an empty reply, which changes nothing.
    mf.ComPRT->setText(QStringLiteral("idle"));
    mf.state.answerFlag = kAwaiting;
    peer.Send("\xFB\xFB");
    Pump(100);
    EXPECT_EQ(mf.ComPRT->text(), "idle");
    EXPECT_EQ(mf.state.answerFlag, kAwaiting);
}
