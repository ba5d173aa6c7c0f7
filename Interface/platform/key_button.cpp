#include "platform/key_button.h"

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

void KeyButton::SetBackColors(QColor normal, QColor move) {
    normal_ = normal;
    move_ = move;
    ApplyColor(false);
}

void KeyButton::enterEvent(QEnterEvent* event) {
    ApplyColor(true);
    QPushButton::enterEvent(event);
}

void KeyButton::leaveEvent(QEvent* event) {
    ApplyColor(false);
    QPushButton::leaveEvent(event);
}

void KeyButton::ApplyColor(bool pointerOver) {
    if (!normal_) return;
    const QColor c = pointerOver ? *move_ : *normal_;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; "
                                 "border-radius: 3px; }")
                      .arg(c.name(), c.lighter(160).name()));
}
