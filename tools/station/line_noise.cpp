#include "line_noise.h"

#include "replies.h"

namespace station {

namespace {

bool harmless(std::uint8_t byte) {
    return byte != kReplyEnd && byte != 'O' && byte != 'K' && byte != 'V' && byte != 'Q' &&
           byte != 'k';
}

}  // namespace

std::vector<std::uint8_t> LineNoise::next() {
    // Raw engine output only: its sequence is fixed by the standard, distributions are not.
    const std::size_t count = 1 + engine_() % 3;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < count) {
        const auto byte = static_cast<std::uint8_t>(engine_() & 0xFF);
        if (harmless(byte)) bytes.push_back(byte);
    }
    return bytes;
}

}  // namespace station
