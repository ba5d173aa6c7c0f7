/*
 * Draws the two diagnostic patterns onto GRAF with random values from mf.state.Rnd. The second
 * keeps its running coordinates in mf.state.testPattern between clicks.
 */
#include "chart/test_patterns.h"

#include <cmath>

#include "chart/canvas.h"
#include "shell/colors.h"
#include "shell/mf.h"
#include "shell/number_rules.h"

namespace chart {

namespace {
const QColor kRed = BgrColor(colors::kRed);
const QColor kBlue = BgrColor(colors::kBlue);
}  // namespace

void FirstTestPattern(MF& mf) {
    using numrules::NumText;
    using numrules::Val;
    Canvas& graf = *mf.GRAF;
    graf.SetScale(0, 600, 750, 0);
    double p = 0, a = 0, b = 0;
    for (int pass = 0; pass < 16; ++pass) {
        mf.TX->setText(NumText(p + 50));
        const double r = std::floor(mf.state.Rnd() * 350);
        const double s = std::floor(mf.state.Rnd() * 450);
        // q is read back from TX, so the caption carries each vertex's x into the drawing.
        const double q = Val(mf.TX->text());
        graf.DrawLine(float(p), float(a), float(q), float(r), kRed);
        graf.DrawLine(float(p), float(b), float(q), float(s), kBlue);
        graf.SetPenWidth(4);
        graf.DrawPoint(float(q), float(r));
        graf.SetPenWidth(1);
        // The current vertex becomes the start of the next pass's segments.
        p = Val(mf.TX->text());
        a = r;
        b = s;
    }
}

void SecondTestPattern(MF& mf) {
    Canvas& graf = *mf.GRAF;
    auto& v = mf.state.testPattern;
    const int repeats = graf.OuterWidth() + 1;
    for (int i = 0; i < repeats; ++i)
        graf.DrawLine(100, 200, v[0] + 200, v[0] + 200, kRed);
    // The walk's next point is the last one plus a random step in each axis; it then becomes the
    // start of the next click's segment.
    v[3] = v[1] + float(mf.state.Rnd() * 10);
    v[4] = v[2] + float(mf.state.Rnd() * 10);
    graf.DrawLine(v[1], v[2], v[3], v[4], kBlue);
    v[1] = v[3];
    v[2] = v[4];
    mf.TX->setText(numrules::NumText(200 + 50));
    graf.DrawLine(200, 200, float(numrules::Val(mf.TX->text())), 200 - v[0], QColor(Qt::black));
    v[0] += 10;
    graf.SetPenWidth(1);
}

}  // namespace chart
