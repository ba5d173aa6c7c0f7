/*
 * Reads texts as numbers and writes numbers back as text, with the rounding and small formats the
 * window uses. Val strips the ignored characters first, then either reads an &H/&O whole number
 * through RadixValue or collects a decimal shape for strtod. ToInt16 and ClampRound both round
 * through RoundHalfEven. No function keeps state.
 */
#include "shell/number_rules.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numrules {

namespace {

bool Skippable(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text without the characters that the reading ignores.
QString Squeezed(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!Skippable(c)) out.append(c);
    return out;
}

// Stops at the first character that is not a digit of the radix, so "&HFFZ" gives 255 and "&O78"
// gives 7; letters past F map to radix to force that stop.
double RadixValue(const QString& digits, int radix) {
    double value = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue()
                      : (c.toUpper() >= u'A' && c.toUpper() <= u'F')
                          ? 10 + (c.toUpper().unicode() - u'A')
                          : radix;
        if (d >= radix) break;
        value = value * radix + d;
    }
    return value;
}

}  // namespace

double Val(const QString& text) {
    const QString s = Squeezed(text);
    // Another letter after & gives 0; "&" alone falls through to the decimal reading and finds no
    // digit.
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H') return RadixValue(s.mid(2), 16);
        if (kind == u'O') return RadixValue(s.mid(2), 8);
        return 0;
    }
    // Gather the longest leading part in the shape: sign, digits, point, digits, exponent.
    std::string number;
    qsizetype i = 0;
    auto digitAt = [&](qsizetype k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) number += char(s[i++].unicode());
    bool anyDigit = false;
    while (digitAt(i))
        number += char(s[i++].unicode()), anyDigit = true;
    if (i < s.size() && s[i] == u'.') {
        number += '.';
        ++i;
        while (digitAt(i))
            number += char(s[i++].unicode()), anyDigit = true;
    }
    // A sign or point without digits, such as "-" or ".", reads as 0.
    if (!anyDigit) return 0;
    // D counts as E and is written as e for strtod. An exponent without digits is dropped, so
    // "2E+" reads as 2 and "2.5d3" as 2500.
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) exponent += char(s[k++].unicode());
        if (digitAt(k)) {
            while (digitAt(k))
                exponent += char(s[k++].unicode());
            number += exponent;
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // Out-of-range text such as "1e999" comes back from strtod as infinity and reads as 0.
    return std::isfinite(value) ? value : 0;
}

QString NumText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");  // also turns -0 into 0
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    // %.15g uses an exponent for large and tiny magnitudes; %.15f then writes every integer digit,
    // so 1e20 becomes "100000000000000000000" once its fraction zeros are cut.
    if (text.contains(u'e')) {
        // Very large or very small numbers: write them out in full rather than with an exponent.
        std::snprintf(buffer, sizeof buffer, "%.15f", value);
        text = QString::fromLatin1(buffer);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.')) text.chop(1);
        }
    }
    const QString point = QLocale().decimalPoint();
    if (point != QStringLiteral(".")) text.replace(u'.', point);
    return text;
}

// With the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

std::optional<int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    // Checked after rounding: 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to
    // -32768 and fits.
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

int ClampRound(double value, int lo, int hi) {
    // NaN fails every comparison, so it is sent to lo here; infinities reach lo or hi below.
    if (std::isnan(value)) return lo;
    const double r = RoundHalfEven(value);
    if (r < lo) return lo;
    if (r > hi) return hi;
    return static_cast<int>(r);
}

double Floor(double value) {
    return std::floor(value);
}

QString TwoDigits(int value) {
    // Negatives stay as written: -3 gives "-3".
    return value >= 0 && value < 10 ? QStringLiteral("0") + QString::number(value)
                                    : QString::number(value);
}

QString Hex(int value) {
    return QString::number(value, 16).toUpper();
}

void SetFieldText(QLineEdit& field, const QString& text) {
    field.setText(text.left(field.maxLength()));
}

}  // namespace numrules
