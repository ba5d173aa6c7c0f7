// One line per request frame, upper-case hex bytes separated by blanks ("FC 01 4D").
#pragma once

#include <cstdio>
#include <string>

#include "frame_reader.h"

namespace station {

std::string hexLine(const Frame& frame);

class RequestLog {
  public:
    RequestLog() = default;
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // Appends to path, creating the file and its folder when missing.
    bool open(const std::string& path, std::string& error);

    // Writes and flushes at once: readers follow the file while the station runs.
    void record(const Frame& frame);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace station
