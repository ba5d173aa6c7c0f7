#pragma once
// The window's state that lives outside its fields.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

// Values of the answer flag on which a waiting command ends.
enum AnswerFlag : int16_t {
    kAwaiting = 0,  // no answer yet (or a telemetry reply failed its checksum)
    kAnswered = 1,  // a recognised answer arrived
    kShutdown = 2,  // the window is closing: every wait ends, for good
};

struct SharedState {
    // Telemetry slots 0..19 (four sources, five values each) and slot 20, the instrument.
    std::array<int16_t, 21> telemetry{};
    int16_t answerFlag = kAwaiting;
    int32_t ticks = 0;           // 500 ms ticks of Timer1 while a command waits
    int32_t waiting = 0;         // commands waiting for their answer, nested ones included
    bool polling = false;        // a poll is running, its wait and its messages included
    bool pollFollowing = false;  // the next poll is already queued to follow at once
    QByteArray replyBuffer;      // bytes received since the last end byte

    int16_t plotPosition = 0;  // logical X at which the next poll draws
    struct LastPlotted {
        int16_t x = 0;
        std::array<int16_t, 5> trace{};
        int16_t instrument = 0;
    } last;

    int16_t markCount = 0;
    int16_t lastMarkPosition = 0;
    std::vector<std::array<int16_t, 6>> marks;  // row 0 is never written

    // The second test pattern's growth value and random walk (V0 to V4).
    std::array<float, 5> testPattern{};
    // The test patterns' pseudo-random source, never seeded: the same sequence every run.
    std::mt19937 random;
    // Uniform in [0, 1).
    double Rnd() { return double(random() >> 8) * (1.0 / 16777216.0); }
};
