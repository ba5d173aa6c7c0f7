#include "platform/serial_port.h"

#include <unistd.h>
#include <QFileInfo>
#include <QTimer>
#include <cerrno>

#include "platform/port_names.h"

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (head_ > 0) {  // drop what has been read before taking more
            pending_.remove(0, head_);
            head_ = 0;
        }
        pending_ += port_.readAll();
        Deliver();
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::PortError);
}

bool SerialPort::Open() {
    failure_.clear();
    device_ = portnames::DeviceForPort(portNumber_);
    if (device_.isEmpty()) {
        failure_ = QStringLiteral("Устройство для COM%1 не найдено.").arg(portNumber_);
        return false;
    }
    if (port_.isOpen()) port_.close();
    port_.setPortName(device_);
    pending_.clear();
    head_ = 0;
    lossPending_ = false;
    if (!port_.open(QIODevice::ReadWrite)) {
        failure_ = DescribeFailure(port_.error());
        return false;
    }
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(0);
    port_.setDataTerminalReady(true);
    port_.clear(QSerialPort::Input);  // nothing left over from before this open counts
    return true;
}

QString SerialPort::DescribeFailure(QSerialPort::SerialPortError error) const {
    QString device = device_;
    const QFileInfo info(device_);
    if (info.isSymLink()) device += QStringLiteral(" -> ") + info.symLinkTarget();
    QString text = QStringLiteral("Устройство: %1\nПричина: %2").arg(device, port_.errorString());
    const QString target = QFileInfo(device_).canonicalFilePath();
    if (error == QSerialPort::PermissionError && !target.isEmpty()) {
        const QByteArray path = target.toLocal8Bit();
        if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
            const QString group = QFileInfo(target).group();
            text += QStringLiteral(
                        "\nНет прав на устройство: пользователь должен входить в "
                        "группу %1, владеющую им (например, dialout).")
                        .arg(group.isEmpty() ? QStringLiteral("dialout") : group);
        }
    }
    return text;
}

void SerialPort::Close() {
    pending_.clear();
    head_ = 0;
    if (port_.isOpen()) port_.close();
}

bool SerialPort::Write(const QByteArray& bytes) {
    if (!port_.isOpen()) return false;
    if (port_.write(bytes) != bytes.size()) return false;
    port_.flush();
    return port_.isOpen() && port_.error() != QSerialPort::WriteError &&
           port_.error() != QSerialPort::ResourceError;
}

QByteArray SerialPort::Input() {
    if (head_ >= pending_.size()) return {};
    return QByteArray(1, pending_[head_++]);
}

void SerialPort::Deliver() {
    // One notification per byte, in order. A handler that opens a nested event loop may
    // receive more bytes meanwhile; they queue behind and are delivered by the same loop.
    while (head_ < pending_.size() && port_.isOpen()) {
        const qsizetype before = head_;
        event_ = kEvReceive;
        emit OnComm();
        if (head_ == before) break;  // nobody read: wait for the next arrival
    }
    if (head_ >= pending_.size()) {
        pending_.clear();
        head_ = 0;
    }
}

void SerialPort::PortError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || !port_.isOpen()) return;
    event_ = kEvError + int(error);
    emit OnComm();
    const bool vanished = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                          error == QSerialPort::WriteError;
    if (!vanished || lossPending_) return;
    // Qt repeats these errors in a tight loop while the port stays open: close it once, from
    // the event loop rather than inside this handler.
    lossPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!lossPending_) return;
        lossPending_ = false;
        pending_.clear();
        head_ = 0;
        if (port_.isOpen()) port_.close();
        emit Lost();
    });
}
