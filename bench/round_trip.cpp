// Round trip of one command against a station that answers at the real 19200-baud byte rate,
// divided by the time its bytes need on the wire (request frame, reply and end byte). What is
// left above 1 is delay: the program's own (writing, noticing bytes, ending its wait) and that
// of the line itself (the pseudo-terminal, the station waking up to pace its bytes). The
// latter is shown first as the floor: a plain blocking client timed on the same station.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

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

int WireBytes(const Command& command) {
    return int(protocol::Frame(command.payload).size()) + command.replyBytes + 1;
}

void PrintRatios(const char* who, const Command& command, const std::vector<double>& ratios,
                 int failures) {
    const double wire = bench::WireSeconds(WireBytes(command));
    std::printf(
        "round_trip %s %s: median %.3f, worst %.3f of the wire time %.2f ms (%d bytes); median "
        "%.2f ms; %d of %d without answer (goal <= %.2f)\n",
        who, command.name, bench::Median(ratios), bench::Worst(ratios), wire * 1e3,
        WireBytes(command), bench::Median(ratios) * wire * 1e3, failures, kRounds, kGoalRatio);
    std::fflush(stdout);
}

// The same exchanges through a bare descriptor: write the frame, block until the end byte.
// Whatever this takes beyond the wire time is not the program's.
bool RunFloor(const QString& device, const Command& command) {
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) return false;
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B19200);
    ::tcsetattr(fd, TCSANOW, &tio);
    const QByteArray frame = protocol::Frame(command.payload);
    const double wire = bench::WireSeconds(WireBytes(command));
    std::vector<double> ratios;
    int failures = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double start = bench::WallSeconds();
        bool answered = ::write(fd, frame.constData(), size_t(frame.size())) == frame.size();
        for (unsigned char byte = 0; answered && byte != protocol::kEndByte;) {
            pollfd in{fd, POLLIN, 0};
            answered = ::poll(&in, 1, 3000) == 1 && ::read(fd, &byte, 1) == 1;
        }
        const double took = bench::WallSeconds() - start;
        if (answered)
            ratios.push_back(took / wire);
        else
            ++failures;
    }
    ::close(fd);
    PrintRatios("floor", command, ratios, failures);
    return true;
}

bool NoAnswer(const MF& mf) {
    return mf.ComPRT->text().startsWith(texts::kNoAnswer) || mf.state.answerFlag != kAnswered;
}

void Run(MF& mf, const Command& command) {
    const double wire = bench::WireSeconds(WireBytes(command));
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
    PrintRatios("program", command, ratios, failures);
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::ConfigFolder config;
    if (!config.IsValid()) bench::Fail("round_trip", "no temporary folder");
    QApplication app(argc, argv);

    bench::Station station(config.PortLink(1),
                           {QStringLiteral("--real-rate"), QStringLiteral("--frozen")});
    if (!station.Ready()) bench::Fail("round_trip", "the simulated station did not start");

    const Command connect{"connect \"M\"", protocol::ConnectRequest(), 2};
    const Command telemetry{"telemetry \"V\"", protocol::TelemetryRequest(), 42};
    if (!RunFloor(station.Device(), connect) || !RunFloor(station.Device(), telemetry))
        bench::Fail("round_trip", "cannot open the station's device");

    MF mf;
    mf.show();
    QApplication::processEvents();
    mf.COMPORT->setCurrentIndex(0);
    sub_main::OpenPort(mf);
    if (!mf.MSComm1->IsOpen()) bench::Fail("round_trip", "COM1 did not open");
    if (NoAnswer(mf)) bench::Fail("round_trip", "the station did not answer the connect request");

    Run(mf, connect);
    Run(mf, telemetry);
    return 0;
}
