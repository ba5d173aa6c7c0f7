/*
 * Tests the port-name helpers: the order in which serial adapters are listed, and how a symbolic
 * link in the link folder becomes the device name for a port number.
 */
#include "platform/port_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(PortNames, AdaptersCountUsbFirstThenAcmThenTheRestEachByName) {
    const QStringList ordered = portnames::OrderAdapters(
        {"ttyS1", "ttyACM1", "ttyUSB10", "ttyS0", "ttyUSB2", "ttyACM0", "ttyAMA0"});
    EXPECT_EQ(ordered, (QStringList{"ttyUSB2", "ttyUSB10", "ttyACM0", "ttyACM1", "ttyAMA0", "ttyS0",
                                    "ttyS1"}));
}

TEST(PortNames, LinkInTheConfigFolderNamesThePort) {
    QDir().mkpath(portnames::LinkFolder());
    const QString link = portnames::LinkFolder() + "/com7";
    QFile::remove(link);
    ASSERT_TRUE(QFile::link("/dev/null", link));
    EXPECT_EQ(portnames::DeviceForPort(7), link);
    // DevicesForPorts is indexed from zero, so port 7 sits at index 6.
    EXPECT_EQ(portnames::DevicesForPorts(10).at(6), link);
    QFile::remove(link);
    EXPECT_NE(portnames::DeviceForPort(7), link);
    EXPECT_TRUE(portnames::DeviceForPort(0).isEmpty());
}
