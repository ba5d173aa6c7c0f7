// Command line of the simulated station.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace station {

struct Options {
    std::string linkPath;      // --link: where the symbolic link to the slave device goes
    std::string logPath;       // --log: request log, empty when not wanted
    bool realRate = false;     // --real-rate: pace replies like a 19200-baud line
    bool silent = false;       // --silent: never reply
    bool badChecksum = false;  // --bad-checksum: spoil the telemetry checksum
    bool noise = false;        // --noise: line garbage before each reply
    bool frozen = false;       // --frozen: the thermal model never moves
    std::uint32_t seed = 1;    // --seed: pseudo-random source for noise
    int hangupAfter = 0;       // --hangup-after: vanish after this many requests, 0 = never
    int zizm = 0;              // --zizm: start value of the Z_IZM correction
    std::optional<std::vector<int>> telemetry;  // --telemetry: fixed 20 slot values
    bool help = false;                          // --help
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(int argc, char** argv);

const char* usageText();

}  // namespace station
