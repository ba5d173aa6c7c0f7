#pragma once
// COMPORT: the port selector. Each entry's tool tip names the device behind it, looked up
// afresh whenever the list opens.

#include <QComboBox>

class PortList : public QComboBox {
    Q_OBJECT
  public:
    explicit PortList(QWidget* parent = nullptr);
    void RefreshDevices();
    void showPopup() override;
};
