// Polls a second with a 1 ms polling period against the simulated station sending at the real
// 19200-baud byte rate, beside the wire limit: 1920 bytes/s over the 46 bytes of a telemetry
// exchange (request 3, reply 42, end byte 1), 41.7 polls a second.

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "bench_common.h"
#include "link/exchange.h"
#include "platform/port_list.h"
#include "shell/mf.h"

namespace {

constexpr double kSeconds = 8;
constexpr double kGoal = 0.95;

}  // namespace

int main(int argc, char** argv) {
    bench::ConfigFolder config;
    QApplication app(argc, argv);
    const QString log = config.Path() + QStringLiteral("/station.log");
    bench::Station station(
        config.PortLink(1),
        {QStringLiteral("--real-rate"), QStringLiteral("--frozen"), QStringLiteral("--log"), log});
    if (!station.Ready()) bench::Fail("poll_rate", "the simulated station did not start");

    MF mf;
    mf.COMPORT->setCurrentIndex(0);
    sub_main::OpenPort(mf);
    mf.ShagGRAF->setText(QStringLiteral("0"));  // the chart never reaches its edge
    mf.Text6->setText(QStringLiteral("1"));

    auto telemetryFrames = [&log] {
        QFile file(log);
        int frames = 0;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                frames += line == "FC 01 56";
        return frames;
    };
    const int before = telemetryFrames();
    const double start = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
    mf.Check1->click();
    QEventLoop loop;
    QTimer::singleShot(int(kSeconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    mf.Check1->click();
    const double took = bench::WallSeconds() - start;
    const double cpu = bench::ProcessCpuSeconds() - cpu0;

    const int polls = telemetryFrames() - before;
    const double limit = bench::kWireBytesPerSecond / 46;
    const double rate = polls / took;
    std::printf(
        "poll_rate: %.1f polls/s with a 1 ms period over %.1f s (%d polls); wire limit "
        "%.1f/s; ratio %.3f (goal >= %.2f); program cpu %.0f%% of one core\n",
        rate, took, polls, limit, rate / limit, kGoal, 100 * cpu / took);
    return 0;
}
