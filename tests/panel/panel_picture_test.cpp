// The panel picture lies behind real buttons and displays that the main window places by
// twips (15 twips = 1 pixel). These tests probe the pixels that matter for that: the
// key spots must sit under the buttons, the digit displays inside the red window, the wide
// keys inside the POWER window, and the lettering must be where the user expects it.

#include "panel/panel_picture.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ColourTest = std::function<bool(QRgb)>;

bool IsPlate(QRgb c) {
    return qAbs(qRed(c) - 19) <= 10 && qAbs(qGreen(c) - 19) <= 10 && qAbs(qBlue(c) - 19) <= 10;
}
bool IsField(QRgb c) {
    return qBlue(c) > 170 && qRed(c) < 90 && qGreen(c) < 90;
}
bool IsFrame(QRgb c) {
    return qBlue(c) > 60 && qBlue(c) < 160 && qRed(c) < 50 && qGreen(c) < 50;
}
bool IsDisplay(QRgb c) {
    return qRed(c) > 230 && qGreen(c) < 85 && qBlue(c) < 85;
}
bool IsDark(QRgb c) {
    return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 60;
}
bool IsNotDark(QRgb c) {
    return !IsDark(c);
}
bool IsBlack(QRgb c) {
    return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 20;
}
bool IsWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}
bool IsYellow(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) < 120;
}
bool IsOrange(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 90 && qGreen(c) < 170 && qBlue(c) < 80;
}
bool IsLightGrey(QRgb c) {
    return qRed(c) > 110 && qAbs(qRed(c) - qGreen(c)) < 15 && qAbs(qRed(c) - qBlue(c)) < 15;
}

// A key rectangle as the main window lays it out, in twips.
struct KeyBox {
    int number;
    int left;
    int top;
};

// Keys 1-12: 315 x 285 twips, i.e. 21 x 19 pixels; the pixel (left + 10, top + 9) is the
// one whose middle is the middle of the key.
constexpr KeyBox kSmallKeys[] = {
    {1, 2520, 2760}, {2, 960, 2040},  {3, 960, 1140},   {4, 4440, 2760},
    {5, 1980, 510},  {6, 4290, 480},  {7, 5790, 2760},  {8, 5880, 480},
    {9, 7590, 2760}, {10, 8130, 480}, {11, 9210, 2010}, {12, 9240, 1230},
};

// Keys 0 and 13: 1215 x 285 twips, i.e. 81 x 19 pixels.
constexpr KeyBox kWideKeys[] = {{0, 4710, 3900}, {13, 4710, 4440}};

// Indicator lamps: 375 x 405 twips (25 x 27 pixels) at top 420.
constexpr int kIndicatorLefts[] = {3240, 5070, 6810};

// Digit displays: 1995 x 1380 twips (133 x 92 pixels) at top 1020.
constexpr int kDigitLefts[] = {1740, 4230, 6690};

struct Probe {
    std::string what;
    int x;
    int y;
    ColourTest test;
    std::string expected;
};

class PanelPictureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { image_ = new QImage(panel::DrawPanelPicture()); }
    static void TearDownTestSuite() {
        delete image_;
        image_ = nullptr;
    }

    static const QImage& Image() { return *image_; }

    static void Check(const Probe& probe) {
        ASSERT_TRUE(Image().valid(probe.x, probe.y)) << probe.what;
        const QRgb c = Image().pixel(probe.x, probe.y);
        EXPECT_TRUE(probe.test(c)) << probe.what << " at (" << probe.x << ", " << probe.y
                                   << ") should be " << probe.expected << ", is RGB(" << qRed(c)
                                   << ", " << qGreen(c) << ", " << qBlue(c) << ")";
    }

    static int Count(const QRect& area, const ColourTest& test) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (test(Image().pixel(x, y))) ++count;
            }
        }
        return count;
    }

    // The leftmost column in the area that holds a pixel passing the test, or -1.
    static int LeftmostColumn(const QRect& area, const ColourTest& test) {
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (test(Image().pixel(x, y))) return x;
            }
        }
        return -1;
    }

  private:
    static QImage* image_;
};

QImage* PanelPictureTest::image_ = nullptr;

TEST_F(PanelPictureTest, HasPanelSizeAndFormat) {
    EXPECT_EQ(Image().width(), 691);
    EXPECT_EQ(Image().height(), 330);
    EXPECT_EQ(Image().format(), QImage::Format_RGB32);
}

TEST_F(PanelPictureTest, EveryCallGivesTheSamePixels) {
    EXPECT_TRUE(panel::DrawPanelPicture() == Image());
}

