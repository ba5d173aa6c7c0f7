// Cuts the byte stream from the program into request frames: 0xFC, length n, n payload bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace station {

inline constexpr std::uint8_t kFrameStart = 0xFC;

struct Frame {
    std::vector<std::uint8_t> wire;  // the whole frame as it came: start byte, length, payload
    std::int64_t firstByteNs = 0;    // monotonic time at which its first byte was read

    const std::uint8_t* payload() const { return wire.data() + 2; }
    std::size_t payloadSize() const { return wire.size() - 2; }
};

class FrameReader {
  public:
    // Takes bytes as they were read at monotonic time nowNs; a frame may span several calls.
    void feed(const std::uint8_t* data, std::size_t size, std::int64_t nowNs);

    // Hands out the next complete frame, oldest first.
    bool next(Frame& frame);

    // Bytes skipped because they arrived outside a frame.
    std::size_t strayBytes() const { return stray_; }

  private:
    enum class State { Hunting, Length, Payload };
    State state_ = State::Hunting;
    Frame partial_;
    std::size_t expected_ = 0;
    std::size_t stray_ = 0;
    std::deque<Frame> ready_;
};

}  // namespace station
