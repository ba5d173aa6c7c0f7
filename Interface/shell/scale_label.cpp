/*
 * Draws the label's space-separated numbers as a right-aligned column, one number per band of 150
 * / 15 = 10 pixels.
 */
#include "shell/scale_label.h"

#include <QPainter>

#include "shell/twips.h"

double ScaleLabel::LineCentre(int line) const {
    const double pitch = double(kLineTwips) / twips::kPerPixel;
    return pitch * line + pitch / 2;
}

void ScaleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const double pitch = double(kLineTwips) / twips::kPerPixel;
    const QStringList numbers = text().split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < numbers.size(); ++i) {
        const QRectF line(0, pitch * i, width(), pitch);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, numbers[i]);
    }
}
