// calidra-station: a simulated four-channel soldering station on a pseudo-terminal.
// It prints the slave device path once ready and answers requests until SIGTERM/SIGINT.

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame_reader.h"
#include "line_noise.h"
#include "options.h"
#include "pacing.h"
#include "pty_link.h"
#include "replies.h"
#include "request_log.h"
#include "stop_signal.h"
#include "thermal_model.h"

namespace {

using namespace station;

constexpr int kIdlePollMs = 1000;

void complain(const std::string& text) {
    std::fprintf(stderr, "calidra-station: %s\n", text.c_str());
}

void pause(long milliseconds) {
    // Splits milliseconds into seconds and nanoseconds, e.g. 1500 gives {1, 500000000}; a sleep
    // cut short by a signal simply ends early.
    timespec delay{milliseconds / 1000, (milliseconds % 1000) * 1'000'000};
    ::nanosleep(&delay, nullptr);
}

// Before vanishing, give the program the chance to read the last reply: closing the master
// hangs the line up and throws away whatever is still queued for it.
void waitUntilProgramRead(const PtyLink& pty) {
    // The wait ends when the program has drained the slave queue, after two seconds at most, or on
    // a stop request.
    const std::int64_t giveUp = monotonicNs() + 2'000'000'000;
    pause(50);
    while (pty.unreadByProgram() > 0 && monotonicNs() < giveUp && !stopRequested())
        pause(5);
}

// Member order matters: model_ is built before replies_, which keeps a reference to it, and noise_
// gets the same seed as the model.
class Station {
  public:
    Station(const Options& options, PtyLink& pty, RequestLog& log)
        : options_(options),
          pty_(pty),
          log_(log),
          model_(options.frozen, startState(options), options.seed, monotonicNs()),
          replies_(model_, options.badChecksum, options.zizm),
          noise_(options.seed),
          sender_(pty.masterFd(), options.realRate) {}

    int run() {
        while (!stopRequested()) {
            // Watching the stop descriptor as well lets a signal wake poll at once instead of
            // after the one-second idle timeout.
            pollfd fds[2] = {{pty_.masterFd(), POLLIN, 0}, {stopWakeFd(), POLLIN, 0}};
            const int ready = ::poll(fds, 2, kIdlePollMs);
            if (ready < 0) {
                if (errno == EINTR) continue;
                complain(std::string("poll: ") + std::strerror(errno));
                return 1;
            }
            // On a timeout or a stop wake-up nothing is read; the loop goes back to its
            // stopRequested check.
            if (ready == 0 || fds[1].revents != 0) continue;
            if (fds[0].revents & POLLIN) {
                readAvailable();
            } else if (fds[0].revents != 0) {
                pause(50);  // cannot happen while the slave stays open; never spin on it
            }
            if (handleFrames()) return 0;
        }
        return 0;
    }

  private:
    // Telemetry slots start zeroed and take at most as many values as both sizes allow; without
    // --telemetry the model gets no start state.
    static std::optional<Telemetry> startState(const Options& options) {
        if (!options.telemetry) return std::nullopt;
        Telemetry slots{};
        std::copy_n(options.telemetry->begin(), std::min(options.telemetry->size(), slots.size()),
                    slots.begin());
        return slots;
    }

    void readAvailable() {
        std::uint8_t buffer[4096];
        while (true) {
            // The master is non-blocking, so reading loops until read reports EAGAIN or zero,
            // stamping each chunk with the time it was read.
            const ssize_t n = ::read(pty_.masterFd(), buffer, sizeof buffer);
            if (n > 0) {
                reader_.feed(buffer, static_cast<std::size_t>(n), monotonicNs());
                continue;
            }
            if (n < 0 && errno == EINTR && !stopRequested()) continue;
            return;  // EAGAIN: all read
        }
    }

    // Answers every complete frame; true when the station has to vanish now.
    bool handleFrames() {
        Frame frame;
        while (!stopRequested() && reader_.next(frame)) {
            log_.record(frame);
            std::string note;
            const auto reply = replies_.answer(frame, monotonicNs(), note);
            if (!note.empty()) complain(hexLine(frame) + ": " + note);
            if (reply && !options_.silent) {
                // With --silent, frames are still logged and still reach the model; only the reply
                // is dropped. Noise bytes go in front of the reply.
                Bytes out = options_.noise ? noise_.next() : Bytes{};
                out.insert(out.end(), reply->begin(), reply->end());
                // readAvailable runs between paced bytes, so requests that arrive during a slow
                // reply keep their true first-byte times.
                if (!sender_.send(out, frame, [this] { readAvailable(); })) {
                    if (!stopRequested()) complain(hexLine(frame) + ": reply not delivered");
                }
            }
            // Every frame counts, answered or ignored; with --hangup-after 3 the third frame is
            // handled, then the station waits for the program to read and vanishes.
            if (options_.hangupAfter > 0 && ++answered_ >= options_.hangupAfter) {
                waitUntilProgramRead(pty_);
                return true;
            }
        }
        return false;
    }

    const Options& options_;
    PtyLink& pty_;
    RequestLog& log_;
    ThermalModel model_;
    Replies replies_;
    LineNoise noise_;
    ReplySender sender_;
    FrameReader reader_;
    int answered_ = 0;
};

}  // namespace

// Exit status 2 means a bad command line or log file, 1 a failure to set up or to run the line.
int main(int argc, char** argv) {
    const ParseResult parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        complain(parsed.error);
        std::fprintf(stderr, "Try 'calidra-station --help'.\n");
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }

    std::string error;
    RequestLog log;
    // The log opens first, so a bad log path ends the run before any device or link exists.
    if (!options.logPath.empty() && !log.open(options.logPath, error)) {
        complain(error);
        return 2;
    }
    if (!installStopHandlers(error)) {
        complain(error);
        return 1;
    }

    PtyLink pty;
    if (!pty.open(error) || !pty.publish(options.linkPath, error)) {
        complain(error);
        return 1;
    }
    std::printf("%s\n", pty.slavePath().c_str());
    std::fflush(stdout);

    Station station(options, pty, log);
    const int status = station.run();
    // Both steps clear their state, so the PtyLink destructor repeating them later does nothing.
    pty.unpublish();
    pty.close();
    return status;
}
