// The chart canvas: grid, clearing, clipping, dots, pen width, readout and test patterns.

#include <gtest/gtest.h>

#include <QTest>

#include "chart/canvas.h"
#include "chart/chart_procs.h"
#include "chart/test_patterns.h"
#include "fixtures/pixels.h"
#include "fixtures/wait.h"
#include "shell/mf.h"

namespace {
const QRgb kBackground = Rgb(0xE0E0E0);
const QRgb kGrid = Rgb(0xC0C0C0);
const QRgb kRed = Rgb(0xFF);
const QRgb kBlue = Rgb(0xFF0000);
const QRgb kBlack = 0;
}  // namespace

// Dirties the canvas with a thick red line, a wider pen and a moved plot position, then checks
// that ClearChart undoes all three.
TEST(Canvas, ClearChartLeavesBackgroundAndGridOnly) {
    MF mf;
    Canvas& graf = *mf.GRAF;
    graf.SetPenWidth(5);
    graf.DrawLine(0, 0, 750, 600, QColor(Qt::red));
    mf.state.plotPosition = 42;
    sub_main::ClearChart(mf);
    const QImage image = graf.CopyImage();
    EXPECT_EQ(Colors(image), (std::set<QRgb>{kBackground, kGrid}));
    EXPECT_EQ(graf.PenWidth(), 1);
    EXPECT_EQ(mf.state.plotPosition, 0);
    EXPECT_EQ(graf.ScaleWidth(), 750);
    // A scale height of −600 makes logical y grow upwards: 0 at the bottom row and 600 at the top.
    EXPECT_EQ(graf.ScaleHeight(), -600);
    // 61 horizontal lines every 10 units, 76 vertical ones, the edges included.
    for (int v = 0; v <= 600; v += 10)
        EXPECT_EQ(PixelAt(graf, 5, float(v)), kGrid) << v;
    for (int x = 0; x <= 750; x += 10)
        EXPECT_EQ(PixelAt(graf, float(x), 5), kGrid) << x;
    // Points 5 units away from every grid line show only background.
    EXPECT_EQ(PixelAt(graf, 5, 5), kBackground);
    EXPECT_EQ(PixelAt(graf, 745, 595), kBackground);
    // At start-up the grid is drawn twice; the picture is that of one clear.
    MF fresh;
    // A newly built window must match the cleared picture pixel for pixel.
    EXPECT_EQ(fresh.GRAF->CopyImage(), image);
}

TEST(Canvas, GridIsDrawnOverTheLinesWithoutErasingThem) {
    MF mf;
    Canvas& graf = *mf.GRAF;
    // The red line at y 305 is drawn first. DrawGrid must cover it only where a grid line runs.
    graf.DrawLine(0, 305, 750, 305, QColor(Qt::red));
    sub_main::DrawGrid(mf);
    EXPECT_EQ(PixelAt(graf, 5, 305), kRed);
    EXPECT_EQ(PixelAt(graf, 10, 305), kGrid);  // a vertical grid line crosses it
}

TEST(Canvas, LinesAreClippedAndPointsOutsideDrawNothing) {
    MF mf;
    Canvas& graf = *mf.GRAF;
    const QImage before = graf.CopyImage();
    // From 700 to 800: the part past 750 is cut, and the last pixel column must be red.
    graf.DrawLine(700, 305, 800, 305, QColor(Qt::red));
    const QImage image = graf.CopyImage();
    EXPECT_EQ(image.pixel(image.width() - 1, graf.PixelOf(0, 305).y()) & 0xFFFFFF, kRed);
    graf.DrawLine(-1e30f, 1e30f, 1e30f, -1e30f, QColor(Qt::blue));  // huge, but legal
    graf.DrawLine(0, std::numeric_limits<float>::quiet_NaN(), 10, 10, QColor(Qt::blue));
    graf.SetPenWidth(3);
    // With a pen of 3, a dot at any of these three places would leave black pixels. None may
    // appear: left of the chart, above it, or at infinite x.
    graf.DrawPoint(-50, 300);
    graf.DrawPoint(300, 900);
    graf.DrawPoint(std::numeric_limits<float>::infinity(), 0);
    EXPECT_EQ(CountColor(graf.CopyImage(), kBlack), 0);
    // The huge diagonal crosses the chart, so some blue must show.
    EXPECT_GT(CountColor(graf.CopyImage(), kBlue), 0);
    (void)before;
}

TEST(Canvas, DotsAreOnePixelAtWidthOneAndRoundOtherwise) {
    const struct {
        int16_t width;
        int minPixels, maxPixels;
    } cases[] = {{1, 1, 1}, {2, 5, 5}, {4, 13, 13}, {9, 60, 70}};
    for (const auto& c : cases) {
        MF mf;
        Canvas& graf = *mf.GRAF;
        graf.SetPenWidth(c.width);
        graf.DrawPoint(305, 305);
        const QImage image = graf.CopyImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_GE(dark, c.minPixels) << c.width;
        EXPECT_LE(dark, c.maxPixels) << c.width;
        // The centre pixel is black at every width.
        EXPECT_EQ(PixelAt(graf, 305, 305), kBlack);
    }
}

