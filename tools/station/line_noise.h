// Garbage bytes a noisy line puts in front of a reply. They are never the end byte nor a
// letter a reply starts with, so they only shift positions.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace station {

class LineNoise {
  public:
    explicit LineNoise(std::uint32_t seed) : engine_(seed) {}

    // 1 to 3 bytes; the same seed gives the same sequence on every run.
    std::vector<std::uint8_t> next();

  private:
    std::mt19937 engine_;
};

}  // namespace station
