// The slope characteristic editor: derived fields, arrows, the fit and the characteristic.

#include "calibration/slope_editor.h"

#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/modal_watcher.h"
#include "fixtures/pixels.h"
#include "shell/mf.h"

namespace {

// Writes the text straight into FR(index) without key events; the first test shows the derived
// fields are recomputed from this change alone.
void Enter(MF& mf, int index, const char* text) {
    mf.FR(index).setText(QString::fromUtf8(text));
}

}  // namespace

TEST(SlopeEditor, DerivedFieldsFollowEveryChange) {
    MF mf;
    // The expected figures fit station value plus difference FR(6) plus slope FR(7) per cent of
    // the station value: 113 + 24 + 113 × 0.17 = 156.21 and 243 + 24 + 243 × 0.17 = 308.31,
    // written with a decimal comma.
    EXPECT_EQ(mf.FR(2).text(), "156,21");
    EXPECT_EQ(mf.FR(5).text(), "308,31");
    // With slope 0 only station plus difference is left: 113 + 24 = 137 and 243 + 24 = 267.
    Enter(mf, 7, "0");
    EXPECT_EQ(mf.FR(2).text(), "137");
    EXPECT_EQ(mf.FR(5).text(), "267");
    Enter(mf, 6, "-3.5");
    EXPECT_EQ(mf.FR(2).text(), "109,5");
    // An emptied field shows "0" at once; the derived field is then the difference alone.
    Enter(mf, 6, "24");
    Enter(mf, 7, "17");
    // Clearing FR(1) puts "0" back, so FR(2) becomes 0 + 24 + 0 = 24.
    mf.FR(1).clear();
    EXPECT_EQ(mf.FR(1).text(), "0");
    EXPECT_EQ(mf.FR(2).text(), "24");
    // Text that is not a number counts as 0 in FR(4), so FR(5) again shows the difference alone,
    // 24.
    Enter(mf, 4, "abc");
    EXPECT_EQ(mf.FR(5).text(), "24");
}

TEST(SlopeEditor, ArrowsStepAndHoldTheCoefficientsWithin180) {
    // Each case enters text into one field, presses one key and gives the text expected. An empty
    // after means the text must stay as it was. An empty text means the field keeps its default.
    // FR(2) and FR(5), the derived fields, are left unchanged by arrows.
    const struct {
        int field;
        const char* text;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {7, "179", Qt::Key_Up, "180"},     {7, "180", Qt::Key_Up, "180"},
        {7, "-180", Qt::Key_Down, "-180"}, {7, "-179", Qt::Key_Down, "-180"},
        {7, "500", Qt::Key_Up, "500"},     {7, "500", Qt::Key_Down, "499"},
        {6, "180", Qt::Key_Up, "180"},     {6, "-500", Qt::Key_Up, "-499"},
        {0, "999", Qt::Key_Up, "100"},     {6, "12.5", Qt::Key_Up, "13,5"},
        {4, "-5", Qt::Key_Down, "-6"},     {3, "311", Qt::Key_Left, "311"},
        {2, "", Qt::Key_Up, ""},           {5, "", Qt::Key_Down, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "FR(" << c.field << ") " << c.text);
        MF mf;
        if (*c.text) Enter(mf, c.field, c.text);
        const QString before = mf.FR(c.field).text();
        QTest::keyClick(&mf.FR(c.field), c.key);
        EXPECT_EQ(mf.FR(c.field).text(), *c.after ? QString::fromUtf8(c.after) : before);
    }
    MF mf;
    QTest::keyClick(&mf.FR(7), Qt::Key_Up);  // 17 to 18 runs the recomputation
    // Slope 18 gives 113 + 24 + 113 × 0.18 = 157.34.
    EXPECT_EQ(mf.FR(2).text(), "157,34");
}

TEST(SlopeEditor, FitFloorsTheDifferenceAndTheSlope) {
    // Each case fills FR(0), FR(1), FR(3) and FR(4), clicks Command1 and expects the two figures
    // in the box, then in FR(6) and FR(7).
    const struct {
        const char* name;
        const char *il, *sl, *ih, *sh;
        const char *difference, *slope;
        const char *low, *high;  // FR(2), FR(5) afterwards; nullptr: not checked
    } cases[] = {
        {"defaults", "160", "113", "311", "243", "28", "16", "159,08", "309,88"},
        {"floors toward minus infinity", "10", "10", "133", "110", "-3", "23", nullptr, nullptr},
        {"just below 29", "100", "100", "229", "200", "-29", "28", nullptr, nullptr},
        {"zero station span", "160", "113", "311", "113", "47", "0", "160", "160"},
    };
    // The expected figures match (311 − 160) / (243 − 113) = 1.1615…, shown as slope 16, and 160 −
    // 113 × 1.1615… = 28.75, floored to 28. With 10, 10, 133, 110 the difference is 10 − 12.3 =
    // −2.3, which floors to −3, not −2. "just below 29" expects a slope of 28, not 29. With a zero
    // station span the case expects slope 0 and difference 160 − 113 = 47, which puts both derived
    // fields at 160.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MF mf;
        Enter(mf, 0, c.il);
        Enter(mf, 1, c.sl);
        Enter(mf, 3, c.ih);
        Enter(mf, 4, c.sh);
        // The watcher records every modal box and runs whileOpen while it is shown, so FR(6) is
        // read before the box closes.
        ModalWatcher watcher;
        QString fieldsWhileOpen;
        watcher.whileOpen = [&] { fieldsWhileOpen = mf.FR(6).text(); };
        mf.Command1->click();
        ASSERT_EQ(watcher.boxes.size(), 1u);
        // A carriage return joins the two figures in the box text.
        EXPECT_EQ(watcher.boxes[0].text,
                  QStringLiteral("Поравка = %1\rНаклон = %2")
                      .arg(QString::fromUtf8(c.difference), QString::fromUtf8(c.slope)));
        EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Information);
        EXPECT_EQ(watcher.boxes[0].title, "Calidra");
        EXPECT_EQ(fieldsWhileOpen, "24") << "the fields change after the box is closed";
        EXPECT_EQ(mf.FR(6).text(), c.difference);
        EXPECT_EQ(mf.FR(7).text(), c.slope);
        if (c.low) {
            EXPECT_EQ(mf.FR(2).text(), c.low);
            EXPECT_EQ(mf.FR(5).text(), c.high);
        }
    }
}