TEST(Canvas, PenWidthStaysInForceFromOneDrawingToTheNext) {
    MF mf;
    Canvas& graf = *mf.GRAF;
    graf.SetPenWidth(5);
    graf.DrawLine(105, 305, 205, 305, QColor(Qt::red));
    // This line must take the width 5 that was set before the first one.
    graf.DrawLine(405, 305, 505, 305, QColor(Qt::red));  // no width of its own
    const QImage image = graf.CopyImage();
    for (float x : {155.f, 455.f}) {
        const QPoint centre = graf.PixelOf(x, 305);
        int thickness = 0;
        // Red is counted over 13 rows around the line's centre. Exactly 5 means the full width and
        // nothing more.
        for (int dy = -6; dy <= 6; ++dy)
            thickness += (image.pixel(centre.x(), centre.y() + dy) & 0xFFFFFF) == kRed;
        EXPECT_EQ(thickness, 5) << x;
    }
    graf.SetPenWidth(0);  // below the minimum: one pixel
    EXPECT_EQ(graf.PenWidth(), 1);
}

TEST(Canvas, CoordinateReadoutFloorsThePosition) {
    MF mf;
    mf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mf));
    // Pixel row 0 reads Y 600 and row 1 reads 599.01, shown as 599. X at pixel column 1 is floored
    // to 0 in both.
    QTest::mouseMove(mf.GRAF, QPoint(1, 0));  // the top edge: Y 600
    Pump(20);
    EXPECT_EQ(mf.Hint->text(), "Pos X: 0  Pos Y: 600");
    QTest::mouseMove(mf.GRAF, QPoint(1, 1));  // just inside: Y 599.01
    Pump(20);
    EXPECT_EQ(mf.Hint->text(), "Pos X: 0  Pos Y: 599");
    const QPoint middle = mf.GRAF->PixelOf(123.7f, 45.2f);
    QTest::mouseMove(mf.GRAF, middle);
    Pump(20);
    // The expected text floors the logical coordinates of the very pixel hovered, so the check
    // holds wherever 123.7, 45.2 lands.
    const QPointF logical = mf.GRAF->ToLogical(middle);
    EXPECT_EQ(mf.Hint->text(), QStringLiteral("Pos X: %1  Pos Y: %2")
                                   .arg(int(std::floor(logical.x())))
                                   .arg(int(std::floor(logical.y()))));
    EXPECT_TRUE(mf.Hint->isVisible());
}

TEST(TestPatterns, FirstLeavesTxAt800AndWidthOne) {
    MF mf;
    mf.GRAF->SetPenWidth(3);
    // Command4 runs the first pattern. It ends with pen width 1 and TX reading 800, whatever width
    // came before.
    mf.Command4->click();
    EXPECT_EQ(mf.TX->text(), "800");
    EXPECT_EQ(mf.GRAF->PenWidth(), 1);
    const QImage image = mf.GRAF->CopyImage();
    EXPECT_GT(CountColor(image, kRed), 700);
    EXPECT_GT(CountColor(image, kBlue), 700);
    EXPECT_GE(CountColor(image, kBlack), 16) << "a dot on every red vertex";
    // The polylines reach the right edge, where the last segment is cut.
    int edge = 0;
    // The last pixel column must carry red or blue from the cut final segment.
    for (int y = 0; y < image.height(); ++y) {
        const QRgb c = image.pixel(image.width() - 1, y) & 0xFFFFFF;
        edge += c == kRed || c == kBlue;
    }
    EXPECT_GT(edge, 0);
}

TEST(TestPatterns, SecondGrowsByTenUnitsAClick) {
    MF mf;
    // Forty direct calls add 10 each to testPattern[0], reaching 400.
    for (int click = 0; click < 40; ++click)
        chart::SecondTestPattern(mf);
    EXPECT_EQ(mf.state.testPattern[0], 400);
    mf.Command6->click();  // the forty-first: the red line reaches (600, 600)
    EXPECT_EQ(mf.state.testPattern[0], 410);
    EXPECT_EQ(mf.TX->text(), "250");
    // The red line passes (350, 350) on its way to (600, 600).
    EXPECT_EQ(PixelAt(*mf.GRAF, 600, 600), kRed);
    EXPECT_EQ(PixelAt(*mf.GRAF, 350, 350), kRed);
    EXPECT_EQ(mf.GRAF->PenWidth(), 1);
    // The random walk has moved up and to the right, by less than 10 units a step.
    EXPECT_GT(mf.state.testPattern[1], 0);
    EXPECT_LT(mf.state.testPattern[1], 410);
    EXPECT_GT(mf.state.testPattern[2], 0);
}
