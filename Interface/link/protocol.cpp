/*
 * Builds the payloads of the station's commands, encodes numbers and signs into single bytes, and
 * computes the checksum of a reply. SendCommand wraps each payload with Frame before writing.
 */
#include "link/protocol.h"

#include <algorithm>
#include <cmath>

#include "shell/number_rules.h"

namespace protocol {

namespace {

char Byte(double value) {
    // Out-of-range values are pinned: 300 becomes 255 and -4 becomes 0. A fraction is cut off, so
    // 12.7 gives 12.
    return char(uint8_t(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

QByteArray Frame(const QByteArray& payload) {
    QByteArray frame;
    frame.reserve(payload.size() + 2);
    frame.append(char(kStartByte));
    frame.append(char(uint8_t(payload.size())));
    frame.append(payload);
    return frame;
}

int Checksum(const QByteArray& reply) {
    int sum = 0;
    for (qsizetype p = 1; p + 1 < reply.size(); ++p) {
        sum += uint8_t(reply[p]);
        // The sum is kept below 256 at each step: bytes 200 and 100 give 44.
        if (sum >= 256) sum -= 256;
    }
    return sum;
}

Pair EncodePair(double value) {
    const double hundreds = std::floor(value / 100);
    // Example: 1234.6 gives hundreds 12 and remainder round(34.6) = 35.
    return {int(hundreds), int(numrules::RoundHalfEven(value - 100 * hundreds))};
}

int64_t DecodePair(uint8_t hundreds, uint8_t remainder) {
    const int64_t scale = remainder >= 100 ? 1000 : 100;
    return int64_t(hundreds) * scale + remainder;
}

QString PairText(uint8_t hundreds, uint8_t remainder) {
    return QString::number(hundreds) + numrules::TwoDigits(remainder);
}

uint8_t SignMask(const std::array<double, 8>& coefficients) {
    uint8_t mask = 0;
    for (int k = 0; k < 8; ++k)
        if (coefficients[k] < 0) mask |= uint8_t(1u << (7 - k));
    return mask;
}

QByteArray ConnectRequest() {
    return QByteArrayLiteral("M");
}
QByteArray TelemetryRequest() {
    return QByteArrayLiteral("V");
}
QByteArray CorrectionReadRequest() {
    return QByteArrayLiteral("K?");
}

QByteArray CorrectionWriteCommand(const std::array<double, 8>& coefficients, double zIzm) {
    QByteArray payload = QByteArrayLiteral("K!");
    for (double v : coefficients)
        payload.append(Byte(numrules::RoundHalfEven(std::fabs(v))));
    payload.append(char(SignMask(coefficients)));
    const Pair z = EncodePair(zIzm);
    payload.append(Byte(z.hundreds));
    payload.append(Byte(z.remainder));
    return payload;
}

std::optional<QByteArray> ForcedPwmCommand(double value) {
    if (value == 0) return QByteArrayLiteral("Ps0");
    // The negated test also rejects NaN. From 25600 up, the hundreds would be 256 and no longer
    // fit a byte.
    if (!(value > 0) || value >= 25600) return std::nullopt;
    const Pair pair = EncodePair(value);
    QByteArray payload = QByteArrayLiteral("Ps1");
    payload.append(Byte(pair.hundreds));
    payload.append(Byte(pair.remainder));
    return payload;
}

uint8_t ButtonCode(int keyIndex) {
    if (keyIndex == 0) return 228;
    if (keyIndex == 13) return 213;
    return uint8_t(keyIndex);
}

QByteArray ButtonCommand(int keyIndex) {
    QByteArray payload = QByteArrayLiteral("B");
    payload.append(char(ButtonCode(keyIndex)));
    return payload;
}

}  // namespace protocol