// The plate, the blue field and the red window, each probed inside and just past its edge.
TEST_F(PanelPictureTest, PlateFieldAndDisplayWindowCoverTheirAreas) {
    const Probe probes[] = {
        {"plate, upper left", 45, 60, IsPlate, "plate"},
        {"plate, upper right", 660, 60, IsPlate, "plate"},
        {"plate, lower left", 50, 250, IsPlate, "plate"},
        {"plate between the first two headings", 200, 15, IsPlate, "plate"},
        {"plate between THERMO FEN and POWER windows", 260, 290, IsPlate, "plate"},
        {"plate between POWER and SOLDER windows", 440, 290, IsPlate, "plate"},
        {"plate right of the SOLDER window", 630, 290, IsPlate, "plate"},
        {"plate just left of the field", 57, 120, IsPlate, "plate"},
        {"plate just right of the field", 644, 120, IsPlate, "plate"},
        {"plate just above the field", 200, 25, IsPlate, "plate"},
        {"plate just below the field", 200, 210, IsPlate, "plate"},

        {"field, left column", 58, 120, IsField, "blue"},
        {"field, right column", 643, 120, IsField, "blue"},
        {"field, top row", 200, 26, IsField, "blue"},
        {"field, bottom row", 200, 209, IsField, "blue"},
        {"field left of the display window", 100, 120, IsField, "blue"},
        {"field right of the display window", 600, 60, IsField, "blue"},
        {"field under the display window", 350, 175, IsField, "blue"},
        {"field in the bottom row", 250, 195, IsField, "blue"},
        {"field in the bottom row, right", 460, 195, IsField, "blue"},

        {"display frame, left", 113, 110, IsFrame, "dark blue"},
        {"display frame, right", 584, 110, IsFrame, "dark blue"},
        {"display frame, top", 300, 65, IsFrame, "dark blue"},
        {"display frame, bottom", 300, 162, IsFrame, "dark blue"},
        {"display frame just left of the red", 115, 113, IsFrame, "dark blue"},
        {"display frame just right of the red", 582, 113, IsFrame, "dark blue"},
        {"display frame just above the red", 348, 67, IsFrame, "dark blue"},
        {"display frame just below the red", 348, 160, IsFrame, "dark blue"},

        {"display, top left", 116, 68, IsDisplay, "red"},
        {"display, top right", 581, 68, IsDisplay, "red"},
        {"display, bottom left", 116, 159, IsDisplay, "red"},
        {"display, bottom right", 581, 159, IsDisplay, "red"},
        {"display, middle", 348, 113, IsDisplay, "red"},
    };
    for (const Probe& probe : probes)
        Check(probe);
}

// Each digit display is placed by the window over the red area; all of it must be red,
// including the gaps the displays leave between them.
TEST_F(PanelPictureTest, DigitDisplaysLieOnTheRedWindow) {
    for (int left_twips : kDigitLefts) {
        const int left = left_twips / 15;
        const int top = 1020 / 15;
        const int right = left + 1995 / 15 - 1;
        const int bottom = top + 1380 / 15 - 1;
        const std::string name = "digit display at " + std::to_string(left_twips) + " twips";
        Check({name + ", top left", left, top, IsDisplay, "red"});
        Check({name + ", top right", right, top, IsDisplay, "red"});
        Check({name + ", bottom left", left, bottom, IsDisplay, "red"});
        Check({name + ", bottom right", right, bottom, IsDisplay, "red"});
        Check({name + ", middle", (left + right) / 2, (top + bottom) / 2, IsDisplay, "red"});
    }
    Check({"red between the first two displays", 265, 113, IsDisplay, "red"});
    Check({"red between the last two displays", 430, 113, IsDisplay, "red"});
}

// A dark spot about 20 px across must be centred under every small key, so that the button
// laid over it covers it: dark up to 9 px from the middle of the key in all four directions,
// no longer dark 12 px away. A spot off by two pixels, or much smaller, fails one of these.
TEST_F(PanelPictureTest, DarkSpotIsCentredUnderEverySmallKey) {
    for (const KeyBox& key : kSmallKeys) {
        const int cx = key.left / 15 + 10;
        const int cy = key.top / 15 + 9;
        const std::string name = "key " + std::to_string(key.number);
        Check({name + ", middle", cx, cy, IsDark, "dark"});
        Check({name + ", left part", cx - 9, cy, IsDark, "dark"});
        Check({name + ", right part", cx + 9, cy, IsDark, "dark"});
        Check({name + ", upper part", cx, cy - 9, IsDark, "dark"});
        Check({name + ", lower part", cx, cy + 9, IsDark, "dark"});
        Check({name + ", past the left edge", cx - 12, cy, IsNotDark, "outside the spot"});
        Check({name + ", past the right edge", cx + 12, cy, IsNotDark, "outside the spot"});
        Check({name + ", past the upper edge", cx, cy - 12, IsNotDark, "outside the spot"});
        Check({name + ", past the lower edge", cx, cy + 12, IsNotDark, "outside the spot"});
    }
}

