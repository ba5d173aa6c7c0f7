#pragma once
// Message boxes with a text, an icon, a title and, where the system gave a reason, a detail
// text. They are modal and return when the user has closed them.

#include <QMessageBox>
#include <QString>

namespace msgbox {

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
          const QString& detail = {});

}  // namespace msgbox
