// Round trip of one command against a station that answers at the real 19200-baud byte rate,
// divided by the time its bytes need on the wire (request frame, reply and end byte). What is
// left above 1 is the program's own delay in writing, noticing bytes and ending its wait.

#include <QApplication>
#include <cstdio>
#include <vector>

#include "bench_common.h"
#include "link/exchange.h"
#include "link/protocol.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/mf.h"

namespace {

constexpr int kRounds = 40;
constexpr double kGoalRatio = 1.05;

struct Command {
    const char* name;
    QByteArray payload;
    int replyBytes;  // without the end byte
};

bool NoAnswer(const MF& mf) {
    return mf.ComPRT->text().startsWith(texts::kNoAnswer) || mf.state.answerFlag != kAnswered;
}

void Run(MF& mf, const Command& command) {
    const int wireBytes = int(protocol::Frame(command.payload).size()) + command.replyBytes + 1;
    const double wire = bench::WireSeconds(wireBytes);
    std::vector<double> ratios;
    int failures = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double start = bench::WallSeconds();
        sub_main::SendCommand(mf, command.payload);
        const double took = bench::WallSeconds() - start;
        if (NoAnswer(mf)) {
            ++failures;
            continue;
        }
        ratios.push_back(took / wire);
    }
    std::printf(
        "round_trip %s: median %.3f, worst %.3f of the wire time %.2f ms (%d bytes); median "
        "%.2f ms; %d of %d without answer (goal <= %.2f)\n",
        command.name, bench::Median(ratios), bench::Worst(ratios), wire * 1e3, wireBytes,
        bench::Median(ratios) * wire * 1e3, failures, kRounds, kGoalRatio);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::ConfigFolder config;
    if (!config.IsValid()) bench::Fail("round_trip", "no temporary folder");
    QApplication app(argc, argv);

    bench::Station station(config.PortLink(1),
                           {QStringLiteral("--real-rate"), QStringLiteral("--frozen")});
    if (!station.Ready()) bench::Fail("round_trip", "the simulated station did not start");

    MF mf;
    mf.show();
    QApplication::processEvents();
    mf.COMPORT->setCurrentIndex(0);
    sub_main::OpenPort(mf);
    if (!mf.MSComm1->IsOpen()) bench::Fail("round_trip", "COM1 did not open");
    if (NoAnswer(mf)) bench::Fail("round_trip", "the station did not answer the connect request");

    Run(mf, {"connect \"M\"", protocol::ConnectRequest(), 2});
    Run(mf, {"telemetry \"V\"", protocol::TelemetryRequest(), 42});
    return 0;
}