// The program draws its coloured lamps over these spots, 25 x 27 px boxes.
TEST_F(PanelPictureTest, DarkSpotIsCentredUnderEveryIndicator) {
    for (int left_twips : kIndicatorLefts) {
        const int cx = left_twips / 15 + 12;
        const int cy = 420 / 15 + 13;
        const std::string name = "indicator at " + std::to_string(left_twips) + " twips";
        Check({name + ", middle", cx, cy, IsDark, "dark"});
        Check({name + ", left part", cx - 10, cy, IsDark, "dark"});
        Check({name + ", right part", cx + 10, cy, IsDark, "dark"});
        Check({name + ", upper part", cx, cy - 10, IsDark, "dark"});
        Check({name + ", lower part", cx, cy + 10, IsDark, "dark"});
        Check({name + ", past the left edge", cx - 14, cy, IsNotDark, "outside the spot"});
        Check({name + ", past the right edge", cx + 14, cy, IsNotDark, "outside the spot"});
        Check({name + ", past the upper edge", cx, cy - 14, IsNotDark, "outside the spot"});
        Check({name + ", past the lower edge", cx, cy + 14, IsNotDark, "outside the spot"});
    }
}

// Each black window: black inside, white along all four edges, plate just outside.
TEST_F(PanelPictureTest, BlackWindowsAreOutlinedInWhite) {
    struct Window {
        const char* name;
        int left;
        int right;
    };
    const Window windows[] = {{"THERMO FEN", 109, 224}, {"POWER", 296, 411}, {"SOLDER", 476, 592}};
    const int top = 250;
    const int bottom = 325;
    for (const Window& w : windows) {
        const std::string name = std::string(w.name) + " window";
        const int mx = (w.left + w.right) / 2;
        const int my = (top + bottom) / 2;
        Check({name + ", middle", mx, my, IsBlack, "black"});
        Check({name + ", inside near the top left", w.left + 3, top + 3, IsBlack, "black"});
        Check({name + ", inside near the bottom right", w.right - 3, bottom - 3, IsBlack, "black"});
        Check({name + ", left outline", w.left, my, IsWhite, "white"});
        Check({name + ", right outline", w.right, my, IsWhite, "white"});
        Check({name + ", top outline", mx, top, IsWhite, "white"});
        Check({name + ", bottom outline", mx, bottom, IsWhite, "white"});
        Check({name + ", just left", w.left - 1, my, IsPlate, "plate"});
        Check({name + ", just right", w.right + 1, my, IsPlate, "plate"});
        Check({name + ", just above", mx, top - 1, IsPlate, "plate"});
        Check({name + ", just below", mx, bottom + 1, IsPlate, "plate"});
    }
}

// The wide keys are real buttons laid over the POWER window: all of each must be on black.
TEST_F(PanelPictureTest, WideKeysLieInsideThePowerWindow) {
    for (const KeyBox& key : kWideKeys) {
        const int left = key.left / 15;
        const int top = key.top / 15;
        const int right = left + 1215 / 15 - 1;
        const int bottom = top + 285 / 15 - 1;
        const std::string name = "wide key " + std::to_string(key.number);
        Check({name + ", top left", left, top, IsBlack, "black"});
        Check({name + ", top right", right, top, IsBlack, "black"});
        Check({name + ", bottom left", left, bottom, IsBlack, "black"});
        Check({name + ", bottom right", right, bottom, IsBlack, "black"});
    }
}

// Each ramp is white between its two keys and widens towards the "+" key: near the "+"
// end it is wide, near the "-" end the same distance off its axis is already blue.
TEST_F(PanelPictureTest, RampsWidenTowardsThePlusKey) {
    const Probe probes[] = {
        {"left ramp, middle", 74, 110, IsWhite, "white"},
        {"left ramp, wide end off axis", 70, 103, IsWhite, "white"},
        {"left ramp, narrow end off axis", 70, 127, IsField, "blue"},
        {"right ramp, middle", 626, 112, IsWhite, "white"},
        {"right ramp, wide end off axis", 622, 108, IsWhite, "white"},
        {"right ramp, narrow end off axis", 620, 127, IsField, "blue"},
        {"bottom ramp, middle", 340, 193, IsWhite, "white"},
        {"bottom ramp, wide end off axis", 326, 189, IsWhite, "white"},
        {"bottom ramp, narrow end off axis", 376, 189, IsField, "blue"},
    };
    for (const Probe& probe : probes)
        Check(probe);
}