// (999 − 100) / (101 − 100) = 899 gives slope 89800 in the box, but FR(7) keeps only its first
// four characters.
TEST(SlopeEditor, LongSlopeShowsWholeButIsHeldToFourCharacters) {
    MF mf;
    Enter(mf, 0, "100");
    Enter(mf, 1, "100");
    Enter(mf, 3, "999");
    Enter(mf, 4, "101");
    ModalWatcher watcher;
    mf.Command1->click();
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(watcher.boxes[0].text.endsWith("Наклон = 89800"));
    EXPECT_EQ(mf.FR(7).text(), "8980");
}

TEST(SlopeEditor, CharacteristicChartFollowsTheFields) {
    MF mf;
    Canvas& graf = *mf.GRAF;
    // A plotting position left over is reset to 0 when the characteristic is shown.
    mf.state.plotPosition = 120;
    mf.ShowGrafik->click();
    EXPECT_EQ(mf.state.plotPosition, 0);
    EXPECT_EQ(graf.PenWidth(), 1);
    // Instrument (160 to 311), station (113 to 243) and corrected station (156.21 to
    // 308.31) lines, each continued by one span on both sides, across the whole chart.
    const struct {
        double low, high;
        uint32_t color;
    } lines[] = {{160, 311, 0xC000C0}, {113, 243, 0x8000}, {156.21, 308.31, 0xFF}};
    for (const auto& l : lines) {
        // Measurements sit at x 100 and 650. x 20 and 730 fall on the continued parts and 375 is
        // the middle.
        for (float x : {20.f, 375.f, 730.f}) {
            // Straight line from (100, low) to (650, high), and 650 − 100 = 550.
            const double y = l.low + (l.high - l.low) * (x - 100) / 550;
            const QPoint p = graf.PixelOf(x, float(y));
            bool found = false;
            // One pixel of slack above and below absorbs rounding from logical to pixel
            // coordinates.
            for (int dy = -1; dy <= 1; ++dy)
                found |= (graf.CopyImage().pixel(p.x(), p.y() + dy) & 0xFFFFFF) == Rgb(l.color);
            EXPECT_TRUE(found) << std::hex << l.color << " at " << x;
        }
        // A thick black point at each measurement, just beside the line.
        for (auto [x, y] : {std::pair{100.f, l.low}, std::pair{650.f, l.high}}) {
            const QPoint p = graf.PixelOf(x, float(y));
            // The point's own pixel lies on the coloured line, so black is looked for one pixel
            // above or below.
            const QRgb above = graf.CopyImage().pixel(p.x(), p.y() - 1) & 0xFFFFFF;
            const QRgb below = graf.CopyImage().pixel(p.x(), p.y() + 1) & 0xFFFFFF;
            EXPECT_TRUE(above == 0 || below == 0) << x;
        }
    }
    // Every change redraws: the instrument's high point moves.
    Enter(mf, 3, "400");
    // With FR(3) at 400 the high point moves to (650, 400), where either the line colour or the
    // black dot must appear.
    EXPECT_EQ(PixelAt(graf, 650, 400) == Rgb(0xC000C0) || PixelAt(graf, 650, 401) == 0 ||
                  PixelAt(graf, 650, 399) == 0,
              true);
    // 235.5 = (160 + 311) / 2 was the old line's middle, and it must no longer carry the
    // instrument colour.
    EXPECT_NE(PixelAt(graf, 375, 235.5f), Rgb(0xC000C0));
    // Unticking clears the chart.
    mf.ShowGrafik->click();
    const QImage cleared = graf.CopyImage();
    // No instrument or corrected-station colour is left after unticking.
    EXPECT_EQ(CountColor(cleared, Rgb(0xC000C0)), 0);
    EXPECT_EQ(CountColor(cleared, Rgb(0xFF)), 0);
}
