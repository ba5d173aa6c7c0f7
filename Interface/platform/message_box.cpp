/*
 * Shows a modal message box with one OK button; an empty detail adds no detail text.
 */
#include "platform/message_box.h"

namespace msgbox {

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
          const QString& detail) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setDetailedText(detail);
    box.exec();
}

}  // namespace msgbox
