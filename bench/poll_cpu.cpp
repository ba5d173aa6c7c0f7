// CPU used while polling the simulated station every 1.5 s for a minute, as a share of one
// core.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "bench_common.h"
#include "link/exchange.h"
#include "platform/port_list.h"
#include "shell/mf.h"

namespace {

constexpr double kSeconds = 60;
constexpr double kGoalPercent = 1;

}  // namespace

int main(int argc, char** argv) {
    bench::ConfigFolder config;
    QApplication app(argc, argv);
    bench::Station station(config.PortLink(1), {});
    if (!station.Ready()) bench::Fail("poll_cpu", "the simulated station did not start");

    MF mf;
    mf.show();
    mf.COMPORT->setCurrentIndex(0);
    sub_main::OpenPort(mf);
    mf.ShagGRAF->setText(QStringLiteral("1"));  // 60 s at 1.5 s: 40 samples, inside the chart

    const double wall0 = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
    mf.Check1->click();  // the default period, 1500 ms
    QEventLoop loop;
    QTimer::singleShot(int(kSeconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    mf.Check1->click();
    const double wall = bench::WallSeconds() - wall0, cpu = bench::ProcessCpuSeconds() - cpu0;
    std::printf(
        "poll_cpu: %.2f%% of one core while polling every 1.5 s for %.0f s (cpu %.0f ms, "
        "%d samples) (goal < %.0f%%)\n",
        100 * cpu / wall, wall, cpu * 1e3, int(mf.state.plotPosition), kGoalPercent);
    return 0;
}
