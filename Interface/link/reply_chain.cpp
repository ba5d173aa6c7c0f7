/*
 * Turns one station reply into window updates. HandleReply runs five tests in a fixed order, and
 * no test excludes another, so a reply can match several of them; the last Answered call then sets
 * the status text. Every reply, whether or not it matches, ends with the reply buffer cleared and
 * the receive lamp off.
 */
#include "link/reply_chain.h"

#include "link/protocol.h"
#include "shell/app_texts.h"
#include "shell/mf.h"
#include "shell/number_rules.h"

namespace stationlink {

namespace {

constexpr int kTelemetryLength = 42;

// Positions count from 1, so At(r, 42) reads r[41]. Callers check the size before calling.
uint8_t At(const QByteArray& r, int position) {
    return uint8_t(r[position - 1]);
}

void Answered(MF& mf, const QString& status) {
    mf.ComPRT->setText(status);
    mf.SetAnswerFlag(kAnswered);
}

void Telemetry(MF& mf, const QByteArray& r) {
    const int c = mf.CNTCRC(r);
    const int received = r.size() >= kTelemetryLength ? At(r, kTelemetryLength) : 0;
    const QString sums = numrules::Hex(c) + QStringLiteral("-0x") + numrules::Hex(received);
    if (c != received) {
        mf.ComPRT->setText(QStringLiteral("Err= 0x") + sums);
        // On a bad sum nothing is copied and the answer flag is set to kAwaiting.
        mf.SetAnswerFlag(kAwaiting);
        return;
    }
    for (int i = 0; i < 20; ++i) {
        // Value i comes from positions 2+2i and 3+2i, so the twenty pairs fill positions 2..41,
        // just before the sum byte at 42.
        const int hi = 2 + 2 * i, lo = 3 + 2 * i;
        if (lo > r.size()) break;
        const int64_t value = protocol::DecodePair(At(r, hi), At(r, lo));
        if (value <= INT16_MAX) mf.state.telemetry[i] = int16_t(value);
    }
    Answered(mf, QStringLiteral("Answer= 0x") + sums);
}

void Corrections(MF& mf, const QByteArray& r) {
    for (int k = 0; k < 8; ++k)
        if (3 + k <= r.size())
            numrules::SetFieldText(mf.Popravka_value(k), QString::number(At(r, 3 + k)));
    // Position 11 is the sign mask. SetMinus prefixes the text already in each field, so it must
    // run after the loop above has filled them.
    if (r.size() >= 11) mf.SetMinus(r.mid(10, 1));
    if (r.size() >= 13) numrules::SetFieldText(*mf.Z_IZM, protocol::PairText(At(r, 12), At(r, 13)));
    Answered(mf, QStringLiteral("Answer OK!"));
}

}  // namespace

void HandleReply(MF& mf, QByteArray reply) {
    const QByteArray& r = reply;
    if (r.contains("OK")) Answered(mf, texts::kAnswerReceived);
    if (r.contains('V')) Telemetry(mf, r);
    if (r.startsWith('Q')) Answered(mf, QStringLiteral("Answer"));
    if (r.startsWith("kf")) Corrections(mf, r);
    if (r.contains("k!")) Answered(mf, QStringLiteral("Answer"));
    mf.state.replyBuffer.clear();
    mf.SetRxLit(false);
}

}  // namespace stationlink

// Bit 7 of the first byte signs field 0 and bit 0 signs field 7. Example: 0xA0 = 160 ≥ 128 signs
// field 0 and leaves 32, which signs field 2.
bool MF::SetMinus(const QByteArray& maskText) {
    if (maskText.isEmpty()) return false;
    int v = uint8_t(maskText[0]);
    for (int k = 0; k < 8; ++k) {
        const int w = 1 << (7 - k);
        if (v >= w) {
            numrules::SetFieldText(Popravka_value(k),
                                   QStringLiteral("-") + Popravka_value(k).text());
            v -= w;
        }
    }
    return true;
}
