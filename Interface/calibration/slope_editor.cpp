#include "calibration/slope_editor.h"

#include "shell/mf.h"
#include "shell/number_rules.h"

namespace calibration {

namespace {

double Corrected(double t, double k, double d) {
    return (t * k / 100 + t) + d;
}

}  // namespace

void Recompute(MF& mf, int index) {
    using numrules::NumText;
    using numrules::Val;
    if (mf.FR(index).text().isEmpty()) numrules::SetFieldText(mf.FR(index), QStringLiteral("0"));
    const double k = Val(mf.FR(7).text());
    const double d = Val(mf.FR(6).text());
    numrules::SetFieldText(mf.FR(2), NumText(Corrected(Val(mf.FR(1).text()), k, d)));
    numrules::SetFieldText(mf.FR(5), NumText(Corrected(Val(mf.FR(4).text()), k, d)));
}

}  // namespace calibration
