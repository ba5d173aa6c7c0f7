// Calidra: configures and monitors a soldering station over a serial port.

#include <QApplication>
#include <QStyleFactory>

#include "shell/mf.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("calidra"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    MF mf;
    mf.show();
    return app.exec();
}
