// What the station answers to each request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame_reader.h"
#include "thermal_model.h"

namespace station {

inline constexpr std::uint8_t kReplyEnd = 0xFB;

using Bytes = std::vector<std::uint8_t>;

// 'V', 20 base-100 pairs, checksum of the 40 data bytes, end byte. The checksum is never
// the end byte: when it would be, the ADC value of the second iron is moved by one.
// badChecksum sends a wrong checksum (still never the end byte).
Bytes telemetryReply(Telemetry slots, bool badChecksum);

class Replies {
  public:
    Replies(ThermalModel& model, bool badChecksum, int zizm);

    // The reply to one request frame, or nothing when the station stays quiet. note
    // explains a request that was ignored.
    std::optional<Bytes> answer(const Frame& frame, std::int64_t nowNs, std::string& note);

  private:
    std::optional<Bytes> pressKey(std::uint8_t code, std::int64_t nowNs);

    ThermalModel& model_;
    bool badChecksum_;
    // Correction table as the program last wrote it: 8 magnitudes, sign mask, Z_IZM pair.
    std::array<std::uint8_t, 11> corrections_{};
};

}  // namespace station
