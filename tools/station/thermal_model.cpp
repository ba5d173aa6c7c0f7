#include "thermal_model.h"

#include <algorithm>
#include <cmath>

namespace station {

namespace {

constexpr double kAmbient = 25.0;

// Per source: default set temperature, heating gain (°C above ambient per PWM percent at
// steady state) and thermal time constant. With the controller below the channels settle
// within 30..60 s of a change, which is what a user polling every 1.5 s expects to watch.
struct Plant {
    int defaultSet;
    double gain;
    double timeConstant;  // s
};
constexpr std::array<Plant, kSourceCount> kPlants{{
    {320, 4.8, 12.0},  // soldering iron
    {300, 4.5, 10.0},  // hot-air gun
    {150, 2.5, 25.0},  // preheater
    {330, 4.8, 12.0},  // second soldering iron
}};

constexpr double kProportional = 1.0;   // PWM percent per °C of error
constexpr double kIntegralRate = 0.12;  // PWM percent per °C·s of error
constexpr double kStep = 0.02;          // s, integration step
constexpr double kLongestGap = 600.0;   // s; after that long every channel has settled anyway

int toSlotValue(double value) {
    return static_cast<int>(std::clamp(std::lround(value), 0L, 9999L));
}

}  // namespace

Telemetry ThermalModel::powerUpState() {
    return {235, 320, 1500, 100, 705,  // soldering iron
            327, 300, 4200, 15,  981,  // hot-air gun
            148, 150, 4900, 51,  444,  // preheater
            25,  330, 0,    100, 75};  // second soldering iron
}

ThermalModel::ThermalModel(bool frozen, const std::optional<Telemetry>& start, std::uint32_t seed,
                           std::int64_t nowNs)
    : frozen_(frozen),
      start_(start ? *start : powerUpState()),
      lastNs_(nowNs),
      noiseState_(seed * 2654435761u + 0x9E3779B9u) {
    if (noiseState_ == 0) noiseState_ = 1;
    loadStart();
}

void ThermalModel::loadStart() {
    for (int s = 0; s < kSourceCount; ++s) {
        Channel& channel = channels_[s];
        channel.temperature = start_[slotOf(s, kCurrent)];
        channel.setTemperature = start_[slotOf(s, kSet)];
        channel.integral = std::clamp(start_[slotOf(s, kIntegral)] / 100.0, 0.0, 100.0);
        channel.pwm = std::clamp(start_[slotOf(s, kPwm)], 0, 100);
    }
    forcedPwm_.reset();
    shown_ = start_;
}

Telemetry ThermalModel::sample(std::int64_t nowNs) {
    advance(nowNs);
    refresh();
    return shown_;
}

void ThermalModel::reset(std::int64_t nowNs) {
    loadStart();
    lastNs_ = nowNs;
}

void ThermalModel::forcePwm(int value, std::int64_t nowNs) {
    advance(nowNs);
    forcedPwm_ = std::clamp(value, 0, 100);
    refresh();
}

void ThermalModel::releasePwm(std::int64_t nowNs) {
    advance(nowNs);
    forcedPwm_.reset();
    refresh();
}

void ThermalModel::toggleHeater(Source source, std::int64_t nowNs) {
    advance(nowNs);
    Channel& channel = channels_[source];
    channel.setTemperature = channel.setTemperature > 0 ? 0 : kPlants[source].defaultSet;
    refresh();
}

void ThermalModel::changeSetTemperature(Source source, int delta, std::int64_t nowNs) {
    advance(nowNs);
    Channel& channel = channels_[source];
    const int ceiling = std::max(channel.setTemperature, 9999);
    channel.setTemperature = std::clamp(channel.setTemperature + delta, 0, ceiling);
    refresh();
}

void ThermalModel::advance(std::int64_t nowNs) {
    if (frozen_) return;
    const double elapsed = std::min(static_cast<double>(nowNs - lastNs_) * 1e-9, kLongestGap);
    lastNs_ = std::max(lastNs_, nowNs);
    if (elapsed <= 0) return;
    const int steps = static_cast<int>(std::ceil(elapsed / kStep));
    const double dt = elapsed / steps;
    for (int i = 0; i < steps; ++i)
        step(dt);
}

void ThermalModel::step(double dt) {
    for (int s = 0; s < kSourceCount; ++s) {
        Channel& channel = channels_[s];
        const Plant& plant = kPlants[s];
        if (forcedPwm_) {
            channel.pwm = *forcedPwm_;
        } else if (channel.setTemperature <= 0) {
            // Heater switched off: the controller rests and forgets its integral.
            channel.pwm = 0;
            channel.integral = 0;
        } else {
            const double error = channel.setTemperature - channel.temperature;
            const double demand = kProportional * error + channel.integral;
            channel.pwm = std::clamp(demand, 0.0, 100.0);
            // The integral only winds while its push is not lost in saturation.
            const bool windingUp = demand >= 100.0 && error > 0;
            const bool windingDown = demand <= 0.0 && error < 0;
            if (!windingUp && !windingDown) {
                channel.integral =
                    std::clamp(channel.integral + kIntegralRate * error * dt, 0.0, 100.0);
            }
        }
        const double target = kAmbient + plant.gain * channel.pwm;
        channel.temperature += (target - channel.temperature) * dt / plant.timeConstant;
    }
}

void ThermalModel::refresh() {
    if (frozen_) {
        // Time stands still: only the instant commands (keys, forced PWM) show.
        shown_ = start_;
        for (int s = 0; s < kSourceCount; ++s) {
            shown_[slotOf(s, kSet)] = channels_[s].setTemperature;
            if (forcedPwm_) shown_[slotOf(s, kPwm)] = *forcedPwm_;
        }
        return;
    }
    for (int s = 0; s < kSourceCount; ++s) {
        const Channel& channel = channels_[s];
        shown_[slotOf(s, kCurrent)] = toSlotValue(channel.temperature);
        shown_[slotOf(s, kSet)] = channel.setTemperature;
        shown_[slotOf(s, kIntegral)] = toSlotValue(channel.integral * 100.0);
        shown_[slotOf(s, kPwm)] = toSlotValue(forcedPwm_ ? *forcedPwm_ : channel.pwm);
        shown_[slotOf(s, kAdc)] = toSlotValue(channel.temperature * 3.0 + adcNoise());
    }
}

int ThermalModel::adcNoise() {
    // xorshift32: cheap and the same on every platform.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<int>(noiseState_ % 5) - 2;  // -2..+2
}

}  // namespace station
