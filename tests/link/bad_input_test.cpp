// Whatever bytes arrive on the port, the window survives them and does only what the reply
// chain says.

#include <gtest/gtest.h>

#include <random>

#include "fixtures/link_session.h"
#include "fixtures/wait.h"
#include "platform/serial_port.h"
#include "shell/number_rules.h"

namespace {

// Each test starts from a window already connected on port 1 to a peer that answered the connect
// request. The status line is then reset to "idle" so that any later change of status shows.
class BadInput : public ::testing::Test {
  protected:
    void SetUp() override {
        AnswerConnect(peer);
        ClickOpen(mf, 1);
        ASSERT_EQ(mf.ComPRT->text(), "Ответ получен");
        mf.ComPRT->setText(QStringLiteral("idle"));
    }
    // Sends bytes and waits until the window has taken all of them.
    void Feed(const QByteArray& bytes, qsizetype expectBuffered) {
        peer.Send(bytes);
        ASSERT_TRUE(WaitUntil([&] { return mf.state.replyBuffer.size() == expectBuffered; }, 20000))
            << "buffered " << mf.state.replyBuffer.size() << " of " << expectBuffered;
        // Once the buffer reaches the expected size, Pump(20) keeps the event loop running a
        // little longer, so that work queued by the last read is done before the test checks.
        Pump(20);
    }

    MF mf;
    PtyPeer peer{1};
};

}  // namespace

TEST_F(BadInput, RandomNoiseLeavesOnlyTheBytesAfterTheLastEndByte) {
    std::mt19937 random(7);
    QByteArray noise;
    for (int i = 0; i < 20000; ++i)
        noise.append(char(random() & 0xFF));
    // If the noise held no end byte, lastIndexOf gives -1, and both the expected size and the
    // expected tail become the whole input, so the test holds either way.
    const qsizetype lastEnd = noise.lastIndexOf(char(0xFB));
    Feed(noise, noise.size() - lastEnd - 1);
    EXPECT_EQ(mf.state.replyBuffer, noise.mid(lastEnd + 1));
    EXPECT_TRUE(mf.MSComm1->IsOpen());
}

TEST_F(BadInput, FloodOfEndBytesChangesNothing) {
    mf.state.answerFlag = kAwaiting;
    // Each end byte hands the chain an empty reply, which matches nothing, so the status, the flag
    // and the Rx lamp stay as they were set.
    Feed(QByteArray(50000, char(0xFB)), 0);
    Pump(100);
    EXPECT_EQ(mf.ComPRT->text(), "idle");
    EXPECT_EQ(mf.state.answerFlag, kAwaiting);
    EXPECT_FALSE(mf.RxLit());
}

TEST_F(BadInput, MegabyteWithoutEndByteIsHeldUntilItsEnd) {
    QByteArray big(1 << 20, 'x');
    big[500000] = 'O';
    big[500001] = 'K';
    Feed(big, big.size());
    EXPECT_TRUE(mf.RxLit());
    EXPECT_EQ(mf.ComPRT->text(), "idle");
    // The single end byte hands the whole megabyte to the chain, which finds the OK at offset
    // 500000 even though it sits in the middle of the reply.
    Feed("\xFB", 0);
    EXPECT_EQ(mf.ComPRT->text(), "Ответ получен");
    EXPECT_FALSE(mf.RxLit());
}

TEST_F(BadInput, TelemetryLikeRepliesOfEveryLength) {
    // "V" followed by bytes of 1: the sum covers positions 2 to L-1, the checksum sits at 42.
    for (int length = 0; length <= 100; ++length) {
        SCOPED_TRACE(length);
        mf.state.telemetry.fill(7);
        mf.ComPRT->setText(QStringLiteral("idle"));
        QByteArray reply = length ? "V" + QByteArray(length - 1, '\x01') : QByteArray();
        Feed(reply + "\xFB", 0);
        if (length == 0) {
            EXPECT_EQ(mf.ComPRT->text(), "idle");
            continue;
        }
        // Worked case: length 42 sums 40 ones to 0x28 while byte 41 holds 1, giving "Err=
        // 0x28-0x1". Lengths 1 and 2 sum to 0 and have no byte 41, so they pass as "Answer=
        // 0x0-0x0".
        const int sum = std::max(0, length - 2) % 256;
        const int received = length >= 42 ? 1 : 0;
        const QString sums = numrules::Hex(sum) + "-0x" + numrules::Hex(received);
        if (sum == received) {
            EXPECT_EQ(mf.ComPRT->text(), "Answer= 0x" + sums);
            // Each pair of bytes 1, 1 decodes as 101, the hundreds byte written in front of the
            // remainder 01.
            const int pairs = std::min(20, (length - 1) / 2);
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ(mf.state.telemetry[i], i < pairs ? 101 : 7) << "slot " << i;
        } else {
            EXPECT_EQ(mf.ComPRT->text(), "Err= 0x" + sums);
            EXPECT_EQ(mf.state.telemetry[0], 7);
        }
    }
}

TEST_F(BadInput, SpoiledChecksumsNeverTouchTheTelemetry) {
    std::mt19937 random(11);
    for (int n = 0; n < 200; ++n) {
        QByteArray reply = "V";
        int sum = 0;
        for (int i = 0; i < 40; ++i) {
            const int b = int(random() % 100);
            sum += b;
            reply.append(char(b));
        }
        // The data bytes stay below 100 and the wrong checksum avoids 251, so no byte inside the
        // reply is an end byte that would cut it short.
        int wrong = (sum + 1 + int(random() % 200)) % 256;
        if (wrong == 251 || wrong == sum % 256)
            wrong = (sum + 2) % 256 == 251 ? (sum + 3) % 256 : (sum + 2) % 256;
        reply.append(char(wrong));
        mf.state.telemetry.fill(7);
        Feed(reply + "\xFB", 0);
        EXPECT_TRUE(mf.ComPRT->text().startsWith("Err= 0x"));
        EXPECT_EQ(mf.state.answerFlag, kAwaiting);
        EXPECT_EQ(mf.state.telemetry[0], 7);
    }
}
