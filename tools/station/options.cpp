/*
 * Turns the command line into Options in one left-to-right pass. Each argument is matched by name,
 * with its value taken either after '=' or from the next argument, and numbers are parsed whole
 * and range-checked by parseNumber. Parsing stops at the first error, which ParseResult carries as
 * text while options keeps whatever was set so far. --telemetry fills a 20-slot table and also
 * switches on frozen, and --link is required unless help was asked for.
 */
#include "options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace station {

namespace {

// from_chars must consume the whole text and accepts no spaces or plus sign: '12x' and ' 5' fail,
// while '-1' parses and then fails a range that starts at 0.
bool parseNumber(std::string_view text, long long low, long long high, long long& out) {
    if (text.empty()) return false;
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    if (value < low || value > high) return false;
    out = value;
    return true;
}

bool parseTelemetry(std::string_view text, std::vector<int>& slots, std::string& error) {
    // All 20 slots start at zero, so '5,7' sets slots 0 and 1 and leaves the other 18 at zero.
    slots.assign(20, 0);
    std::size_t index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // The count is checked before parsing, so a 21st item is rejected even when it is a valid
        // number.
        if (index >= slots.size()) {
            error = "--telemetry takes at most 20 values";
            return false;
        }
        long long value = 0;
        // Empty items fail here as well: an empty text, '1,,2' and a trailing comma all give an
        // error.
        if (!parseNumber(item, 0, 25099, value)) {
            error = "--telemetry value '" + std::string(item) + "' is not a number 0..25099";
            return false;
        }
        slots[index++] = static_cast<int>(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

const char* usageText() {
    return "Usage: calidra-station --link PATH [options]\n"
           "Simulated four-channel soldering station on a pseudo-terminal.\n"
           "Prints the slave device path on stdout once it is ready.\n"
           "\n"
           "  --link PATH          publish a symbolic link to the slave device at PATH (required)\n"
           "  --real-rate          pace requests and replies like a 19200-baud line\n"
           "  --silent             never reply (requests are still logged)\n"
           "  --bad-checksum       telemetry replies carry a wrong checksum\n"
           "  --noise              send 1..3 harmless garbage bytes before each reply\n"
           "  --seed N             seed of the garbage bytes (default 1)\n"
           "  --frozen             stop the thermal model at its start state\n"
           "  --telemetry a,b,...  fixed values of telemetry slots 0..19 (implies --frozen)\n"
           "  --hangup-after N     vanish like an unplugged adapter after the N-th request\n"
           "  --log FILE           append every request frame as hex bytes to FILE\n"
           "  --zizm N             start value of the Z_IZM correction (0..9999)\n"
           "  --help               print this text\n";
}

ParseResult parseOptions(int argc, char** argv) {
    ParseResult result;
    Options& options = result.options;
    std::string& error = result.error;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only double-dash arguments are split at the first '='; '-h=1' is not split and ends as
        // an unknown option.
        if (arg.starts_with("--")) {
            const std::size_t eq = arg.find('=');
            if (eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }

        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = std::string(name) + " takes no value";
                return;
            }
            target = true;
        };
        // Without an inline value the next argument is consumed whatever it looks like, so '--link
        // --silent' links to a path named '--silent'.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        auto number = [&](long long low, long long high, long long& out) {
            const auto text = value();
            if (!text) return;
            if (!parseNumber(*text, low, high, out)) {
                error = std::string(name) + " needs a number " + std::to_string(low) + ".." +
                        std::to_string(high) + ", got '" + std::string(*text) + "'";
            }
        };

        long long n = 0;
        // A repeated option simply overwrites its earlier value; the last one wins.
        if (name == "--help" || name == "-h") {
            flag(options.help);
        } else if (name == "--link") {
            if (const auto text = value()) {
                // '--link=' yields an empty inline value and is refused here rather than later as
                // a missing link.
                if (text->empty()) {
                    error = "--link needs a path";
                } else {
                    options.linkPath = std::string(*text);
                }
            }
        } else if (name == "--log") {
            if (const auto text = value()) {
                if (text->empty()) {
                    error = "--log needs a path";
                } else {
                    options.logPath = std::string(*text);
                }
            }
        } else if (name == "--real-rate") {
            flag(options.realRate);
        } else if (name == "--silent") {
            flag(options.silent);
        } else if (name == "--bad-checksum") {
            flag(options.badChecksum);
        } else if (name == "--noise") {
            flag(options.noise);
        } else if (name == "--frozen") {
            flag(options.frozen);
        } else if (name == "--seed") {
            number(0, 0xFFFFFFFFLL, n);
            options.seed = static_cast<std::uint32_t>(n);
        } else if (name == "--hangup-after") {
            number(1, 1000000000LL, n);
            options.hangupAfter = static_cast<int>(n);
        } else if (name == "--zizm") {
            number(0, 9999, n);
            options.zizm = static_cast<int>(n);
        } else if (name == "--telemetry") {
            if (const auto text = value()) {
                std::vector<int> slots;
                if (parseTelemetry(*text, slots, error)) {
                    options.telemetry = std::move(slots);
                    options.frozen = true;
                }
            }
        } else {
            error = "unknown option '" + std::string(arg) + "'";
        }
        // Any error ends the scan at once, so later arguments are never looked at.
        if (!error.empty()) return result;
    }

    // This check runs only after every argument has been read, so '--help' anywhere on the line
    // exempts the call from needing --link.
    if (!options.help && options.linkPath.empty()) error = "--link PATH is required";
    return result;
}

}  // namespace station
