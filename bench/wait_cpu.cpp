// CPU the program burns while a command waits for a station that never answers: the wait
// should sleep in the event loop, not spin. Shown as a share of one core over each wait.

#include <QApplication>
#include <cstdio>

#include "bench_common.h"
#include "link/exchange.h"
#include "link/protocol.h"
#include "platform/port_list.h"
#include "platform/port_names.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/mf.h"

namespace {

constexpr double kGoalPercent = 2.0;

struct WaitCost {
    double wall = 0;  // s
    double cpu = 0;   // s
};

template <typename F>
WaitCost Measure(F&& wait) {
    const double wall0 = bench::WallSeconds();
    const double cpu0 = bench::ProcessCpuSeconds();
    wait();
    return {bench::WallSeconds() - wall0, bench::ProcessCpuSeconds() - cpu0};
}

void Print(const char* what, const WaitCost& cost, const MF& mf) {
    const double share = cost.wall > 0 ? 100.0 * cost.cpu / cost.wall : 0;
    std::printf(
        "wait_cpu: %.2f%% of one core while waiting %.1f s for a silent station, %s (cpu %.1f ms; "
        "status \"%s\") (goal <= %.0f%%)\n",
        share, cost.wall, what, cost.cpu * 1e3, mf.ComPRT->text().toUtf8().constData(),
        kGoalPercent);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::ConfigFolder config;
    if (!config.IsValid()) bench::Fail("wait_cpu", "no temporary folder");
    QApplication app(argc, argv);

    bench::Station station(config.PortLink(1), {QStringLiteral("--silent")});
    if (!station.Ready()) bench::Fail("wait_cpu", "the simulated station did not start");

    MF mf;
    mf.show();
    QApplication::processEvents();
    mf.COMPORT->setCurrentIndex(0);

    // Opening the port sends the connect request and waits for its answer.
    const WaitCost open = Measure([&] { sub_main::OpenPort(mf); });
    if (!mf.MSComm1->IsOpen()) bench::Fail("wait_cpu", "COM1 did not open");
    Print("connect request on open", open, mf);

    const WaitCost telemetry =
        Measure([&] { sub_main::SendCommand(mf, protocol::TelemetryRequest()); });
    Print("telemetry request", telemetry, mf);

    // Opening looks up the port's device first; what that alone costs, to tell it apart from
    // the wait in the first figure.
    const WaitCost lookup = Measure([] { (void)portnames::DeviceForPort(1); });
    std::printf(
        "wait_cpu: looking up the device of COM1 takes %.1f ms of cpu in %.1f ms (part of "
        "the open above)\n",
        lookup.cpu * 1e3, lookup.wall * 1e3);
    return 0;
}
