/*
 * A combo box of ports COM1..COM10. Its item tool tips are refreshed from portnames before the
 * popup opens and before any tool tip shows.
 */
#include "platform/port_list.h"

#include <QEvent>

#include "platform/port_names.h"

PortList::PortList(QWidget* parent) : QComboBox(parent) {
    for (int n = 1; n <= 10; ++n)
        addItem(QStringLiteral("COM%1").arg(n));
}

void PortList::RefreshDevices() {
    const QStringList devices = portnames::DevicesForPorts(count());
    for (int i = 0; i < count(); ++i) {
        // DevicesForPorts returns one entry per port, so index i is in range; an empty entry means
        // no device.
        const QString& device = devices[i];
        setItemData(i, device.isEmpty() ? QStringLiteral("Устройство не найдено") : device,
                    Qt::ToolTipRole);
    }
    setToolTip(itemData(currentIndex(), Qt::ToolTipRole).toString());
}

void PortList::showPopup() {
    RefreshDevices();
    QComboBox::showPopup();
}

bool PortList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) RefreshDevices();
    return QComboBox::event(event);
}
