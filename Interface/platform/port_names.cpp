#include "platform/port_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <algorithm>

namespace portnames {

namespace {

int Group(const QString& name) {
    if (name.startsWith(QStringLiteral("ttyUSB"))) return 0;
    if (name.startsWith(QStringLiteral("ttyACM"))) return 1;
    return 2;
}

// Compares names with their trailing numbers read as numbers: ttyUSB2 before ttyUSB10.
bool NaturalLess(const QString& a, const QString& b) {
    auto split = [](const QString& s) {
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit())
            --i;
        return std::pair{s.left(i), s.mid(i).isEmpty() ? -1LL : s.mid(i).toLongLong()};
    };
    return split(a) < split(b);
}

}  // namespace

QString LinkFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/calidra");
}

QStringList OrderAdapters(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        if (Group(a) != Group(b)) return Group(a) < Group(b);
        return NaturalLess(a, b);
    });
    return names;
}

namespace {

QStringList PresentAdapters() {
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        names << info.portName();
    return OrderAdapters(names);
}

QString Resolve(int n, const QStringList& adapters) {
    if (n < 1) return {};
#ifdef Q_OS_WIN
    Q_UNUSED(adapters);
    return QStringLiteral("COM%1").arg(n);
#else
    const QString link = LinkFolder() + QStringLiteral("/com%1").arg(n);
    if (QFileInfo(link).isSymLink() || QFileInfo::exists(link)) return link;
    if (n > adapters.size()) return {};
    return QStringLiteral("/dev/") + adapters[n - 1];
#endif
}

}  // namespace

QString DeviceForPort(int n) {
    return Resolve(n, PresentAdapters());
}

QStringList DevicesForPorts(int count) {
    const QStringList adapters = PresentAdapters();
    QStringList devices;
    for (int n = 1; n <= count; ++n)
        devices << Resolve(n, adapters);
    return devices;
}

}  // namespace portnames
