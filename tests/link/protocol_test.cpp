/*
 * Checks the bytes that the protocol functions build and read, with no port involved. Each request
 * is framed and compared as a hex string. Forced PWM values and the Z value are split into a
 * hundreds byte and a remainder byte, and correction writes carry magnitudes followed by a sign
 * mask. The checksum and pair helpers are traced on small examples.
 */
#include "link/protocol.h"

#include <gtest/gtest.h>

#include "fixtures/bytes.h"

using namespace protocol;

TEST(Protocol, RequestFrames) {
    // Halves go to the even neighbour: 30.5 gives 30, and 199.5 gives hundreds 1 with remainder
    // 100, with no carry. Corrections 0.5, 2.5, 1.5 and 3.5 give 0, 2, 2 and 4, and -0.3 rounds to
    // 0 yet keeps its bit 0x80 in the mask.
    const struct {
        QByteArray payload;
        const char* frame;
    } cases[] = {
        {ConnectRequest(), "FC 01 4D"},
        {TelemetryRequest(), "FC 01 56"},
        {CorrectionReadRequest(), "FC 02 4B 3F"},
        {*ForcedPwmCommand(0), "FC 03 50 73 30"},
        {*ForcedPwmCommand(180), "FC 05 50 73 31 01 50"},
        {*ForcedPwmCommand(400), "FC 05 50 73 31 04 00"},
        {*ForcedPwmCommand(30), "FC 05 50 73 31 00 1E"},
        {*ForcedPwmCommand(30.5), "FC 05 50 73 31 00 1E"},
        {*ForcedPwmCommand(0.4), "FC 05 50 73 31 00 00"},
        {*ForcedPwmCommand(199.5), "FC 05 50 73 31 01 64"},
        {ButtonCommand(0), "FC 02 42 E4"},
        {ButtonCommand(5), "FC 02 42 05"},
        {ButtonCommand(13), "FC 02 42 D5"},
        {CorrectionWriteCommand({5, -3, 0, 0, 0, 0, 0, -17}, 1234),
         "FC 0D 4B 21 05 03 00 00 00 00 00 11 41 0C 22"},
        {CorrectionWriteCommand({-20, 15, 0, -1, 0, 0, 255, -255}, 307),
         "FC 0D 4B 21 14 0F 00 01 00 00 FF FF 91 03 07"},
        {CorrectionWriteCommand({-0.3, 0.5, 2.5, 1.5, 3.5, 0, 0, 0}, 0),
         "FC 0D 4B 21 00 00 02 02 04 00 00 00 80 00 00"},
    };
    // Frame puts FC and the payload length in front of the payload, as in FC 02 4B 3F for the
    // two-byte correction read.
    for (const auto& c : cases)
        EXPECT_EQ(Show(Frame(c.payload)), c.frame);
}

TEST(Protocol, NoForcedPwmForNegativeOrOversizedValues) {
    EXPECT_FALSE(ForcedPwmCommand(-5));
    EXPECT_FALSE(ForcedPwmCommand(-0.1));
    // 25600 would need 256 in the hundreds byte, while 25599 fits as 255 and 99.
    EXPECT_FALSE(ForcedPwmCommand(25600));
    EXPECT_TRUE(ForcedPwmCommand(25599));
}

TEST(Protocol, ButtonCodesNeverZeroOrThirteen) {
    for (int key = 0; key <= 13; ++key) {
        const int code = ButtonCode(key);
        EXPECT_NE(code, 0);
        EXPECT_NE(code, 13);
        EXPECT_EQ(code, key == 0 ? 228 : key == 13 ? 213 : key);
    }
}

TEST(Protocol, ChecksumLeavesOutFirstAndLastByte) {
    // The sum runs from the second byte to the next-to-last byte: 02 + 23 + 03 + 1B is 0x43.
    QByteArray telemetry = Hex("56 02 23 00 00 00 00 00 00 00 00 03 1B") + QByteArray(28, 0);
    telemetry.append(char(0x43));
    ASSERT_EQ(telemetry.size(), 42);
    EXPECT_EQ(Checksum(telemetry), 0x43);

    QByteArray wraps = "V" + Hex("FF 63") + QByteArray(38, 0) + "x";
    // 0xFF + 0x63 is 0x162, which is kept to its low byte.
    EXPECT_EQ(Checksum(wraps), 0x62);
    QByteArray top = "V" + Hex("FF 00") + QByteArray(38, 0) + "x";
    EXPECT_EQ(Checksum(top), 0xFF);
    EXPECT_EQ(Checksum(""), 0);
    EXPECT_EQ(Checksum("V"), 0);
    EXPECT_EQ(Checksum("VX"), 0);
    EXPECT_EQ(Checksum("VXY"), 'X');
}

// A pair reads as its hundreds byte written in front of the remainder padded to two digits. So
// 1,150 is 1150 and 64,100 is 64100, not 250 or 6500.
TEST(Protocol, Pairs) {
    const struct {
        uint8_t hi, lo;
        int64_t value;
        const char* text;
    } cases[] = {
        {2, 35, 235, "235"},       {0, 5, 5, "005"},       {0, 0, 0, "000"},
        {255, 99, 25599, "25599"}, {1, 150, 1150, "1150"}, {64, 100, 64100, "64100"},
        {12, 34, 1234, "1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodePair(c.hi, c.lo), c.value);
        EXPECT_EQ(PairText(c.hi, c.lo), c.text);
    }
    EXPECT_EQ(EncodePair(199.7).hundreds, 1);
    EXPECT_EQ(EncodePair(199.7).remainder, 100);
    EXPECT_EQ(EncodePair(307).hundreds, 3);
    EXPECT_EQ(EncodePair(307).remainder, 7);
}
