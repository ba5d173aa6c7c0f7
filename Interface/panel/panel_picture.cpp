#include "panel/panel_picture.h"

#include <cmath>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QString>

namespace panel {
namespace {

// Positions on the panel are kept in twips, the unit the window layout uses for its
// buttons; one pixel of the picture is 15 twips.
constexpr double kTwipsPerPixel = 15.0;

constexpr double Px(int twips) {
    return twips / kTwipsPerPixel;
}

// A rectangle given in twips, converted to picture pixels.
QRectF TwipsRect(int left, int top, int width, int height) {
    return QRectF(Px(left), Px(top), Px(width), Px(height));
}

// The small round keys (1-12) all have the same size: 315 x 285 twips.
QPointF SmallKeyCentre(int left, int top) {
    return TwipsRect(left, top, 315, 285).center();
}

// The indicator boxes: 375 x 405 twips, all in one row.
QPointF IndicatorCentre(int left) {
    return TwipsRect(left, 420, 375, 405).center();
}

const QColor kPlate(19, 19, 19);
const QColor kField(58, 57, 249);
const QColor kFieldEdge(40, 39, 190);
const QColor kFrame(18, 20, 96);
const QColor kDisplay(255, 55, 55);
const QColor kHeadingYellow(255, 222, 40);
const QColor kHeadingOrange(255, 140, 20);
const QColor kLettering(238, 238, 245);
const QColor kSideLettering(175, 175, 175);

// The whole blue control field and the red display window inside it.
const QRect kFieldRect(58, 26, 586, 184);    // 58..643 x 26..209
const QRect kDisplayRect(116, 68, 466, 92);  // 116..581 x 68..159
constexpr int kFrameWidth = 5;

// The three black windows below the field.
const QRect kThermoWindow(109, 250, 116, 76);  // 109..224 x 250..325
const QRect kPowerWindow(296, 250, 116, 76);   // 296..411 x 250..325
const QRect kSolderWindow(476, 250, 117, 76);  // 476..592 x 250..325

QFont PanelFont(int pixel_size, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Draws text so that the middle of its ink box sits at the given point.
void DrawCentredText(QPainter& painter, const QPointF& centre, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const double baseline = centre.y() + (metrics.ascent() - metrics.descent()) / 2.0;
    painter.drawText(QPointF(centre.x() - width / 2.0, baseline), text);
}

// Draws text starting at x, vertically centred on y.
void DrawTextFrom(QPainter& painter, double x, double y, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(x, y + (metrics.ascent() - metrics.descent()) / 2.0), text);
}

// Draws text ending at x, vertically centred on y.
void DrawTextUpTo(QPainter& painter, double x, double y, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    DrawTextFrom(painter, x - metrics.horizontalAdvance(text), y, text);
}

void DrawScrew(QPainter& painter, const QPointF& centre) {
    constexpr double kRadius = 6.5;
    QRadialGradient head(centre + QPointF(-2.0, -2.0), kRadius * 1.6);
    head.setColorAt(0.0, QColor(200, 200, 200));
    head.setColorAt(0.6, QColor(130, 130, 130));
    head.setColorAt(1.0, QColor(70, 70, 70));
    painter.setPen(QPen(QColor(50, 50, 50), 1.0));
    painter.setBrush(head);
    painter.drawEllipse(centre, kRadius, kRadius);
    // Cross slot.
    painter.setPen(QPen(QColor(45, 45, 45), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-3.5, -3.5), centre + QPointF(3.5, 3.5));
    painter.drawLine(centre + QPointF(-3.5, 3.5), centre + QPointF(3.5, -3.5));
}

void DrawSideLettering(QPainter& painter) {
    QFont font = PanelFont(11, true, false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    painter.setFont(font);
    painter.setPen(kSideLettering);

    const double middle = kPictureHeight / 2.0;

    // Left edge, read from bottom to top.
    painter.save();
    painter.translate(kFieldRect.left() / 2.0, middle);
    painter.rotate(-90.0);
    DrawCentredText(painter, QPointF(0.0, 0.0), QStringLiteral("CALIDRA"));
    painter.restore();

    // Right edge, read from top to bottom.
    painter.save();
    painter.translate((kFieldRect.right() + 1 + kPictureWidth) / 2.0, middle);
    painter.rotate(90.0);
    DrawCentredText(painter, QPointF(0.0, 0.0), QStringLiteral("SOLDERING STATION"));
    painter.restore();
}

void DrawField(QPainter& painter) {
    painter.setPen(QPen(kFieldEdge, 1.0));
    painter.setBrush(kField);
    painter.drawRoundedRect(QRectF(kFieldRect).adjusted(0.5, 0.5, -0.5, -0.5), 5.0, 5.0);
}

void DrawDisplayWindow(QPainter& painter) {
    const QRect frame = kDisplayRect.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFrame);
    painter.drawRoundedRect(QRectF(frame), 3.0, 3.0);
    // A thin lighter line along the frame's outer edge sets it off the blue field.
    painter.setPen(QPen(QColor(90, 92, 200), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
    // The red glass itself is flat; the program lays its digit displays over it.
    painter.fillRect(kDisplayRect, kDisplay);
}

// A rubber key: a near-black disc with a faint sheen, 20 px across.
void DrawKeySpot(QPainter& painter, const QPointF& centre) {
    constexpr double kRadius = 10.0;
    QRadialGradient rubber(centre + QPointF(-3.0, -3.0), kRadius * 1.5);
    rubber.setColorAt(0.0, QColor(44, 44, 50));
    rubber.setColorAt(0.7, QColor(20, 20, 24));
    rubber.setColorAt(1.0, QColor(8, 8, 10));
    painter.setPen(QPen(QColor(16, 16, 60), 1.0));
    painter.setBrush(rubber);
    painter.drawEllipse(centre, kRadius, kRadius);
}

// The socket of an indicator lamp: a dark disc in a grey bezel.
void DrawIndicatorSpot(QPainter& painter, const QPointF& centre) {
    painter.setPen(QPen(QColor(120, 120, 135), 1.5));
    painter.setBrush(QColor(12, 12, 14));
    painter.drawEllipse(centre, 11.5, 11.5);
}

// A white wedge that widens from the "-" key towards the "+" key.
void DrawWedge(QPainter& painter, const QPointF& wide_end, const QPointF& narrow_end,
               double width) {
    const QPointF along = narrow_end - wide_end;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * width / 2.0, along.x() / length * width / 2.0);
    QPolygonF wedge;
    wedge << wide_end + across << wide_end - across << narrow_end;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawPolygon(wedge);
}

void DrawKeyMark(QPainter& painter, const QPointF& centre, const QString& mark) {
    painter.setFont(PanelFont(15, true, false));
    painter.setPen(kLettering);
    DrawCentredText(painter, centre, mark);
}

void DrawChannelHeadings(QPainter& painter) {
    painter.setFont(PanelFont(15, true, true));
    painter.setPen(kHeadingYellow);
    const double y = 14.0;
    DrawCentredText(painter, QPointF(140.0, y), QStringLiteral("Fen"));
    DrawCentredText(painter, QPointF(297.0, y), QStringLiteral("Preheater"));
    DrawCentredText(painter, QPointF(408.0, y), QStringLiteral("Ext/Motor"));
    DrawCentredText(painter, QPointF(552.0, y), QStringLiteral("Solder"));
}

void DrawTopRow(QPainter& painter) {
    // The four channel keys, each with its on/off lettering to the right.
    const QPointF channel_keys[] = {
        SmallKeyCentre(1980, 510),  // Fen
        SmallKeyCentre(4290, 480),  // Preheater
        SmallKeyCentre(5880, 480),  // Ext/Motor
        SmallKeyCentre(8130, 480),  // Solder
    };
    for (const QPointF& centre : channel_keys) {
        DrawKeySpot(painter, centre);
        painter.setFont(PanelFont(8, false, false));
        painter.setPen(kLettering);
        DrawTextFrom(painter, centre.x() + 13.0, centre.y(), QStringLiteral("on/off"));
    }
    // The three indicator lamps between them.
    for (int left : {3240, 5070, 6810}) {
        DrawIndicatorSpot(painter, IndicatorCentre(left));
    }
}

void DrawSideRamps(QPainter& painter) {
    const QString plus = QStringLiteral("+");
    const QString minus = QString(QChar(0x2212));

    // Left edge: "+" above, "-" below, the ramp between them.
    const QPointF left_plus = SmallKeyCentre(960, 1140);
    const QPointF left_minus = SmallKeyCentre(960, 2040);
    DrawKeySpot(painter, left_plus);
    DrawKeySpot(painter, left_minus);
    DrawKeyMark(painter, left_plus + QPointF(20.0, 0.0), plus);
    DrawKeyMark(painter, left_minus + QPointF(20.0, 0.0), minus);
    DrawWedge(painter, QPointF(left_plus.x(), left_plus.y() + 15.0),
              QPointF(left_minus.x(), left_minus.y() - 15.0), 13.0);

    // Right edge: the same pair with the marks on the inner side.
    const QPointF right_plus = SmallKeyCentre(9240, 1230);
    const QPointF right_minus = SmallKeyCentre(9210, 2010);
    DrawKeySpot(painter, right_plus);
    DrawKeySpot(painter, right_minus);
    DrawKeyMark(painter, right_plus - QPointF(20.0, 0.0), plus);
    DrawKeyMark(painter, right_minus - QPointF(20.0, 0.0), minus);
    DrawWedge(painter, QPointF(right_plus.x(), right_plus.y() + 14.0),
              QPointF(right_minus.x(), right_minus.y() - 14.0), 13.0);
}

void DrawBottomRow(QPainter& painter) {
    // Motor speed key with its lettering before it.
    const QPointF motor = SmallKeyCentre(2520, 2760);
    DrawKeySpot(painter, motor);
    painter.setFont(PanelFont(11, true, false));
    painter.setPen(kLettering);
    DrawTextUpTo(painter, motor.x() - 17.0, motor.y(), QStringLiteral("Motor Speed"));

    // The middle pair: "+" on the left, "-" on the right, the ramp pointing to "-".
    const QPointF plus = SmallKeyCentre(4440, 2760);
    const QPointF minus = SmallKeyCentre(5790, 2760);
    DrawKeySpot(painter, plus);
    DrawKeySpot(painter, minus);
    DrawKeyMark(painter, plus - QPointF(20.0, 0.0), QStringLiteral("+"));
    DrawKeyMark(painter, minus + QPointF(20.0, 0.0), QString(QChar(0x2212)));
    DrawWedge(painter, QPointF(plus.x() + 16.0, plus.y()), QPointF(minus.x() - 16.0, minus.y()),
              13.0);

    // The last key of the row carries no lettering.
    DrawKeySpot(painter, SmallKeyCentre(7590, 2760));
}

void DrawWarningTriangle(QPainter& painter, const QPointF& centre, double size) {
    const double h = size * 0.87;
    QPolygonF triangle;
    triangle << QPointF(centre.x(), centre.y() - h / 2.0)
             << QPointF(centre.x() + size / 2.0, centre.y() + h / 2.0)
             << QPointF(centre.x() - size / 2.0, centre.y() + h / 2.0);
    painter.setPen(QPen(kHeadingYellow, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kHeadingYellow);
    painter.drawPolygon(triangle);
    // The exclamation mark.
    painter.setPen(QPen(kPlate, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(centre.x(), centre.y() - h / 2.0 + 4.5),
                     QPointF(centre.x(), centre.y() + h / 2.0 - 4.5));
    painter.drawPoint(QPointF(centre.x(), centre.y() + h / 2.0 - 2.2));
}

// A black window with a white outline, two pixels wide, drawn crisp on whole pixels.
void DrawBlackWindow(QPainter& painter, const QRect& window) {
    painter.fillRect(window, QColor(235, 235, 235));
    painter.fillRect(window.adjusted(2, 2, -2, -2), QColor(4, 4, 4));
}

void DrawLowerSection(QPainter& painter) {
    const double heading_y = 236.0;
    painter.setFont(PanelFont(13, true, false));
    const QFontMetricsF metrics(painter.font());

    // THERMO FEN with the warning sign in front of it.
    const QString thermo = QStringLiteral("THERMO FEN");
    const double triangle_size = 16.0;
    const double gap = 6.0;
    const double total = triangle_size + gap + metrics.horizontalAdvance(thermo);
    const double start = QRectF(kThermoWindow).center().x() - total / 2.0;
    DrawWarningTriangle(painter, QPointF(start + triangle_size / 2.0, heading_y - 0.5),
                        triangle_size);
    painter.setPen(kHeadingOrange);
    DrawTextFrom(painter, start + triangle_size + gap, heading_y, thermo);

    painter.setPen(kHeadingYellow);
    DrawCentredText(painter, QPointF(QRectF(kPowerWindow).center().x(), heading_y),
                    QStringLiteral("POWER"));
    painter.setPen(kHeadingOrange);
    DrawCentredText(painter, QPointF(QRectF(kSolderWindow).center().x(), heading_y),
                    QStringLiteral("SOLDER"));

    DrawBlackWindow(painter, kThermoWindow);
    DrawBlackWindow(painter, kPowerWindow);
    DrawBlackWindow(painter, kSolderWindow);
}

}  // namespace

QImage DrawPanelPicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(kPlate);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // A faint vertical sheen on the plate, as on brushed, anodised metal.
    QLinearGradient sheen(0.0, 0.0, 0.0, kPictureHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 6));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 6));
    painter.fillRect(image.rect(), sheen);

    const double inset = 11.5;
    DrawScrew(painter, QPointF(inset, inset));
    DrawScrew(painter, QPointF(kPictureWidth - inset, inset));
    DrawScrew(painter, QPointF(inset, kPictureHeight - inset));
    DrawScrew(painter, QPointF(kPictureWidth - inset, kPictureHeight - inset));

    DrawSideLettering(painter);
    DrawChannelHeadings(painter);
    DrawField(painter);
    DrawDisplayWindow(painter);
    DrawTopRow(painter);
    DrawSideRamps(painter);
    DrawBottomRow(painter);
    DrawLowerSection(painter);

    painter.end();
    return image;
}

}  // namespace panel
