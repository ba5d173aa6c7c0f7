/*
 * Maps port numbers to device paths. Resolve tries the comN link first, then the ordered list of
 * present serial devices. It fetches that list lazily into an optional held by the caller, so
 * DevicesForPorts scans the system at most once per call.
 */
#include "platform/port_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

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
        // Trailing digits become the number and the rest becomes the prefix. A name without digits
        // gets -1, so it sorts before numbered names with the same prefix. Pairs compare the
        // prefix first, so ttyUSB2 (2) comes before ttyUSB10 (10).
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

QString LinkFor(int n) {
    const QString link = LinkFolder() + QStringLiteral("/com%1").arg(n);
    // isSymLink also accepts a link whose target is missing, which exists() alone would reject.
    return QFileInfo(link).isSymLink() || QFileInfo::exists(link) ? link : QString();
}

// Port n's device; the system's serial devices are looked up, once, only when no link names
// the port.
QString Resolve(int n, std::optional<QStringList>& adapters) {
    if (n < 1) return {};
#ifdef Q_OS_WIN
    Q_UNUSED(adapters);
    return QStringLiteral("COM%1").arg(n);
#else
    if (const QString link = LinkFor(n); !link.isEmpty()) return link;
    if (!adapters) adapters = PresentAdapters();
    // Example: present ttyACM0, ttyUSB1 and ttyUSB0 are ordered as ttyUSB0, ttyUSB1, ttyACM0. Port
    // 3 is then /dev/ttyACM0 and port 4 is empty.
    if (n > adapters->size()) return {};
    return QStringLiteral("/dev/") + adapters->at(n - 1);
#endif
}

}  // namespace

QString DeviceForPort(int n) {
    std::optional<QStringList> adapters;
    return Resolve(n, adapters);
}

QStringList DevicesForPorts(int count) {
    std::optional<QStringList> adapters;
    QStringList devices;
    for (int n = 1; n <= count; ++n)
        devices << Resolve(n, adapters);
    return devices;
}

}  // namespace portnames
