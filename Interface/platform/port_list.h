#pragma once
// COMPORT: the port selector. Each entry's tool tip names the device behind it, looked up
// afresh whenever the list opens or a tool tip is asked for, so that a plugged-in adapter
// shows at once and the window does not scan the system's ports while it starts.

#include <QComboBox>

class PortList : public QComboBox {
    Q_OBJECT
  public:
    explicit PortList(QWidget* parent = nullptr);
    void RefreshDevices();
    void showPopup() override;

  protected:
    bool event(QEvent* event) override;
};
