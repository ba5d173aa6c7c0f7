/*
 * Builds the reply bytes for each request payload. answer tests the payload against the known
 * requests in a fixed order, passing PWM, key and reset requests to the shared ThermalModel and
 * reading telemetry from it, and keeps the correction table it last received. Replies end with
 * kReplyEnd; ignored requests return nothing and leave a note.
 */
#include "replies.h"

#include <string_view>

namespace station {

namespace {

constexpr std::size_t kCorrectionsWriteSize = 2 + 11;  // "K!" + 11 bytes

Bytes withEnd(std::string_view text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(kReplyEnd);
    return bytes;
}

bool payloadIs(const Frame& frame, std::string_view text) {
    return frame.payloadSize() == text.size() &&
           std::string_view(reinterpret_cast<const char*>(frame.payload()), text.size()) == text;
}

bool payloadStartsWith(const Frame& frame, std::string_view text) {
    return frame.payloadSize() >= text.size() &&
           std::string_view(reinterpret_cast<const char*>(frame.payload()), text.size()) == text;
}

std::uint8_t dataSum(const Telemetry& slots) {
    unsigned sum = 0;
    // The sum covers the same base-100 pair that is sent, so a value of 1234 adds 12 + 34.
    for (int value : slots)
        sum += static_cast<unsigned>(value / 100 + value % 100);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

}  // namespace

Bytes telemetryReply(Telemetry slots, bool badChecksum) {
    std::uint8_t checksum = dataSum(slots);
    if (checksum == kReplyEnd) {
        int& adc = slots[slotOf(kSecondIron, kAdc)];
        // A step of one changes the sum by 1 or 98, never a multiple of 256, so the recomputed
        // checksum cannot hit the end byte again; the test keeps the value below 25100.
        adc += adc + 1 < 25100 ? 1 : -1;  // stays a pair without the end byte in it
        checksum = dataSum(slots);
    }
    if (badChecksum) {
        // A true checksum of 0xFA would become the end byte after the increment and is moved on to
        // 0xFC instead.
        checksum = static_cast<std::uint8_t>(checksum + 1);
        if (checksum == kReplyEnd) checksum = static_cast<std::uint8_t>(checksum + 1);
    }

    Bytes bytes;
    bytes.reserve(43);
    bytes.push_back('V');
    // Values 0..25099 give a high byte of at most 250, below the end byte 0xFB.
    for (int value : slots) {
        bytes.push_back(static_cast<std::uint8_t>(value / 100));
        bytes.push_back(static_cast<std::uint8_t>(value % 100));
    }
    bytes.push_back(checksum);
    bytes.push_back(kReplyEnd);
    return bytes;
}

Replies::Replies(ThermalModel& model, bool badChecksum, int zizm)
    : model_(model), badChecksum_(badChecksum) {
    // Z_IZM sits in the last two bytes as a base-100 pair: --zizm 1234 gives 12 and 34.
    corrections_[9] = static_cast<std::uint8_t>(zizm / 100);
    corrections_[10] = static_cast<std::uint8_t>(zizm % 100);
}

std::optional<Bytes> Replies::answer(const Frame& frame, std::int64_t nowNs, std::string& note) {
    note.clear();
    if (payloadIs(frame, "M")) return withEnd("OK");
    if (payloadIs(frame, "V")) return telemetryReply(model_.sample(nowNs), badChecksum_);
    if (payloadIs(frame, "K?")) {
        Bytes bytes{'k', 'f'};
        bytes.insert(bytes.end(), corrections_.begin(), corrections_.end());
        bytes.push_back(kReplyEnd);
        return bytes;
    }
    // A 'K!' frame of the wrong length is ignored with a note here and never reaches the
    // unknown-request case.
    if (payloadStartsWith(frame, "K!")) {
        if (frame.payloadSize() != kCorrectionsWriteSize) {
            note = "correction write of " + std::to_string(frame.payloadSize()) +
                   " bytes instead of " + std::to_string(kCorrectionsWriteSize) + " ignored";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < corrections_.size(); ++i) {
            // Payload bytes 2..12 replace the table as they are, with no range check.
            corrections_[i] = frame.payload()[2 + i];
        }
        return withEnd("k!");
    }
    // The forced value is a base-100 pair: bytes 2 and 50 after 'Ps1' force 250. A 'Ps1' of any
    // other length falls through to the unknown-request case.
    if (frame.payloadSize() == 5 && payloadStartsWith(frame, "Ps1")) {
        model_.forcePwm(frame.payload()[3] * 100 + frame.payload()[4], nowNs);
        return withEnd("OK");
    }
    if (payloadIs(frame, "Ps0")) {
        model_.releasePwm(nowNs);
        return withEnd("OK");
    }
    if (frame.payloadSize() == 2 && frame.payload()[0] == 'B') {
        return pressKey(frame.payload()[1], nowNs);
    }
    note = "unknown request ignored";
    return std::nullopt;
}

std::optional<Bytes> Replies::pressKey(std::uint8_t code, std::int64_t nowNs) {
    switch (code) {
        case 228:
            model_.reset(nowNs);
            break;
        case 5:
            model_.toggleHeater(kHotAir, nowNs);
            break;
        case 6:
            model_.toggleHeater(kPreheater, nowNs);
            break;
        case 8:
            model_.toggleHeater(kSecondIron, nowNs);
            break;
        case 10:
            model_.toggleHeater(kIron, nowNs);
            break;
        case 3:
            model_.changeSetTemperature(kHotAir, +10, nowNs);
            break;
        case 2:
            model_.changeSetTemperature(kHotAir, -10, nowNs);
            break;
        case 12:
            model_.changeSetTemperature(kIron, +10, nowNs);
            break;
        case 11:
            model_.changeSetTemperature(kIron, -10, nowNs);
            break;
        default:
            break;  // setup key and the rest: acknowledged, nothing to show
    }
    // Every key code, known or not, is acknowledged with 'OK'.
    return withEnd("OK");
}

}  // namespace station
