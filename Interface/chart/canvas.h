#pragma once
// GRAF, the chart canvas: a drawing surface with a logical scale, a background and drawing
// colour, a pen width that stays in force until changed, and a persistent image that every
// drawing goes into. Each drawing repaints only the rectangle it touched, so the cost of a
// drawing does not grow with what the chart already holds.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

class Canvas : public QWidget {
    Q_OBJECT
  public:
    // The canvas is made at its fixed size; the image is sized from it at once.
    Canvas(QWidget* parent, QSize size);

    void SetScale(float x1, float y1, float x2, float y2);
    void SetBackground(QColor color);
    void SetPenWidth(int16_t width);
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<QColor> color = {});
    void DrawPoint(float x, float y);
    float ScaleWidth() const { return x2_ - x1_; }
    float ScaleHeight() const { return y2_ - y1_; }
    // Outer width in the window's units (twips).
    int OuterWidth() const;
    void SetPersistent(bool on) { persistent_ = on; }
    QImage CopyImage() const { return image_; }

    int PenWidth() const { return penWidth_; }

    // Logical coordinates of a pixel position on the canvas, and the pixel of a logical point.
    QPointF ToLogical(QPointF pixel) const;
    QPoint PixelOf(float x, float y) const;

  signals:
    void PointerMoved(QPointF logical);
    void MouseDown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPointF ToPixel(float x, float y) const;
    void FillSpan(QPoint a, QPoint b, QRgb color);

    QImage image_;
    float x1_ = 0, y1_ = 600, x2_ = 750, y2_ = 0;
    QColor background_;
    QColor foreground_ = Qt::black;
    int penWidth_ = 1;
    bool persistent_ = true;
};
