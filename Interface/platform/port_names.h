#pragma once
// Which device a port number names. On Windows port n is "COMn". Elsewhere a symbolic link
// `comN` in the user's configuration folder `calidra/` names the device when it exists (the
// way one maps a DOS port name to a device); otherwise port n is the n-th serial device
// present, USB adapters first, then ACM adapters, then the others, each group by name.

#include <QString>
#include <QStringList>

namespace portnames {

// The folder that holds the comN links.
QString LinkFolder();

// The device that port number n names; empty when there is none.
QString DeviceForPort(int n);

// The devices of ports 1 to count, looked up in one pass.
QStringList DevicesForPorts(int count);

// Orders device names (without folder) the way port numbers count them.
QStringList OrderAdapters(QStringList names);

}  // namespace portnames
