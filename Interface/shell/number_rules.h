#pragma once
// The number and text rules that every part of the window follows: how a text is read as a
// number, how a number is written into a field, rounding, and the small text formats of the
// status line. Nothing else in the program re-implements them.

#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;

namespace numrules {

// The value of a text: the longest leading part that reads as a number. Blanks, tabs and line
// feeds are ignored wherever they stand; "&H"/"&O" prefixes read hexadecimal/octal whole
// numbers. Anything else, the empty text and "-" alone included, reads as 0. Only the point is
// a decimal separator.
double Val(const QString& text);

// A number in its shortest decimal form (at most 15 significant digits, no exponent, no plus
// sign) with the decimal separator of the current locale.
QString NumText(double value);

// Nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Rounds half-even to a signed 16-bit whole number; nothing when it does not fit.
std::optional<int16_t> ToInt16(double value);

// Rounds half-even and holds the result to [lo, hi].
int ClampRound(double value, int lo, int hi);

// Rounding toward minus infinity.
double Floor(double value);

// At least two digits, with a leading zero ("07"); larger numbers keep all their digits.
QString TwoDigits(int value);

// Upper-case hexadecimal without leading zeros ("0", "2B", "FF").
QString Hex(int value);

// Writes a text into a field the way typing would: a field with a maximum length keeps only
// its first characters.
void SetFieldText(QLineEdit& field, const QString& text);

}  // namespace numrules
