/*
 * Splits a byte stream into frames: it hunts for the start byte, reads the next byte as the
 * payload length, then collects that many payload bytes and queues the finished frame for next to
 * hand out in arrival order. Bytes seen while hunting are counted as stray. State carries over
 * between feed calls, so one frame may arrive over several calls.
 */
#include "frame_reader.h"

#include <utility>

namespace station {

void FrameReader::feed(const std::uint8_t* data, std::size_t size, std::int64_t nowNs) {
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        switch (state_) {
            case State::Hunting:
                if (byte != kFrameStart) {
                    ++stray_;
                    break;
                }
                // Each frame keeps all of its wire bytes, start and length bytes included, plus
                // the time its start byte arrived.
                partial_ = Frame{};
                partial_.wire.push_back(byte);
                partial_.firstByteNs = nowNs;
                state_ = State::Length;
                break;
            case State::Length:
                partial_.wire.push_back(byte);
                expected_ = byte;
                // A length of zero completes the frame at once, with no payload.
                if (expected_ == 0) {
                    ready_.push_back(std::move(partial_));
                    state_ = State::Hunting;
                } else {
                    state_ = State::Payload;
                }
                break;
            case State::Payload:
                partial_.wire.push_back(byte);
                if (partial_.payloadSize() == expected_) {
                    ready_.push_back(std::move(partial_));
                    state_ = State::Hunting;
                }
                break;
        }
    }
}

bool FrameReader::next(Frame& frame) {
    if (ready_.empty()) return false;
    frame = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

}  // namespace station
