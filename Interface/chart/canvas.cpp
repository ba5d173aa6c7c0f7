/*
 * A fixed-size widget that draws into a persistent QImage and repaints from it. Logical
 * coordinates from SetScale map through ToPixel onto pixel centres. DrawLine clips a segment to a
 * margin around the image, then either fills thin level or upright runs straight into the pixels
 * or strokes the segment with QPainter. DrawPoint stamps a disc, and SetBackground erases
 * everything.
 */
#include "chart/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/colors.h"
#include "shell/twips.h"

namespace {

// Cuts the segment to the rectangle r (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    // t0 and t1 bound the visible part of a + t(b - a); each pair p, q stands for one edge: left,
    // right, top, bottom.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly outside when q < 0, otherwise this edge
        // cuts nothing.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // p < 0 enters and raises t0, p > 0 leaves and lowers t1. For example, a = (-10, 5), b =
        // (10, 5) against left 0 gives t = 0.5, moving a to (0, 5).
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx * t0, dy * t0);
    b = start + QPointF(dx * t1, dy * t1);
    return true;
}

}  // namespace

Canvas::Canvas(QWidget* parent, QSize size)
    : QWidget(parent),
      image_(size, QImage::Format_RGB32),
      background_(BgrColor(colors::kChartBack)) {
    setFixedSize(size);
    // paintEvent covers its whole rectangle from the image, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    image_.fill(background_);
}

int Canvas::OuterWidth() const {
    return width() * twips::kPerPixel;
}

void Canvas::SetScale(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void Canvas::SetBackground(QColor color) {
    background_ = color;
    image_.fill(color);
    update();
}

void Canvas::SetPenWidth(int16_t width) {
    penWidth_ = std::max<int>(1, width);
}

// The logical area maps onto the pixel centres from the first to the last row and column, so
// that lines at the scale's edges stay visible.
QPointF Canvas::ToPixel(float x, float y) const {
    // With the default scale 0, 600, 750, 0, x = 0 lands on column 0 and x = 750 on the last
    // column, while y = 600 lands on the top row, so y grows upwards.
    const double px = (double(x) - x1_) * (image_.width() - 1) / (double(x2_) - x1_);
    const double py = (double(y) - y1_) * (image_.height() - 1) / (double(y2_) - y1_);
    return {px, py};
}

QPointF Canvas::ToLogical(QPointF pixel) const {
    const double x = x1_ + pixel.x() * (double(x2_) - x1_) / (image_.width() - 1);
    const double y = y1_ + pixel.y() * (double(y2_) - y1_) / (image_.height() - 1);
    return {x, y};
}

QPoint Canvas::PixelOf(float x, float y) const {
    const QPointF p = ToPixel(x, y);
    return QPoint(int(std::round(p.x())), int(std::round(p.y())));
}

void Canvas::DrawLine(float x1, float y1, float x2, float y2, std::optional<QColor> color) {
    QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
    // A degenerate scale divides by zero and yields infinities or NaN; such a line is dropped.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return;
    // Clipping to an area slightly wider than the pen keeps caps at the edges whole, and far-off
    // points never reach QPainter.
    const double margin = penWidth_ + 2;
    const QRectF area(-margin, -margin, image_.width() + 2 * margin, image_.height() + 2 * margin);
    if (!ClipSegment(a, b, area)) return;
    // Rounded ends make the level or upright test below exact.
    a = QPointF(std::round(a.x()), std::round(a.y()));
    b = QPointF(std::round(b.x()), std::round(b.y()));
    if (penWidth_ == 1 && (a.x() == b.x() || a.y() == b.y())) {
        // A thin level or upright line (the grid, a vertical stroke): its pixels directly.
        FillSpan(a.toPoint(), b.toPoint(), color.value_or(foreground_).rgb());
    } else {
        QPainter painter(&image_);
        QPen pen(color.value_or(foreground_), penWidth_, Qt::SolidLine,
                 penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(a, b);
    }
    // The repainted rectangle is grown by the pen width plus one to cover the stroke's width and
    // caps.
    const int grow = penWidth_ + 1;
    update(QRectF(a, b).normalized().toAlignedRect().adjusted(-grow, -grow, grow, grow));
}

void Canvas::FillSpan(QPoint a, QPoint b, QRgb color) {
    // The span is clipped to the image. Rows are written as 32-bit pixels, since the image is made
    // as Format_RGB32, stepping by bytesPerLine in case rows are padded.
    const QRect span = QRect(a, b).normalized() & image_.rect();
    if (span.isEmpty()) return;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = span.top(); y <= span.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + span.left(), line + span.right() + 1, color);
    }
}

void Canvas::DrawPoint(float x, float y) {
    const QPointF p = ToPixel(x, y);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    const double reach = penWidth_ + 1;
    if (p.x() < -reach || p.y() < -reach || p.x() > image_.width() + reach ||
        p.y() > image_.height() + reach)
        return;
    const QPoint centre(int(std::round(p.x())), int(std::round(p.y())));
    // A round dot of the pen width centred on the pixel: every pixel whose centre lies within
    // half the width of it (a single pixel at width 1).
    const double radius = penWidth_ / 2.0;
    // Width 3 gives radius 1.5 and a 3 x 3 box whose corners (distance 1.41) are all set. Width 4
    // gives a 5 x 5 box in which only pixels within distance 2 are set. The 1e-9 lets pixels
    // exactly on the radius count.
    const int reachPixels = penWidth_ / 2;
    const QRgb color = foreground_.rgb();
    const int top = std::max(0, centre.y() - reachPixels);
    const int bottom = std::min(image_.height() - 1, centre.y() + reachPixels);
    const int left = std::max(0, centre.x() - reachPixels);
    const int right = std::min(image_.width() - 1, centre.x() + reachPixels);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const double dy = y - centre.y();
        for (int x = left; x <= right; ++x) {
            const double dx = x - centre.x();
            if (dx * dx + dy * dy <= radius * radius + 1e-9) line[x] = color;
        }
    }
    const int grow = penWidth_ + 1;
    update(QRect(centre, centre).adjusted(-grow, -grow, grow, grow));
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved(ToLogical(event->position()));
    QWidget::mouseMoveEvent(event);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    QWidget::mousePressEvent(event);
}
