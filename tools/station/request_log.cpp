/*
 * Formats request frames as hex text and appends them to an optional log file; record does nothing
 * until open has succeeded.
 */
#include "request_log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace station {

std::string hexLine(const Frame& frame) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(frame.wire.size() * 3);
    for (std::uint8_t byte : frame.wire) {
        if (!line.empty()) line.push_back(' ');
        // High nibble first, then low: byte 0x4D gives '4' and then 'D'.
        line.push_back(kDigits[byte >> 4]);
        line.push_back(kDigits[byte & 0x0F]);
    }
    return line;
}

RequestLog::~RequestLog() {
    if (file_) std::fclose(file_);
}

bool RequestLog::open(const std::string& path, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ignored;
        // A folder that cannot be made is not an error by itself; the fopen that follows fails,
        // and its errno goes into the message.
        std::filesystem::create_directories(folder, ignored);  // fopen reports what failed
    }
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error = "cannot open log " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void RequestLog::record(const Frame& frame) {
    if (!file_) return;
    const std::string line = hexLine(frame) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace station
