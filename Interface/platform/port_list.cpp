#include "platform/port_list.h"

#include "platform/port_names.h"

PortList::PortList(QWidget* parent) : QComboBox(parent) {
    for (int n = 1; n <= 10; ++n)
        addItem(QStringLiteral("COM%1").arg(n));
    RefreshDevices();
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { setToolTip(itemData(index, Qt::ToolTipRole).toString()); });
}

void PortList::RefreshDevices() {
    const QStringList devices = portnames::DevicesForPorts(count());
    for (int i = 0; i < count(); ++i) {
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
