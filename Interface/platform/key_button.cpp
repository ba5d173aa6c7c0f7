/*
 * A push button that, once SetBackColors is called, paints itself as a rounded face in its own
 * colour. It switches to the second colour while the pointer is over it and darkens while pressed.
 * It draws no text in that mode.
 */
#include "platform/key_button.h"

#include <QPainter>

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

void KeyButton::SetBackColors(QColor normal, QColor move) {
    normal_ = normal;
    move_ = move;
    update();
}

void KeyButton::enterEvent(QEnterEvent* event) {
    pointerOver_ = true;
    update();
    QPushButton::enterEvent(event);
}

void KeyButton::leaveEvent(QEvent* event) {
    pointerOver_ = false;
    update();
    QPushButton::leaveEvent(event);
}

void KeyButton::paintEvent(QPaintEvent* event) {
    if (!normal_) {
        QPushButton::paintEvent(event);
        return;
    }
    // A key in its own colours: a rounded face, a lighter rim, sunk while pressed.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // SetBackColors sets both colours together, so move_ is present whenever normal_ is.
    const QColor face = pointerOver_ ? *move_ : *normal_;
    painter.setPen(QPen(isDown() ? face.darker(150) : face.lighter(170), 1));
    painter.setBrush(isDown() ? face.darker(130) : face);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}
