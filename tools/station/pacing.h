// Puts replies on the line: all at once, or byte by byte at the pace of a 19200-baud wire.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frame_reader.h"

namespace station {

inline constexpr std::int64_t kBytesPerSecond = 1920;  // 19200 baud, 8N1: ten bits a byte

// Monotonic clock in nanoseconds, the clock clock_nanosleep waits on.
std::int64_t monotonicNs();

class ReplySender {
  public:
    ReplySender(int fd, bool realRate) : fd_(fd), realRate_(realRate) {}

    // Sends the reply to request. At the real rate the request is taken to have ended
    // len/1920 s after its first byte was read and reply byte j leaves (j+1)/1920 s after
    // that, or after the previous reply's last byte when the line is still busy.
    // whileWaiting runs between paced bytes so that incoming bytes keep their read times.
    // Returns false when the reply could not be delivered (nobody reads, or a stop request).
    bool send(const std::vector<std::uint8_t>& bytes, const Frame& request,
              const std::function<void()>& whileWaiting);

  private:
    bool writeAll(const std::uint8_t* data, std::size_t size);
    bool sleepUntil(std::int64_t deadlineNs);

    int fd_;
    bool realRate_;
    std::int64_t lineFreeNs_ = 0;  // when the last paced byte left
};

}  // namespace station
