/*
 * Feeds replies straight to stationlink::HandleReply, bypassing the port, and checks what the
 * chain of reply handlers leaves in a fresh MF: the status line, the answer flag, the telemetry
 * slots and the correction fields. One table covers each kind of reply. The other tests trace
 * telemetry decoding, a reply cut short by an end-byte checksum, and correction replies with their
 * sign mask and Z_IZM value.
 */
#include "link/reply_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "fixtures/bytes.h"
#include "shell/mf.h"

namespace {

// The array has 21 slots, so slot 20 can show whether anything writes past the 20 that a reply
// carries.
std::array<int16_t, 21> Filled(int16_t v) {
    std::array<int16_t, 21> t;
    t.fill(v);
    return t;
}

}  // namespace

struct ChainCase {
    const char* name;
    QByteArray reply;
    const char* status;     // nullptr: the status line keeps its text
    int16_t flag;           // the answer flag after the chain
    bool telemetryChanged;  // values 0..19 differ from the preset 7s
};

TEST(ReplyChain, StatusFlagAndTelemetryForEachKindOfReply) {
    std::array<int, 20> example{};
    example[0] = 235;
    example[5] = 327;
    // 79 and 75 are the bytes of O and K, so this reply matches both handlers. The telemetry
    // status, 79 + 75 = 0x9A, is the one left, so telemetry runs after the OK check.
    QByteArray okInData = TelemetryReply({7900 + 75});  // slot 0 = 79 75: "OK" in the data
    // With x in front, the sum covers V (86) plus the data: 86 + 67 = 153, or 0x99. Byte 41 is
    // then the last data byte, 0.
    QByteArray strayInFront = "x" + TelemetryReply(example);
    const ChainCase cases[] = {
        {"acknowledgement", "OK", "Ответ получен", 1, false},
        {"acknowledgement anywhere", "xxOKyy", "Ответ получен", 1, false},
        {"example telemetry", TelemetryReply(example), "Answer= 0x43-0x43", 1, true},
        {"bad checksum", TelemetryReply(example, 0x44), "Err= 0x43-0x44", 0, false},
        {"lone V passes with no pairs", "V", "Answer= 0x0-0x0", 1, false},
        {"stray byte in front fails", strayInFront, "Err= 0x99-0x0", 0, false},
        {"OK in the data, telemetry status last", okInData, "Answer= 0x9A-0x9A", 1, true},
        {"Q reply", "Qwhatever", "Answer", 1, false},
        {"lower-case q matches nothing", "qwhatever", nullptr, 5, false},
        {"write acknowledgement", "xk!", "Answer", 1, false},
        {"KF in capitals is no correction reply", "KF12345678901", nullptr, 5, false},
        {"empty reply", "", nullptr, 5, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        MF mf;
        mf.state.telemetry = Filled(7);
        mf.state.answerFlag = 5;  // a marker: no test leaves it unless one matches
        mf.ComPRT->setText(QStringLiteral("before"));
        mf.state.replyBuffer = "leftover";
        // The chain also empties the leftover buffer and turns off the Rx lamp, whatever the reply
        // is.
        stationlink::HandleReply(mf, c.reply);
        EXPECT_EQ(mf.ComPRT->text(), c.status ? QString::fromUtf8(c.status) : "before");
        EXPECT_EQ(mf.state.answerFlag, c.flag);
        EXPECT_EQ(mf.state.telemetry[20], 7) << "slot 20 never travels";
        bool changed = false;
        for (int i = 0; i < 20; ++i)
            changed |= mf.state.telemetry[i] != 7;
        EXPECT_EQ(changed, c.telemetryChanged);
        EXPECT_TRUE(mf.state.replyBuffer.isEmpty());
        EXPECT_FALSE(mf.RxLit());
    }
}

TEST(ReplyChain, TelemetryFillsEverySlotAndSkipsOversizedPairs) {
    MF mf;
    mf.state.telemetry = Filled(7);
    std::array<int, 20> values{};
    for (int i = 0; i < 20; ++i)
        values[i] = 100 * i + i;
    QByteArray r = TelemetryReply(values);
    // Slot k sits at byte 1 + 2k (hundreds) and byte 2 + 2k (remainder).
    r[1 + 2 * 3] = char(64);   // slot 3: hundreds 64,
    r[2 + 2 * 3] = char(100);  // remainder 100 reads 64100, which does not fit
    r[1 + 2 * 4] = char(1);
    r[2 + 2 * 4] = char(150);  // slot 4 reads 1150
    r[41] = char(0);
    int sum = 0;
    // The checksum is recomputed over bytes 1 to 40, so the edited reply still passes and only the
    // slot values differ.
    for (int i = 1; i < 41; ++i)
        sum = (sum + uint8_t(r[i])) % 256;
    r[41] = char(sum);
    stationlink::HandleReply(mf, r);
    for (int i = 0; i < 20; ++i) {
        // 64100 does not fit an int16_t, so slot 3 keeps its 7 while every other slot is written.
        const int expected = i == 3 ? 7 : i == 4 ? 1150 : 100 * i + i;
        EXPECT_EQ(mf.state.telemetry[i], expected) << "slot " << i;
    }
}

TEST(ReplyChain, TelemetryCutAtAChecksumOf251) {
    // The assembler ends the reply at a checksum byte 251: 41 bytes, the checksum absent.
    std::array<int, 20> values{};
    values[0] = 9999;
    values[1] = 53;  // data bytes 99 99 0 53: the checksum is 251
    const QByteArray full = TelemetryReply(values);
    ASSERT_EQ(uint8_t(full[41]), 251);
    MF mf;
    // Without byte 41 the received checksum reads 0, while the sum over bytes 1 to 39 is 251.
    stationlink::HandleReply(mf, full.left(41));
    EXPECT_EQ(mf.ComPRT->text(), "Err= 0xFB-0x0");
    EXPECT_EQ(mf.state.answerFlag, 0);
}

TEST(ReplyChain, CorrectionReplyFillsFieldsSignsAndZIzm) {
    MF mf;
    // Mask 0x41 marks fields 1 and 7 negative, since field k uses bit 0x80 >> k. 0C 22 reads as 12
    // and 34, giving 1234.
    stationlink::HandleReply(mf, "kf" + Hex("05 03 00 00 00 00 00 11 41 0C 22"));
    const char* expected[] = {"5", "-3", "0", "0", "0", "0", "0", "-17"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(mf.Popravka_value(k).text(), expected[k]) << k;
    EXPECT_EQ(mf.Z_IZM->text(), "1234");
    EXPECT_EQ(mf.ComPRT->text(), "Answer OK!");
    EXPECT_EQ(mf.state.answerFlag, 1);

    stationlink::HandleReply(mf, "kf" + Hex("00 00 00 00 00 00 00 00 00 00 05"));
    EXPECT_EQ(mf.Z_IZM->text(), "005");
    // An FF mask marks all eight fields, and 255 and 99 read as 25599.
    stationlink::HandleReply(mf, "kf" + Hex("FF FF FF FF FF FF FF FF FF FF 63"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(mf.Popravka_value(k).text(), "-255") << k;
    EXPECT_EQ(mf.Z_IZM->text(), "2559") << "held to the field's four characters";
}

TEST(ReplyChain, ShortCorrectionReplyLeavesMissingFieldsAlone) {
    MF mf;
    for (int k = 0; k < 8; ++k)
        mf.Popravka_value(k).setText(QStringLiteral("9"));
    mf.Z_IZM->setText(QStringLiteral("77"));
    // Three bytes set three fields. With no mask byte and no Z bytes, the rest keep their text,
    // yet the status still reports success.
    stationlink::HandleReply(mf, "kf" + Hex("01 02 03"));
    const char* expected[] = {"1", "2", "3", "9", "9", "9", "9", "9"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(mf.Popravka_value(k).text(), expected[k]) << k;
    EXPECT_EQ(mf.Z_IZM->text(), "77");
    EXPECT_EQ(mf.ComPRT->text(), "Answer OK!");
}

TEST(ReplyChain, CorrectionReplyWithAVInItFailsTelemetryFirst) {
    MF mf;
    mf.state.telemetry = Filled(7);
    // The telemetry handler fails on the V and sets the flag to 0 first. The correction handler
    // then fills field 0 with 86 and sets the flag back to 1.
    stationlink::HandleReply(mf, "kf" + Hex("56 00 00 00 00 00 00 00 00 00 00"));  // 86 is "V"
    EXPECT_EQ(mf.Popravka_value(0).text(), "86");
    EXPECT_EQ(mf.ComPRT->text(), "Answer OK!");
    EXPECT_EQ(mf.state.answerFlag, 1);
    EXPECT_EQ(mf.state.telemetry[0], 7);
}

TEST(ReplyChain, SetMinusMarksFieldsByMaskBits) {
    MF mf;
    for (int k = 0; k < 8; ++k)
        mf.Popravka_value(k).setText(QString::number(k + 1));
    EXPECT_TRUE(mf.SetMinus(QByteArray(1, char(0x91))));  // 128 + 16 + 1
    const char* expected[] = {"-1", "2", "3", "-4", "5", "6", "7", "-8"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(mf.Popravka_value(k).text(), expected[k]) << k;
    // An empty mask marks nothing and returns false.
    EXPECT_FALSE(mf.SetMinus(QByteArray()));
}

TEST(ReplyChain, ShutdownFlagIsNeverTakenBack) {
    MF mf;
    mf.state.answerFlag = kShutdown;
    // Without the shutdown flag, an OK would set the flag to 1, as in the acknowledgement case.
    stationlink::HandleReply(mf, "OK");
    EXPECT_EQ(mf.state.answerFlag, kShutdown);
}