// Lettering varies with the fonts of the machine, so it is checked by the colours present
// in its area rather than pixel by pixel.
// The yellow lettering above the field falls apart into words at gaps of several empty
// columns; there must be four words, each centred over its channel's keys.
TEST_F(PanelPictureTest, ChannelHeadingsAreYellowAndCentredAboveTheirKeys) {
    const QRect strip(58, 0, 586, 26);
    struct Word {
        int left;
        int right;
    };
    std::vector<Word> words;
    int last_yellow = -100;
    for (int x = strip.left(); x <= strip.right(); ++x) {
        if (Count(QRect(x, strip.top(), 1, strip.height()), IsYellow) == 0) continue;
        if (x - last_yellow > 8) words.push_back({x, x});
        words.back().right = x;
        last_yellow = x;
    }
    const double expected_centres[] = {140.0, 297.0, 408.0, 552.0};
    ASSERT_EQ(words.size(), std::size(expected_centres));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const double centre = (words[i].left + words[i].right) / 2.0;
        EXPECT_NEAR(centre, expected_centres[i], 6.0) << "heading " << i + 1;
        EXPECT_GE(words[i].right - words[i].left, 12) << "heading " << i + 1;
    }
    // No heading strays onto the blue field.
    EXPECT_EQ(Count(QRect(60, 27, 580, 10), IsYellow), 0);
}

TEST_F(PanelPictureTest, LowerHeadingsStandAboveTheirWindows) {
    const QRect above_thermo(100, 224, 134, 25);
    const QRect above_power(290, 224, 128, 25);
    const QRect above_solder(470, 224, 130, 25);

    EXPECT_GE(Count(above_thermo, IsOrange), 20) << "THERMO FEN lettering";
    EXPECT_GE(Count(above_thermo, IsYellow), 20) << "warning triangle";
    EXPECT_LT(LeftmostColumn(above_thermo, IsYellow), LeftmostColumn(above_thermo, IsOrange))
        << "the warning triangle stands in front of THERMO FEN";
    EXPECT_GE(Count(above_power, IsYellow), 20) << "POWER lettering";
    EXPECT_GE(Count(above_solder, IsOrange), 20) << "SOLDER lettering";
}

TEST_F(PanelPictureTest, KeyLetteringSitsBesideItsKeys) {
    struct Lettering {
        const char* what;
        QRect area;
    };
    const Lettering letterings[] = {
        {"on/off of Fen", QRect(157, 36, 40, 15)},
        {"on/off of Preheater", QRect(311, 34, 30, 15)},
        {"on/off of Ext/Motor", QRect(417, 34, 35, 15)},
        {"on/off of Solder", QRect(567, 34, 40, 15)},
        {"+ at the left edge", QRect(88, 78, 14, 16)},
        {"- at the left edge", QRect(88, 138, 14, 16)},
        {"+ at the right edge", QRect(600, 84, 14, 16)},
        {"- at the right edge", QRect(598, 136, 14, 16)},
        {"Motor Speed", QRect(90, 186, 72, 16)},
        {"+ of the bottom ramp", QRect(279, 186, 14, 16)},
        {"- of the bottom ramp", QRect(410, 186, 14, 16)},
    };
    for (const Lettering& l : letterings) {
        EXPECT_GE(Count(l.area, IsWhite), 4) << l.what;
    }
    // The last key of the bottom row carries no lettering.
    EXPECT_EQ(Count(QRect(480, 184, 70, 22), IsWhite), 0);
}

TEST_F(PanelPictureTest, SideEdgesCarryVerticalLettering) {
    const QRect left_edge(0, 30, 57, 270);
    const QRect right_edge(645, 30, 46, 270);
    EXPECT_GE(Count(left_edge, IsLightGrey), 30);
    EXPECT_GE(Count(right_edge, IsLightGrey), 30);
    // Vertical lettering is taller than it is wide.
    for (const QRect& edge : {left_edge, right_edge}) {
        int top = edge.bottom(), bottom = edge.top(), left = edge.right(), right = edge.left();
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            for (int x = edge.left(); x <= edge.right(); ++x) {
                if (!IsLightGrey(Image().pixel(x, y))) continue;
                top = qMin(top, y);
                bottom = qMax(bottom, y);
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        EXPECT_GT(bottom - top, 3 * (right - left)) << "edge at x " << edge.left();
    }
}

TEST_F(PanelPictureTest, ScrewHeadsSitInTheCorners) {
    const QRect corners[] = {QRect(0, 0, 24, 24), QRect(667, 0, 24, 24), QRect(0, 306, 24, 24),
                             QRect(667, 306, 24, 24)};
    for (const QRect& corner : corners) {
        EXPECT_GE(Count(corner, IsLightGrey), 40)
            << "screw head in the corner at (" << corner.left() << ", " << corner.top() << ")";
    }
}

}  // namespace
