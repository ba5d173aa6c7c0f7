#pragma once
// Every byte exchanged with the station. A request is framed as 252, the payload's length and
// the payload; a reply ends with the end byte 251. Numbers travel as base-100 pairs (hundreds,
// then the remainder), the signs of the eight correction coefficients as one mask byte.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace protocol {

constexpr uint8_t kStartByte = 252;
constexpr uint8_t kEndByte = 251;

// The request frame of a payload.
QByteArray Frame(const QByteArray& payload);

// The checksum of a reply: the sum of its bytes but the first and the last, modulo 256.
int Checksum(const QByteArray& reply);

struct Pair {
    int hundreds;
    int remainder;
};
// Encodes a value from 0 up to 25600 (exclusive): hundreds floor(v/100), the rest rounded
// half-even (99.7 rounds to 100 and travels as 100).
Pair EncodePair(double value);
// Decodes a pair as the digits of the hundreds followed by the remainder in two digits:
// (2, 35) is 235, (1, 150) is 1150.
int64_t DecodePair(uint8_t hundreds, uint8_t remainder);
// The same pair as text, with the leading zero: (0, 5) is "005".
QString PairText(uint8_t hundreds, uint8_t remainder);

// Bit 7 - k set for every negative coefficient k (a value of exactly 0 is not negative).
uint8_t SignMask(const std::array<double, 8>& coefficients);

// The requests.
QByteArray ConnectRequest();
QByteArray TelemetryRequest();
QByteArray CorrectionReadRequest();
// "K!", eight magnitudes (|v| rounded), the sign mask and the Z_IZM pair.
QByteArray CorrectionWriteCommand(const std::array<double, 8>& coefficients, double zIzm);
// "Ps1" with the pair for a value above 0, "Ps0" for 0; nothing for a negative value or for
// one whose hundreds do not fit a byte.
std::optional<QByteArray> ForcedPwmCommand(double value);
// "B" with the key's button code: 228 for key 0, 213 for key 13, the index otherwise.
QByteArray ButtonCommand(int keyIndex);
uint8_t ButtonCode(int keyIndex);

}  // namespace protocol
