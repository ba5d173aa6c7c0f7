#pragma once
// MSComm1: the serial port as the station link uses it. It delivers one notification per
// received byte (kind 2, a read then takes that one byte), keeps the system's reason when a
// port cannot be opened, and when the device vanishes (a pulled adapter) closes the port once,
// from the event loop, and reports the loss.

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

class SerialPort : public QObject {
    Q_OBJECT
  public:
    // Kinds of notification.
    enum Event {
        kEvSend = 1,
        kEvReceive = 2,
        kEvCts = 3,
        kEvDsr = 4,
        kEvCd = 5,
        kEvRing = 6,
        kEvEof = 7,
        kEvError = 1000
    };

    explicit SerialPort(QObject* parent = nullptr);

    int PortNumber() const { return portNumber_; }
    void SetPortNumber(int n) { portNumber_ = n; }
    bool IsOpen() const { return port_.isOpen(); }

    // Opens the device behind the port number at 19200 baud, 8 data bits, no parity, one stop
    // bit, DTR on. On failure OpenFailure() tells why.
    bool Open();
    void Close();
    // Writes a byte string in one call; false when the port refuses it.
    bool Write(const QByteArray& bytes);

    // The kind of the notification being delivered.
    int CommEvent() const { return event_; }
    // The pending input: at most one byte.
    QByteArray Input();

    // The device and the system's reason when the last Open failed.
    QString OpenFailure() const { return failure_; }

  signals:
    void OnComm();
    // The device went away under an open port; the port is closed by now.
    void Lost();

  private:
    void Deliver();
    void PortError(QSerialPort::SerialPortError error);
    QString DescribeFailure(QSerialPort::SerialPortError error) const;

    QSerialPort port_;
    int portNumber_ = 1;
    int event_ = 0;
    QByteArray pending_;  // received bytes; those before head_ have been read
    qsizetype head_ = 0;
    QString device_;
    QString failure_;
    bool lossPending_ = false;
};
