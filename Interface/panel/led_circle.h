/*
 * A child widget that paints one disc with a 2-pixel black border, centred and sized by its
 * shorter side; the fill is fixed when the widget is built.
 */
#pragma once
// An indicator circle of the remote front panel: a filled circle with a border.

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <algorithm>

class LedCircle : public QWidget {
    Q_OBJECT
  public:
    LedCircle(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QColor Fill() const { return fill_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(fill_);
        // Subtracting 2 leaves one pixel on each side for the pen. A 20 x 18 widget gives d = 16,
        // drawn at (2, 1).
        const int d = std::min(width(), height()) - 2;
        painter.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
    }

  private:
    QColor fill_;
};
