// The four heating channels of the station: a first-order plant under a PI controller each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace station {

inline constexpr int kSourceCount = 4;
inline constexpr int kValuesPerSource = 5;
inline constexpr int kSlotCount = kSourceCount * kValuesPerSource;

enum Source { kIron = 0, kHotAir = 1, kPreheater = 2, kSecondIron = 3 };
enum SlotValue { kCurrent = 0, kSet = 1, kIntegral = 2, kPwm = 3, kAdc = 4 };

// Telemetry slot i holds value i % 5 of source i / 5.
using Telemetry = std::array<int, kSlotCount>;

constexpr int slotOf(int source, int value) {
    return source * kValuesPerSource + value;
}

class ThermalModel {
  public:
    // The station just after power-up, a few seconds into warming:
    //   source            current  set  integral  PWM  ADC
    //   soldering iron      235    320    1500    100  705   (heating at full power)
    //   hot-air gun         327    300    4200     15  981   (overshot, cooling back)
    //   preheater           148    150    4900     51  444   (almost settled)
    //   second iron          25    330       0    100   75   (cold, just switched on)
    // With a frozen model these are exactly the telemetry values (checksum 138).
    static Telemetry powerUpState();

    // start replaces the power-up state (a fixed telemetry vector); frozen stops time.
    ThermalModel(bool frozen, const std::optional<Telemetry>& start, std::uint32_t seed,
                 std::int64_t nowNs);

    // Advances the model to nowNs (unless frozen) and returns the 20 slot values.
    Telemetry sample(std::int64_t nowNs);

    // Back to the start state; forced PWM is released.
    void reset(std::int64_t nowNs);

    // PWM of every source is held at value (clamped to 0..100) until released.
    void forcePwm(int value, std::int64_t nowNs);
    void releasePwm(std::int64_t nowNs);

    // Heater off sets the set temperature to 0; on brings back the default set temperature.
    void toggleHeater(Source source, std::int64_t nowNs);

    // Raises or lowers the set temperature, never below 0.
    void changeSetTemperature(Source source, int delta, std::int64_t nowNs);

  private:
    struct Channel {
        double temperature = 0;  // °C
        int setTemperature = 0;  // °C, 0 = heater off
        double integral = 0;     // PWM percent contributed by the integral term, 0..100
        double pwm = 0;          // PWM percent driving the heater, 0..100
    };

    void loadStart();
    void advance(std::int64_t nowNs);
    void step(double seconds);
    void refresh();
    int adcNoise();

    bool frozen_;
    Telemetry start_;
    Telemetry shown_{};
    std::array<Channel, kSourceCount> channels_{};
    std::optional<int> forcedPwm_;
    std::int64_t lastNs_;
    std::uint32_t noiseState_;
};

}  // namespace station
