#pragma once
// Small helpers that make a member at its twips position with its inventory name, so that the
// building code reads line by line like the window's tables.

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "shell/colors.h"
#include "shell/control_array.h"
#include "shell/twips.h"

namespace factory {

template <class Widget, class... Args>
Widget* Make(QWidget* parent, const char* name, int left, int top, int width, int height,
             Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    twips::Place(widget, left, top, width, height);
    return widget;
}

template <class Widget, class... Args>
Widget* MakeIn(ControlArray<Widget>& array, int index, QWidget* parent, int left, int top,
               int width, int height, Args&&... args) {
    auto* widget = array.Add(index, new Widget(std::forward<Args>(args)..., parent));
    twips::Place(widget, left, top, width, height);
    return widget;
}

// Sets the text colour of a label, check box, frame or text field.
inline void SetTextColor(QWidget* widget, uint32_t bgr) {
    QPalette palette = widget->palette();
    const QColor color = BgrColor(bgr);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// A text field with its start text and, when given, its maximum length.
inline QLineEdit* Field(QLineEdit* field, const QString& text, int maxLength = 0) {
    if (maxLength > 0) field->setMaxLength(maxLength);
    // The fields are narrow: the text may use the inner margin too.
    field->setTextMargins(-2, 0, -2, 0);
    field->setText(text);
    return field;
}

}  // namespace factory
